#include "exchange/BackupPair.h"

#include "attachments/AttachmentStore.h"
#include "exchange/Restore.h"
#include "sql/Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {
// The texts of this file, under the context their translations are found in.
struct BackupPairText {
    Q_DECLARE_TR_FUNCTIONS(BackupPair)
};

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
    QTemporaryFile name(path + QStringLiteral(".pair-XXXXXX"));
    name.setAutoRemove(false);
    if (!name.open()) {
        *error = BackupPairText::tr("Cannot write in the folder %1: %2")
                     .arg(native(QFileInfo(path).absolutePath()), name.errorString());
        return QString();
    }
    return name.fileName();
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
    if (samePath(target, companion) || samePath(companionTarget, source))
        return failed(BackupPairText::tr("A copy cannot replace the attachments file %1 itself.\n"
                                         "Choose another file name.")
                          .arg(native(companion)));
    if (!QFileInfo::exists(companion)) {
        BackupOutcome out = backupDatabase(source, target, options);
        if (out.ok() && QFileInfo::exists(companionTarget) && !QFile::remove(companionTarget))
            out.error = BackupPairText::tr(
                            "The copy %1 was made, but %2, the attachments of an older copy of "
                            "that name, could not be removed; remove it yourself, or it will be "
                            "restored with the copy.")
                            .arg(native(target), native(companionTarget));
        return out;
    }
    if (samePath(companionTarget, companion))
        return failed(BackupPairText::tr("A copy cannot replace the attachments file %1 itself.\n"
                                         "Choose another file name.")
                          .arg(native(companion)));

    // The companion is copied first under a name of its own and takes its name only once the
    // inventory's copy is made.
    QString why;
    const QString part = reserveBeside(companionTarget, &why);
    if (part.isEmpty())
        return failed(why);
    BackupOptions companionOptions = options;
    companionOptions.replace = true; // the reserved name
    BackupOutcome out = backupDatabase(companion, part, companionOptions);
    if (!out.ok()) {
        removeDatabaseFile(part);
        if (!out.cancelled)
            out.error = BackupPairText::tr(
                            "The attachments file %1 could not be copied, so no copy was made.\n%2")
                            .arg(native(companion), out.error);
        return out;
    }
    if (!options.replace && QFileInfo::exists(companionTarget)) {
        removeDatabaseFile(part);
        return failed(BackupPairText::tr("%1 exists already.").arg(native(companionTarget)));
    }
    out = backupDatabase(source, target, options);
    if (!out.ok()) {
        removeDatabaseFile(part);
        return out;
    }
    if (!moveIntoPlace(part, companionTarget, options.replace, &why)) {
        removeDatabaseFile(part);
        QFile::remove(target);
        return failed(
            BackupPairText::tr("Cannot write %1: %2\nNo copy was made; choose another file name or "
                               "folder.")
                .arg(native(companionTarget), why));
    }
    return out;
}

BackupOutcome restorePair(Session& live, const QString& from, bool alone, RestoredPair* kept,
                          const QDateTime& when, const BackupProgress& progress)
{
    const bool withCompanion = hasCompanionCopy(from);
    if (!withCompanion && !alone)
        return failed(
            BackupPairText::tr("%1 has no copy of its attachments (%2); nothing was restored.")
                .arg(native(from), native(AttachmentStore::companionPath(from))));
    // Without a companion copy, the open companion's links name the keys of the inventory being
    // replaced: beside the restored one they would show a board's photos on whichever board now
    // has its key. It goes aside with the inventory's safety copy, as that copy's pair.
    RestoreMade made;
    AttachmentStore::resetInstance();
    BackupOutcome out =
        restoreFiles(live, from, withCompanion ? CompanionStep::Replace : CompanionStep::Drop,
                     &made, when, progress);
    AttachmentStore::resetInstance();
    if (out.ok() && kept) {
        kept->safety = made.safety;
        kept->companionSafety = made.companionSafety;
        kept->warning = out.notice;
    }
    return out;
}
