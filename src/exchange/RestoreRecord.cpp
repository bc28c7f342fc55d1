/*
 * Keeps a small key=value file beside the database and, when one is found at start, brings the
 * database and its companion back to a matching pair. The writer replaces the file whole; the
 * reader refuses it unless the phase, the stamp and the file names all pass its checks. Settling
 * then goes by the phase and, for a swap, by whether the database's stamp still equals the one
 * recorded before it. The record is removed once the work has succeeded, so a failed or killed
 * attempt is met again at the next start.
 */
#include "exchange/RestoreRecord.h"

#include "attachments/AttachmentStore.h"
#include "exchange/Restore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <fcntl.h>
#include <unistd.h>

namespace {
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// With separators and the two dot entries refused, joining the name to the database's folder
// cannot lead out of that folder.
bool plainName(const QString& name)
{
    return !name.contains(u'/') && name != QLatin1String(".") && name != QLatin1String("..");
}
} // namespace

void syncFolder(const QString& folder)
{
    // Best effort: a folder that cannot be opened is skipped and the caller is not told.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}


bool writeRestoreRecord(const QString& databasePath, const RestoreRecord& j, QString* error)
{
    // The text goes to a temporary file until commit, so each early return leaves the earlier
    // record as it was.
    QSaveFile f(pendingRestorePath(databasePath));
    if (!f.open(QIODevice::WriteOnly)) {
        *error = f.errorString();
        return false;
    }
    // Percent-encoding keeps one entry to a line and makes the first '=' the divider, whatever a
    // path holds: "/a b/x=1.db" is written as "%2Fa%20b%2Fx%3D1.db", and a line break becomes
    // "%0A".
    const auto line = [&f](const char* key, const QString& value) {
        f.write(key);
        f.write("=");
        f.write(QUrl::toPercentEncoding(value));
        f.write("\n");
    };
    line("phase", QString::number(int(j.phase)));
    line("from", j.from);
    line("inventory", j.inventory);
    line("companion", j.companion);
    line("drop-companion", j.dropCompanion ? QStringLiteral("1") : QStringLiteral("0"));
    line("safety", j.safety);
    line("companion-safety", j.companionSafety);
    line("stamp", QStringLiteral("%1 %2 %3").arg(j.before.changes).arg(j.before.pages).arg(j.before.schema));
    if (!f.commit()) { // written, flushed to disk and renamed into place
        *error = f.errorString();
        return false;
    }
    // The rename is an entry in the folder and needs its own flush; otherwise a power cut could
    // lose the record although the changes it announces had begun.
    syncFolder(QFileInfo(databasePath).absolutePath());
    return true;
}

std::optional<RestoreRecord> readRestoreRecord(const QString& databasePath)
{
    QFile f(pendingRestorePath(databasePath));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QMap<QByteArray, QString> v;
    // At most 64 KiB is read. Lines without a key are passed over, the empty piece after the last
    // line break among them, and a repeated key takes its last value.
    for (const QByteArray& line : f.read(64 * 1024).split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            v[line.left(eq)] = QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(eq + 1)));
    }
    RestoreRecord j;
    bool ok = false;
    // A missing or non-numeric phase clears ok. The range is tested before the cast, so the enum
    // never holds a value that settling does not handle.
    const int phase = v.value("phase").toInt(&ok);
    const QStringList stamp = v.value("stamp").split(u' ');
    if (!ok || phase < RestoreRecord::Prepare || phase > RestoreRecord::Undo || stamp.size() != 3)
        return std::nullopt;
    j.phase = RestoreRecord::Phase(phase);
    j.from = v.value("from");
    j.inventory = v.value("inventory");
    j.companion = v.value("companion");
    j.dropCompanion = v.value("drop-companion") == QLatin1String("1");
    j.safety = v.value("safety");
    j.companionSafety = v.value("companion-safety");
    j.before = {stamp[0].toUInt(), stamp[1].toUInt(), stamp[2].toUInt()};
    // Only names of the restore's own files beside the database.
    const QString base = QFileInfo(databasePath).fileName();
    const QString companionBase = QFileInfo(AttachmentStore::companionPath(databasePath)).fileName();
    // An empty name means there is no such file and passes. For a database "stock.db",
    // "stock.db.restore-Ab12Cd" passes, while "stock.db.restore-/../x" has the right prefix but
    // fails as a plain name. The source path is not tested here, as it serves messages alone.
    const auto ours = [](const QString& name, const QString& prefix) {
        return name.isEmpty() || (plainName(name) && name.startsWith(prefix));
    };
    if (!ours(j.inventory, base + QStringLiteral(".restore-")) ||
        !ours(j.companion, companionBase + QStringLiteral(".restore-")) ||
        !ours(j.safety, QStringLiteral("TESK-before-restore-")) ||
        !ours(j.companionSafety, QStringLiteral("TESK-before-restore-")))
        return std::nullopt;
    return j;
}


QString pendingRestorePath(const QString& databasePath)
{
    const QFileInfo info(databasePath);
    QString base = info.fileName();
    // "stock.db" and "stock.DB" both give "stock-restore.pending"; a name with another ending
    // keeps it, as in "stock.dat-restore.pending".
    if (base.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        base.chop(3);
    return info.dir().filePath(base + QStringLiteral("-restore.pending"));
}

namespace {
QString interruptedUnchanged(const RestoreRecord& j)
{
    return QCoreApplication::translate(
               "Restore", "The restore from %1 was cut short before it changed anything: the "
                          "database and its attachments are as they were.")
        .arg(native(j.from));
}

// Just builds the message. Callers return it without the clean-up, so the record and the prepared
// files stay for another try. The safety copy is named if it still exists; otherwise the user is
// sent back to the copy being restored.
QString cannotSettle(const RestoreRecord& j, const QString& folder)
{
    const QString safety = j.safety.isEmpty() ? QString() : QDir(folder).filePath(j.safety);
    if (safety.isEmpty() || !QFileInfo::exists(safety))
        return QCoreApplication::translate(
                   "Restore", "The restore from %1 was cut short and could not be finished: the "
                              "database and its attachments may not belong together. Restore "
                              "%1 again with \"Restore from backup…\".")
            .arg(native(j.from));
    return QCoreApplication::translate(
               "Restore", "The restore from %1 was cut short and could not be finished: the "
                          "database and its attachments may not belong together. Restore %2 (the "
                          "database as it was before) with \"Restore from backup…\".")
        .arg(native(j.from), native(safety));
}
} // namespace

namespace {
// What a restore killed before its record named them left: the new files under the names of
// their own and the safety copy's temporary file. Nothing else restores into this folder while
// the start runs.
void removeRestoreLeftovers(const QString& databasePath)
{
    const QFileInfo info(databasePath);
    const QString companion = QFileInfo(AttachmentStore::companionPath(databasePath)).fileName();
    // The names are escaped so that their dots match literally. A finished safety copy lacks the
    // ".part-" ending and is therefore never matched.
    const QRegularExpression ours(
        QStringLiteral("^(%1|%2)\\.restore-[A-Za-z0-9]{6}(-journal)?$|"
                       "^TESK-before-restore-.*\\.part-[A-Za-z0-9]{6}(-journal)?$")
            .arg(QRegularExpression::escape(info.fileName()),
                 QRegularExpression::escape(companion)));
    bool removed = false;
    // The removal stands before the "or", so it runs for each match even after an earlier one has
    // succeeded.
    for (const QFileInfo& f : info.dir().entryInfoList(QDir::Files | QDir::Hidden))
        if (ours.match(f.fileName()).hasMatch() && !f.isSymLink())
            removed = QFile::remove(f.absoluteFilePath()) || removed;
    if (removed)
        syncFolder(info.absolutePath());
}
} // namespace

QString settlePendingRestore(const QString& databasePath)
{
    const QString journalPath = pendingRestorePath(databasePath);
    if (!QFileInfo::exists(journalPath)) {
        // This sweep needs the record to be gone: while one exists, the prepared files it names
        // may still be needed to finish.
        removeRestoreLeftovers(databasePath);
        return QString();
    }
    const QString folder = QFileInfo(databasePath).absolutePath();
    const std::optional<RestoreRecord> read = readRestoreRecord(databasePath);
    // An unreadable record is left in place and nothing is removed, so the message returns at each
    // start while it stays so.
    if (!read) {
        return QCoreApplication::translate(
                   "Restore", "A restore was cut short and its record %1 cannot be read: the "
                              "database and its attachments may not belong together. Restore the "
                              "newest TESK-before-restore-… copy with \"Restore from backup…\".")
            .arg(native(journalPath));
    }
    const RestoreRecord& j = *read;
    const QDir dir(folder);
    const QString freshInventory = j.inventory.isEmpty() ? QString() : dir.filePath(j.inventory);
    const QString freshCompanion = j.companion.isEmpty() ? QString() : dir.filePath(j.companion);
    const QString liveCompanion = AttachmentStore::companionPath(databasePath);
    // The record goes after the prepared files: a kill in between repeats the settling, and one
    // after it leaves the rest to the sweep of the next start.
    const auto done = [&](const QString& said) {
        removeDatabaseFile(freshInventory);
        removeDatabaseFile(freshCompanion);
        QFile::remove(journalPath);
        syncFolder(folder);
        removeRestoreLeftovers(databasePath);
        return said;
    };
    if (j.phase == RestoreRecord::Prepare)
        return done(interruptedUnchanged(j));

    // A journal of the database's own left by a kill is rolled back by the first connection that
    // reads the file: only then does its header tell which content it holds.
    FileStamp now;
    {
        // Opening alone does not read the file, hence the query, and a rollback has to write,
        // hence the read-write mode. The block closes the connection before the stamp is taken.
        BackupConnection c(databasePath, BackupConnection::Mode::ReadWrite);
        QStringList n;
        if (!c.ok() || !c.texts(QStringLiteral("select count(*) from sqlite_master"), &n))
            return cannotSettle(j, folder);
    }
    now = fileStamp(databasePath);
    const QString safety = j.safety.isEmpty() ? QString() : dir.filePath(j.safety);
    // Decided before the stamps are compared: the database may hold the rejected new content,
    // whose differing stamp would otherwise be taken as a swap to finish. Copying the safety copy
    // back can be repeated if this attempt is cut short too.
    if (j.phase == RestoreRecord::Undo) {
        BackupConnection from(safety, BackupConnection::Mode::ReadOnly);
        BackupConnection into(databasePath, BackupConnection::Mode::ReadWrite);
        if (safety.isEmpty() || !from.ok() || !into.ok() ||
            from.copyTo(into, -1, {}).outcome != BackupConnection::Outcome::Done)
            return cannotSettle(j, folder);
        return done(QCoreApplication::translate(
                        "Restore", "The restore from %1 was cut short after the restored "
                                   "database failed its check; the database as it was has been "
                                   "put back.")
                        .arg(native(j.from)));
    }
    // An unchanged stamp means the swap never took effect: with "41 12 7" recorded, reading "41 12
    // 7" again leaves the open companion alone, and any difference leads on to the companion's
    // step.
    if (now == j.before)
        return done(interruptedUnchanged(j));
    // The inventory was replaced: the companion follows.
    QString why;
    // A prepared companion that no longer exists was already moved by an earlier attempt, so a
    // repeated run passes on to the end.
    if (!freshCompanion.isEmpty() && QFileInfo::exists(freshCompanion)) {
        if (!moveIntoPlace(freshCompanion, liveCompanion, true, &why))
            return cannotSettle(j, folder);
        QFile::remove(freshCompanion + QStringLiteral("-journal"));
    } else if (j.dropCompanion && QFileInfo::exists(liveCompanion)) {
        // Set aside as the pair of the safety copy; a kill between the link and the unlink of
        // the move leaves both names.
        const QString aside = j.companionSafety.isEmpty() ? QString() : dir.filePath(j.companionSafety);
        // Without a name to set it aside under, the companion is left where it is rather than
        // deleted.
        if (aside.isEmpty())
            return cannotSettle(j, folder);
        if (QFileInfo::exists(aside) ? !QFile::remove(liveCompanion)
                                     : !moveIntoPlace(liveCompanion, aside, false, &why))
            return cannotSettle(j, folder);
        // SQLite finds a journal by its file's name, so one left here could be applied to a later
        // companion of the same name.
        QFile::remove(liveCompanion + QStringLiteral("-journal"));
    }
    return done(QCoreApplication::translate(
                    "Restore", "The restore from %1 was cut short; it has now been finished. The "
                               "database as it was before is kept in %2.")
                    .arg(native(j.from), native(safety)));
}
