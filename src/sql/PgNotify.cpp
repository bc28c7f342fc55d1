#include "sql/PgSession.h"

// What a server session hears besides its statements' answers: the notifications on the
// channels it listens to, and its connection's end, after which it is made again in the
// background and the channels are listened to again.

#include <QSocketNotifier>
#include <QTimer>
#include <libpq-fe.h>
#include <utility>

bool PgConnection::listen(const QString& channel)
{
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK)
        return false;
    const QByteArray name = channel.toUtf8();
    char* quoted = PQescapeIdentifier(conn_, name.constData(), size_t(name.size()));
    if (!quoted)
        return false;
    const QByteArray sql = QByteArray("listen ") + quoted;
    PQfreemem(quoted);
    PGresult* r = PQexec(conn_, sql.constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!ok)
        return false;
    if (!channels_.contains(channel))
        channels_ << channel;
    watchSocket();
    return true;
}

void PgConnection::watchSocket()
{
    if (notifier_ || !conn_ || PQsocket(conn_) < 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(PQsocket(conn_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, context_.get(),
                     [this] { socketActivity(); });
}

void PgConnection::socketActivity()
{
    if (busy_ || !conn_)
        return; // the statement waiting reads it
    if (PQconsumeInput(conn_)) {
        collectNotifications();
        return;
    }
    // The connection broke (a restarted server, a lost link): it is made again in the background
    // so that the channels are listened to again before anything is missed for long.
    notifier_->setEnabled(false);
    notifier_.release()->deleteLater(); // the notifier is the one calling
    reconnectInBackground();
}

bool PgConnection::connected() const
{
    return conn_ && PQstatus(conn_) == CONNECTION_OK;
}

void PgConnection::reconnectInBackground()
{
    transactionLost_ = transactionLost_ || inTransaction_;
    inTransaction_ = false;
    notifier_.reset();
    if (conn_)
        PQfinish(conn_);
    conn_ = nullptr;
    if (!pendingConn_)
        pendingConn_ = open(false);
    QTimer::singleShot(20, context_.get(), [this] { reconnectStep(); });
}

void PgConnection::reconnectLater()
{
    // Only a session that listens needs its connection before its next statement.
    if (channels_.isEmpty() || pendingConn_)
        return;
    QTimer::singleShot(1000, context_.get(), [this] {
        if (connected() || pendingConn_ || busy_)
            return;
        pendingConn_ = open(false);
        reconnectStep();
    });
}

void PgConnection::reconnectStep()
{
    if (!pendingConn_)
        return; // a statement made the connection again itself
    switch (PQconnectPoll(pendingConn_)) {
    case PGRES_POLLING_OK:
        break;
    case PGRES_POLLING_FAILED:
        // The server is not back yet: tried again every second.
        PQfinish(pendingConn_);
        pendingConn_ = nullptr;
        reconnectLater();
        return;
    default:
        QTimer::singleShot(20, context_.get(), [this] { reconnectStep(); });
        return;
    }
    if (busy_) { // taken over between two statements only
        QTimer::singleShot(20, context_.get(), [this] { reconnectStep(); });
        return;
    }
    notifier_.reset();
    if (conn_)
        PQfinish(conn_);
    conn_ = std::exchange(pendingConn_, nullptr);
    if (!setUp()) {
        reconnectInBackground();
        return;
    }
    const QStringList channels = std::exchange(channels_, {});
    for (const QString& c : channels)
        if (listen(c))
            pending_ << SessionNotification{c, QString(), false, true};
    if (channels_.isEmpty()) // none could be listened to again: tried later
        channels_ = channels;
    deliverLater();
}

bool PgConnection::dropNotifications(const QString& channel)
{
    if (!busy_ && conn_ && PQstatus(conn_) == CONNECTION_OK && PQconsumeInput(conn_))
        collectNotifications();
    return pending_.removeIf([&channel](const SessionNotification& n) {
               return n.channel == channel && !n.own;
           }) > 0;
}

void PgConnection::collectNotifications()
{
    if (!conn_)
        return;
    const int self = PQbackendPID(conn_);
    while (PGnotify* n = PQnotifies(conn_)) {
        pending_ << SessionNotification{QString::fromUtf8(n->relname), QString::fromUtf8(n->extra),
                                        n->be_pid == self};
        PQfreemem(n);
    }
    if (!pending_.isEmpty())
        deliverLater();
}

void PgConnection::deliverLater()
{
    if (channels_.isEmpty() || pending_.isEmpty())
        return;
    // Never inside a statement, nor while one waits: the handler may run statements itself.
    QTimer::singleShot(0, context_.get(), [this] {
        if (busy_) {
            deliverLater();
            return;
        }
        const QList<SessionNotification> all = std::exchange(pending_, {});
        if (handler_)
            for (const SessionNotification& n : all)
                handler_(n);
    });
}
