/*
 * Restores a backup in fixed steps, run in order on one RestoreRun: check the copies, build fresh
 * files from them with the program's own schema, keep safety copies of the open database and its
 * attachments file, replace the database's content, check the result, and last move the
 * attachments file. A step returns an outcome to stop the run and nullopt to go on. A record on
 * disk, written before the fresh files are filled and again before the swap, names the files
 * involved, so that the next start can deal with an interrupted run.
 */
#include "exchange/Restore.h"

#include "exchange/RestoreRecord.h"

#include "attachments/AttachmentStore.h"
#include "db/Schema.h"
#include "sql/Session.h"
#include "sql/SqlSchema.h"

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

// Called by reached with the name of the step the restore has come to; while it is empty, reached
// does nothing.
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

// The statements that make an empty inventory database, one per item. The indexes come last
// because they name tables that must exist by then.
QStringList inventoryStatements()
{
    SqlSchema schema(SqlSchema::SQLITE3);
    declareSchema(schema);
    return cutScript(schema.upgrade()) + cutScript(schema.indexes());
}

// Another connection is part-way through a write: a file put in place now would be given its
// journal.
bool inUse(const QString& path)
{
    for (const char* suffix : {"-journal", "-wal"}) {
        const QFileInfo f(path + QLatin1String(suffix));
        // An empty file does not count: SQLite can leave a journal of length 0 behind after a
        // finished write.
        if (f.exists() && f.size() > 0)
            return true;
    }
    return false;
}

// An outcome carrying an error. Every stop of the restore ends in one, except a cancelled backup,
// whose own outcome is handed on.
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
    // The file must outlast this object: it holds the name until makeFresh removes it and has the
    // database made there.
    name.setAutoRemove(false);
    if (!name.open()) {
        *error = tr("Cannot write in the folder %1: %2")
                     .arg(native(QFileInfo(path).absolutePath()), name.errorString());
        return QString();
    }
    return name.fileName();
}

// A new file made by the statements, the start-up's way for the inventory. A write that found no
// room says so in the program's words.
bool makeFresh(const QString& path, bool companion, QString* error)
{
    QFile::remove(path); // the reserved, empty name
    // Local to this function, so the session is closed before fillFresh opens the same file with a
    // connection of its own.
    Session s;
    if (!s.open(path)) {
        *error = tr("The file %1 cannot be made.").arg(native(path));
        return false;
    }
    // In a new file every statement succeeds; any failure is one of writing.
    for (const QString& st : companion ? AttachmentStore::fileSchema() : inventoryStatements()) {
        // For a failure the user reads one of three texts: the no-room message, tested with the
        // extended code and then the plain one; a sentence naming the file, when the error has no
        // text; or else that text.
        const SqlResult made = s.execute(st);
        if (made)
            continue;
        *error = noRoom(made.extendedCode()) || noRoom(made.code()) ? noRoomMessage()
                 : made.text().isEmpty() ? tr("The file %1 cannot be written.").arg(native(path))
                                         : made.text();
        return false;
    }
    return true;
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
    // The fresh file's schema, not the copy's, decides what is read over: tables and columns that
    // the program does not declare stay behind.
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
    // Worked out once, on the first call, and kept until the program ends, so callers may hold the
    // reference.
    static const FileSchema known = schemaOf(inventoryStatements());
    return known;
}

const FileSchema& companionSchema()
{
    static const FileSchema known = schemaOf(AttachmentStore::fileSchema());
    return known;
}

// Looks for two separate reasons to refuse a copy: `damage`, when it cannot be opened, fails the
// integrity check or has an unreadable schema, and `notStored`, the first name found that is no
// table or column of stored values. Other extras do not count against the copy; they are told
// after the restore.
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
    // A generated column matters when the program knows a column of that name in the same table:
    // TAG generated in PCB gives "PCB.TAG". One the program does not know is passed over. The loop
    // does not start when notStored is already set.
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

void removeStaleParts(const QString& folder)
{
    // Matches names such as "a.pdf.part-Ab12Cd", with or without "-journal" behind. The
    // ".restore-" files are not matched: the restore record names those.
    static const QRegularExpression ours(
        QStringLiteral("^.+\\.(part|pair)-[A-Za-z0-9]{6}(-journal)?$"));
    // A younger file may belong to a write still under way, here or in another process, so it is
    // left alone.
    const QDateTime aMinuteAgo = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QDir dir(folder);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (!ours.match(f.fileName()).hasMatch() || f.isSymLink())
            continue;
        if (f.lastModified().toUTC() < aMinuteAgo)
            QFile::remove(f.absoluteFilePath());
    }
}

// Sets what reached calls, for every restore from then on; an empty function switches it off. A
// full run names, in order, recorded, prepared, kept, swapping, replaced and placed.
void setRestoreStepHook(std::function<void(const char* step)> hook)
{
    g_stepHook = std::move(hook);
}

namespace {
// One restore, from the checks of the copies to the new pair in place, step by step. A step that
// stops the restore hands back its outcome; the steps after it are then not taken.
struct RestoreRun {
    RestoreRun(Session& live, const QString& from, CompanionStep step)
        : live(live), from(from), step(step)
    {
    }

    // The steps must be called in the order declared: each relies on members that those before it
    // have filled.
    std::optional<BackupOutcome> checkCopies();
    std::optional<BackupOutcome> prepareFiles();
    std::optional<BackupOutcome> keepSafetyCopies(const QDateTime& when,
                                                  const BackupProgress& progress);
    std::optional<BackupOutcome> swap();
    std::optional<BackupOutcome> checkAfter();
    BackupOutcome finish(RestoreMade* made);
    BackupOutcome giveUp(const QString& error, bool keepSafety = false);

    Session& live;
    const QString from;
    // What happens to the attachments file; checkCopies turns Drop into Leave when there is none.
    CompanionStep step;
    QString databasePath;
    QString folder;
    QString liveCompanion;
    QString fromCompanion;
    bool hadCompanion = false;
    CopyCheck inventory;
    CopyCheck companion;
    RestoreRecord j;
    QString freshInventory;
    QString freshCompanion;
    QString journalPath;
    // The safety copies of this run. giveUp deletes files by these names, so a name whose file
    // this run did not make must not stay here.
    RestoreMade kept;
    BackupOutcome out;
};

// The copies, checked whole before anything is written.
std::optional<BackupOutcome> RestoreRun::checkCopies()
{
    if (!live.isOpen() || live.kind() != SessionKind::Sqlite || live.path().isEmpty())
        return failed(tr("No database is open."));
    databasePath = live.path();
    folder = QFileInfo(databasePath).absolutePath();
    liveCompanion = AttachmentStore::companionPath(databasePath);
    fromCompanion = AttachmentStore::companionPath(from);
    const QString problem = checkDatabaseFile(from);
    if (!problem.isEmpty())
        return failed(problem);
    {
        const QFileInfo a(from), b(databasePath);
        // Canonical paths see through symbolic links and relative names, so the open file is
        // recognised under those too.
        if (a.canonicalFilePath() == b.canonicalFilePath())
            return failed(tr("%1 is the open database file itself.\nChoose a backup copy.")
                              .arg(native(from)));
    }
    if (step == CompanionStep::Replace &&
        QFileInfo(fromCompanion).canonicalFilePath() == QFileInfo(liveCompanion).canonicalFilePath())
        return failed(tr("%1 is the open attachments file itself.\nChoose a backup copy.")
                          .arg(native(fromCompanion)));
    hadCompanion = QFileInfo::exists(liveCompanion);
    if (step == CompanionStep::Drop && !hadCompanion)
        step = CompanionStep::Leave;

    inventory = checkCopy(from, inventorySchema());
    if (!inventory.ok())
        return failed(inventory.refusal(from, false), true);
    if (step == CompanionStep::Replace) {
        companion = checkCopy(fromCompanion, companionSchema());
        if (!companion.ok())
            return failed(companion.refusal(fromCompanion, true), true);
    }
    // The attachments file is replaced or moved as a file, so a half-finished write by another
    // program must be ruled out first. The database needs no such test: its content is replaced
    // through the open connection, and swap reports a lock.
    if (step != CompanionStep::Leave && hadCompanion && inUse(liveCompanion))
        return failed(tr("The attachments file %1 is in use by another program; nothing was "
                         "restored.\nClose that program and try again.")
                          .arg(native(liveCompanion)));
    return std::nullopt;
}

// Names of their own for the new files, recorded before they are made, so that the next start
// removes them when this is cut short; then the new inventory and companion: the program's
// schema, the copy's known rows.
std::optional<BackupOutcome> RestoreRun::prepareFiles()
{
    j.from = QFileInfo(from).absoluteFilePath();
    QString why;
    freshInventory = reserveRestoreName(databasePath, &why);
    if (freshInventory.isEmpty())
        return failed(why);
    if (step == CompanionStep::Replace) {
        // Reserved beside the file it will replace, as a rename works within one file system.
        freshCompanion = reserveRestoreName(liveCompanion, &why);
        if (freshCompanion.isEmpty()) {
            // No record names the reserved file yet, so it is removed here directly.
            QFile::remove(freshInventory);
            return failed(why);
        }
    }
    j.inventory = QFileInfo(freshInventory).fileName();
    j.companion = freshCompanion.isEmpty() ? QString() : QFileInfo(freshCompanion).fileName();
    j.dropCompanion = step == CompanionStep::Drop;
    journalPath = pendingRestorePath(databasePath);
    // This must succeed before the new files are filled: without the record, an interrupted run
    // would leave files that the next start knows nothing of.
    if (!writeRestoreRecord(databasePath, j, &why))
        return giveUp(tr("Cannot write %1: %2\nNothing was restored.").arg(native(journalPath), why));
    reached("recorded");

    QString problem = fillFresh(from, freshInventory, false);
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
    return std::nullopt;
}

// The safety copies of the open pair.
std::optional<BackupOutcome> RestoreRun::keepSafetyCopies(const QDateTime& when,
                                                          const BackupProgress& progress)
{
    BackupOptions options;
    options.replace = false;
    options.progress = progress;
    const QString safety = safetyNameFor(databasePath, when);
    out = backupDatabase(databasePath, safety, options);
    if (out.cancelled) {
        // Called for its cleaning up; the cancelled outcome itself is returned, so that the caller
        // can tell it from an error.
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
        // exists() follows links and is false for one whose target is gone, so links are asked for
        // as well.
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
    // These names reach the disk with the next write of the record, at the start of swap.
    j.safety = QFileInfo(kept.safety).fileName();
    j.companionSafety = QFileInfo(kept.companionSafety).fileName();

    reached("kept");
    return std::nullopt;
}

// The swap: the inventory's content in one transaction (the companion takes its name in finish).
std::optional<BackupOutcome> RestoreRun::swap()
{
    // Phase, stamp and safety names are on disk before the database is touched, so that an
    // interruption from here on finds them. The stamp must be taken now: after the swap it would
    // describe the restored content.
    j.phase = RestoreRecord::Swap;
    j.before = fileStamp(databasePath);
    QString why;
    if (!writeRestoreRecord(databasePath, j, &why))
        return giveUp(tr("Cannot write %1: %2\nNothing was restored.").arg(native(journalPath), why));
    reached("swapping");
    AttachmentStore::resetInstance();
    {
        BackupConnection source(freshInventory, BackupConnection::Mode::ReadOnly);
        if (!source.ok())
            return giveUp(tr("Cannot read %1: %2").arg(native(freshInventory), source.error()));
        // Any outcome but Done is treated as one that left the open database unchanged, so giveUp
        // deletes the safety copies as well.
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
    return std::nullopt;
}

// The restored file itself, as it now is on disk; a damaged one gives way to the safety copy.
std::optional<BackupOutcome> RestoreRun::checkAfter()
{
    QString damage;
    {
        // A connection of its own reads the file, not what the live session holds; the block
        // closes it before the content is replaced once more.
        BackupConnection restored(databasePath, BackupConnection::Mode::ReadOnly);
        damage = restored.ok() ? restored.integrityProblem() : restored.error();
    }
    if (damage.isEmpty())
        return std::nullopt;
    // The undo is put on record before it starts, and goes ahead whether or not that write
    // succeeds.
    j.phase = RestoreRecord::Undo;
    QString why;
    writeRestoreRecord(databasePath, j, &why);
    // The attachments file is still the old one, since finish has not run, so putting back the
    // database alone brings back the old pair.
    BackupConnection back(kept.safety, BackupConnection::Mode::ReadOnly);
    const bool putBack = back.ok() && back.replaceContentOf(live).outcome ==
                                           BackupConnection::Outcome::Done;
    // giveUp is not called here: the record stays, and so does the safety copy, to which the
    // message sends the user.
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

// The companion takes its name (or is set aside), the record goes, and the user is told what was
// left out.
BackupOutcome RestoreRun::finish(RestoreMade* made)
{
    // The new database has passed its check by now, so trouble with the attachments file no longer
    // fails the restore: it becomes a notice, and the record stays for the next start.
    QString why;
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
            // A journal left here could be rolled by SQLite into a later attachments file of the
            // same name.
            QFile::remove(liveCompanion + QStringLiteral("-journal"));
        }
    }
    reached("placed");
    AttachmentStore::resetInstance();
    removeDatabaseFile(freshInventory);
    // Synced before the record goes and again after it, so that the moves are on disk before the
    // record that describes them is gone.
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
    // `out` still carries the result of the last backup, so the answer is started anew with the
    // collected notes.
    out = BackupOutcome();
    out.notice = notes.join(u'\n');
    if (made)
        *made = kept;
    return out;
}

// Removes what this restore made so far (the safety copies too unless `keepSafety`) and its record.
BackupOutcome RestoreRun::giveUp(const QString& error, bool keepSafety)
{
    removeDatabaseFile(freshInventory);
    removeDatabaseFile(freshCompanion);
    if (!keepSafety) {
        removeDatabaseFile(kept.safety);
        // With Drop, companionSafety is a planned name at most, as the move happens in finish, so
        // this run has made no file there.
        if (step == CompanionStep::Replace)
            removeDatabaseFile(kept.companionSafety);
    }
    // The record goes after the files: when this is cut short earlier, the next start still knows
    // what to remove.
    QFile::remove(journalPath);
    syncFolder(folder);
    return failed(error);
}
} // namespace

// Runs the steps and returns at the first that stops. Progress is passed to the safety copies
// alone, so that is the stage at which the user can cancel; `when` goes into the naming of those
// copies. `made` may be null, and is left untouched unless the run reaches its end.
BackupOutcome restoreFiles(Session& live, const QString& from, CompanionStep step,
                           RestoreMade* made, const QDateTime& when, const BackupProgress& progress)
{
    RestoreRun run(live, from, step);
    if (auto stop = run.checkCopies())
        return *stop;
    if (auto stop = run.prepareFiles())
        return *stop;
    if (auto stop = run.keepSafetyCopies(when, progress))
        return *stop;
    if (auto stop = run.swap())
        return *stop;
    if (auto stop = run.checkAfter())
        return *stop;
    return run.finish(made);
}
