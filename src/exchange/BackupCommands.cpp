/*
 * Runs the user's side of backing up and restoring: it picks the file, asks for consent, shows
 * progress and reports the outcome, while backupPair and restorePair do the work. A PostgreSQL
 * session is sent to the server commands before anything else happens. A cancel at any point ends
 * quietly, a failure shows a message, and success lists where the files went.
 */
#include "exchange/BackupCommands.h"

#include "attachments/AttachmentStore.h"
#include "exchange/Backup.h"
#include "exchange/BackupPair.h"
#include "exchange/ProgressWindow.h"
#include "exchange/ServerCommands.h"
#include "sql/Session.h"
#include "widgets/Prompts.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>

namespace {
// The texts of this file, under the context their translations are found in.
struct BackupCommandsText {
    Q_DECLARE_TR_FUNCTIONS(BackupCommands)
};
} // namespace

void BackUpDatabase(Session& live, QWidget* parent)
{
    if (live.kind() == SessionKind::Postgres)
        return BackUpServer(live, parent);
    const QString suggested = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(defaultBackupName(QDate::currentDate()));
    const QString target =
        QFileDialog::getSaveFileName(parent, BackupCommandsText::tr("Back up database"), suggested,
                                     databaseFileFilter());
    if (target.isEmpty())
        return;
    // A range of 0 to 0 makes the dialog show a busy bar until a total is set.
    QProgressDialog dlg(BackupCommandsText::tr("Copying the database…"),
                        BackupCommandsText::tr("Cancel"), 0, 0, parent);
    BackupOptions options;
    options.progress = progressWindow(dlg);
    // Looked up before the copy starts and used only to word the final message, so that
    // attachments are mentioned just when the database had some beside it.
    const bool withFiles = QFileInfo::exists(AttachmentStore::companionPath(live.path()));
    const BackupOutcome out = backupPair(live.path(), target, options);
    // Closed before any message is shown, so the progress window does not stay up with it.
    dlg.close();
    if (out.cancelled)
        return;
    if (!out.ok()) {
        Exclamation(
            BackupCommandsText::tr("The database could not be backed up.\n%1").arg(out.error));
        return;
    }
    QString done = BackupCommandsText::tr("The database was copied to %1.")
                       .arg(QDir::toNativeSeparators(target));
    if (withFiles)
        done += u'\n' + BackupCommandsText::tr("Its attachments were copied to %1.")
                            .arg(QDir::toNativeSeparators(AttachmentStore::companionPath(target)));
    PromptOK(done);
}

bool RestoreFromBackup(Session& live, QWidget* parent)
{
    // The result tells the caller whether the content of the database was replaced; for a file it
    // is true only at the very end, after restorePair has succeeded.
    if (live.kind() == SessionKind::Postgres)
        return RestoreServerFromBackup(live, parent);
    const QString from = chooseBackupToRestore(parent, QFileInfo(live.path()).absolutePath());
    if (from.isEmpty())
        return false;
    // A copy made before there were attachments brings the database alone, and only when the
    // user wants that: the attachments now beside the database go aside with its safety copy.
    const bool alone = !hasCompanionCopy(from);
    const QString liveFiles = AttachmentStore::companionPath(live.path());
    // This question comes up only if the backup has no attachments and the open database does. The
    // general one below follows in either case, so such a restore needs two consents, both given
    // before anything is written. Passing the three paths in one arg() call keeps a "%2" within a
    // path from being filled in.
    if (alone && QFileInfo::exists(liveFiles) &&
        !PromptOKCancel(BackupCommandsText::tr(
                            "%1 has no copy of the attachments beside it (%2).\n"
                            "Restore the database alone? The attachments in %3 are kept beside "
                            "the copy of the open database, not with the restored one.")
                            .arg(QDir::toNativeSeparators(from),
                                 QFileInfo(AttachmentStore::companionPath(from)).fileName(),
                                 QDir::toNativeSeparators(liveFiles))))
        return false;
    if (!PromptOKCancel(BackupCommandsText::tr(
                            "Replace everything in the open database with the content of %1?\n"
                            "A copy of the open database is made first.")
                            .arg(QDir::toNativeSeparators(from))))
        return false;
    RestoredPair kept;
    QProgressDialog dlg(BackupCommandsText::tr("Copying the open database first…"),
                        BackupCommandsText::tr("Cancel"), 0, 0, parent);
    // `alone` carries the answer given above. The progress window can cancel the safety copy, in
    // which case nothing has been replaced.
    const BackupOutcome out =
        restorePair(live, from, alone, &kept, QDateTime::currentDateTime(), progressWindow(dlg));
    dlg.close();
    if (out.cancelled)
        return false;
    if (!out.ok()) {
        // A `whole` error already says that nothing was restored, so it is shown without the added
        // heading.
        Exclamation(out.whole ? out.error
                              : BackupCommandsText::tr("Nothing was restored.\n%1").arg(out.error));
        return false;
    }
    QString done =
        BackupCommandsText::tr(
            "The database was restored from %1.\nThe database as it was before is kept in %2.")
            .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(kept.safety));
    // Added only when attachments were really set aside; an empty path means there is nothing to
    // point to.
    if (!kept.companionSafety.isEmpty())
        done +=
            u'\n' + BackupCommandsText::tr("Its attachments as they were before are kept in %1.")
                        .arg(QDir::toNativeSeparators(kept.companionSafety));
    // A warning comes with a restore that was done, so it is added to the success message and the
    // result stays true.
    if (!kept.warning.isEmpty())
        done += u'\n' + kept.warning;
    PromptOK(done);
    return true;
}
