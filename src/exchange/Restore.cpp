#include "exchange/Restore.h"

#include "attachments/AttachmentStore.h"
#include "db/Schema.h"
#include "toolkit/Session.h"
#include "toolkit/SqlSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QUrl>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("Restore", text);
}

std::function<void(const char*)> g_stepHook;

void reached(const char* step)
{
    if (g_stepHook)
        g_stepHook(step);
}

QString trn(const char* text, int n)
{
    return QCoreApplication::translate("Restore", text, nullptr, n);
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The schema made by the given statements in a database of its own in memory.
FileSchema schemaOf(const QStringList& statements)
{
    BackupConnection c(QStringLiteral(":memory:"), BackupConnection::Mode::ReadWrite);
    for (const QString& st : statements)
        c.run(st);
    return readFileSchema(c);
}

QStringList inventoryStatements()
{
    SqlSchema schema(SqlSchema::SQLITE3);
    declareSchema(schema);
    return cutScript(schema.upgrade()) + cutScript(schema.indexes());
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void removeDatabaseFile(const QString& path)
{
    if (path.isEmpty())
        return;
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// Another connection is part-way through a write: a file put in place now would be given its
// journal.
bool inUse(const QString& path)
{
    for (const char* suffix : {"-journal", "-wal"}) {
        const QFileInfo f(path + QLatin1String(suffix));
        if (f.exists() && f.size() > 0)
            return true;
    }
    return false;
}

BackupOutcome failed(const QString& error, bool whole = false)
{
    BackupOutcome out;
    out.error = error;
    out.whole = whole;
    return out;
}

// A free name "<path>.restore-XXXXXX" beside `path`.
QString reserveRestoreName(const QString& path, QString* error)
{
    QTemporaryFile name(path + QStringLiteral(".restore-XXXXXX"));
    name.setAutoRemove(false);
    if (!name.open()) {
        *error = tr("Cannot write in the folder %1: %2")
                     .arg(native(QFileInfo(path).absolutePath()), name.errorString());
        return QString();
    }
    return name.fileName();
}

// The record of a restore in progress. It names files by their names alone: all of them are in
// the database's folder, and a record read back never names a file elsewhere.
struct Journal {
    enum Phase { Prepare, Swap, Undo };
    Phase phase = Prepare;
    QString from; // the copy, as the user chose it (only for what the next start says)
    QString inventory;  // the new content
    QString companion;  // the new companion; empty when none
    bool dropCompanion = false;
    QString safety;
    QString companionSafety;
    FileStamp before;
};

bool plainName(const QString& name)
{
    return !name.contains(u'/') && name != QLatin1String(".") && name != QLatin1String("..");
}

bool writeJournal(const QString& databasePath, const Journal& j, QString* error)
{
    QSaveFile f(pendingRestorePath(databasePath));
    if (!f.open(QIODevice::WriteOnly)) {
        *error = f.errorString();
        return false;
    }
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
    syncFolder(QFileInfo(databasePath).absolutePath());
    return true;
}

std::optional<Journal> readJournal(const QString& databasePath)
{
    QFile f(pendingRestorePath(databasePath));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QMap<QByteArray, QString> v;
    for (const QByteArray& line : f.read(64 * 1024).split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            v[line.left(eq)] = QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(eq + 1)));
    }
    Journal j;
    bool ok = false;
    const int phase = v.value("phase").toInt(&ok);
    const QStringList stamp = v.value("stamp").split(u' ');
    if (!ok || phase < Journal::Prepare || phase > Journal::Undo || stamp.size() != 3)
        return std::nullopt;
    j.phase = Journal::Phase(phase);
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

// A new file made by the statements, the start-up's way for the inventory. A write that found no
// room says so in the program's words.
bool makeFresh(const QString& path, bool companion, QString* error)
{
    QFile::remove(path); // the reserved, empty name
    Session s;
    if (!s.open(path)) {
        *error = tr("The file %1 cannot be made.").arg(native(path));
        return false;
    }
    // In a new file every statement succeeds; any failure is one of writing.
    bool made = true;
    for (const QString& st : companion ? AttachmentStore::fileSchema() : inventoryStatements())
        made = made && s.execute(st);
    if (!made)
        *error = noRoom(s.extendedErrorCode()) || noRoom(s.errorCode()) ? noRoomMessage()
                 : s.errorText().isEmpty() ? tr("The file %1 cannot be written.").arg(native(path))
                                           : s.errorText();
    return made;
}

// Reads the sound copy's known rows into the fresh file at `fresh`.
QString fillFresh(const QString& from, const QString& fresh, bool companion)
{
    QString why;
    if (!makeFresh(fresh, companion, &why))
        return why;
    BackupConnection source(from, BackupConnection::Mode::ReadOnly);
    BackupConnection into(fresh, BackupConnection::Mode::ReadWrite);
    if (!source.ok())
        return source.error();
    if (!into.ok())
        return into.error();
    const FileSchema known = readFileSchema(into);
    int code = 0;
    if (!copyKnownRows(source, readFileSchema(source), into, known, &why, &code))
        return noRoom(code) ? noRoomMessage() : why;
    return QString();
}

QString safetyNameFor(const QString& databasePath, const QDateTime& when)
{
    return freeSafetyName(QFileInfo(databasePath).absolutePath(),
                          QStringLiteral("TESK-before-restore-"), when);
}
} // namespace

const FileSchema& inventorySchema()
{
    static const FileSchema known = schemaOf(inventoryStatements());
    return known;
}

const FileSchema& companionSchema()
{
    static const FileSchema known = schemaOf(AttachmentStore::fileSchema());
    return known;
}

CopyCheck checkCopy(const QString& from, const FileSchema& known)
{
    CopyCheck out;
    BackupConnection c(from, BackupConnection::Mode::ReadOnly);
    if (!c.ok()) {
        out.damage = c.error();
        return out;
    }
    out.damage = c.integrityProblem();
    if (!out.damage.isEmpty())
        return out;
    const FileSchema found = readFileSchema(c);
    if (!found.readable) {
        out.damage = c.lastError();
        return out;
    }
    out.extras = extrasOver(found, known);
    if (!out.extras.notTables.isEmpty())
        out.notStored = out.extras.notTables.first();
    for (auto t = found.generated.cbegin(); out.notStored.isEmpty() && t != found.generated.cend(); ++t)
        for (const QString& col : t.value())
            if (known.tables.value(t.key()).contains(col)) {
                out.notStored = t.key() + u'.' + col;
                break;
            }
    return out;
}

QString CopyCheck::refusal(const QString& from, bool companion) const
{
    if (!damage.isEmpty())
        return (companion ? tr("Nothing was restored: the copy of the attachments is damaged (%1).")
                          : tr("Nothing was restored: the copy is damaged (%1)."))
            .arg(damage);
    return tr("Nothing was restored: in the copy %1, %2 is not a table of stored values.")
        .arg(native(from), notStored);
}

QString leftOutSentence(const SchemaExtras& x, LeftOutOf of)
{
    if (!x.any())
        return QString();
    QStringList items;
    if (x.triggers)
        items << trn("%n trigger(s)", x.triggers);
    if (x.views)
        items << trn("%n view(s)", x.views);
    if (x.tables)
        items << trn("%n table(s)", x.tables);
    if (x.indexes)
        items << trn("%n index(es)", x.indexes);
    if (x.columns)
        items << trn("%n column(s)", x.columns);
    const QString list = QLocale().createSeparatedList(items);
    switch (of) {
    case LeftOutOf::Copy:
        return tr("Left out of the copy, as the program does not use them: %1.").arg(list);
    case LeftOutOf::CopyAttachments:
        return tr("Left out of the copy of the attachments, as the program does not use them: %1.")
            .arg(list);
    case LeftOutOf::File:
        return tr("Left out of the database file, as the program does not use them: %1.").arg(list);
    case LeftOutOf::FileAttachments:
        return tr("Left out of the attachments file, as the program does not use them: %1.")
            .arg(list);
    }
    return QString();
}

QString pendingRestorePath(const QString& databasePath)
{
    const QFileInfo info(databasePath);
    QString base = info.fileName();
    if (base.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        base.chop(3);
    return info.dir().filePath(base + QStringLiteral("-restore.pending"));
}

void removeStaleParts(const QString& folder)
{
    static const QRegularExpression ours(
        QStringLiteral("^.+\\.(part|pair)-[A-Za-z0-9]{6}(-journal)?$"));
    const QDateTime aMinuteAgo = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QDir dir(folder);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (!ours.match(f.fileName()).hasMatch() || f.isSymLink())
            continue;
        if (f.lastModified().toUTC() < aMinuteAgo)
            QFile::remove(f.absoluteFilePath());
    }
}

void setRestoreStepHook(std::function<void(const char* step)> hook)
{
    g_stepHook = std::move(hook);
}

BackupOutcome restoreFiles(Session& live, const QString& from, CompanionStep step,
                           RestoreMade* made, const QDateTime& when, const BackupProgress& progress)
{
    if (!live.isOpen() || live.kind() != SessionKind::Sqlite || live.path().isEmpty())
        return failed(tr("No database is open."));
    const QString databasePath = live.path();
    const QString folder = QFileInfo(databasePath).absolutePath();
    const QString liveCompanion = AttachmentStore::companionPath(databasePath);
    const QString fromCompanion = AttachmentStore::companionPath(from);
    QString problem = checkDatabaseFile(from);
    if (!problem.isEmpty())
        return failed(problem);
    {
        const QFileInfo a(from), b(databasePath);
        if (a.canonicalFilePath() == b.canonicalFilePath())
            return failed(tr("%1 is the open database file itself.\nChoose a backup copy.")
                              .arg(native(from)));
    }
    if (step == CompanionStep::Replace &&
        QFileInfo(fromCompanion).canonicalFilePath() == QFileInfo(liveCompanion).canonicalFilePath())
        return failed(tr("%1 is the open attachments file itself.\nChoose a backup copy.")
                          .arg(native(fromCompanion)));
    const bool hadCompanion = QFileInfo::exists(liveCompanion);
    if (step == CompanionStep::Drop && !hadCompanion)
        step = CompanionStep::Leave;

    // 1. The copies, checked whole before anything is written.
    const CopyCheck inventory = checkCopy(from, inventorySchema());
    if (!inventory.ok())
        return failed(inventory.refusal(from, false), true);
    CopyCheck companion;
    if (step == CompanionStep::Replace) {
        companion = checkCopy(fromCompanion, companionSchema());
        if (!companion.ok())
            return failed(companion.refusal(fromCompanion, true), true);
    }
    if (step != CompanionStep::Leave && hadCompanion && inUse(liveCompanion))
        return failed(tr("The attachments file %1 is in use by another program; nothing was "
                         "restored.\nClose that program and try again.")
                          .arg(native(liveCompanion)));

    // 2. Names of their own for the new files, recorded before they are made, so that the next
    //    start removes them when this is cut short.
    Journal j;
    j.from = QFileInfo(from).absoluteFilePath();
    QString why;
    const QString freshInventory = reserveRestoreName(databasePath, &why);
    if (freshInventory.isEmpty())
        return failed(why);
    QString freshCompanion;
    if (step == CompanionStep::Replace) {
        freshCompanion = reserveRestoreName(liveCompanion, &why);
        if (freshCompanion.isEmpty()) {
            QFile::remove(freshInventory);
            return failed(why);
        }
    }
    j.inventory = QFileInfo(freshInventory).fileName();
    j.companion = freshCompanion.isEmpty() ? QString() : QFileInfo(freshCompanion).fileName();
    j.dropCompanion = step == CompanionStep::Drop;
    const QString journalPath = pendingRestorePath(databasePath);
    RestoreMade kept;
    const auto giveUp = [&](const QString& error, bool keepSafety = false) {
        removeDatabaseFile(freshInventory);
        removeDatabaseFile(freshCompanion);
        if (!keepSafety) {
            removeDatabaseFile(kept.safety);
            if (step == CompanionStep::Replace)
                removeDatabaseFile(kept.companionSafety);
        }
        QFile::remove(journalPath);
        syncFolder(folder);
        return failed(error);
    };
    if (!writeJournal(databasePath, j, &why))
        return giveUp(tr("Cannot write %1: %2\nNothing was restored.").arg(native(journalPath), why));
    reached("recorded");

    // 3. The new inventory and companion: the program's schema, the copy's known rows.
    problem = fillFresh(from, freshInventory, false);
    if (!problem.isEmpty())
        return giveUp(tr("The copy cannot be read into a new database (%1); nothing was restored.")
                          .arg(problem));
    if (step == CompanionStep::Replace) {
        problem = fillFresh(fromCompanion, freshCompanion, true);
        if (!problem.isEmpty())
            return giveUp(tr("The copy of the attachments cannot be read into a new file (%1); "
                             "nothing was restored.")
                              .arg(problem));
    }

    reached("prepared");

    // 4. The safety copies of the open pair.
    BackupOptions options;
    options.replace = false;
    options.progress = progress;
    const QString safety = safetyNameFor(databasePath, when);
    BackupOutcome out = backupDatabase(databasePath, safety, options);
    if (out.cancelled) {
        giveUp(QString());
        return out;
    }
    if (!out.ok())
        return giveUp(
            tr("The open database could not be copied first, so nothing was restored.\n%1").arg(out.error));
    kept.safety = safety;
    if (step == CompanionStep::Drop) {
        // Moved aside at the swap, as it is.
        kept.companionSafety = AttachmentStore::companionPath(safety);
        if (QFileInfo::exists(kept.companionSafety) || QFileInfo(kept.companionSafety).isSymLink()) {
            kept.companionSafety.clear();
            return giveUp(tr("%1 exists already; nothing was restored.")
                              .arg(native(AttachmentStore::companionPath(safety))));
        }
    } else if (step == CompanionStep::Replace && hadCompanion) {
        AttachmentStore::resetInstance();
        kept.companionSafety = AttachmentStore::companionPath(safety);
        out = backupDatabase(liveCompanion, kept.companionSafety, options);
        if (!out.ok()) {
            kept.companionSafety.clear(); // not made
            if (out.cancelled) {
                giveUp(QString());
                return out;
            }
            return giveUp(tr("The open attachments file could not be copied first, so nothing "
                             "was restored.\n%1")
                              .arg(out.error));
        }
    }
    j.safety = QFileInfo(kept.safety).fileName();
    j.companionSafety = QFileInfo(kept.companionSafety).fileName();

    reached("kept");

    // 5. The swap: the inventory's content in one transaction, then the companion's name.
    j.phase = Journal::Swap;
    j.before = fileStamp(databasePath);
    if (!writeJournal(databasePath, j, &why))
        return giveUp(tr("Cannot write %1: %2\nNothing was restored.").arg(native(journalPath), why));
    reached("swapping");
    AttachmentStore::resetInstance();
    {
        BackupConnection source(freshInventory, BackupConnection::Mode::ReadOnly);
        if (!source.ok())
            return giveUp(tr("Cannot read %1: %2").arg(native(freshInventory), source.error()));
        const BackupConnection::Result r = source.replaceContentOf(live);
        if (r.outcome != BackupConnection::Outcome::Done)
            return giveUp(r.outcome == BackupConnection::Outcome::Locked
                              ? tr("The database file is locked by another program; nothing was "
                                   "restored.\nClose that program and try again.")
                          : noRoom(r.code) ? noRoomMessage()
                                           : tr("The restore failed (%1); the open database is "
                                                "as it was.")
                                                 .arg(r.errorText));
    }
    reached("replaced");
    // The restored file itself, as it now is on disk.
    QString damage;
    {
        BackupConnection restored(databasePath, BackupConnection::Mode::ReadOnly);
        damage = restored.ok() ? restored.integrityProblem() : restored.error();
    }
    if (!damage.isEmpty()) {
        j.phase = Journal::Undo;
        writeJournal(databasePath, j, &why);
        BackupConnection back(kept.safety, BackupConnection::Mode::ReadOnly);
        const bool putBack = back.ok() && back.replaceContentOf(live).outcome ==
                                               BackupConnection::Outcome::Done;
        if (!putBack) {
            removeDatabaseFile(freshCompanion);
            return failed(tr("The restored database did not pass the integrity check (%1), and "
                             "the database as it was could not be put back: restore %2 with "
                             "\"Restore from backup…\".")
                              .arg(damage, native(kept.safety)),
                          true);
        }
        giveUp(QString(), true);
        return failed(tr("Nothing was restored: the restored database did not pass the "
                         "integrity check (%1), so the database as it was was put back.")
                          .arg(damage),
                      true);
    }
    if (step == CompanionStep::Replace) {
        if (!moveIntoPlace(freshCompanion, liveCompanion, true, &why))
            out.notice = tr("The attachments of the copy could not take their place (%1): the "
                            "next start puts them in place.")
                             .arg(why);
        else
            QFile::remove(freshCompanion + QStringLiteral("-journal"));
    } else if (step == CompanionStep::Drop) {
        if (!moveIntoPlace(liveCompanion, kept.companionSafety, false, &why)) {
            out.notice = tr("The attachments file %1 could not be set aside (%2): its "
                            "attachments belong to the database as it was and may show on the "
                            "wrong boards. The next start sets it aside; do not open any "
                            "attachments before.")
                             .arg(native(liveCompanion), why);
            kept.companionSafety.clear();
        } else {
            QFile::remove(liveCompanion + QStringLiteral("-journal"));
        }
    }
    reached("placed");
    AttachmentStore::resetInstance();
    removeDatabaseFile(freshInventory);
    syncFolder(folder);
    if (out.notice.isEmpty()) {
        QFile::remove(journalPath);
        syncFolder(folder);
    }
    QStringList notes;
    const QString leftOut = leftOutSentence(inventory.extras, LeftOutOf::Copy);
    if (!leftOut.isEmpty())
        notes << leftOut;
    const QString companionLeftOut = leftOutSentence(companion.extras, LeftOutOf::CopyAttachments);
    if (!companionLeftOut.isEmpty())
        notes << companionLeftOut;
    if (!out.notice.isEmpty())
        notes << out.notice;
    out = BackupOutcome();
    out.notice = notes.join(u'\n');
    if (made)
        *made = kept;
    return out;
}

namespace {
QString interruptedUnchanged(const Journal& j)
{
    return QCoreApplication::translate(
               "Restore", "The restore from %1 was cut short before it changed anything: the "
                          "database and its attachments are as they were.")
        .arg(native(j.from));
}

QString cannotSettle(const Journal& j, const QString& folder)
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
    const QRegularExpression ours(
        QStringLiteral("^(%1|%2)\\.restore-[A-Za-z0-9]{6}(-journal)?$|"
                       "^TESK-before-restore-.*\\.part-[A-Za-z0-9]{6}(-journal)?$")
            .arg(QRegularExpression::escape(info.fileName()),
                 QRegularExpression::escape(companion)));
    bool removed = false;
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
        removeRestoreLeftovers(databasePath);
        return QString();
    }
    const QString folder = QFileInfo(databasePath).absolutePath();
    const std::optional<Journal> read = readJournal(databasePath);
    if (!read) {
        return QCoreApplication::translate(
                   "Restore", "A restore was cut short and its record %1 cannot be read: the "
                              "database and its attachments may not belong together. Restore the "
                              "newest TESK-before-restore-… copy with \"Restore from backup…\".")
            .arg(native(journalPath));
    }
    const Journal& j = *read;
    const QDir dir(folder);
    const QString freshInventory = j.inventory.isEmpty() ? QString() : dir.filePath(j.inventory);
    const QString freshCompanion = j.companion.isEmpty() ? QString() : dir.filePath(j.companion);
    const QString liveCompanion = AttachmentStore::companionPath(databasePath);
    const auto done = [&](const QString& said) {
        removeDatabaseFile(freshInventory);
        removeDatabaseFile(freshCompanion);
        QFile::remove(journalPath);
        syncFolder(folder);
        removeRestoreLeftovers(databasePath);
        return said;
    };
    if (j.phase == Journal::Prepare)
        return done(interruptedUnchanged(j));

    // A journal of the database's own left by a kill is rolled back by the first connection that
    // reads the file: only then does its header tell which content it holds.
    FileStamp now;
    {
        BackupConnection c(databasePath, BackupConnection::Mode::ReadWrite);
        QStringList n;
        if (!c.ok() || !c.texts(QStringLiteral("select count(*) from sqlite_master"), &n))
            return cannotSettle(j, folder);
    }
    now = fileStamp(databasePath);
    const QString safety = j.safety.isEmpty() ? QString() : dir.filePath(j.safety);
    if (j.phase == Journal::Undo) {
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
    if (now == j.before)
        return done(interruptedUnchanged(j));
    // The inventory was replaced: the companion follows.
    QString why;
    if (!freshCompanion.isEmpty() && QFileInfo::exists(freshCompanion)) {
        if (!moveIntoPlace(freshCompanion, liveCompanion, true, &why))
            return cannotSettle(j, folder);
        QFile::remove(freshCompanion + QStringLiteral("-journal"));
    } else if (j.dropCompanion && QFileInfo::exists(liveCompanion)) {
        // Set aside as the pair of the safety copy; a kill between the link and the unlink of
        // the move leaves both names.
        const QString aside = j.companionSafety.isEmpty() ? QString() : dir.filePath(j.companionSafety);
        if (aside.isEmpty())
            return cannotSettle(j, folder);
        if (QFileInfo::exists(aside) ? !QFile::remove(liveCompanion)
                                     : !moveIntoPlace(liveCompanion, aside, false, &why))
            return cannotSettle(j, folder);
        QFile::remove(liveCompanion + QStringLiteral("-journal"));
    }
    return done(QCoreApplication::translate(
                    "Restore", "The restore from %1 was cut short; it has now been finished. The "
                               "database as it was before is kept in %2.")
                    .arg(native(j.from), native(safety)));
}
