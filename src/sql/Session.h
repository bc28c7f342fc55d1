#pragma once
// The database session: one connection, to the SQLite file or to a PostgreSQL server, the
// process-wide default session, the query object `Sql`, named identifiers `SqlId` and a small
// statement builder that binds every value. Callers run the same calls on either kind.
//
// Values travel as QVariant:
//   - a null QVariant is SQL NULL, and NULL reads back as a null QVariant;
//   - an empty QString is written as NULL;
//   - a QByteArray is written as a blob of its bytes (SqlCursor::utf8 reads them back exactly);
//   - integers read back as qlonglong, reals as double, text as QString;
//   - a QDate is written as "yyyy-MM-dd", a QDateTime as "yyyy-MM-dd HH:mm:ss"; a result column
//     whose declared type is exactly "date" / "datetime" reads back as QDate / QDateTime;
//   - a QByteArray is written as a blob.
// On a server the same holds by the columns' types: integer and boolean columns read as
// qlonglong, floating and numeric ones as double, date / timestamp as QDate / QDateTime, bytea
// as QByteArray; "?" parameters are numbered for the server, and an insert without a RETURNING
// clause of its own gets " returning ID" (every table has that key) for lastInsertId().

#include "sql/RecordId.h"
#include "sql/SqlCursor.h"
#include "sql/SqlDialect.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <mutex>

struct sqlite3;
class PgConnection;
struct SessionNotification;

// Held while a statement of any session steps. Work on a database file from another thread of
// this process (the background file check's copy steps) holds it too, so that the program's own
// writes wait for that work for a moment instead of failing with "database is locked".
std::mutex& sessionGate();

// A named SQL identifier (a table or column name, or an expression such as "count(*)").
class SqlId {
public:
    SqlId() = default;
    explicit SqlId(const char* name) : name_(QString::fromLatin1(name)) {}
    explicit SqlId(const QString& name) : name_(name) {}
    const QString& toString() const { return name_; }
    QString of(const SqlId& table) const { return table.name_ + '.' + name_; }
    bool operator==(const SqlId& o) const { return name_ == o.name_; }
    bool isEmpty() const { return name_.isEmpty(); }

private:
    QString name_;
};

// What a producer of rows for Session::copyIn says after a batch.
enum class CopyStep { More, Done, GiveUp };

// What a session is connected to: the inventory file, or a PostgreSQL server.
enum class SessionKind { Sqlite, Postgres };

class Session {
public:
    Session();
    ~Session(); // closes the connection and uninstalls itself when it is the default session
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Opens the file for reading and writing, creating it when absent. Fails (and leaves the
    // file as it was) when the file is not a database, is damaged so that its schema cannot be
    // read, or can only be opened for reading; the outcome's text says which.
    [[nodiscard]] SqlResult open(const QString& path);
    // Connects to a PostgreSQL server given by a libpq connection string ("host=... dbname=...",
    // "postgresql://..." or "service=..."). Fails with the server's or the library's reason as
    // the outcome's text, which never holds the password. Locks are waited for at most two
    // seconds. A connection that breaks is reported by the statement that finds it broken and
    // made again by the next one.
    [[nodiscard]] SqlResult openServer(const QString& conninfo);
    SessionKind kind() const { return kind_; }
    // The dialect of the statements this session runs.
    SqlDialect dialect() const
    {
        return kind_ == SessionKind::Postgres ? SqlDialect::server() : SqlDialect::file();
    }
    // The dialect of the given session, or of the default session when none is given (the
    // file's when there is none).
    static SqlDialect dialectOf(const Session* session)
    {
        const Session* s = session ? session : defaultSession();
        return s ? s->dialect() : SqlDialect::file();
    }
    void close();
    bool isOpen() const { return db_ != nullptr || pg_ != nullptr; }
    QString path() const { return path_; }

    static Session* defaultSession();
    static void setDefault(Session* s);

    // Runs one statement (no rows expected) and hands back its outcome.
    [[nodiscard]] SqlResult execute(const QString& sql, const QVariantList& params = {});

    RecordId lastInsertId() const;

    // Sends rows to a server with one "copy <table> (<columns>) from stdin" statement: `rows` is
    // called for batch after batch of lines in COPY's text form (see PgSession.h) until it says
    // Done, or GiveUp, which makes the statement fail. Fails on a file.
    [[nodiscard]] SqlResult copyIn(const QString& sql,
                                   const std::function<CopyStep(QByteArray* lines)>& rows);

    [[nodiscard]] SqlResult begin();
    [[nodiscard]] SqlResult commit();
    [[nodiscard]] SqlResult rollback();
    // Whether a transaction begun on this session is open (then begin() would not start one).
    bool inTransaction() const;

    // Notifications between the sessions of one server. listen() is false where they are not to
    // be had (a file, or a server that refuses). notify()
    // runs inside the caller's transaction and is sent when that commits; on a file it does
    // nothing and succeeds. The handler runs from the event loop, never inside a statement.
    bool listen(const QString& channel);
    [[nodiscard]] SqlResult notify(const QString& channel, const QString& payload);
    void setNotificationHandler(std::function<void(const SessionNotification&)> handler);
    // Forgets the channel's notifications from other sessions received and not yet handled (those
    // of changes that a read about to start will see anyway); tells whether there were any. Does
    // nothing on a file.
    bool dropNotifications(const QString& channel);

    // Every statement text handed to SQLite is passed to the trace, in order.
    void setTrace(std::function<void(const QString&)> trace) { trace_ = std::move(trace); }

    // Used by SqlCursor: hands the text to the trace.
    void traceStatement(const QString& sql) const;

private:
    // The statement class is the only one that steps the connection.
    friend class SqlCursor;
    friend class BackupConnection; // replaces the content of the open file (restore)
    sqlite3* handle() const { return db_; }
    PgConnection* server() const { return pg_.get(); }

    sqlite3* db_ = nullptr;
    std::unique_ptr<PgConnection> pg_;
    SessionKind kind_ = SessionKind::Sqlite;
    QString path_;
    std::function<void(const QString&)> trace_;
};

// A statement text with its parameters, in order.
struct SqlStatement {
    QString text;
    QVariantList params;
};

// The query object. Runs on the given session, or on the default session when none is given.
// Values come as QVariant under the rules at the top of this file.
class Sql {
public:
    explicit Sql(Session* session = nullptr) : cursor_(session) {}
    Sql(const Sql&) = delete;
    Sql& operator=(const Sql&) = delete;

    // Prepares and runs the text with "?" parameters bound in order (exactly one value per
    // parameter; one statement). The first row (if any) is read by the first fetch(). Hands
    // back the outcome; failed() and error() tell it later.
    [[nodiscard]] SqlResult execute(const QString& sql, const QVariantList& params = {});
    [[nodiscard]] SqlResult execute(const SqlStatement& st) { return execute(st.text, st.params); }

    // Moves to the next row; false when there is none (or on error, then failed() is true).
    bool fetch();

    int columns() const;
    QString columnName(int i) const;
    QVariant operator[](int i) const;
    QVariant operator[](const SqlId& id) const; // by column name, case-insensitive
    QVariantList row() const;

    bool ok() const { return ok_; }
    // Whether this query's own statement failed, at execute() or at a later fetch().
    bool failed() const { return cursor_.failed(); }
    const SqlError& error() const { return cursor_.error(); }
    RecordId lastInsertId() const;
    Session* session() const { return cursor_.session(); }
    // The dialect of the session this query runs on: its statements are written in it.
    SqlDialect dialect() const { return Session::dialectOf(session()); }

private:
    void finish();
    SqlCursor cursor_;
    QStringList declTypes_;
    bool pending_ = false; // a row was stepped by execute() and not yet handed out
    bool hasRow_ = false;
    bool ok_ = false;
};

// Statement builder. Every value becomes a "?" parameter; identifiers are the program's own.
class SqlCond {
public:
    SqlCond() = default;
    SqlCond(const QString& text, const QVariantList& params) : text(text), params(params) {}
    QString text;
    QVariantList params;
};
SqlCond operator==(const SqlId& col, const QVariant& value);
SqlCond operator&&(const SqlCond& a, const SqlCond& b);

class SqlSelect {
public:
    explicit SqlSelect(const QList<SqlId>& columns);
    SqlSelect& from(const SqlId& table);
    SqlSelect& where(const SqlCond& cond);
    SqlSelect& orderBy(const SqlId& col, bool descending = false);
    SqlStatement statement() const;
    operator SqlStatement() const { return statement(); }

private:
    QList<SqlId> columns_;
    SqlId table_;
    SqlCond where_;
    QStringList order_;
};

class SqlInsert {
public:
    explicit SqlInsert(const SqlId& table) : table_(table) {}
    SqlInsert& operator()(const SqlId& col, const QVariant& value);
    SqlStatement statement() const;
    operator SqlStatement() const { return statement(); }

private:
    SqlId table_;
    QList<SqlId> cols_;
    QVariantList values_;
};

class SqlUpdate {
public:
    explicit SqlUpdate(const SqlId& table) : table_(table) {}
    SqlUpdate& operator()(const SqlId& col, const QVariant& value);
    SqlUpdate& where(const SqlCond& cond);
    SqlStatement statement() const;
    operator SqlStatement() const { return statement(); }

private:
    SqlId table_;
    QList<SqlId> cols_;
    QVariantList values_;
    SqlCond where_;
};

class SqlDelete {
public:
    explicit SqlDelete(const SqlId& table) : table_(table) {}
    SqlDelete& where(const SqlCond& cond);
    SqlStatement statement() const;
    operator SqlStatement() const { return statement(); }

private:
    SqlId table_;
    SqlCond where_;
};

// Runs a statement on the default session (or the given one).
[[nodiscard]] SqlResult SqlExecute(const SqlStatement& st, Session* session = nullptr);

// Runs the statements one by one inside one transaction; rolls back and returns false at the
// first failure, whose outcome it hands back (not the rollback's).
[[nodiscard]] SqlResult SqlTransaction(const QList<SqlStatement>& statements,
                                       Session* session = nullptr);
