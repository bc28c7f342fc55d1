/*
 * Drops or looks up the attachment links of boards and entries, and opens the window that shows
 * them. The link functions ask AttachmentsOf for the session's existing store, and without one
 * they have nothing to do. The two that drop links return nothing: a failure goes to the user
 * through tell(), and the caller carries on.
 */
#include "inventory/AttachmentLinks.h"

#include "attachments/AttachmentsDlg.h"
#include "sql/Session.h"
#include "widgets/Prompts.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// Free functions have no class to give a translation context, so it is fixed here; translations
// are looked up under this name.
QString tr(const char* text)
{
    return QCoreApplication::translate("AttachmentLinks", text);
}

// The change was written; the links that named the removed (or reused) keys could not go.
void tell(const AttachmentStore* store, const AttachmentError& error)
{
    // On a server the attachments have no file of their own (the store names none).
    QString text = store->path().isEmpty()
                       ? tr("The attachments in the server's database could not be updated for "
                            "this change; the change itself is saved.")
                       : tr("The attachments file %1 could not be updated for this change; the "
                            "change itself is saved.")
                             .arg(QDir::toNativeSeparators(store->path()));
    if (!error.message.isEmpty())
        text += u'\n' + error.message;
    if (!error.detail.isEmpty())
        text += u'\n' + error.detail;
    Exclamation(text);
}
} // namespace

void dropBoardLinks(RecordId board, Session* inventory)
{
    AttachmentsOf files(inventory);
    AttachmentStore* store = files.existing();
    AttachmentError error;
    if (store && !store->removeBoardLinks(board, &error))
        tell(store, error);
}

void dropEntryLinks(RecordId board, const QList<RecordId>& entries, Session* inventory)
{
    // A change that neither added nor removed an entry ends here, before a store is looked for.
    if (entries.isEmpty())
        return;
    AttachmentsOf files(inventory);
    AttachmentStore* store = files.existing();
    AttachmentError error;
    if (store && !store->removeEntryLinks(board, entries, &error))
        tell(store, error);
}

QSet<RecordId> entriesWithFiles(RecordId board, bool* boardHasFiles, Session* inventory)
{
    *boardHasFiles = false;
    AttachmentsOf files(inventory);
    AttachmentStore* store = files.existing();
    if (!store)
        return {};
    AttachmentError error;
    QSet<RecordId> found = store->entriesWithAttachments(board, boardHasFiles, &error);
    // The store may have set the flag before it failed, so the flag is reset and no partial set is
    // handed out.
    if (!error.isEmpty()) {
        *boardHasFiles = false;
        return {};
    }
    return found;
}

void showAttachments(const AttachmentOwner& owner, const QString& title, QWidget* parent)
{
    AttachmentsDlg dlg(owner, title, parent);
    dlg.run();
}
