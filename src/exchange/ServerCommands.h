#pragma once
// The commands that move an inventory onto a PostgreSQL server, and "Back up database…" and
// "Restore from backup…" when the program runs on one.

#include <QString>

class QWidget;
class Session;

// "Copy this inventory to the server…": connects to the server database the connection string
// names and copies every row of the open file into it, with a progress window that can cancel
// (then nothing is copied), and says how it ended. True when the rows were copied.
bool copyInventoryToServer(QWidget* parent, Session& file, const QString& conninfo);

// "Back up database…" on a server: asks for the copy's name (by default TESK-<yyyy-mm-dd>.db in
// the executable's folder) and writes the server's rows into that file, its attachments into the
// file's companion beside it.
void BackUpServer(Session& server, QWidget* parent);

// "Restore from backup…" on a server: asks for a copy and, once confirmed, replaces every row of
// the server database and its attachments with the copy's and its companion's (after a copy of
// the server's beside the executable). A copy without a companion copy, while the server holds
// attachments, is restored alone only when the user says so. True when the rows were replaced.
bool RestoreServerFromBackup(Session& server, QWidget* parent);
