#pragma once
// One prepared statement of a session, held for its whole life and finalized when it goes: the
// toolkit's only way of stepping SQLite. It reads columns as they are stored (no QVariant per
// cell) and keeps its own outcome: whether its own statement failed, and why.
//
// Values are bound under the rules at the top of Session.h.

#include "sql/RecordId.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <string_view>

struct sqlite3_stmt;
class PgRows;
struct PgStatementText;
class Session;

// The error of a statement. On a server the codes are the SQLite codes of the same kind of
// failure (SQLITE_BUSY for a lock, ...) and the server's own five-character SQLSTATE is kept.
struct SqlError {
    SqlError() = default;
    SqlError(int code, int extendedCode, const QString& text, const QString& statement,
             const QByteArray& sqlState = QByteArray())
        : code(code), extendedCode(extendedCode), text(text), statement(statement),
          sqlState(sqlState)
    {
    }
    int code = 0;         // the primary result code; 0 when there was no error
    int extendedCode = 0; // the extended one (SQLITE_READONLY_DBMOVED, ...)
    QString text;
    QString statement;
    QByteArray sqlState; // the server's SQLSTATE; empty for the file
    bool failed() const { return code != 0; }
};

// The outcome of running a statement: success, or the failure with its kind (the result codes,
// a server's SQLSTATE), the database's words and the statement. Every run hands one back, and
// the compiler tells a caller that drops it.
class [[nodiscard]] SqlResult {
public:
    SqlResult() = default; // success
    SqlResult(const SqlError& error) : error_(error) {}

    bool ok() const { return !error_.failed(); }
    explicit operator bool() const { return ok(); }
    int code() const { return error_.code; }
    int extendedCode() const { return error_.extendedCode; }
    const QByteArray& sqlState() const { return error_.sqlState; }
    const QString& text() const { return error_.text; }
    const QString& statement() const { return error_.statement; }
    const SqlError& error() const { return error_; }

private:
    SqlError error_;
};

// The failure of a statement that finds no open database: "The database is not open."
SqlError notOpenError(const QString& statement = QString());

// What a stored value is, as SQLite holds it (on a server: by the column's type).
enum class SqlColumnType { Null, Integer, Real, Text, Blob };

// The text a value is bound as when it is not a number (dates as "yyyy-MM-dd" and
// "yyyy-MM-dd HH:mm:ss"); empty for one stored as NULL.
QString sqlValueText(const QVariant& v);

class SqlCursor {
public:
    explicit SqlCursor(Session* session = nullptr); // the default session when none is given
    ~SqlCursor();
    SqlCursor(const SqlCursor&) = delete;
    SqlCursor& operator=(const SqlCursor&) = delete;

    // Prepares the text and binds the values in order. Fails when the text cannot be prepared,
    // holds more than one statement, or when there are more or fewer values than the statement
    // has parameters. A failure is kept here (failed(), error()).
    bool prepare(const QString& sql, const QVariantList& params = {});
    // Moves to the next row: true when there is one; false at the end or on failure.
    bool step();
    // Runs the statement again from its start with new values (a prepared insert reused).
    bool rerun(const QVariantList& params);
    // Finalizes the statement; the outcome stays.
    void close();

    bool isPrepared() const { return stmt_ != nullptr || serverStatement_ != nullptr; }
    bool failed() const { return error_.failed(); }
    const SqlError& error() const { return error_; }
    Session* session() const { return session_; }
    const QString& statementText() const { return text_; }

    // The columns of the current row. An index out of range reads as NULL.
    int columnCount() const;
    QString columnName(int i) const;
    QString declaredType(int i) const; // as written in the table's declaration
    SqlColumnType columnType(int i) const;
    bool isNull(int i) const { return columnType(i) == SqlColumnType::Null; }
    qint64 int64(int i) const;
    double real(int i) const;
    QString text(int i) const;
    // The value as UTF-8 bytes, valid until the next step (empty for NULL). On a server it
    // points into the result.
    std::string_view utf8(int i) const;
    // The value's bytes (a blob's, or the text's UTF-8).
    QByteArray blob(int i) const;

private:
    bool bindAll(const QVariantList& params);
    bool prepareOnServer(const QString& sql, const QVariantList& params);
    bool runOnServer();
    void fail(int code, const QString& text);
    void fail(const SqlError& error);
    void failCount(int parameters, int values); // more or fewer values than parameters
    bool inRange(int i) const;
    Session* session_;
    sqlite3_stmt* stmt_ = nullptr;
    // On a server: the text as sent and its values until it runs at the first step, then the
    // result and the row stepped to.
    std::unique_ptr<PgStatementText> serverStatement_;
    QVariantList serverParams_;
    std::unique_ptr<PgRows> rows_;
    int row_ = -1;
    QString text_;
    SqlError error_;
};
