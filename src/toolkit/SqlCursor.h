#pragma once
// One prepared statement of a session, held for its whole life and finalized when it goes: the
// toolkit's only way of stepping SQLite. It reads columns as they are stored (no QVariant per
// cell) and keeps its own outcome, so that a caller learns whether its own statement failed
// without looking at the session's last error.
//
// Values are bound under the rules at the top of Session.h.

#include "toolkit/RecordId.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <string_view>

struct sqlite3_stmt;
class Session;

// The error of a statement, as SQLite reported it.
struct SqlError {
    int code = 0;         // the primary result code; 0 when there was no error
    int extendedCode = 0; // the extended one (SQLITE_READONLY_DBMOVED, ...)
    QString text;
    QString statement;
    bool failed() const { return code != 0; }
};

// What a stored value is, as SQLite holds it.
enum class SqlColumnType { Null, Integer, Real, Text, Blob };

class SqlCursor {
public:
    explicit SqlCursor(Session* session = nullptr); // the default session when none is given
    ~SqlCursor();
    SqlCursor(const SqlCursor&) = delete;
    SqlCursor& operator=(const SqlCursor&) = delete;

    // Prepares the text and binds the values in order. Fails when the text cannot be prepared,
    // holds more than one statement, or when there are more or fewer values than the statement
    // has parameters. A failure is kept here and handed to the session's error state as well.
    bool prepare(const QString& sql, const QVariantList& params = {});
    // Moves to the next row: true when there is one; false at the end or on failure.
    bool step();
    // Runs the statement again from its start with new values (a prepared insert reused).
    bool rerun(const QVariantList& params);
    // Finalizes the statement; the outcome stays.
    void close();

    bool isPrepared() const { return stmt_ != nullptr; }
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
    // The value as UTF-8 bytes, valid until the next step (empty for NULL).
    std::string_view utf8(int i) const;

private:
    bool bindAll(const QVariantList& params);
    void fail(int code, const QString& text);
    bool inRange(int i) const;
    Session* session_;
    sqlite3_stmt* stmt_ = nullptr;
    QString text_;
    SqlError error_;
};
