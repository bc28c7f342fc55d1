#pragma once
// The "File" menu's commands that copy the open database and bring a copy back.

class QWidget;
class Session;

// "Back up database…": asks for the copy's name (by default TESK-<yyyy-mm-dd>.db in the
// executable's folder), copies the open file and its attachments' companion as one pair (see
// BackupPair.h) with a progress window that can cancel and says how it ended.
void BackUpDatabase(Session& live, QWidget* parent);

// "Restore from backup…": asks for a copy and, once confirmed, replaces the open database's
// content with it (after a safety copy of the open file), and the attachments with the copy's;
// a copy without attachments is restored alone only when the user says so. True when the content
// was replaced.
bool RestoreFromBackup(Session& live, QWidget* parent);
