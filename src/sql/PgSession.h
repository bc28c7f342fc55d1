#pragma once
// The server side of a session: one libpq connection, the statement text as the server takes it,
// and the rows of one result. Only Session and SqlCursor use this; libpq itself stays inside
// PgSession.cpp.

#include "sql/Session.h"
#include "sql/SqlCursor.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;
class QSocketNotifier;

// A notification sent with NOTIFY (or pg_notify) on a channel the session listens to.
struct SessionNotification {
    QString channel;
    QString payload;
    bool own = false; // sent by this very session
    // Not a notification but the connection made again after a break: what was sent meanwhile
    // was missed, so a listener reads again.
    bool reconnected = false;
};
using NotificationHandler = std::function<void(const SessionNotification&)>;

// What a server's SQLSTATE means, as far as the program tells failures apart.
enum class ServerFailure {
    Locked,
    MayOnlyRead,
    Standby,        // a write sent to a server that only reads as a standby
    ConnectionLost,
    OutcomeUnknown, // the reply to a commit was lost and the server cannot be asked yet
    StoredEarlier,  // a commit whose reply was lost was found stored; nothing was written again
    Cancelled,      // cancelled while waiting for the server, or past the time limit
    Constraint,
    Other,
};
ServerFailure serverFailure(const QByteArray& sqlState);
// The states the session gives to failures that the server has no code of its own for.
inline QByteArray standbyState() { return QByteArrayLiteral("TKSBY"); }
inline QByteArray storedEarlierState() { return QByteArrayLiteral("TKSTO"); }

// How long a statement may wait for the server without hearing from it before it is cancelled.
constexpr int statementLimitMs = 30000;
// Called over and over while a statement waits for the server's answer, with the time waited so
// far (and once with -1 when the wait is over); false asks to cancel the statement. The windows install one that shows a small window
// with "Cancel" after two seconds; without one, a statement waits up to its limit.
using ServerWaitHandler = std::function<bool(qint64 waitedMs)>;
void setServerWaitHandler(ServerWaitHandler handler);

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

// Rows sent with COPY ... FROM STDIN in its text form: the producer appends whole lines to the
// buffer (see appendCopyValue) and says whether more follow, or that the copy is to be given up.
using CopyProducer = std::function<CopyStep(QByteArray* lines)>;
// Appends one value in COPY's text form (NULL as \N; text escaped; bytes as bytea's hex form),
// with a tab before it unless it is the first of its line.
void appendCopyValue(QByteArray* line, const QVariant& value, bool first);
// Appends text that is already the column's text form (UTF-8), escaped for COPY.
void appendCopyText(QByteArray* line, std::string_view text);

// Parameters in the form libpq takes them; the bytes they point to live here.
struct PgParams {
    explicit PgParams(const QVariantList& params);
    int count() const { return int(values.size()); }
    std::vector<QByteArray> store;
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
    std::vector<unsigned> types;
};

class PgConnection {
public:
    PgConnection();
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    bool connect(const QString& conninfo, SqlError& error);
    // Runs the statement with its values, waiting for the server without blocking the event
    // loop (see ServerWaitHandler). A broken connection is made again first; a transaction the
    // break ended is refused to the statements that were to follow it, up to its end (commit or
    // rollback, whether or not those reach the server). A commit whose reply is lost is judged by
    // the server's record of its transaction: stored, not stored, or not known yet.
    std::unique_ptr<PgRows> run(const PgStatementText& st, const QVariantList& params,
                                SqlError& error);
    RecordId lastInsertId() const { return lastInsertId_; }
    bool inTransaction() const;
    // Runs a COPY ... FROM STDIN statement and sends it the producer's rows; fails as run() does,
    // with the server's refusal of a row, or (given up) with the server's "COPY from stdin
    // failed", which ends the open transaction's writes as any failed statement does.
    bool copyIn(const PgStatementText& st, const CopyProducer& rows, SqlError& error);

    bool listen(const QString& channel);
    void setNotificationHandler(NotificationHandler handler) { handler_ = std::move(handler); }
    // Reads what the server has sent so far and forgets the channel's notifications not yet
    // handed to the handler; tells whether there were any.
    bool dropNotifications(const QString& channel);

private:
    enum class Verb { Begin, Commit, Rollback, Other };
    static Verb verbOf(const QString& verb);
    pg_conn* open(bool wait);
    bool usable(SqlError& error);
    bool admitted(Verb verb, SqlError& error);
    bool setUp();
    pg_result* exec(const QByteArray& text, const PgParams& params);
    pg_result* feedCopy();
    pg_result* results();
    bool awaitAnswer();
    void cancel();
    void abandon();
    std::unique_ptr<PgRows> succeeded(pg_result* r, const PgStatementText& st);
    void failed(pg_result* r, bool inTransaction, Verb verb, SqlError& error);
    bool commitOutcome(const QByteArray& xid, SqlError& error);
    QByteArray xactStatus(const QByteArray& xid);
    QByteArray currentXid();
    void watchSocket();
    void socketActivity();
    bool connected() const;
    void reconnectInBackground();
    void reconnectLater();
    void reconnectStep();
    void collectNotifications();
    void deliverLater();
    SqlError connectionLost(const QString& text) const;
    SqlError outcomeUnknown() const;
    QString hidePassword(QString text) const;

    pg_conn* conn_ = nullptr;
    pg_conn* pendingConn_ = nullptr; // made again in the background after a break
    QByteArray conninfo_;
    QString password_;
    QStringList channels_;
    NotificationHandler handler_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QObject> context_; // owns the timers and queued calls of this connection
    QList<SessionNotification> pending_;
    const CopyProducer* copying_ = nullptr; // the rows of the COPY being run
    QByteArray unknownXid_; // a transaction whose commit's reply was lost, not yet known
    RecordId lastInsertId_ = 0;
    bool busy_ = false;            // a statement is waiting for its answer
    bool inTransaction_ = false;   // as the last statement left the connection
    bool transactionLost_ = false; // a break ended the open transaction; not yet told its end
    bool cancelled_ = false;       // the statement waited for was cancelled
    bool timedOut_ = false;        // ... because it passed its limit
};
