/*
 * Stands between a PostgreSQL client and the server on Unix sockets and can cut a connection just
 * after a COMMIT went through. An acceptor thread starts one relay thread per connection; each
 * relay copies bytes both ways and lets its ClientStream look for the COMMIT. The threads are
 * steered by shared members: cut_ asks for a cut, down_ refuses new connections, a changed
 * generation_ ends the running relays and stopping_ ends everything. Both loops wait at most 50 ms
 * in poll() so that they notice these changes.
 */
#include "PgProxy.h"

#include "PgServer.h"

#include <QByteArray>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
int connectTo(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = path.toLocal8Bit();
    // addr starts out zeroed and the copy leaves its last byte alone, so the path is always
    // terminated.
    std::strncpy(addr.sun_path, p.constData(), sizeof addr.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error instead of a SIGPIPE that would end the test program.
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// The bytes 0, 3, 0, 0 give 3 * 65536 = 196608. The unsigned cast keeps bytes above 127 from
// turning negative.
quint32 bigEndian(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | quint32(u[3]);
}

// The messages the program sends, read one by one: a COMMIT is seen in its Parse or Query
// message, and its end in the Sync (or the Query itself) after it.
struct ClientStream {
    QByteArray buffer;
    bool started = false; // past the start-up packet
    bool commitSeen = false;

    // Takes in bytes; true once a whole COMMIT with its Sync has come.
    bool take(const char* data, ssize_t n)
    {
        // What recv() returns need not end where a message ends, so an unfinished message stays in
        // the buffer for the next call.
        buffer.append(data, n);
        for (;;) {
            if (!started) {
                if (buffer.size() < 8)
                    return false;
                const quint32 len = bigEndian(buffer.constData());
                if (quint32(buffer.size()) < len)
                    return false;
                const quint32 code = bigEndian(buffer.constData() + 4);
                // After a TLS or GSS request this stays false, so the next packet is read as a
                // start-up packet again.
                started = code == 196608; // protocol 3.0, not a TLS or GSS request
                buffer.remove(0, qsizetype(len));
                continue;
            }
            if (buffer.size() < 5)
                return false;
            // The length counts its own four bytes but not the type byte before them: a Query with
            // "commit" and its zero byte has length 11, takes 12 bytes and leaves a body of 7.
            const quint32 len = bigEndian(buffer.constData() + 1);
            if (quint32(buffer.size()) < len + 1)
                return false;
            const char type = buffer[0];
            const QByteArray body = buffer.mid(5, qsizetype(len) - 4);
            buffer.remove(0, qsizetype(len) + 1);
            if (type == 'P') {
                // A Parse body starts with the statement's name and a zero byte; the SQL text
                // follows.
                const QByteArray query = body.mid(body.indexOf('\0') + 1).toLower();
                commitSeen = query.startsWith("commit") || query.startsWith("end");
            } else if (type == 'Q') {
                if (body.toLower().startsWith("commit"))
                    return true;
            } else if (type == 'S' && commitSeen) {
                return true;
            }
        }
    }
};
} // namespace

// libpq looks for a socket of this name in the directory given as host, so the proxy uses the
// server's port number in a directory of its own.
PgProxy::PgProxy(const PgServer& server)
    : serverSocket_(server.socketDir() + QStringLiteral("/.s.PGSQL.%1").arg(server.port())),
      port_(server.port())
{
    if (!dir_.isValid())
        return;
    listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray path = (dir_.path() + QStringLiteral("/.s.PGSQL.%1").arg(port_)).toLocal8Bit();
    std::strncpy(addr.sun_path, path.constData(), sizeof addr.sun_path - 1);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener_, 16) != 0) {
        ::close(listener_);
        listener_ = -1;
        return;
    }
    acceptor_ = std::thread([this] { acceptLoop(); });
}

PgProxy::~PgProxy()
{
    // The acceptor is joined first, so that no relay can be added while the relays are joined, and
    // the listener is closed only when nobody polls it. The relays never take the mutex held here.
    stopping_ = true;
    if (acceptor_.joinable())
        acceptor_.join();
    std::lock_guard lock(mutex_);
    for (std::thread& t : relays_)
        t.join();
    if (listener_ >= 0)
        ::close(listener_);
}

QString PgProxy::conninfo(const QString& database) const
{
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=tesk").arg(dir_.path()).arg(port_).arg(database);
}

// New connections are refused before the running relays are told to end, so a client that
// reconnects at once finds the proxy closed.
void PgProxy::down()
{
    down_ = true;
    ++generation_;
}

void PgProxy::acceptLoop()
{
    while (!stopping_) {
        pollfd fd{listener_, POLLIN, 0};
        if (::poll(&fd, 1, 50) <= 0)
            continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0)
            continue;
        if (down_) {
            ::close(client);
            continue;
        }
        std::lock_guard lock(mutex_);
        relays_.emplace_back([this, client] { relay(client); });
    }
}

void PgProxy::relay(int client)
{
    const int server = connectTo(serverSocket_);
    if (server < 0) {
        ::close(client);
        return;
    }
    const int generation = generation_;
    ClientStream stream;
    bool cutting = false;
    char buf[65536];
    while (!stopping_ && generation == generation_) {
        pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
        if (::poll(fds, 2, 50) <= 0)
            continue;
        if (fds[0].revents) {
            const ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0 || !writeAll(server, buf, size_t(n)))
                break;
            // The bytes have been passed on already, so a COMMIT found here has been sent to the
            // server before the cut.
            const bool commit = stream.take(buf, n);
            if (commit && cut_) {
                // The server has the COMMIT; the program never hears its answer.
                cutting = true;
                // exchange(0) uses the request up, so later commits pass until cut_ is set again;
                // the value 2 also takes the proxy down.
                if (cut_.exchange(0) == 2)
                    down();
                ++cuts_;
                break;
            }
        }
        if (fds[1].revents) {
            const ssize_t n = ::recv(server, buf, sizeof buf, 0);
            if (n <= 0 || !writeAll(client, buf, size_t(n)))
                break;
        }
    }
    ::close(client);
    if (cutting) {
        // The server's reply is read and dropped, so that it finishes the commit undisturbed.
        pollfd fd{server, POLLIN, 0};
        // The wait is limited to two seconds, so a silent server cannot hold up the join in the
        // destructor.
        if (::poll(&fd, 1, 2000) > 0)
            (void)::recv(server, buf, sizeof buf, 0);
    }
    ::close(server);
}
