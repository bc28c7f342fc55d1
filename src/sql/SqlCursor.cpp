/*
 * Runs one statement at a time, on a SQLite file or on a server, behind one set of readers.
 * prepare() picks the path: a file gets a live sqlite3_stmt that is stepped row by row, a server
 * gets text and values that run as a whole at the first step(), after which row_ walks the result
 * in rows_. Failures in preparing, binding and stepping go through fail(), which records the error
 * and then closes, so a failed cursor has no columns left to read. Column reads belong after a
 * step() that returned true.
 */
#include "sql/SqlCursor.h"

#include "sql/PgSession.h"
#include "sql/Session.h"
#include "sql/ValueKind.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <sqlite3.h>

namespace {
// Zero padding makes the texts sort in date order for years 0 to 9999: 5 March 2024 gives
// "2024-03-05".
QString dateText(const QDate& d)
{
    return QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
}

// Milliseconds are dropped, and the clock time is written as the value holds it, with no
// conversion to UTC.
QString dateTimeText(const QDateTime& dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(),
                             t.hour(), t.minute(), t.second());
}

} // namespace

QString sqlValueText(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        // An invalid date gives an empty text, which bindValue() stores as NULL.
        return d.isValid() ? dateText(d) : QString();
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.isValid() ? dateTimeText(dt) : QString();
    }
    default:
        return v.toString();
    }
}

SqlError notOpenError(const QString& statement)
{
    return SqlError(SQLITE_MISUSE, SQLITE_MISUSE, QStringLiteral("The database is not open."),
                    statement);
}

namespace {
// The index counts from 1, as SQLite numbers parameters.
int bindValue(sqlite3_stmt* stmt, int index, const QVariant& v)
{
    // Tested before the kind, since a null integer would otherwise be bound as 0.
    if (!v.isValid() || v.isNull())
        return sqlite3_bind_null(stmt, index);
    switch (valueKind(v.typeId())) {
    case ValueKind::Integer:
        return sqlite3_bind_int64(stmt, index, v.toLongLong());
    case ValueKind::Real:
        return sqlite3_bind_double(stmt, index, v.toDouble());
    case ValueKind::NotNumber:
        break;
    }
    // Bytes are stored as they are, an empty array as an empty blob (an empty file's content).
    if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        // SQLITE_TRANSIENT makes SQLite take its own copy, needed because the local array is gone
        // when the function returns.
        return sqlite3_bind_blob64(stmt, index, b.constData(), sqlite3_uint64(b.size()),
                                   SQLITE_TRANSIENT);
    }
    const QByteArray t = sqlValueText(v).toUtf8();
    // An empty string is stored as NULL, so a search for '' will not find a value written through
    // here.
    if (t.isEmpty())
        return sqlite3_bind_null(stmt, index);
    return sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

// Whether the text after a statement holds another one (not only blanks, ";" or comments).
bool holdsStatement(sqlite3* db, const char* tail)
{
    // After "select 1; select 2" the tail is " select 2", which compiles, so the answer is true.
    // After "select 1; -- done" the tail compiles to no statement and the loop ends at the end of
    // the text.
    while (tail && *tail) {
        sqlite3_stmt* next = nullptr;
        const char* rest = nullptr;
        const int rc = sqlite3_prepare_v2(db, tail, -1, &next, &rest);
        // A tail that fails to compile counts as a statement too, so it is refused and not
        // silently ignored.
        const bool found = next != nullptr || rc != SQLITE_OK;
        sqlite3_finalize(next);
        if (found)
            return true;
        // No progress would otherwise mean an endless loop.
        if (rest == tail)
            return false;
        tail = rest;
    }
    return false;
}
} // namespace

// The session is not owned and must outlive the cursor. The default one is looked up once, here.
SqlCursor::SqlCursor(Session* session)
    : session_(session ? session : Session::defaultSession())
{
}

SqlCursor::~SqlCursor()
{
    close();
}

// Leaves error_ and text_ alone, which lets fail() close the cursor and still have the failure
// read afterwards. A second call does no harm.
void SqlCursor::close()
{
    if (stmt_) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    serverStatement_.reset();
    serverParams_.clear();
    rows_.reset();
    row_ = -1;
}

void SqlCursor::failCount(int parameters, int values)
{
    fail(SQLITE_RANGE, QStringLiteral("The statement has %1 parameters; %2 values were given.")
                           .arg(parameters)
                           .arg(values));
}

void SqlCursor::fail(const SqlError& error)
{
    error_ = error;
    error_.statement = text_;
    close();
}

void SqlCursor::fail(int code, const QString& text)
{
    // The connection tells the extended code of the same failure (SQLITE_READONLY_DBMOVED, ...).
    code = code ? code : SQLITE_ERROR;
    // The connection's extended code is taken only when its low byte matches: for code 8, an
    // extended 1032 fits, as 1032 & 0xff is 8. An error raised by this class thus does not pick up
    // an unrelated earlier one.
    int extended = code;
    if (sqlite3* db = session_ ? session_->handle() : nullptr;
        db && (sqlite3_extended_errcode(db) & 0xff) == (code & 0xff))
        extended = sqlite3_extended_errcode(db);
    error_ = SqlError(code, extended, text, text_);
    // Closing comes last, after the connection has been asked for its code.
    close();
}

// Drops the previous statement and its error first, so one cursor can serve several statements in
// turn.
bool SqlCursor::prepare(const QString& sql, const QVariantList& params)
{
    close();
    error_ = SqlError();
    text_ = sql;
    if (session_ && session_->server())
        return prepareOnServer(sql, params);
    if (session_)
        session_->traceStatement(sql);
    sqlite3* db = session_ ? session_->handle() : nullptr;
    if (!db) {
        fail(SQLITE_MISUSE, QStringLiteral("The database is not open."));
        return false;
    }
    // Must live until holdsStatement() has returned, because tail points into these bytes.
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt_, &tail);
    if (rc != SQLITE_OK) {
        fail(rc, QString::fromUtf8(sqlite3_errmsg(db)));
        return false;
    }
    // Blank text or a lone comment compiles without error but yields no statement.
    if (!stmt_) {
        fail(SQLITE_MISUSE, QStringLiteral("The text holds no statement."));
        return false;
    }
    if (holdsStatement(db, tail)) {
        fail(SQLITE_MISUSE, QStringLiteral("The text holds more than one statement."));
        return false;
    }
    return bindAll(params);
}

// Only the text and the number of values are checked here. What the server itself refuses shows up
// at the first step(), so a true result does not yet mean the statement is valid.
bool SqlCursor::prepareOnServer(const QString& sql, const QVariantList& params)
{
    auto st = std::make_unique<PgStatementText>(pgStatementText(sql));
    // From here on errors and the trace show the text as sent, not as the caller wrote it.
    text_ = QString::fromUtf8(st->text);
    session_->traceStatement(text_);
    if (!st->error.isEmpty()) {
        fail(SQLITE_MISUSE, st->error);
        return false;
    }
    if (st->parameters != params.size()) {
        failCount(st->parameters, int(params.size()));
        return false;
    }
    serverStatement_ = std::move(st);
    serverParams_ = params;
    return true;
}

// Reached only with serverStatement_ set, which implies a session that is not null.
bool SqlCursor::runOnServer()
{
    if (!session_->server()) { // closed since the statement was prepared
        fail(SQLITE_MISUSE, QStringLiteral("The database is not open."));
        return false;
    }
    SqlError e;
    rows_ = session_->server()->run(*serverStatement_, serverParams_, e);
    row_ = -1;
    if (!rows_) {
        fail(e);
        return false;
    }
    return true;
}

bool SqlCursor::bindAll(const QVariantList& params)
{
    // This is the highest parameter number, so "a = ?1 or b = ?1" wants one value. The counts must
    // agree, as SQLite would read an unbound parameter as NULL without complaint.
    const int n = sqlite3_bind_parameter_count(stmt_);
    if (n != params.size()) {
        failCount(n, int(params.size()));
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const int rc = bindValue(stmt_, i + 1, params.at(i));
        if (rc != SQLITE_OK) {
            fail(rc, QString::fromUtf8(sqlite3_errstr(rc)));
            return false;
        }
    }
    return true;
}

// Takes the first step itself: if the statement gives rows, the cursor already stands on the first
// one. After a failure or close() it returns false until prepare() is called again.
bool SqlCursor::rerun(const QVariantList& params)
{
    if (serverStatement_) {
        if (serverStatement_->parameters != params.size()) {
            failCount(serverStatement_->parameters, int(params.size()));
            return false;
        }
        serverParams_ = params;
        // Without a result, step() sends the statement again with the new values.
        rows_.reset();
        // step() is also false for a run without rows, such as an insert, so failed() decides.
        return step() || !failed();
    }
    if (!stmt_)
        return false;
    // SQLite refuses to bind to a statement that has been stepped and not reset. The return value
    // only repeats the last step's error.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (!bindAll(params))
        return false;
    return step() || !failed();
}

bool SqlCursor::step()
{
    if (serverStatement_) {
        if (!rows_ && !runOnServer())
            return false;
        // row_ stops one past the last row: with two rows it goes 0, 1, 2 and stays at 2, where
        // the readers find no row.
        if (row_ < rows_->rows())
            ++row_;
        return row_ < rows_->rows();
    }
    if (!stmt_)
        return false;
    int rc;
    {
        // Held for a single step, so others waiting for the gate can get in between two rows.
        std::lock_guard<std::mutex> gate(sessionGate());
        rc = sqlite3_step(stmt_);
    }
    if (rc == SQLITE_ROW)
        return true;
    // The message is fetched before fail() finalizes the statement it is reached through.
    if (rc != SQLITE_DONE)
        fail(rc, QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt_))));
    return false;
}

// On a server the row is checked as well; on a file only the column is.
bool SqlCursor::inRange(int i) const
{
    if (rows_)
        return i >= 0 && i < rows_->columns() && row_ >= 0 && row_ < rows_->rows();
    return stmt_ && i >= 0 && i < sqlite3_column_count(stmt_);
}

// On a server this is 0 until the first step() has brought the result.
int SqlCursor::columnCount() const
{
    if (rows_)
        return rows_->columns();
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

QString SqlCursor::columnName(int i) const
{
    // Only the column is checked, so an empty result still has its names.
    if (rows_)
        return i >= 0 && i < rows_->columns() ? rows_->name(i) : QString();
    return inRange(i) ? QString::fromUtf8(sqlite3_column_name(stmt_, i)) : QString();
}

QString SqlCursor::declaredType(int i) const
{
    if (rows_)
        return i >= 0 && i < rows_->columns() ? rows_->declaredType(i) : QString();
    // SQLite gives no declared type for an expression such as count(*).
    const char* t = inRange(i) ? sqlite3_column_decltype(stmt_, i) : nullptr;
    return t ? QString::fromUtf8(t) : QString();
}

SqlColumnType SqlCursor::columnType(int i) const
{
    if (!inRange(i))
        return SqlColumnType::Null;
    if (rows_)
        return rows_->isNull(row_, i) ? SqlColumnType::Null : rows_->type(i);
    // Ask for the type before reading the value in another form, as a conversion leaves SQLite's
    // answer undefined.
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
        return SqlColumnType::Integer;
    case SQLITE_FLOAT:
        return SqlColumnType::Real;
    case SQLITE_TEXT:
        return SqlColumnType::Text;
    case SQLITE_BLOB:
        return SqlColumnType::Blob;
    default:
        return SqlColumnType::Null;
    }
}

qint64 SqlCursor::int64(int i) const
{
    if (rows_)
        return inRange(i) ? rows_->int64(row_, i) : 0;
    return inRange(i) ? sqlite3_column_int64(stmt_, i) : 0;
}

double SqlCursor::real(int i) const
{
    if (rows_)
        return inRange(i) ? rows_->real(row_, i) : 0.0;
    return inRange(i) ? sqlite3_column_double(stmt_, i) : 0.0;
}

std::string_view SqlCursor::utf8(int i) const
{
    if (!inRange(i))
        return {};
    if (rows_)
        return std::string_view(rows_->value(row_, i), size_t(rows_->length(row_, i)));
    // The text call comes first because it may convert the value, and the byte count must be that
    // of the converted text.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return p ? std::string_view(p, size_t(sqlite3_column_bytes(stmt_, i))) : std::string_view();
}

QString SqlCursor::text(int i) const
{
    const std::string_view b = utf8(i);
    return QString::fromUtf8(b.data(), qsizetype(b.size()));
}

QByteArray SqlCursor::blob(int i) const
{
    if (!inRange(i))
        return {};
    if (rows_)
        return rows_->isNull(row_, i) ? QByteArray() : rows_->bytes(row_, i);
    // SQLite returns a null pointer for an empty blob too, so both read as an empty array;
    // isNull() tells them apart.
    const void* p = sqlite3_column_blob(stmt_, i);
    return p ? QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(stmt_, i))
             : QByteArray();
}
