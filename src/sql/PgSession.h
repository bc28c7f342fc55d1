#pragma once
// The server side of a session: one libpq connection, the statement text as the server takes it,
// and the rows of one result. Only Session and SqlCursor use this; libpq itself stays inside
// PgSession.cpp.

#include "sql/SqlCursor.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

struct pg_conn;
struct pg_result;
class QSocketNotifier;

// A notification sent with NOTIFY (or pg_notify) on a channel the session listens to.
struct SessionNotification {
    QString channel;
    QString payload;
    bool own = false; // sent by this very session
};
using NotificationHandler = std::function<void(const SessionNotification&)>;

// What a server's SQLSTATE means, as far as the program tells failures apart.
enum class ServerFailure { Locked, MayOnlyRead, ConnectionLost, Constraint, Other };
ServerFailure serverFailure(const QByteArray& sqlState);

// One statement text turned into the server's form: "?" parameters numbered $1..$n (never inside
// quotes or comments), a trailing ";" dropped.
struct PgStatementText {
    QByteArray text;
    int parameters = 0;
    QString error;          // why the text cannot be sent (no statement, more than one)
    QString verb;           // the first word, in lower case
    bool returning = false; // the statement has a RETURNING clause of its own
};
PgStatementText pgStatementText(const QString& sql);

// The rows of one result, read in the server's text form without copies.
class PgRows {
public:
    PgRows(pg_result* result, bool hidden);
    ~PgRows();
    PgRows(const PgRows&) = delete;
    PgRows& operator=(const PgRows&) = delete;

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool isNull(int row, int column) const;
    const char* value(int row, int column) const;
    int length(int row, int column) const;
    SqlColumnType type(int column) const { return types_[size_t(column)]; }
    QString name(int column) const;
    QString declaredType(int column) const; // "date" / "datetime" as a file declares them
    qint64 int64(int row, int column) const;
    double real(int row, int column) const;
    QByteArray bytes(int row, int column) const; // a bytea's bytes, decoded

private:
    pg_result* result_;
    int rows_ = 0;
    int columns_ = 0;
    std::vector<SqlColumnType> types_;
    std::vector<unsigned> oids_;
};

class PgConnection {
public:
    PgConnection();
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    bool connect(const QString& conninfo, SqlError& error);
    // Runs the statement with its values. A broken connection is reset first; a transaction the
    // break ended is reported to the statements that were to follow it, up to its end.
    std::unique_ptr<PgRows> run(const PgStatementText& st, const QVariantList& params,
                                SqlError& error);
    RecordId lastInsertId() const { return lastInsertId_; }
    bool inTransaction() const;

    bool listen(const QString& channel);
    void setNotificationHandler(NotificationHandler handler) { handler_ = std::move(handler); }
    // Reads what the server has sent so far and forgets the channel's notifications not yet
    // handed to the handler; tells whether there were any.
    bool dropNotifications(const QString& channel);

private:
    bool usable(SqlError& error);
    bool setUp();
    void watchSocket();
    void collectNotifications();
    void deliverLater();
    SqlError connectionLost(const QString& text) const;
    QString hidePassword(QString text) const;

    pg_conn* conn_ = nullptr;
    QString password_;
    QStringList channels_;
    NotificationHandler handler_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QList<SessionNotification> pending_;
    RecordId lastInsertId_ = 0;
    bool inTransaction_ = false;   // as the last statement left the connection
    bool transactionLost_ = false; // a break ended the open transaction; not yet told its end
};
