/*
 * Gives a SQLite file and a PostgreSQL server one face: a Session holds at most one of the two,
 * db_ or pg_, and the calls here pick the side by which pointer is set. Statements run through
 * Sql, which drives a SqlCursor and turns its columns into QVariants, using the declared column
 * types to make dates. The builders (SqlSelect, SqlInsert, SqlUpdate, SqlDelete) only produce text
 * with "?" marks and a list of values in the same order; SqlExecute and SqlTransaction run them.
 * Opening closes what was open before, and closing also takes the session out of the default slot,
 * so setDefault() belongs after a successful open.
 */
#include "sql/Session.h"

#include "sql/PgSession.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <unistd.h>

namespace {
// Not owned. close() clears it when it points to the session being closed, so it does not outlive
// that session.
Session* g_default = nullptr;

// A file cut short: its header promises more pages than the file holds. (A file in WAL mode keeps
// recent pages in its -wal file, so it is not judged this way.)
bool isTruncated(const QString& path)
{
    if (QFileInfo::exists(path + QStringLiteral("-wal")))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // SQLite's header is 100 bytes. A shorter file, such as a new empty one, is not called
    // truncated; SQLite takes an empty file as an empty database.
    const QByteArray h = f.read(100);
    if (h.size() < 100)
        return false;
    // Header numbers are big-endian. The quint8 cast keeps a byte of 0x80 or more from being
    // sign-extended where char is signed.
    auto be32 = [&h](int at) {
        return (quint32(quint8(h[at])) << 24) | (quint32(quint8(h[at + 1])) << 16) |
               (quint32(quint8(h[at + 2])) << 8) | quint32(quint8(h[at + 3]));
    };
    // Two bytes at offset 16: 0x10 0x00 gives 4096. The largest page size, 65536, does not fit in
    // them and is stored as 1.
    quint64 pageSize = (quint32(quint8(h[16])) << 8) | quint8(h[17]);
    if (pageSize == 1)
        pageSize = 65536;
    const quint32 pages = be32(28);
    if (pages == 0 || be32(92) != be32(24))
        return false; // the header's page count is not kept up to date by the writer
    // With 4096-byte pages and a count of 10, anything below 40960 bytes is cut short; a longer
    // file passes. pageSize is 64 bits wide so that the product cannot wrap for files of 4 GB and
    // more.
    return quint64(f.size()) < pageSize * pages;
}

} // namespace

std::mutex& sessionGate()
{
    static std::mutex gate;
    return gate;
}

Session::Session() = default;

Session::~Session()
{
    close();
}

namespace {
// A file that cannot be used: the outcome has no statement, only the reason.
SqlError openFailure(int code, const QString& text)
{
    return SqlError(code, code, text, QString());
}
} // namespace

// The handle stays in a local variable until the last check has passed, and each failure after
// opening closes it, so a failed open leaves the session closed.
SqlResult Session::open(const QString& path)
{
    close();
    // SQLite writes its journal beside the file: a folder that cannot be written to makes every
    // later save fail, so such a file counts as one that cannot be opened for writing.
    const QByteArray folder = QFileInfo(path).absolutePath().toLocal8Bit();
    if (::access(folder.constData(), W_OK) != 0)
        return openFailure(SQLITE_CANTOPEN, QStringLiteral("The folder cannot be written to."));
    // SQLite takes file names in UTF-8, while access() above needs the local 8-bit form.
    const QByteArray file = path.toUtf8();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; it carries the message and
        // still has to be closed. It is null only when there was no memory for it, and closing
        // null does nothing.
        const QString why = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return openFailure(rc, why);
    }
    // A file that SQLite could only open for reading is no use to a program that writes.
    if (sqlite3_db_readonly(db, "main") != 0) {
        sqlite3_close(db);
        return openFailure(SQLITE_READONLY, QStringLiteral("The file can only be read."));
    }
    // Reading the schema tells a database from a file that only has the right name. This reads
    // the header and the schema pages; it never writes.
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(db, "select count(*) from sqlite_master", -1, &probe, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(probe);
    sqlite3_finalize(probe);
    // count(*) gives one row even for an empty schema, so anything but SQLITE_ROW is a failure.
    // The file's length is judged only once the schema could be read.
    if (rc != SQLITE_ROW || isTruncated(path)) {
        // The message belongs to the connection, so it is copied before the connection is closed.
        const QString why = rc != SQLITE_ROW ? QString::fromUtf8(sqlite3_errmsg(db))
                                             : QStringLiteral("The file is cut short.");
        sqlite3_close(db);
        return openFailure(rc != SQLITE_ROW ? rc : SQLITE_CORRUPT, why);
    }
    db_ = db;
    kind_ = SessionKind::Sqlite;
    path_ = path;
    return SqlResult();
}

// The connection becomes the session's only after it has connected; on failure it is destroyed
// here and the session stays closed.
SqlResult Session::openServer(const QString& conninfo)
{
    close();
    auto pg = std::make_unique<PgConnection>();
    SqlError e;
    if (!pg->connect(conninfo, e))
        return e;
    pg_ = std::move(pg);
    kind_ = SessionKind::Postgres;
    path_.clear();
    return SqlResult();
}

bool Session::listen(const QString& channel)
{
    return pg_ && pg_->listen(channel);
}

// On an open file this succeeds without doing anything, so callers need not ask which kind of
// session they have; a closed session gives an error.
SqlResult Session::notify(const QString& channel, const QString& payload)
{
    if (!pg_)
        return isOpen() ? SqlResult() : SqlResult(notOpenError());
    // The function form is used because it takes bound parameters, which the NOTIFY statement does
    // not.
    return execute(QStringLiteral("select pg_notify(?, ?)"), {channel, payload});
}

// The handler lives in the connection: without a server the call has no effect, and after close()
// or a new openServer() it has to be set again.
void Session::setNotificationHandler(std::function<void(const SessionNotification&)> handler)
{
    if (pg_)
        pg_->setNotificationHandler(std::move(handler));
}

bool Session::dropNotifications(const QString& channel)
{
    return pg_ && pg_->dropNotifications(channel);
}

void Session::close()
{
    if (g_default == this)
        g_default = nullptr;
    if (db_) {
        // The _v2 form accepts statements that are not finalized yet: SQLite frees the connection
        // when the last of them goes, so a cursor may still be open here.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    pg_.reset();
    // A closed session has the same kind as one with a file, so the kind does not tell whether
    // anything is open.
    kind_ = SessionKind::Sqlite;
}

Session* Session::defaultSession()
{
    return g_default;
}

void Session::setDefault(Session* s)
{
    g_default = s;
}

// On a server the key comes from the "returning ID" that pgStatementText() adds to an insert
// without a RETURNING clause of its own. 0 when nothing is open.
RecordId Session::lastInsertId() const
{
    if (pg_)
        return pg_->lastInsertId();
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

bool Session::inTransaction() const
{
    if (pg_)
        return pg_->inTransaction();
    // Autocommit is off exactly while a transaction is open, also after SQLite has ended one by
    // itself on an error.
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

void Session::traceStatement(const QString& sql) const
{
    if (trace_)
        trace_(sql);
}

// The Sql object ends with this call, and any rows go with it; to read rows, keep a Sql of your
// own.
SqlResult Session::execute(const QString& sql, const QVariantList& params)
{
    Sql q(this);
    return q.execute(sql, params);
}

SqlResult Session::copyIn(const QString& sql,
                          const std::function<CopyStep(QByteArray* lines)>& rows)
{
    traceStatement(sql);
    const PgStatementText st = pgStatementText(sql);
    SqlError e;
    if (!pg_)
        e = {SQLITE_MISUSE, SQLITE_MISUSE, QStringLiteral("Rows are copied onto a server only."),
             sql, QByteArray()};
    else if (!st.error.isEmpty())
        e = {SQLITE_MISUSE, SQLITE_MISUSE, st.error, sql, QByteArray()};
    else if (pg_->copyIn(st, rows, e))
        return SqlResult();
    // Set for every failure, so that errors from the connection name the statement too.
    e.statement = sql;
    return e;
}

SqlResult Session::begin()
{
    return execute(QStringLiteral("begin"));
}

SqlResult Session::commit()
{
    return execute(QStringLiteral("commit"));
}

SqlResult Session::rollback()
{
    return execute(QStringLiteral("rollback"));
}

void Sql::finish()
{
    cursor_.close();
    pending_ = hasRow_ = false;
    declTypes_.clear();
}

// Takes the first step at once, so a failure in running the statement shows here and not at the
// first fetch(). A row found that way is held back by pending_ until fetch() hands it out.
SqlResult Sql::execute(const QString& sql, const QVariantList& params)
{
    finish();
    ok_ = false;
    if (!cursor_.prepare(sql, params)) // also without a session: "The database is not open."
        return cursor_.error();
    if (cursor_.step()) {
        pending_ = true;
        for (int i = 0, n = cursor_.columnCount(); i < n; ++i)
            declTypes_ << cursor_.declaredType(i);
    } else if (cursor_.failed()) {
        return cursor_.error();
    }
    ok_ = true;
    return SqlResult();
}

// With two rows, the first call hands out the row execute() stepped to, the second steps to the
// next, and the third reaches the end and closes the cursor. With no rows, both flags are false
// and step() is not called again, which in SQLite would start the statement afresh.
bool Sql::fetch()
{
    if (!cursor_.isPrepared())
        return false;
    if (pending_) {
        pending_ = false;
        hasRow_ = true;
        return true;
    }
    // Once the statement ran to its end (at execute() or after the last row) it is finished.
    if (hasRow_ && cursor_.step())
        return true;
    finish();
    return false;
}

int Sql::columns() const
{
    return cursor_.columnCount();
}

QString Sql::columnName(int i) const
{
    return cursor_.columnName(i);
}

namespace {
// Text read from a column declared "date" or "datetime". Text that is no date is handed back as
// it is, so that saving a row never loses it.
QVariant dateValue(const QString& s)
{
    // Only the first ten characters count, so "2024-05-01 13:00:00" in a date column gives
    // 2024-05-01.
    const QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? QVariant(d) : QVariant(s);
}

// Tries seconds, then minutes, then the date alone: "2024-05-01" becomes midnight of that day.
QVariant dateTimeValue(const QString& s)
{
    QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt.isValid() ? QVariant(dt) : QVariant(s);
}
} // namespace

// No current row, an index out of range and a NULL all give an invalid QVariant.
QVariant Sql::operator[](int i) const
{
    if (!hasRow_ || i < 0 || i >= cursor_.columnCount())
        return {};
    switch (cursor_.columnType(i)) {
    case SqlColumnType::Null:
        return {};
    case SqlColumnType::Integer:
        return QVariant(qlonglong(cursor_.int64(i)));
    case SqlColumnType::Real:
        return QVariant(cursor_.real(i));
    // Only a server's bytes come back as a QByteArray; a blob from a file is read as text below.
    case SqlColumnType::Blob:
        if (session() && session()->kind() == SessionKind::Postgres)
            return QVariant(cursor_.blob(i));
        break;
    case SqlColumnType::Text:
        break;
    }
    const QString s = cursor_.text(i);
    // The const reference keeps the temporary alive to the end of the function.
    const QString& decl = i < declTypes_.size() ? declTypes_.at(i) : QString();
    if (decl == QLatin1String("date"))
        return dateValue(s);
    // "2024-05-01 08:30:00.25" from a server is cut to its first 19 characters. Uncut, it would
    // match neither time format and fall back to midnight.
    if (decl == QLatin1String("datetime")) {
        // A server's timestamp may carry fractions of a second, which a file's text never has.
        if (s.size() > 19 && s.at(19) == u'.' && session()->kind() == SessionKind::Postgres)
            return dateTimeValue(s.left(19));
        return dateTimeValue(s);
    }
    return QVariant(s);
}

// The first column whose name matches wins, ignoring case; an unknown name looks the same as a
// NULL.
QVariant Sql::operator[](const SqlId& id) const
{
    for (int i = 0, n = cursor_.columnCount(); i < n; ++i)
        if (columnName(i).compare(id.toString(), Qt::CaseInsensitive) == 0)
            return (*this)[i];
    return {};
}

QVariantList Sql::row() const
{
    QVariantList r;
    const int n = columns();
    r.reserve(n);
    for (int i = 0; i < n; ++i)
        r << (*this)[i];
    return r;
}

RecordId Sql::lastInsertId() const
{
    return session() ? session()->lastInsertId() : 0;
}

SqlCond operator==(const SqlId& col, const QVariant& value)
{
    return SqlCond(col.toString() + QStringLiteral(" = ?"), {value});
}

// An empty condition is neutral, so conditions can be built up from nothing. The values are joined
// in the order of their marks: "a = ?" with 1 and "b = ?" with 2 give "a = ? and b = ?" with 1, 2.
SqlCond operator&&(const SqlCond& a, const SqlCond& b)
{
    if (a.text.isEmpty())
        return b;
    if (b.text.isEmpty())
        return a;
    return SqlCond(a.text + QStringLiteral(" and ") + b.text, a.params + b.params);
}

SqlSelect::SqlSelect(const QList<SqlId>& columns) : columns_(columns) {}

SqlSelect& SqlSelect::from(const SqlId& table)
{
    table_ = table;
    return *this;
}

// A second call replaces the condition, whereas orderBy() adds a further sort column.
SqlSelect& SqlSelect::where(const SqlCond& cond)
{
    where_ = cond;
    return *this;
}

SqlSelect& SqlSelect::orderBy(const SqlId& col, bool descending)
{
    order_ << (descending ? col.toString() + QStringLiteral(" desc") : col.toString());
    return *this;
}

SqlStatement SqlSelect::statement() const
{
    QStringList cols;
    for (const SqlId& c : columns_)
        cols << c.toString();
    QString t = QStringLiteral("select ") + cols.join(QStringLiteral(", ")) +
                QStringLiteral(" from ") + table_.toString();
    if (!where_.text.isEmpty())
        t += QStringLiteral(" where ") + where_.text;
    if (!order_.isEmpty())
        t += QStringLiteral(" order by ") + order_.join(QStringLiteral(", "));
    return {t, where_.params};
}

SqlInsert& SqlInsert::operator()(const SqlId& col, const QVariant& value)
{
    cols_ << col;
    values_ << value;
    return *this;
}

// Gives, for example, "insert into T(ID, Name) values (?, ?)". withKeyDefault() recognises this
// shape on a server and lets a NULL ID take the next key, so a change of form here must still
// match its pattern.
SqlStatement SqlInsert::statement() const
{
    QStringList cols, marks;
    for (const SqlId& c : cols_) {
        cols << c.toString();
        marks << QStringLiteral("?");
    }
    return {QStringLiteral("insert into ") + table_.toString() + QStringLiteral("(") +
                cols.join(QStringLiteral(", ")) + QStringLiteral(") values (") +
                marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
            values_};
}

SqlUpdate& SqlUpdate::operator()(const SqlId& col, const QVariant& value)
{
    cols_ << col;
    values_ << value;
    return *this;
}

SqlUpdate& SqlUpdate::where(const SqlCond& cond)
{
    where_ = cond;
    return *this;
}

SqlStatement SqlUpdate::statement() const
{
    QStringList sets;
    for (const SqlId& c : cols_)
        sets << c.toString() + QStringLiteral(" = ?");
    QString t = QStringLiteral("update ") + table_.toString() + QStringLiteral(" set ") +
                sets.join(QStringLiteral(", "));
    if (!where_.text.isEmpty())
        t += QStringLiteral(" where ") + where_.text;
    // The marks of "set" come before those of "where", so the values must too.
    return {t, values_ + where_.params};
}

SqlDelete& SqlDelete::where(const SqlCond& cond)
{
    where_ = cond;
    return *this;
}

// Without a condition the statement deletes every row of the table.
SqlStatement SqlDelete::statement() const
{
    QString t = QStringLiteral("delete from ") + table_.toString();
    if (!where_.text.isEmpty())
        t += QStringLiteral(" where ") + where_.text;
    return {t, where_.params};
}

SqlResult SqlExecute(const SqlStatement& st, Session* session)
{
    Sql q(session);
    return q.execute(st);
}

namespace {
// Rolls back after a failure and hands the failure back, not the rollback's outcome (a rollback
// that fails itself has nothing more to undo).
SqlResult rollBackAfter(Session* s, const SqlResult& failure)
{
    (void)s->rollback();
    return failure;
}
} // namespace

// Stops at the first statement that fails and returns its error after rolling back. When begin
// itself fails there is nothing to roll back.
SqlResult SqlTransaction(const QList<SqlStatement>& statements, Session* session)
{
    Session* s = session ? session : Session::defaultSession();
    if (!s)
        return notOpenError(QStringLiteral("begin"));
    if (SqlResult r = s->begin(); !r)
        return r;
    for (const SqlStatement& st : statements) {
        if (SqlResult r = SqlExecute(st, s); !r)
            return rollBackAfter(s, r);
    }
    // A refused commit can leave the transaction open, as SQLite does when the file is busy, so it
    // is rolled back as well.
    if (SqlResult r = s->commit(); !r)
        return rollBackAfter(s, r);
    return SqlResult();
}
