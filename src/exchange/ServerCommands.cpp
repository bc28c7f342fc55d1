/*
 * Puts the dialogs around the copy, backup and restore of a server inventory; the rows themselves
 * are moved by copyRowsToServer, backupServer and restoreServer. Control runs the same way in the
 * three commands: gather the input and refuse early, run the transfer under a progress dialog,
 * then turn its outcome into a message. The outcome is read in a fixed order, cancelled before
 * failed before done. No state is kept between calls.
 */
#include "exchange/ServerCommands.h"

#include "attachments/AttachmentStore.h"
#include "attachments/AttachmentsServerCopy.h"
#include "exchange/BackupPair.h"
#include "exchange/ProgressWindow.h"
#include "exchange/Restore.h"
#include "exchange/ServerBackup.h"
#include "exchange/ServerCopy.h"
#include "sql/Session.h"
#include "widgets/Prompts.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>

namespace {
// These are free functions without a QObject's tr, so the translation context is given by hand;
// translations are looked up under that exact name.
QString tr(const char* text)
{
    return QCoreApplication::translate("ServerCommands", text);
}
} // namespace

bool copyInventoryToServer(QWidget* parent, Session& file, const QString& conninfo)
{
    // The target is a second session local to this call, opened before the file is checked, so a
    // bad connection string is reported first.
    Session server;
    if (const SqlResult opened = server.openServer(conninfo); !opened) {
        Exclamation(tr("Nothing was copied.\n%1").arg(opened.text()));
        return false;
    }
    // The file and its attachments are checked whole first; only their rows of the tables and
    // columns the program knows are read.
    QStringList leftOut;
    // A session that is not SQLite or has no path gives no file to check, and goes straight to the
    // copy.
    if (file.kind() == SessionKind::Sqlite && !file.path().isEmpty()) {
        const QString companion = AttachmentStore::companionPath(file.path());
        // The first pass checks the inventory file, the second its companion, which may be absent:
        // then the loop ends with the rows alone.
        for (const bool attachments : {false, true}) {
            const QString path = attachments ? companion : file.path();
            if (attachments && !QFileInfo(companion).isFile())
                break;
            const CopyCheck check =
                checkCopy(path, attachments ? companionSchema() : inventorySchema());
            if (!check.ok()) {
                // An empty damage text means the refusal came from a table that does not hold
                // stored values, named in notStored.
                Exclamation(
                    check.damage.isEmpty()
                        ? tr("Nothing was copied: in %1, %2 is not a table of stored values.")
                              .arg(QDir::toNativeSeparators(path), check.notStored)
                        : tr("Nothing was copied: %1 is damaged (%2).")
                              .arg(QDir::toNativeSeparators(path), check.damage));
                return false;
            }
            leftOut << leftOutSentence(check.extras, attachments ? LeftOutOf::FileAttachments
                                                                 : LeftOutOf::File);
        }
    }
    // A check with nothing left out can add an empty sentence; kept, it would make the list
    // non-empty and put a blank line in the closing message.
    leftOut.removeAll(QString());
    QProgressDialog dlg(tr("Copying the inventory to the server…"), tr("Cancel"), 0, 0, parent);
    // IntoEmpty refuses a server that already holds a board, but accepts one with rows only in the
    // type, state and fault tables, which are replaced by the file's.
    const ServerCopyOutcome out =
        copyRowsToServer(file, server, ServerRows::IntoEmpty, progressWindow(dlg));
    // The outcome is already held in out, so the canceled signal QProgressDialog gives on closing
    // cannot change it.
    dlg.close();
    // A cancel carries no error text, so it is told apart before the failure check and ends
    // without a message.
    if (out.cancelled)
        return false;
    if (!out.ok()) {
        Exclamation(tr("Nothing was copied.\n%1").arg(out.error));
        return false;
    }
    // Counts rows of the tables only; attachments are not included.
    QString done = (out.rows == 1 ? tr("The inventory was copied to the server (1 row).")
                                  : tr("The inventory was copied to the server (%1 rows)."))
                       .arg(out.rows);
    if (!leftOut.isEmpty())
        done += u'\n' + leftOut.join(u'\n');
    PromptOK(done);
    return true;
}

void BackUpServer(Session& server, QWidget* parent)
{
    const QString suggested = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(defaultBackupName(QDate::currentDate()));
    const QString target =
        QFileDialog::getSaveFileName(parent, tr("Back up database"), suggested, databaseFileFilter());
    if (target.isEmpty())
        return;
    QProgressDialog dlg(tr("Copying the server's rows…"), tr("Cancel"), 0, 0, parent);
    const BackupOutcome out = backupServer(server, target, progressWindow(dlg));
    dlg.close();
    if (out.cancelled)
        return;
    if (!out.ok()) {
        Exclamation(tr("The database could not be backed up.\n%1").arg(out.error));
        return;
    }
    QString done = tr("The database was copied to %1.").arg(QDir::toNativeSeparators(target));
    const QString files = AttachmentStore::companionPath(target);
    // backupServer removes an older companion when the server has no attachments, so a file found
    // here belongs to this copy.
    if (QFileInfo::exists(files))
        done +=
            u'\n' + tr("Its attachments were copied to %1.").arg(QDir::toNativeSeparators(files));
    PromptOK(done);
}

bool RestoreServerFromBackup(Session& server, QWidget* parent)
{
    const QString from = chooseBackupToRestore(parent, QCoreApplication::applicationDirPath());
    if (from.isEmpty())
        return false;
    // A copy made before there were attachments brings the rows alone, and only when the user
    // wants that: the server's attachments go aside with the copy of its rows.
    const bool alone = !hasCompanionCopy(from);
    SqlError unread;
    // The server is asked only when the copy has no companion. A yes here is what lets
    // restoreServer, through alone, go on instead of refusing.
    if (alone && serverHasAttachments(server, &unread) &&
        !PromptOKCancel(tr("%1 has no copy of the attachments beside it (%2).\n"
                           "Restore the database alone? The server's attachments are kept beside "
                           "the copy of the server's rows, not with the restored ones.")
                            .arg(QDir::toNativeSeparators(from),
                                 QFileInfo(AttachmentStore::companionPath(from)).fileName())))
        return false;
    // Tested after the question because a failed read is no proof that the server has no
    // attachments.
    if (unread.failed()) {
        Exclamation(tr("Nothing was restored.\nThe server's attachments cannot be read: %1")
                        .arg(unread.text));
        return false;
    }
    if (!PromptOKCancel(tr("Replace every row of the server database with the content of %1?\n"
                           "A copy of the server's rows is made first.")
                            .arg(QDir::toNativeSeparators(from))))
        return false;
    QString safety;
    QProgressDialog dlg(tr("Restoring the server database…"), tr("Cancel"), 0, 0, parent);
    const BackupOutcome out =
        restoreServer(server, from, QCoreApplication::applicationDirPath(), &safety,
                      QDateTime::currentDateTime(), progressWindow(dlg), alone);
    dlg.close();
    if (out.cancelled)
        return false;
    if (!out.ok()) {
        // With whole set, the error is already a complete refusal of the chosen copy and is shown
        // without the prefix.
        Exclamation(out.whole ? out.error : tr("Nothing was restored.\n%1").arg(out.error));
        return false;
    }
    QString done = tr("The server database was restored from %1.\nIts rows as they were before "
                      "are kept in %2.")
                       .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(safety));
    // The safety copy has a companion only if the server held attachments before the restore.
    const QString files = AttachmentStore::companionPath(safety);
    if (QFileInfo::exists(files))
        done += u'\n' + tr("Its attachments as they were before are kept in %1.")
                            .arg(QDir::toNativeSeparators(files));
    if (!out.notice.isEmpty())
        done += u'\n' + out.notice;
    PromptOK(done);
    return true;
}
