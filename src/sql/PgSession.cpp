#include "sql/PgSession.h"

#include "sql/PgTypes.h"
#include "sql/ValueKind.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <libpq-fe.h>
#include <poll.h>
#include <sqlite3.h>
#include <utility>

using namespace pgtype;

namespace {
// The SQLite result code that stands for a server failure, so that callers that look at the
// code judge it as they judge the file's.
int codeOf(const QByteArray& state)
{
    switch (serverFailure(state)) {
    case ServerFailure::Locked:
        return SQLITE_BUSY;
    case ServerFailure::MayOnlyRead:
    case ServerFailure::Standby:
        return SQLITE_READONLY;
    case ServerFailure::ConnectionLost:
    case ServerFailure::OutcomeUnknown:
        return SQLITE_IOERR;
    case ServerFailure::Cancelled:
        return SQLITE_INTERRUPT;
    case ServerFailure::Constraint:
        return SQLITE_CONSTRAINT;
    case ServerFailure::StoredEarlier:
    case ServerFailure::Other:
        break;
    }
    return SQLITE_ERROR;
}

QString trimmedMessage(const char* text)
{
    return QString::fromUtf8(text ? text : "").trimmed();
}

// The password of a connection string libpq could not read, as far as it can be found, so that
// it can be kept out of the message about it.
QStringList passwordsIn(const QString& conninfo)
{
    static const QRegularExpression forms[] = {
        QRegularExpression(QStringLiteral("password\\s*=\\s*('(?:[^'\\\\]|\\\\.)*'?|\\S+)")),
        QRegularExpression(QStringLiteral("://[^:/@?]*:([^@]*)@")),
        QRegularExpression(QStringLiteral("[?&]password=([^&]*)")),
    };
    QStringList found;
    for (const QRegularExpression& re : forms)
        for (auto it = re.globalMatch(conninfo); it.hasNext();)
            found << it.next().captured(1);
    return found;
}

ServerWaitHandler& waitHandler()
{
    static ServerWaitHandler handler;
    return handler;
}

// How long a cancelled statement's answer is waited for before its connection is given up (a
// server that does not run at all does not take the cancel either).
constexpr int cancelGraceMs = 3000;

bool lostResult(pg_conn* conn, const PGresult* r)
{
    if (!r || PQstatus(conn) != CONNECTION_OK)
        return true;
    return serverFailure(QByteArray(PQresultErrorField(r, PG_DIAG_SQLSTATE))) ==
           ServerFailure::ConnectionLost;
}
} // namespace

void setServerWaitHandler(ServerWaitHandler handler)
{
    waitHandler() = std::move(handler);
}


PgConnection::PgConnection() : context_(std::make_unique<QObject>()) {}

PgConnection::~PgConnection()
{
    notifier_.reset();
    context_.reset();
    if (pendingConn_)
        PQfinish(pendingConn_);
    if (conn_)
        PQfinish(conn_);
}

QString PgConnection::hidePassword(QString text) const
{
    if (!password_.isEmpty())
        text.replace(password_, QStringLiteral("********"));
    return text;
}

pg_conn* PgConnection::open(bool wait)
{
    // A server that went away must not hold the program for minutes: a connection is given up
    // after ten seconds, and so is data the server does not acknowledge; keepalives find a link
    // that went silent. The string's own values come later and win.
    const char* const keywords[] = {"connect_timeout", "tcp_user_timeout", "keepalives",
                                    "keepalives_idle", "keepalives_interval", "keepalives_count",
                                    "dbname", nullptr};
    const char* const values[] = {"10", "10000", "1", "10", "5", "3", conninfo_.constData(),
                                  nullptr};
    return wait ? PQconnectdbParams(keywords, values, 1)
                : PQconnectStartParams(keywords, values, 1);
}

bool PgConnection::connect(const QString& conninfo, SqlError& error)
{
    conninfo_ = conninfo.toUtf8();
    char* parseError = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo_.constData(), &parseError);
    if (!options) {
        QString text = trimmedMessage(parseError);
        PQfreemem(parseError);
        for (const QString& p : passwordsIn(conninfo))
            if (!p.isEmpty())
                text.replace(p, QStringLiteral("********"));
        error = {SQLITE_CANTOPEN, SQLITE_CANTOPEN,
                 QStringLiteral("The connection string cannot be read: ") + text, QString(),
                 QByteArrayLiteral("08001")};
        return false;
    }
    for (PQconninfoOption* o = options; o->keyword; ++o)
        if (qstrcmp(o->keyword, "password") == 0 && o->val)
            password_ = QString::fromUtf8(o->val);
    PQconninfoFree(options);

    conn_ = open(true);
    if (PQstatus(conn_) != CONNECTION_OK || !setUp()) {
        error = {SQLITE_CANTOPEN, SQLITE_CANTOPEN,
                 hidePassword(QStringLiteral("Cannot connect to the server: ") +
                              trimmedMessage(PQerrorMessage(conn_))),
                 QString(), QByteArrayLiteral("08001")};
        PQfinish(conn_);
        conn_ = nullptr;
        return false;
    }
    return true;
}

bool PgConnection::setUp()
{
    // The server's notices (a rollback with no transaction, ...) are no business of the user's.
    PQsetNoticeProcessor(
        conn_, [](void*, const char*) {}, nullptr);
    if (PQsetClientEncoding(conn_, "UTF8") != 0)
        return false;
    // The server ends a statement a little after the program would have cancelled it, should
    // the cancel not reach it.
    const QByteArray settings = QByteArrayLiteral("set lock_timeout = '2s'; set DateStyle = "
                                                  "'ISO, YMD'; set statement_timeout = '") +
                                QByteArray::number(statementLimitMs + 5000) + "ms'";
    PGresult* r = PQexec(conn_, settings.constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    return ok;
}

SqlError PgConnection::outcomeUnknown() const
{
    return {SQLITE_IOERR, SQLITE_IOERR,
            QStringLiteral("The connection to the server was lost during a commit; whether the "
                           "transaction was stored is not known yet."),
            QString(), QByteArrayLiteral("08007")};
}

SqlError PgConnection::connectionLost(const QString& text) const
{
    return {SQLITE_IOERR, SQLITE_IOERR, hidePassword(text), QString(), QByteArrayLiteral("08006")};
}

bool PgConnection::usable(SqlError& error)
{
    if (conninfo_.isEmpty()) {
        error = {SQLITE_MISUSE, SQLITE_MISUSE, QStringLiteral("The database is not open."),
                 QString(), QByteArray()};
        return false;
    }
    if (connected())
        return true;
    notifier_.reset();
    if (pendingConn_) { // made again here and now instead
        PQfinish(pendingConn_);
        pendingConn_ = nullptr;
    }
    // A transaction that was open went with the connection.
    transactionLost_ = transactionLost_ || inTransaction_;
    inTransaction_ = false;
    if (conn_)
        PQfinish(conn_);
    conn_ = open(true);
    if (PQstatus(conn_) != CONNECTION_OK || !setUp()) {
        error =
            connectionLost(QStringLiteral("The connection to the server cannot be made again: ") +
                           trimmedMessage(PQerrorMessage(conn_)));
        reconnectLater();
        return false;
    }
    const QStringList channels = std::exchange(channels_, {});
    for (const QString& c : channels)
        listen(c);
    return true;
}

PgConnection::Verb PgConnection::verbOf(const QString& verb)
{
    if (verb == QLatin1String("begin") || verb == QLatin1String("start"))
        return Verb::Begin;
    if (verb == QLatin1String("commit") || verb == QLatin1String("end"))
        return Verb::Commit;
    if (verb == QLatin1String("rollback") || verb == QLatin1String("abort"))
        return Verb::Rollback;
    return Verb::Other;
}

bool PgConnection::admitted(Verb verb, SqlError& error)
{
    if (transactionLost_) {
        // The statements of a transaction that the break ended must not run one by one.
        if (verb == Verb::Other || verb == Verb::Commit) {
            transactionLost_ = verb != Verb::Commit;
            error = connectionLost(QStringLiteral(
                "The connection to the server was lost during the transaction: nothing of it "
                "was stored."));
            return false;
        }
        transactionLost_ = false;
    }
    if (verb != Verb::Begin || unknownXid_.isEmpty())
        return true;
    // A write whose commit was not known to be stored: it is asked after before anything is
    // written again, so that a repeated OK cannot store the same change twice.
    const QByteArray status = xactStatus(unknownXid_);
    if (status == "in progress" || status.isNull()) {
        error = outcomeUnknown();
        return false;
    }
    unknownXid_.clear();
    if (status != "committed")
        return true;
    error = {SQLITE_ERROR, SQLITE_ERROR,
             QStringLiteral("The change sent before the connection was lost was stored."),
             QString(), storedEarlierState()};
    return false;
}

std::unique_ptr<PgRows> PgConnection::run(const PgStatementText& st, const QVariantList& params,
                                          SqlError& error)
{
    const Verb verb = verbOf(st.verb);
    if (busy_) {
        error = {SQLITE_BUSY, SQLITE_BUSY,
                 QStringLiteral("The server is still answering the statement before."), QString(),
                 QByteArray()};
        return nullptr;
    }
    if (!usable(error)) {
        // Its end is told even when it cannot reach the server.
        if (verb != Verb::Other)
            transactionLost_ = false;
        if (verb == Verb::Begin && !unknownXid_.isEmpty())
            error = outcomeUnknown();
        return nullptr;
    }
    if (!admitted(verb, error))
        return nullptr;
    const bool inTransaction = inTransaction_;
    // The transaction's id, to ask the server about it should the commit's reply be lost.
    const QByteArray xid = verb == Verb::Commit && inTransaction ? currentXid() : QByteArray();
    PGresult* r = exec(st.text, PgParams(params));
    const bool ok =
        r && (PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK);
    if (!ok && !xid.isEmpty() && lostResult(conn_, r)) {
        PQclear(r);
        inTransaction_ = false;
        if (commitOutcome(xid, error))
            return std::make_unique<PgRows>(nullptr, true);
        return nullptr;
    }
    const PGTransactionStatusType after = PQtransactionStatus(conn_);
    inTransaction_ = after == PQTRANS_INTRANS || after == PQTRANS_INERROR;
    collectNotifications();
    if (!connected()) {
        notifier_.reset(); // libpq closed the socket
        reconnectLater();
    }
    if (ok)
        return succeeded(r, st);
    failed(r, inTransaction, verb, error);
    PQclear(r);
    return nullptr;
}

std::unique_ptr<PgRows> PgConnection::succeeded(pg_result* r, const PgStatementText& st)
{
    const bool keyOnly = st.verb == QLatin1String("insert") && !st.returning;
    if (keyOnly && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        lastInsertId_ = std::strtoll(PQgetvalue(r, 0, 0), nullptr, 10);
    return std::make_unique<PgRows>(r, keyOnly);
}

void PgConnection::failed(pg_result* r, bool inTransaction, Verb verb, SqlError& error)
{
    const QByteArray state = QByteArray(r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr);
    if (lostResult(conn_, r)) {
        // Once the connection is gone, its message holds all that the statement was told: the
        // server's own reason (an administrator ended the session, a shutdown) before the
        // library's "server closed the connection", which is all the result keeps.
        const bool broken = PQstatus(conn_) != CONNECTION_OK || !r;
        QString text = trimmedMessage(broken ? PQerrorMessage(conn_) : PQresultErrorMessage(r));
        if (text.isEmpty())
            text = trimmedMessage(r ? PQresultErrorMessage(r) : PQerrorMessage(conn_));
        if (cancelled_)
            text = timedOut_ ? QStringLiteral("The server did not answer within %1 seconds.")
                                   .arg(statementLimitMs / 1000)
                             : QStringLiteral("The wait for the server was cancelled.");
        // A code that stands for an ended session, from a connection that still works (a
        // statement raised it): the transaction taken for lost here ends on the server too, or
        // every statement after it would be refused there.
        const PGTransactionStatusType open = PQtransactionStatus(conn_);
        if (!broken && (open == PQTRANS_INTRANS || open == PQTRANS_INERROR))
            PQclear(PQexec(conn_, "rollback"));
        inTransaction_ = false;
        if (inTransaction && verb == Verb::Other) {
            transactionLost_ = true;
            text +=
                QStringLiteral(" The open transaction was rolled back: nothing of it was stored.");
        }
        error = connectionLost(text);
        if (cancelled_)
            error.sqlState = QByteArrayLiteral("57014");
        else if (!state.isEmpty())
            error.sqlState = state;
        if (cancelled_)
            error.code = error.extendedCode = SQLITE_INTERRUPT;
        return;
    }
    QString text = trimmedMessage(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
    if (text.isEmpty())
        text = trimmedMessage(PQresultErrorMessage(r));
    if (state == "57014" && timedOut_)
        text = QStringLiteral("The server did not answer within %1 seconds.")
                   .arg(statementLimitMs / 1000);
    const QString detail = trimmedMessage(PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL));
    if (!detail.isEmpty())
        text += '\n' + detail;
    if (!state.isEmpty())
        text += QStringLiteral(" (SQLSTATE %1)").arg(QString::fromLatin1(state));
    // A standby refuses every write as a read-only transaction; it says what it is.
    QByteArray told = state;
    if (state == "25006" && qstrcmp(PQparameterStatus(conn_, "in_hot_standby"), "on") == 0)
        told = standbyState();
    const int code = codeOf(told);
    error = {code, code, hidePassword(text), QString(), told};
}

QByteArray PgConnection::currentXid()
{
    if (PQtransactionStatus(conn_) != PQTRANS_INTRANS)
        return QByteArray();
    // Assigned by the transaction's first write; a transaction that wrote nothing has none and
    // needs none.
    PGresult* r = exec("select pg_current_xact_id_if_assigned()::text", PgParams({}));
    QByteArray xid;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 && !PQgetisnull(r, 0, 0))
        xid = PQgetvalue(r, 0, 0);
    PQclear(r);
    return xid;
}

QByteArray PgConnection::xactStatus(const QByteArray& xid)
{
    // Asked on a connection of its own when the session's is gone; a transaction still being
    // committed by the server is waited for a moment.
    SqlError ignored;
    for (int attempt = 0; attempt < 30; ++attempt) {
        if (!connected()) {
            notifier_.reset();
            if (conn_)
                PQfinish(conn_);
            conn_ = open(true);
            if (PQstatus(conn_) != CONNECTION_OK || !setUp())
                return QByteArray();
            const QStringList channels = std::exchange(channels_, {});
            for (const QString& c : channels)
                listen(c);
        }
        PgParams params({QString::fromLatin1(xid)});
        PGresult* r = exec("select pg_xact_status($1::text::xid8)", params);
        QByteArray status;
        const bool answered = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1;
        // A transaction too old for the server to know any more is "unknown".
        if (answered)
            status = PQgetisnull(r, 0, 0) ? QByteArrayLiteral("unknown")
                                          : QByteArray(PQgetvalue(r, 0, 0));
        PQclear(r);
        if (!answered)
            return QByteArray();
        if (status != "in progress")
            return status;
        QThread::msleep(100);
    }
    return QByteArrayLiteral("in progress");
}

bool PgConnection::commitOutcome(const QByteArray& xid, SqlError& error)
{
    const QByteArray status = xactStatus(xid);
    if (status == "committed")
        return true;
    if (status == "aborted") {
        error = connectionLost(QStringLiteral("The connection to the server was lost during the "
                                              "commit: nothing of the transaction was stored."));
        return false;
    }
    if (status != "unknown")
        unknownXid_ = xid;
    error = outcomeUnknown();
    return false;
}

pg_result* PgConnection::exec(const QByteArray& text, const PgParams& p)
{
    cancelled_ = timedOut_ = false;
    if (!PQsendQueryParams(conn_, text.constData(), p.count(), p.types.data(), p.values.data(),
                           p.lengths.data(), p.formats.data(), 0))
        return nullptr;
    busy_ = true;
    if (notifier_)
        notifier_->setEnabled(false);
    PGresult* last = awaitAnswer() ? results() : nullptr;
    if (last && PQresultStatus(last) == PGRES_COPY_IN) {
        PQclear(last);
        last = feedCopy();
    }
    busy_ = false;
    if (notifier_)
        notifier_->setEnabled(true);
    return last;
}

pg_result* PgConnection::results()
{
    PGresult* last = nullptr;
    while (PGresult* r = PQgetResult(conn_)) {
        PQclear(last);
        last = r;
        if (PQresultStatus(r) == PGRES_COPY_IN)
            break; // the rows are sent first
    }
    return last;
}

pg_result* PgConnection::feedCopy()
{
    QByteArray lines;
    CopyStep step = CopyStep::GiveUp;
    bool sent = true;
    while (copying_ && sent) {
        lines.clear();
        step = (*copying_)(&lines);
        if (!lines.isEmpty() && step != CopyStep::GiveUp)
            sent = PQputCopyData(conn_, lines.constData(), int(lines.size())) == 1;
        if (step != CopyStep::More)
            break;
    }
    if (PQputCopyEnd(conn_, sent && step == CopyStep::Done ? nullptr : "stopped") != 1)
        return nullptr;
    if (!awaitAnswer())
        return nullptr;
    return results();
}

bool PgConnection::copyIn(const PgStatementText& st, const CopyProducer& rows, SqlError& error)
{
    copying_ = &rows;
    const std::unique_ptr<PgRows> done = run(st, {}, error);
    copying_ = nullptr;
    return done != nullptr;
}

bool PgConnection::awaitAnswer()
{
    bool told = false;
    // The handler hears of the wait's end, when it heard of the wait.
    const auto ended = qScopeGuard([&told] {
        if (told && waitHandler())
            waitHandler()(-1);
    });
    QElapsedTimer waited;
    waited.start();
    qint64 cancelledAt = -1;
    qint64 heardAt = 0; // a long result that keeps coming is not a silent server
    while (PQisBusy(conn_)) {
        pollfd fd{PQsocket(conn_), POLLIN, 0};
        if (fd.fd < 0)
            return true; // the result tells that the connection is gone
        const bool heard = ::poll(&fd, 1, 50) > 0;
        if (heard && !PQconsumeInput(conn_))
            return true;
        if (!PQisBusy(conn_))
            break;
        const qint64 ms = waited.elapsed();
        if (heard)
            heardAt = ms;
        if (cancelledAt >= 0) {
            if (ms - cancelledAt > cancelGraceMs) {
                abandon(); // the server takes no cancel: the connection is given up
                return false;
            }
            continue;
        }
        told = told || bool(waitHandler());
        const bool wanted = !waitHandler() || waitHandler()(ms);
        if (!wanted || ms - heardAt >= statementLimitMs) {
            timedOut_ = wanted;
            cancel();
            cancelledAt = ms;
        }
    }
    return true;
}

void PgConnection::cancel()
{
    cancelled_ = true;
    if (PGcancel* c = PQgetCancel(conn_)) {
        char reason[256];
        PQcancel(c, reason, int(sizeof reason));
        PQfreeCancel(c);
    }
}

void PgConnection::abandon()
{
    notifier_.reset();
    PQfinish(conn_);
    conn_ = nullptr;
}

bool PgConnection::inTransaction() const
{
    const PGTransactionStatusType status = conn_ ? PQtransactionStatus(conn_) : PQTRANS_UNKNOWN;
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

