/*
 * Makes checked copies of an open SQLite file, tests whether a file has the program's tables, and
 * decides whether a copy is due before the start-up upgrade. A copy moves through a fixed path:
 * reserve an empty part file beside the target, fill it page by page over two connections, run the
 * integrity check, then move it to its name. Failures after the reservation remove the part. The
 * two schema questions compare what a file holds with needs parsed once from the upgrade and index
 * scripts. Restoring is handed on to restoreFiles, and only its result is passed back here.
 */
#include "exchange/Backup.h"

#include "db/Schema.h"
#include "exchange/Restore.h"
#include "sql/DbFailure.h"
#include "sql/Session.h"
#include "sql/SqlBackup.h"
#include "sql/SqlSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
// The texts of this file, under the context their translations are found in.
struct BackupText {
    Q_DECLARE_TR_FUNCTIONS(Backup)
};

// The tables with their columns and the index names that the start-up's scripts make, read from
// the scripts themselves so that they can never disagree with them.
struct SchemaNeeds {
    QMap<QString, QStringList> columns; // by table, in declaration order
    QStringList indexes;
};

// The first words of a statement (names: runs of letters, digits, "_" and "$"; or one other
// character), as far as `count` of them.
int firstWords(QStringView st, QStringView* words, int count)
{
    // The words are views into `st`, so they last only as long as that string, and `words` must
    // have room for `count` of them. "create table PCB (ID integer" with count 5 gives create,
    // table, PCB, ( and ID: the bracket is a word of its own even with no space after it. A
    // shorter statement returns fewer, so callers compare the result with `count` before reading
    // the array.
    int n = 0;
    qsizetype i = 0;
    const auto isWordChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
    };
    while (n < count && i < st.size()) {
        if (st[i].isSpace()) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        if (isWordChar(st[i]))
            while (end < st.size() && isWordChar(st[end]))
                ++end;
        words[n++] = st.mid(i, end - i);
        i = end;
    }
    return n;
}

const SchemaNeeds& schemaNeeds()
{
    // Built on the first call and kept for the life of the program. The builder is given the same
    // dialect and declaration as upgradeSchema uses for a file, so the needs follow any change to
    // the declaration.
    static const SchemaNeeds needs = [] {
        SchemaNeeds n;
        SqlSchema schema(SqlSchema::SQLITE3);
        declareSchema(schema);
        // "create table T ( COL ...", "alter table T add COL ...", "create index NAME on ..."
        QStringView w[5];
        // The match is on the builder's exact lower-case wording. A statement worded differently
        // is passed over without notice, and its table or column would then no longer be asked
        // for, so a change to the builder's output has to be followed here.
        for (const QString& st : cutScript(schema.upgrade())) {
            if (firstWords(st, w, 5) == 5 && w[1] == QLatin1String("table") &&
                ((w[0] == QLatin1String("create") && w[3] == QLatin1String("(")) ||
                 (w[0] == QLatin1String("alter") && w[3] == QLatin1String("add"))))
                n.columns[w[2].toString().toUpper()] << w[4].toString().toUpper();
        }
        // Four words are enough here, since the name comes third; statements of any other shape
        // are skipped. Names go to upper case for the later comparisons.
        for (const QString& st : cutScript(schema.indexes())) {
            if (firstWords(st, w, 4) == 4 && w[0] == QLatin1String("create") &&
                w[1] == QLatin1String("index") && w[3] == QLatin1String("on"))
                n.indexes << w[2].toString().toUpper();
        }
        return n;
    }();
    return needs;
}

using Connection = BackupConnection;

// `readable` stays false unless both the table list and the index list could be read; callers must
// test it before taking an absent table for a missing one.
struct FoundSchema {
    bool readable = false;
    QMap<QString, QStringList> columns; // tables of the file, upper-cased
    QStringList indexes;
};

FoundSchema readSchemaOnce(const Connection& c)
{
    FoundSchema f;
    QStringList tables;
    if (!c.texts(QStringLiteral("select name from sqlite_master where type = 'table'"), &tables) ||
        !c.texts(QStringLiteral("select name from sqlite_master where type = 'index'"),
                 &f.indexes))
        return f;
    f.readable = true;
    for (const QString& t : tables) {
        QStringList cols;
        QString quoted = t;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        c.texts(QStringLiteral("pragma table_info(\"%1\")").arg(quoted), &cols, 1);
        f.columns[t] = cols;
    }
    return f;
}

// The reads go in one read transaction: the file is locked and checked for a journal once, not
// for each of them, and they all see the same schema.
FoundSchema readSchema(const Connection& c)
{
    QStringList none;
    const bool inTransaction = c.texts(QStringLiteral("begin"), &none);
    const FoundSchema f = readSchemaOnce(c);
    // Commit only what was begun: when "begin" fails the reads are still made, each by itself.
    if (inTransaction)
        c.texts(QStringLiteral("commit"), &none);
    return f;
}

// Gives the shared canonical path, or an empty string when the two differ or either does not
// exist. Canonical paths resolve symbolic links, so a link to the open database is recognised as
// that database.
QString sameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath())
        return fa.canonicalFilePath();
    return QString();
}

QString integrityOf(const Connection& c)
{
    QStringList found;
    if (!c.texts(QStringLiteral("pragma integrity_check"), &found))
        return c.lastError();
    return found == QStringList{QStringLiteral("OK")} ? QString() : found.mid(0, 5).join('\n');
}

} // namespace

QString noRoomMessage()
{
    return dbFailureAdvice(DbFailureKind::DiskFull, DbStep::Change);
}

bool noRoom(int code)
{
    // The low byte of an extended SQLite code is its primary code: 778 & 0xff is 10. Both are
    // passed on, because the kind may depend on either. Zero is success and is ruled out first.
    return code != 0 && dbFailureKind(code & 0xff, code, QString()) == DbFailureKind::DiskFull;
}

bool moveIntoPlace(const QString& from, const QString& to, bool replace, QString* error)
{
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    // rename() replaces an existing target in one step. link() fails when the name is taken, so
    // the system itself refuses to overwrite, even if the file appeared after the caller's own
    // look. Both need the two paths on one file system.
    if (replace ? ::rename(f.constData(), t.constData()) == 0
                : ::link(f.constData(), t.constData()) == 0) {
        // After link() the file has two names; dropping the old one completes the move. The target
        // is already in place, so a failure here is not reported.
        if (!replace)
            ::unlink(f.constData());
        return true;
    }
    *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

QString defaultBackupName(const QDate& day)
{
    return QStringLiteral("TESK-%1.db").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
}

QString freeSafetyName(const QString& folder, const QString& prefix, const QDateTime& when)
{
    const QString stem = prefix + when.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QDir dir(folder);
    QString name = dir.filePath(stem + QStringLiteral(".db"));
    // exists() follows links and is false for a dangling one, so isSymLink() is asked too. The
    // first name has no number; the next ones tried end in "-2.db", then "-3.db".
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = dir.filePath(stem + QStringLiteral("-%1.db").arg(n));
    return name;
}

void removeDatabaseFile(const QString& path)
{
    if (path.isEmpty())
        return;
    // The outcomes are ignored, so a file that was never made is no error. The journal goes too,
    // as SQLite would otherwise find it beside a later file of the same name.
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

QString reservePart(const QString& target, QString* error)
{
    const QString folder = QFileInfo(target).absolutePath();
    QTemporaryFile name(
        QDir(folder).filePath(QFileInfo(target).fileName() + QStringLiteral(".part-XXXXXX")));
    // The file must outlive this object: its empty presence holds the name until the copy is
    // written into it. It lies in the target's own folder, which is what lets moveIntoPlace rename
    // or link it.
    name.setAutoRemove(false);
    if (!name.open()) {
        *error = BackupText::tr("Cannot write in the folder %1: %2\n"
                                "Choose a folder you may write to.")
                     .arg(folder, name.errorString());
        return QString();
    }
    return name.fileName();
}

BackupOutcome backupDatabase(const QString& source, const QString& target,
                             const BackupOptions& options)
{
    BackupOutcome out;
    if (!QFileInfo::exists(source)) {
        out.error = BackupText::tr("The database file %1 does not exist.").arg(source);
        return out;
    }
    if (!sameFile(source, target).isEmpty() ||
        QFileInfo(target).absoluteFilePath() == QFileInfo(source).absoluteFilePath()) {
        out.error = BackupText::tr("A copy cannot replace the open database file itself.\n"
                                   "Choose another file name.");
        return out;
    }
    removeStaleParts(QFileInfo(target).absolutePath());
    const QString part = reservePart(target, &out.error);
    if (part.isEmpty())
        return out;
    // Removes the part, records the message and returns a copy of `out`. Use it only once the part
    // is reserved and before it has been moved.
    auto fail = [&](const QString& what) {
        removeDatabaseFile(part);
        out.error = what;
        return out;
    };

    {
        // This block ends the life of both connections before the part is moved to its final name.
        Connection from(source, Connection::Mode::ReadOnly);
        Connection to(part, Connection::Mode::ReadWrite);
        if (!from.ok())
            return fail(BackupText::tr("Cannot read the database file: %1").arg(from.error()));
        if (!to.ok())
            return fail(BackupText::tr("Cannot write the copy: %1").arg(to.error()));
        const Connection::Result r =
            from.copyTo(to, options.pagesPerStep, options.progress);
        if (r.outcome == Connection::Outcome::Cancelled) {
            // The empty message only serves to remove the part. The flag is set on `out`
            // afterwards, since the copy that fail() returns is dropped; without it ok() would
            // report success.
            fail(QString());
            out.cancelled = true;
            return out;
        }
        // A lock is told apart first. The lack of room may be recorded in the result or on the
        // writing connection, so both codes are asked before the general message is used.
        if (r.outcome != Connection::Outcome::Done)
            return fail(
                r.outcome == Connection::Outcome::Locked
                    ? BackupText::tr("The database file is locked by another program.\n"
                                     "Close it and try again.")
                : noRoom(r.code) || noRoom(to.lastCode())
                    ? noRoomMessage()
                    : BackupText::tr("The copy failed: %1\nCheck that the disk has room and "
                                     "that you may write there.")
                          .arg(r.errorText));
        const QString damage = integrityOf(to);
        if (!damage.isEmpty())
            return fail(
                BackupText::tr("The copy did not pass the integrity check:\n%1").arg(damage));
    }
    QString why;
    if (!moveIntoPlace(part, target, options.replace, &why))
        return fail(BackupText::tr("Cannot write %1: %2\nChoose another file name or folder.")
                        .arg(target, why));
    return out;
}

QString checkDatabaseFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return BackupText::tr("%1 is not a file.").arg(path);
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        return BackupText::tr("%1 cannot be read: %2").arg(path, probe.errorString());
    // The first bytes are checked before SQLite opens the file, so a text file or an empty one
    // gets a plain answer.
    if (!probe.read(16).startsWith("SQLite format 3"))
        return BackupText::tr("%1 is not an SQLite database.").arg(path);
    probe.close();
    Connection c(path, Connection::Mode::ReadOnly);
    if (!c.ok())
        return BackupText::tr("%1 cannot be opened: %2").arg(path, c.error());
    const FoundSchema found = readSchema(c);
    if (!found.readable)
        return BackupText::tr("%1 is not a readable SQLite database: %2").arg(path, c.lastError());
    QStringList missing;
    const SchemaNeeds& needs = schemaNeeds();
    // Only what is lacking counts: extra tables and columns are accepted, and missing indexes are
    // not looked for. A missing table is named once, without its columns.
    for (auto t = needs.columns.cbegin(); t != needs.columns.cend(); ++t) {
        if (!found.columns.contains(t.key())) {
            missing << BackupText::tr("table %1").arg(t.key());
            continue;
        }
        for (const QString& col : t.value())
            if (!found.columns[t.key()].contains(col))
                missing << BackupText::tr("column %1.%2").arg(t.key(), col);
    }
    if (!missing.isEmpty())
        return BackupText::tr("%1 is not a TESK database: it lacks %2.")
            .arg(path, missing.join(QStringLiteral(", ")));
    return QString();
}

bool upgradeWillChange(const QString& path, bool* foreign)
{
    // Set before the early returns, so the caller's flag is defined on every path.
    if (foreign)
        *foreign = false;
    if (!QFileInfo(path).isFile())
        return false;
    Connection c(path, Connection::Mode::ReadOnly);
    if (!c.ok())
        return false;
    const FoundSchema found = readSchema(c);
    if (!found.readable)
        return false;
    const SchemaNeeds& needs = schemaNeeds();
    bool holdsOne = false;
    bool lacks = false;
    for (auto t = needs.columns.cbegin(); t != needs.columns.cend(); ++t) {
        if (!found.columns.contains(t.key())) {
            lacks = true;
            continue;
        }
        holdsOne = true;
        for (const QString& col : t.value())
            lacks = lacks || !found.columns[t.key()].contains(col);
    }
    for (const QString& idx : needs.indexes)
        lacks = lacks || !found.indexes.contains(idx);
    // Another program's tables: the nine and the seed rows would be added to its file.
    bool holdsOthers = false;
    // This also counts the program's own tables, which is why `foreign` asks for !holdsOne as
    // well. A file with PCB but no ORIGIN gives true and is not foreign; one with only a table
    // NOTES gives true and is foreign; one with no tables gives false. Names starting with SQLITE_
    // are SQLite's own.
    for (auto t = found.columns.cbegin(); t != found.columns.cend(); ++t)
        holdsOthers = holdsOthers || !t.key().startsWith(QLatin1String("SQLITE_"));
    if (foreign)
        *foreign = lacks && !holdsOne && holdsOthers;
    return lacks && (holdsOne || holdsOthers);
}

QString copyBeforeUpgrade(const QString& path, QString* error, bool* foreign, const QDateTime& when)
{
    // An empty return means either that no copy was needed or that it failed. `error` is written
    // only on failure, so the caller must pass it in empty to tell them apart.
    if (!upgradeWillChange(path, foreign))
        return QString();
    BackupOptions options;
    options.replace = false;
    const QString target =
        freeSafetyName(QFileInfo(path).absolutePath(), QStringLiteral("TESK-before-upgrade-"), when);
    const BackupOutcome out = backupDatabase(path, target, options);
    if (!out.ok()) {
        if (error)
            *error = out.error;
        return QString();
    }
    return target;
}

BackupOutcome restoreDatabase(Session& live, const QString& from, QString* safetyCopy,
                              const QDateTime& when, const BackupProgress& progress)
{
    RestoreMade made;
    const BackupOutcome out = restoreFiles(live, from, CompanionStep::Leave, &made, when, progress);
    // The path is handed over only after success; on failure `safetyCopy` keeps its old value.
    if (out.ok() && safetyCopy)
        *safetyCopy = made.safety;
    return out;
}
