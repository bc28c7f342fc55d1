#pragma once
// Keeping the attachments' links in step with the inventory. SQLite gives a new row the key of a
// deleted last row, so a link must never outlive its board or entry: the windows call these
// after their own statements have been committed. A failure is told to the user; the
// inventory's change stays as it was written.

#include "exchange/CompanionStore.h"
#include "sql/RecordId.h"

#include <QList>
#include <QSet>

class Session;
class QWidget;

// A board was removed, or created with a key that a removed one may have had: its links go.
void dropBoardLinks(RecordId board, Session* inventory = nullptr);
// Entries of a board were removed or created: their links go.
void dropEntryLinks(RecordId board, const QList<RecordId>& entries, Session* inventory = nullptr);

// The entries of the board that have attachments, and whether the board has files of its own;
// an unreadable companion file shows as no attachments (the Attachments window tells why).
QSet<RecordId> entriesWithFiles(RecordId board, bool* boardHasFiles, Session* inventory = nullptr);

// Runs the "Attachments" window on the owner's files; `title` names the board or the entry.
void showAttachments(const AttachmentOwner& owner, const QString& title, QWidget* parent);
