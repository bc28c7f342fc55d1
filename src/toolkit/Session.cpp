/*
 * Opens a SQLite file and runs SQL text with bound values on it. The builders turn column and
 * table names into a text with "?" marks plus a value list in the same order; Sql::execute() has
 * the session prepare that text, binds the values and makes the first step, and fetch() moves on
 * through the rows. Sql takes the gate shared by the sessions for one step at a time, so a copy
 * running on another thread gets its turn between two rows. Errors are kept in the session, not in
 * the statement, and stay until they are cleared or replaced. An Sql made without a session uses
 * the default one, which has to be set before.
 */
#include "toolkit/Session.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <unistd.h>

namespace {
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
    const QByteArray h = f.read(100);
    if (h.size() < 100)
        return false;
    // The header's numbers are stored with the high byte first. The cast to quint8 is needed
    // because char may be signed: a byte of 0x80 or more would otherwise spread its sign over the
    // higher bits.
    auto be32 = [&h](int at) {
        return (quint32(quint8(h[at])) << 24) | (quint32(quint8(h[at + 1])) << 16) |
               (quint32(quint8(h[at + 2])) << 8) | quint32(quint8(h[at + 3]));
    };
    // Bytes 16 and 17 hold the page size: 0x10 0x00 gives 4096. 65536 does not fit into two bytes,
    // so the format writes it as 1. The 64-bit type also keeps the product below from overflowing:
    // with 4096 and 10 pages, any file shorter than 40960 bytes counts as cut short.
    quint64 pageSize = (quint32(quint8(h[16])) << 8) | quint8(h[17]);
    if (pageSize == 1)
        pageSize = 65536;
    const quint32 pages = be32(28);
    if (pages == 0 || be32(92) != be32(24))
        return false; // the header's page count is not kept up to date by the writer
    return quint64(f.size()) < pageSize * pages;
}

// The zero padding makes the order of the texts the order of the dates, so that SQL can sort and
// compare them: 2024-03-05 comes before 2024-10-01. Sql::operator[] reads the same form back.
QString dateText(const QDate& d)
{
    return QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
}

// Whole seconds only: milliseconds and the time zone are not stored. This is the first form that
// Sql::operator[] tries for a datetime column.
QString dateTimeText(const QDateTime& dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(),
                             t.hour(), t.minute(), t.second());
}
} // namespace

// One mutex for the whole process, made at the first call. It is not recursive: a thread that
// holds it must not step an Sql, or it waits for itself.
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

// The old connection is closed first, so after a failure the session is closed, not back on its
// former file. The new handle goes into db_ only when all the checks have passed. Closing also
// ends the session's role as the default, and opening does not give it back.
bool Session::open(const QString& path)
{
    close();
    // SQLite writes its journal beside the file: a folder that cannot be written to makes every
    // later save fail, so such a file counts as one that cannot be opened for writing.
    const QByteArray folder = QFileInfo(path).absolutePath().toLocal8Bit();
    if (::access(folder.constData(), W_OK) != 0)
        return false;
    const QByteArray file = path.toUtf8();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    // SQLite usually hands out a handle even when the open fails, and it has to be closed too;
    // closing a null one does nothing.
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    // A file that SQLite could only open for reading is no use to a program that writes.
    if (sqlite3_db_readonly(db, "main") != 0) {
        sqlite3_close(db);
        return false;
    }
    // Reading the schema tells a database from a file that only has the right name. This reads
    // the header and the schema pages; it never writes.
    sqlite3_stmt* probe = nullptr;
    // SQLite opens a file without reading it, so a wrong file shows only at the first statement.
    // The count gives one row even for an empty database, so a result other than SQLITE_ROW means
    // a failure. A file just created passes: its count is 0, and it is too short for isTruncated()
    // to judge.
    rc = sqlite3_prepare_v2(db, "select count(*) from sqlite_master", -1, &probe, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(probe);
    // The probe has to go before the connection: sqlite3_close() refuses to close while a
    // statement is left.
    sqlite3_finalize(probe);
    if (rc != SQLITE_ROW || isTruncated(path)) {
        sqlite3_close(db);
        return false;
    }
    db_ = db;
    path_ = path;
    clearError();
    return true;
}

// May be called again on a closed session. The default pointer is taken back here, so it does not
// outlive the session it points to.
void Session::close()
{
    if (g_default == this)
        g_default = nullptr;
    if (db_) {
        // Unlike sqlite3_close(), this call accepts statements that are still alive: the
        // connection goes when the last of them is finalized, so an Sql that outlives close() can
        // still finish.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

Session* Session::defaultSession()
{
    return g_default;
}

void Session::setDefault(Session* s)
{
    g_default = s;
}

// A statement that succeeds does not clear an older error. Code that judges its work by wasError()
// therefore calls this first, as SqlArray::query() does.
void Session::clearError()
{
    errorCode_ = 0;
    extendedCode_ = 0;
    errorText_.clear();
    errorStatement_.clear();
}

// Puts a saved error back exactly as it was, without the codes that setError() fills in by itself.
void Session::restoreError(const Error& e)
{
    errorCode_ = e.code;
    extendedCode_ = e.extendedCode;
    errorText_ = e.text;
    errorStatement_ = e.statement;
}

// A code of 0 becomes SQLITE_ERROR, so that a recorded error never looks like none. Without an
// extended code the connection's own is taken, but only when its low byte is the same primary
// code: 1032 (SQLITE_READONLY_DBMOVED) goes with 8 (SQLITE_READONLY), while one left by another
// kind of failure does not. Failing that, the primary code stands for both.
void Session::setError(int code, const QString& text, const QString& statement, int extendedCode)
{
    errorCode_ = code ? code : SQLITE_ERROR;
    if (!extendedCode && db_ && (sqlite3_extended_errcode(db_) & 0xff) == (errorCode_ & 0xff))
        extendedCode = sqlite3_extended_errcode(db_);
    extendedCode_ = extendedCode ? extendedCode : errorCode_;
    errorText_ = text;
    errorStatement_ = statement;
}

qint64 Session::lastInsertId() const
{
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

// The caller owns the statement returned and has to finalize it. The trace sees the text before
// anything is checked, so it also gets statements that fail to prepare.
sqlite3_stmt* Session::prepare(const QString& sql)
{
    if (trace_)
        trace_(sql);
    if (!db_) {
        setError(SQLITE_MISUSE, QStringLiteral("The database is not open."), sql);
        return nullptr;
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        setError(rc, QString::fromUtf8(sqlite3_errmsg(db_)), sql);
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return stmt;
}

// For statements whose rows are not wanted: only the first step is made, and the statement is
// finalized on return. A plain insert, update or delete has done all its work by then.
bool Session::execute(const QString& sql, const QVariantList& params)
{
    Sql q(this);
    return q.execute(sql, params);
}

// A plain "begin" takes no lock on the file yet, so a file locked by another program shows at a
// later statement. SQLite refuses a second begin inside an open transaction.
bool Session::begin()
{
    return execute(QStringLiteral("begin"));
}

bool Session::commit()
{
    return execute(QStringLiteral("commit"));
}

bool Session::rollback()
{
    return execute(QStringLiteral("rollback"));
}

// `index` counts from 1, as SQLite does. Values without a case of their own are stored as their
// text, and an empty text is stored as NULL.
void bindValue(sqlite3_stmt* stmt, int index, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        sqlite3_bind_int64(stmt, index, v.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, index, v.toDouble());
        return;
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        // In Qt 6 a variant that holds an invalid date is not null itself, so the test at the top
        // lets it through and it is caught here.
        if (!d.isValid()) {
            sqlite3_bind_null(stmt, index);
            return;
        }
        const QByteArray t = dateText(d).toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy; the bytes here are gone at the end of
        // the block, before the statement is stepped.
        sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid()) {
            sqlite3_bind_null(stmt, index);
            return;
        }
        const QByteArray t = dateTimeText(dt).toUtf8();
        sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QString s = v.toString();
        if (s.isEmpty()) {
            sqlite3_bind_null(stmt, index);
            return;
        }
        const QByteArray t = s.toUtf8();
        sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

// The default session is looked up once, here; a later setDefault() does not move this statement
// to another session. With no session at all, execute() returns false.
Sql::Sql(Session* session) : session_(session ? session : Session::defaultSession()) {}

Sql::~Sql()
{
    finish();
}

int Sql::step()
{
    std::lock_guard<std::mutex> gate(sessionGate());
    return sqlite3_step(stmt_);
}

// Harmless when called twice. An unfinished select keeps its read lock on the file, so finalizing
// it early lets writers go on. The text and the result of execute() stay.
void Sql::finish()
{
    if (stmt_) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    pending_ = hasRow_ = false;
    declTypes_.clear();
}

bool Sql::execute(const QString& sql, const QVariantList& params)
{
    finish();
    ok_ = false;
    text_ = sql;
    if (!session_)
        return false;
    stmt_ = session_->prepare(sql);
    if (!stmt_)
        return false;
    // Parameters without a value stay NULL, and values beyond the last parameter are not used.
    const int n = sqlite3_bind_parameter_count(stmt_);
    for (int i = 0; i < n && i < params.size(); ++i)
        bindValue(stmt_, i + 1, params.at(i));
    // The first step is made here, so that a write is done, and its failure known, when execute()
    // returns. The row a select may already have is marked as pending for fetch(), which would
    // otherwise skip it. Columns that are expressions, such as count(*), have no declared type and
    // get an empty one.
    const int rc = step();
    if (rc == SQLITE_ROW) {
        pending_ = true;
        const int cols = sqlite3_column_count(stmt_);
        for (int i = 0; i < cols; ++i) {
            const char* t = sqlite3_column_decltype(stmt_, i);
            declTypes_ << (t ? QString::fromUtf8(t) : QString());
        }
    } else if (rc != SQLITE_DONE) {
        session_->setError(rc, QString::fromUtf8(sqlite3_errmsg(session_->handle())), sql);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return false;
    }
    ok_ = true;
    return true;
}

// With two rows, execute() has stepped to the first; the first fetch() only hands it out, the
// second steps to the next row, and the third reaches the end, finalizes and returns false. A
// failure on the way returns false as well and differs from the end only by the session's error.
bool Sql::fetch()
{
    if (!stmt_)
        return false;
    if (pending_) {
        pending_ = false;
        hasRow_ = true;
        return true;
    }
    // This test keeps a finished statement from being stepped again: SQLite would start it from
    // the beginning, and an insert would run twice.
    if (!hasRow_) {
        // The statement ran to its end at execute() (or the last row has been handed out).
        finish();
        return false;
    }
    const int rc = step();
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        session_->setError(rc, QString::fromUtf8(sqlite3_errmsg(session_->handle())), text_);
    finish();
    return false;
}

int Sql::columns() const
{
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

QString Sql::columnName(int i) const
{
    return stmt_ ? QString::fromUtf8(sqlite3_column_name(stmt_, i)) : QString();
}

// Gives an invalid QVariant for NULL, for an index out of range and before the first fetch().
// Integers come back as qlonglong whatever the column's declared type.
QVariant Sql::operator[](int i) const
{
    if (!stmt_ || !hasRow_ || i < 0 || i >= sqlite3_column_count(stmt_))
        return {};
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, i));
    default: {
        // The text is asked for before its length, because that call may convert the value and the
        // length has to be that of the UTF-8 form. The pointer belongs to SQLite and ends with the
        // row, so the bytes are copied into a QString.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        const int len = sqlite3_column_bytes(stmt_, i);
        const QString s = QString::fromUtf8(p, len);
        const QString& decl = i < declTypes_.size() ? declTypes_.at(i) : QString();
        if (decl == QLatin1String("date")) {
            const QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
            // Text that is no date is handed back as it is, so that saving a row never loses it.
            return d.isValid() ? QVariant(d) : QVariant(s);
        }
        if (decl == QLatin1String("datetime")) {
            // From the fullest form to the shortest: "2024-03-05 14:30" fails with seconds and
            // passes without them, and "2024-03-05" alone becomes midnight of that day.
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
        return QVariant(s);
    }
    }
}

// When two columns have the same name, the first one is taken. An unknown name gives the same
// invalid QVariant as a NULL.
QVariant Sql::operator[](const SqlId& id) const
{
    if (!stmt_)
        return {};
    const int n = sqlite3_column_count(stmt_);
    for (int i = 0; i < n; ++i)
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

qint64 Sql::lastInsertId() const
{
    return session_ ? session_->lastInsertId() : 0;
}

// Tells about the session, not only this statement: an error left by an earlier one counts too.
bool Sql::wasError() const
{
    return session_ && session_->wasError();
}

QString Sql::errorText() const
{
    return session_ ? session_->errorText() : QString();
}

// The value travels as a parameter and never becomes part of the SQL text. A null or empty value
// is bound as NULL, and "= NULL" matches no row.
SqlCond operator==(const SqlId& col, const QVariant& value)
{
    return SqlCond(col.toString() + QStringLiteral(" = ?"), {value});
}

// An empty condition is neutral, so a filter can be built up from nothing. The values of `a` come
// before those of `b`, like their marks in the text.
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

// Replaces an earlier condition, while orderBy() adds one more column to sort by after those given
// before.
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

// Columns and values grow in step; their shared position is what ties a value to its mark in
// statement().
SqlInsert& SqlInsert::operator()(const SqlId& col, const QVariant& value)
{
    cols_ << col;
    values_ << value;
    return *this;
}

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

// The new values come first and those of the condition last, as in the text: "update t set a = ?,
// b = ? where id = ?" takes a, b, id. Without a condition all rows of the table are changed.
SqlStatement SqlUpdate::statement() const
{
    QStringList sets;
    for (const SqlId& c : cols_)
        sets << c.toString() + QStringLiteral(" = ?");
    QString t = QStringLiteral("update ") + table_.toString() + QStringLiteral(" set ") +
                sets.join(QStringLiteral(", "));
    if (!where_.text.isEmpty())
        t += QStringLiteral(" where ") + where_.text;
    return {t, values_ + where_.params};
}

SqlDelete& SqlDelete::where(const SqlCond& cond)
{
    where_ = cond;
    return *this;
}

// Without a condition the statement deletes all rows of the table.
SqlStatement SqlDelete::statement() const
{
    QString t = QStringLiteral("delete from ") + table_.toString();
    if (!where_.text.isEmpty())
        t += QStringLiteral(" where ") + where_.text;
    return {t, where_.params};
}

bool SqlExecute(const SqlStatement& st, Session* session)
{
    Sql q(session);
    return q.execute(st);
}

// Carries out all the statements or none. It opens a transaction of its own, so inside one that is
// already open begin() fails and nothing is run.
bool SqlTransaction(const QList<SqlStatement>& statements, Session* session)
{
    Session* s = session ? session : Session::defaultSession();
    if (!s || !s->begin())
        return false;
    for (const SqlStatement& st : statements) {
        if (!SqlExecute(st, s)) {
            // Keep the failing statement's error, not the rollback's.
            const int code = s->errorCode();
            const int extended = s->extendedErrorCode();
            const QString text = s->errorText();
            const QString stmt = s->errorStatement();
            s->rollback();
            // Set after the rollback, which may record an error of its own. The extended code is
            // passed along because the connection may by now hold the rollback's.
            s->setError(code, text, stmt, extended);
            return false;
        }
    }
    // A commit refused because the file is locked leaves the transaction open. Without the
    // rollback the next begin() would fail.
    if (!s->commit()) {
        const int code = s->errorCode();
        const int extended = s->extendedErrorCode();
        const QString text = s->errorText();
        const QString stmt = s->errorStatement();
        s->rollback();
        s->setError(code, text, stmt, extended);
        return false;
    }
    return true;
}
