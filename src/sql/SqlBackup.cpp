/*
 * Copies SQLite databases page by page or row by row, and compares their schemas. The page copies
 * drive a SQLite backup object, into another connection or into a session's open file, and hold
 * the session gate around each step. The row copy works from schemas: readFileSchema() lists a
 * file's tables and columns, extrasOver() counts what the known schema lacks, and copyKnownRows()
 * moves the shared part in one transaction of the target. Names are compared upper-cased, because
 * texts() delivers them so.
 */
#include "sql/SqlBackup.h"

#include "sql/Session.h"

#include <QCoreApplication>
#include <QFile>
#include <mutex>
#include <sqlite3.h>

namespace {
bool isLocked(int rc)
{
    // The low byte holds the primary code, so extended codes match too: SQLITE_BUSY_SNAPSHOT is
    // 517, and 517 & 0xff gives 5, SQLITE_BUSY.
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

BackupConnection::Result finish(sqlite3_backup* backup, int rc)
{
    // Ends the backup whatever its result; an unfinished write to the target is rolled back by
    // this call.
    sqlite3_backup_finish(backup);
    if (rc == SQLITE_DONE)
        return {};
    return {isLocked(rc) ? BackupConnection::Outcome::Locked : BackupConnection::Outcome::Failed,
            QString::fromUtf8(sqlite3_errstr(rc)), rc};
}
} // namespace

BackupConnection::BackupConnection(const QString& path, Mode mode)
{
    // Neither mode passes SQLITE_OPEN_CREATE, so a missing file is an error instead of a new empty
    // database. SQLite reads the content only later, so a successful open does not prove that the
    // file is a database.
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr) != SQLITE_OK) {
        error_ = db_ ? QString::fromUtf8(sqlite3_errmsg(db_))
                     : QCoreApplication::translate("Backup", "out of memory");
        return;
    }
    // Set before any statement runs, so that the schema and row reads already happen under these
    // limits.
    if (mode == Mode::ReadOnly) {
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    }
}

BackupConnection::~BackupConnection()
{
    sqlite3_close(db_);
}

QString BackupConnection::lastError() const
{
    return QString::fromUtf8(sqlite3_errmsg(db_));
}

int BackupConnection::lastCode() const
{
    return sqlite3_extended_errcode(db_);
}

// Appends to `out`, so rows read before a failure stay in it and the return value decides. A NULL
// becomes an empty string, which keeps one entry per row and lets lists from several calls be
// matched by index.
bool BackupConnection::texts(const QString& sql, QStringList* out, int column) const
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        *out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)))
                    .toUpper();
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

bool BackupConnection::run(const QString& sql, const QStringList& params) const
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        return false;
    for (int i = 0; i < params.size(); ++i) {
        const QByteArray text = params[i].toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since `text` is gone before the statement
        // steps.
        sqlite3_bind_text(st, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

QString BackupConnection::integrityProblem() const
{
    QStringList found;
    if (!texts(QStringLiteral("pragma integrity_check(20)"), &found))
        return lastError();
    // texts() upper-cases, hence the capitals here and the toLower() below.
    if (found == QStringList{QStringLiteral("OK")})
        return QString();
    QString said = found.mid(0, 3).join(QStringLiteral("; ")).toLower();
    if (said.size() > 200)
        said = said.left(199) + QChar(0x2026);
    return said;
}

BackupConnection::Result BackupConnection::copyTo(
    const BackupConnection& to, int pagesPerStep,
    const std::function<bool(int done, int total)>& progress) const
{
    // SQLite records a failed init on the target connection, so the error is read from `to`.
    sqlite3_backup* backup = sqlite3_backup_init(to.db_, "main", db_, "main");
    if (!backup)
        return {Outcome::Failed, to.lastError(), to.lastCode()};
    const int pages = pagesPerStep > 0 ? pagesPerStep : -1;
    int rc = SQLITE_OK;
    int busyRounds = 0;
    while (rc == SQLITE_OK || isLocked(rc)) {
        {
            // The gate is held for the step alone, not during the sleep or `progress`, so the
            // program's own statements get their turn in between.
            std::lock_guard<std::mutex> gate(sessionGate());
            rc = sqlite3_backup_step(backup, pages);
        }
        if (rc == SQLITE_DONE)
            break;
        if (isLocked(rc)) {
            // Rounds add up over the whole copy; a good step does not reset them. After 100 sleeps
            // of 20 ms, the 101st locked step ends the copy as Locked.
            if (++busyRounds > 100) // about two seconds of another program's lock
                break;
            sqlite3_sleep(20);
        }
        // Also called after a locked step, so a wait can be cancelled, but not after the last
        // step: 250 pages at 100 a step report 100 and 200.
        if (progress) {
            const int total = sqlite3_backup_pagecount(backup);
            if (!progress(total - sqlite3_backup_remaining(backup), total)) {
                sqlite3_backup_finish(backup);
                return {Outcome::Cancelled, QString()};
            }
        }
    }
    return finish(backup, rc);
}

BackupConnection::Result BackupConnection::replaceContentOf(Session& live) const
{
    if (!live.handle()) // a session on a server has no file to take the pages
        return {Outcome::Failed, QStringLiteral("The open inventory is not a database file.")};
    sqlite3_backup* backup = sqlite3_backup_init(live.handle(), "main", db_, "main");
    if (!backup)
        return {Outcome::Failed, QString::fromUtf8(sqlite3_errmsg(live.handle())),
                sqlite3_extended_errcode(live.handle())};
    int rc;
    {
        // One step without a retry: a locked file comes back as Locked, and finish() ends the
        // backup with the old content in place.
        std::lock_guard<std::mutex> gate(sessionGate());
        rc = sqlite3_backup_step(backup, -1);
    }
    return finish(backup, rc);
}

namespace {
bool startsWith(const QString& sql, const char* words)
{
    return sql.simplified().startsWith(QLatin1String(words));
}
} // namespace

FileSchema readFileSchema(const BackupConnection& c)
{
    FileSchema f;
    QStringList types, names, sqls;
    // One read transaction: all of it comes from the same state of the file.
    const bool inTransaction = c.run(QStringLiteral("begin"));
    // The lists come from separate queries; the fixed rowid order makes entry i of each describe
    // the same object.
    const QString list = QStringLiteral("select %1 from sqlite_master order by rowid");
    if (c.texts(list.arg(QStringLiteral("type")), &types) &&
        c.texts(list.arg(QStringLiteral("name")), &names) &&
        c.texts(list.arg(QStringLiteral("coalesce(sql, '')")), &sqls) &&
        types.size() == names.size() && names.size() == sqls.size()) {
        f.readable = true;
        for (qsizetype i = 0; i < types.size(); ++i) {
            const QString& name = names[i];
            if (types[i] == QLatin1String("TRIGGER")) {
                f.triggers << name;
            } else if (types[i] == QLatin1String("VIEW")) {
                f.views << name;
            } else if (types[i] == QLatin1String("INDEX")) {
                if (!name.startsWith(QLatin1String("SQLITE_AUTOINDEX_")))
                    f.indexes << name;
            } else if (types[i] == QLatin1String("TABLE")) {
                if (name.startsWith(QLatin1String("SQLITE_")))
                    continue;
                // SQLite lists virtual tables with type "table" as well; only their SQL tells them
                // apart.
                if (startsWith(sqls[i], "CREATE VIRTUAL TABLE")) {
                    f.virtualTables << name;
                    continue;
                }
                // table_xinfo: column 1 the name, column 6 "hidden" (2 and 3: generated).
                QString quoted = name;
                // A quote inside the name is doubled so that it does not end the identifier: A"B
                // is written "A""B".
                quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
                const QString info = QStringLiteral("pragma table_xinfo(\"%1\")").arg(quoted);
                QStringList cols, hidden;
                if (!c.texts(info, &cols, 1) || !c.texts(info, &hidden, 6) ||
                    cols.size() != hidden.size()) {
                    // One unreadable table makes the whole schema unreadable. What was filled so
                    // far stays, so callers must check `readable` first.
                    f.readable = false;
                    break;
                }
                QStringList& stored = f.tables[name];
                for (qsizetype k = 0; k < cols.size(); ++k)
                    (hidden[k] == QLatin1String("0") ? stored : f.generated[name]) << cols[k];
            }
        }
    }
    // Ends only a transaction begun here; one the caller already had open makes the begin fail and
    // is left alone.
    if (inTransaction)
        c.run(QStringLiteral("commit"));
    return f;
}

SchemaExtras extrasOver(const FileSchema& file, const FileSchema& known)
{
    SchemaExtras x;
    x.triggers = int(file.triggers.size());
    x.views = int(file.views.size());
    // A view under a known table's name is counted and also listed, as the file then has no such
    // table to copy rows from.
    for (const QString& v : file.views)
        if (known.tables.contains(v))
            x.notTables << v;
    for (const QString& v : file.virtualTables) {
        if (known.tables.contains(v))
            x.notTables << v;
        ++x.tables;
    }
    for (auto t = file.tables.cbegin(); t != file.tables.cend(); ++t) {
        if (!known.tables.contains(t.key())) {
            ++x.tables;
            continue;
        }
        const QStringList& cols = known.tables[t.key()];
        // With ID and NAME known, a file table of ID, NAME, COLOR and a generated TOTAL adds one
        // for COLOR here and one for TOTAL below.
        for (const QString& col : t.value())
            if (!cols.contains(col))
                ++x.columns;
        x.columns += int(file.generated.value(t.key()).size());
    }
    // The indexes of the known tables' own names are made anew, by the program's definition.
    for (const QString& idx : file.indexes)
        if (!known.indexes.contains(idx))
            ++x.indexes;
    return x;
}

namespace {
QString quotedName(QString name)
{
    name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return u'"' + name + u'"';
}
} // namespace

struct RowCopy {
    // Copies one table's rows inside whatever transaction the caller has open. Both statements
    // name the same columns in the same order, so result column i feeds parameter i + 1; `columns`
    // must not be empty.
    static bool table(const BackupConnection& from, const BackupConnection& into,
                      const QString& table, const QStringList& columns, QString* error,
                      int* code)
    {
        QStringList names, marks;
        for (const QString& c : columns) {
            names << quotedName(c);
            marks << QStringLiteral("?");
        }
        const QByteArray select = (QStringLiteral("select ") + names.join(u',') +
                                   QStringLiteral(" from ") + quotedName(table))
                                      .toUtf8();
        const QByteArray insert =
            (QStringLiteral("insert into ") + quotedName(table) + QStringLiteral(" (") +
             names.join(u',') + QStringLiteral(") values (") + marks.join(u',') + u')')
                .toUtf8();
        sqlite3_stmt* read = nullptr;
        sqlite3_stmt* write = nullptr;
        bool ok = sqlite3_prepare_v2(from.db_, select.constData(), -1, &read, nullptr) == SQLITE_OK;
        if (!ok) {
            *error = from.lastError();
            *code = from.lastCode();
        } else if (!(ok = sqlite3_prepare_v2(into.db_, insert.constData(), -1, &write, nullptr) ==
                          SQLITE_OK)) {
            *error = into.lastError();
            *code = into.lastCode();
        }
        int rc = SQLITE_DONE;
        while (ok && (rc = sqlite3_step(read)) == SQLITE_ROW) {
            for (int i = 0; i < int(columns.size()); ++i)
                sqlite3_bind_value(write, i + 1, sqlite3_column_value(read, i));
            if (sqlite3_step(write) != SQLITE_DONE) {
                *error = QStringLiteral("%1: %2").arg(table, into.lastError());
                *code = into.lastCode();
                ok = false;
            }
            // SQLite refuses new bindings on a statement that was stepped and not reset.
            sqlite3_reset(write);
        }
        // Catches a read that stopped for another reason than running out of rows. A failed write
        // has already cleared `ok`, so its error is not overwritten.
        if (ok && rc != SQLITE_DONE) {
            *error = from.lastError();
            *code = from.lastCode();
            ok = false;
        }
        sqlite3_finalize(read);
        sqlite3_finalize(write);
        return ok;
    }
};

bool copyKnownRows(const BackupConnection& from, const FileSchema& fromSchema,
                   const BackupConnection& into, const FileSchema& known, QString* error,
                   int* code)
{
    int ignored = 0;
    if (!code)
        code = &ignored;
    // Takes the target's write lock up front, so a locked target fails before any row is read.
    if (!into.run(QStringLiteral("begin immediate"))) {
        *error = into.lastError();
        *code = into.lastCode();
        return false;
    }
    // Keeps the source in one state while its tables are read one after another.
    const bool reading = from.run(QStringLiteral("begin"));
    bool ok = true;
    for (auto t = known.tables.cbegin(); ok && t != known.tables.cend(); ++t) {
        if (!fromSchema.tables.contains(t.key()))
            continue;
        QStringList columns;
        // With ID, NAME, NOTE known and NAME, ID, COLOR in the file, ID and NAME are copied; NOTE
        // is left to its default and COLOR is dropped.
        for (const QString& c : t.value())
            if (fromSchema.tables[t.key()].contains(c))
                columns << c;
        ok = columns.isEmpty() || RowCopy::table(from, into, t.key(), columns, error, code);
    }
    if (reading)
        from.run(QStringLiteral("commit"));
    if (ok && !into.run(QStringLiteral("commit"))) {
        *error = into.lastError();
        *code = into.lastCode();
        ok = false;
    }
    // Also needed after a failed commit, which can leave the transaction open. The error is saved
    // before, since the rollback replaces the connection's last one.
    if (!ok)
        into.run(QStringLiteral("rollback"));
    return ok;
}

FileStamp fileStamp(const QString& path)
{
    FileStamp s;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return s;
    const QByteArray h = f.read(100);
    // The last field used starts at offset 40 and takes 4 bytes, so 44 are enough.
    if (h.size() < 44)
        return s;
    const auto at = [&h](int offset) {
        const auto* b = reinterpret_cast<const unsigned char*>(h.constData() + offset);
        // Header numbers are big-endian: bytes 0, 0, 1, 2 give 258. The casts come before the
        // shifts because a byte of 128 or more shifted by 24 would not fit an int.
        return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
    };
    s.changes = at(24);
    s.pages = at(28);
    s.schema = at(40);
    return s;
}
