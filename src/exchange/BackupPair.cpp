/*
 * Keeps the inventory and its attachments file together through a backup or a restore. In both,
 * the companion is first copied to a reserved temporary name, so that a failure or a cancel during
 * that long step touches neither target. A backup then copies the inventory and renames the
 * companion last. A restore with a companion copy puts the companion in place first and the
 * inventory second, and uses the companion's safety copy to go back if the inventory fails. Each
 * early return has to remove the temporary file it leaves behind.
 */
#include "exchange/BackupPair.h"

#include "attachments/AttachmentStore.h"
#include "toolkit/Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("BackupPair", text);
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Existing files are compared by canonical path, which resolves links. That path is empty for a
// missing file, so two different missing files would seem equal; absolute paths are compared then.
bool samePath(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

// A free name beside `path` for a file written before it takes that name; empty (with the
// reason) when the folder cannot be written.
QString reserveBeside(const QString& path, QString* error)
{
    // Opening creates the file, and with auto-removal off it stays after this object is gone and
    // holds the name. The caller must remove it when it is not used.
    QTemporaryFile name(path + QStringLiteral(".pair-XXXXXX"));
    name.setAutoRemove(false);
    if (!name.open()) {
        *error = tr("Cannot write in the folder %1: %2")
                     .arg(native(QFileInfo(path).absolutePath()), name.errorString());
        return QString();
    }
    return name.fileName();
}

// The rollback journal goes too, since SQLite could apply a leftover one to a later file of the
// same name.
void removeDatabaseFile(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// Another connection is part-way through a write: a file put in place now would be given its
// journal.
bool inUse(const QString& path)
{
    // An empty journal holds nothing to roll back, so only one with content counts as use.
    for (const char* suffix : {"-journal", "-wal"}) {
        const QFileInfo f(path + QLatin1String(suffix));
        if (f.exists() && f.size() > 0)
            return true;
    }
    return false;
}

BackupOutcome failed(const QString& error)
{
    BackupOutcome out;
    out.error = error;
    return out;
}
} // namespace

bool hasCompanionCopy(const QString& from)
{
    return QFileInfo(AttachmentStore::companionPath(from)).isFile();
}

BackupOutcome backupPair(const QString& source, const QString& target, const BackupOptions& options)
{
    const QString companion = AttachmentStore::companionPath(source);
    const QString companionTarget = AttachmentStore::companionPath(target);
    // The names can collide both ways: copying "TESK.db" to "TESK-files.db" would overwrite its
    // attachments, and copying "TESK-files.db" to "TESK.db" would make the source the target's
    // companion.
    if (samePath(target, companion) || samePath(companionTarget, source))
        return failed(tr("A copy cannot replace the attachments file %1 itself.\n"
                         "Choose another file name.")
                          .arg(native(companion)));
    if (!QFileInfo::exists(companion)) {
        BackupOutcome out = backupDatabase(source, target, options);
        // Done only after a successful copy, so a failed one leaves the older pair whole. If the
        // removal fails, the new copy stays and the outcome still carries an error.
        if (out.ok() && QFileInfo::exists(companionTarget) && !QFile::remove(companionTarget))
            out.error = tr("The copy %1 was made, but %2, the attachments of an older copy of "
                           "that name, could not be removed; remove it yourself, or it will be "
                           "restored with the copy.")
                            .arg(native(target), native(companionTarget));
        return out;
    }
    if (samePath(companionTarget, companion))
        return failed(tr("A copy cannot replace the attachments file %1 itself.\n"
                         "Choose another file name.")
                          .arg(native(companion)));

    // The companion is copied first under a name of its own and takes its name only once the
    // inventory's copy is made.
    QString why;
    const QString part = reserveBeside(companionTarget, &why);
    if (part.isEmpty())
        return failed(why);
    // The progress callback is kept, so it follows the companion's pages first and then starts
    // again for the inventory; either copy can be cancelled.
    BackupOptions companionOptions = options;
    companionOptions.replace = true; // the reserved name
    BackupOutcome out = backupDatabase(companion, part, companionOptions);
    if (!out.ok()) {
        removeDatabaseFile(part);
        if (!out.cancelled)
            out.error = tr("The attachments file %1 could not be copied, so no copy was made.\n%2")
                            .arg(native(companion), out.error);
        return out;
    }
    // Tested before the inventory is copied, so that a refusal leaves no copy to take back.
    // moveIntoPlace applies the same rule again in case the file appears meanwhile.
    if (!options.replace && QFileInfo::exists(companionTarget)) {
        removeDatabaseFile(part);
        return failed(tr("%1 exists already.").arg(native(companionTarget)));
    }
    out = backupDatabase(source, target, options);
    if (!out.ok()) {
        removeDatabaseFile(part);
        return out;
    }
    // The inventory's copy is already in place here, so when the companion cannot follow, it is
    // removed rather than left without its attachments.
    if (!moveIntoPlace(part, companionTarget, options.replace, &why)) {
        removeDatabaseFile(part);
        QFile::remove(target);
        return failed(tr("Cannot write %1: %2\nNo copy was made; choose another file name or "
                         "folder.")
                          .arg(native(companionTarget), why));
    }
    return out;
}

BackupOutcome restorePair(Session& live, const QString& from, bool alone, RestoredPair* kept,
                          const QDateTime& when, const BackupProgress& progress)
{
    RestoredPair made;
    const QString fromCompanion = AttachmentStore::companionPath(from);
    // `alone` matters only in this branch: a copy that has a companion copy is restored as a pair
    // whatever the caller passed.
    if (!hasCompanionCopy(from)) {
        if (!alone)
            return failed(tr("%1 has no copy of its attachments (%2); nothing was restored.")
                              .arg(native(from), native(fromCompanion)));
        // The open companion's links name the keys of the inventory being replaced: beside the
        // restored one they would show a board's photos on whichever board now has its key.
        // It goes aside with the inventory's safety copy, as that copy's pair.
        const QString liveCompanion = AttachmentStore::companionPath(live.path());
        if (QFileInfo::exists(liveCompanion) && inUse(liveCompanion))
            return failed(tr("The attachments file %1 is in use by another program; nothing was "
                             "restored.\nClose that program and try again.")
                              .arg(native(liveCompanion)));
        AttachmentStore::resetInstance();
        BackupOutcome out = restoreDatabase(live, from, &made.safety, when, progress);
        // The name is taken from made.safety, known only after the restore, so that the two files
        // set aside form a pair. The inventory is already replaced, so a failed move becomes a
        // warning and not an error.
        if (out.ok() && QFileInfo::exists(liveCompanion)) {
            const QString aside = AttachmentStore::companionPath(made.safety);
            QString why;
            if (moveIntoPlace(liveCompanion, aside, false, &why)) {
                made.companionSafety = aside;
            } else {
                made.warning = tr("The attachments file %1 could not be set aside (%2): its "
                                  "attachments belong to the database as it was and may show "
                                  "on the wrong boards. Move it away before you open any "
                                  "attachments.")
                                   .arg(native(liveCompanion), why);
            }
        }
        AttachmentStore::resetInstance();
        // Filled here whatever the outcome, whereas the pair's restore below fills it only on
        // success; the caller should look at the outcome first.
        if (kept)
            *kept = made;
        return out;
    }
    if (!live.isOpen())
        return failed(tr("No database is open."));
    // The inventory copy is checked before any work on the companion, so that an unusable file is
    // refused while everything is still in place.
    const QString problem = checkDatabaseFile(from);
    if (!problem.isEmpty())
        return failed(problem);
    const QString liveCompanion = AttachmentStore::companionPath(live.path());
    if (samePath(fromCompanion, liveCompanion))
        return failed(tr("%1 is the open attachments file itself.\nChoose a backup copy.")
                          .arg(native(fromCompanion)));

    // 1. The companion copy, copied and checked beside the open companion under a name of its
    //    own: a damaged copy stops the restore before anything was replaced.
    QString why;
    const QString part = reserveBeside(liveCompanion, &why);
    if (part.isEmpty())
        return failed(why);
    BackupOptions options;
    options.progress = progress;
    // `replace` keeps its default of true because the reserved file already exists under this
    // name.
    BackupOutcome out = backupDatabase(fromCompanion, part, options);
    if (!out.ok()) {
        removeDatabaseFile(part);
        if (!out.cancelled)
            out.error = tr("The copy of the attachments %1 cannot be used, so nothing was "
                           "restored.\n%2")
                            .arg(native(fromCompanion), out.error);
        return out;
    }

    // 2. The open companion as it is, named as the pair of the inventory's safety copy.
    AttachmentStore::resetInstance();
    const bool hadCompanion = QFileInfo::exists(liveCompanion);
    if (hadCompanion) {
        // The same `when` and prefix are used for the inventory's safety copy, which is made
        // later, so the names match: "TESK-before-restore-2026-01-31-101500.db" goes with
        // "TESK-before-restore-2026-01-31-101500-files.db".
        made.companionSafety = AttachmentStore::companionPath(freeSafetyName(
            QFileInfo(live.path()).absolutePath(), QStringLiteral("TESK-before-restore-"), when));
        options.replace = false;
        out = backupDatabase(liveCompanion, made.companionSafety, options);
        if (!out.ok()) {
            removeDatabaseFile(part);
            if (!out.cancelled)
                out.error = tr("The open attachments file could not be copied first, so nothing "
                               "was restored.\n%1")
                                .arg(out.error);
            return out;
        }
    }
    auto dropSafety = [&] {
        if (!made.companionSafety.isEmpty())
            QFile::remove(made.companionSafety);
    };

    // 3. The companion put in place, then the inventory; when the inventory is not restored,
    //    the companion goes back as it was.
    if (inUse(liveCompanion)) {
        removeDatabaseFile(part);
        dropSafety();
        return failed(tr("The attachments file %1 is in use by another program; nothing was "
                         "restored.\nClose that program and try again.")
                          .arg(native(liveCompanion)));
    }
    if (!moveIntoPlace(part, liveCompanion, true, &why)) {
        removeDatabaseFile(part);
        dropSafety();
        return failed(tr("Cannot write %1: %2\nNothing was restored.").arg(native(liveCompanion), why));
    }
    // The open companion is already the backup's at this point, so a failure or a cancel from here
    // on has to undo that move.
    out = restoreDatabase(live, from, &made.safety, when, progress);
    AttachmentStore::resetInstance();
    if (!out.ok()) {
        // There was no companion before, so going back means deleting the one just put in place.
        if (!hadCompanion) {
            removeDatabaseFile(liveCompanion);
        } else {
            BackupOptions back;
            // Copied back and not moved, so that the safety copy survives if this fails. The
            // default options have no progress callback, so the undo cannot be cancelled.
            const BackupOutcome undo = backupDatabase(made.companionSafety, liveCompanion, back);
            if (!undo.ok()) {
                // A cancel is turned into an error, since callers such as RestoreFromBackup say
                // nothing on a cancel and the user must learn where the attachments are.
                out.cancelled = false;
                out.error = tr("%1\nThe attachments file %2 could not be put back as it was (%3): "
                               "its copy from before is %4.")
                                .arg(out.error.isEmpty() ? tr("Nothing was restored.") : out.error,
                                     native(liveCompanion), undo.error,
                                     native(made.companionSafety));
                return out;
            }
            dropSafety();
        }
        return out;
    }
    if (kept)
        *kept = made;
    return out;
}
