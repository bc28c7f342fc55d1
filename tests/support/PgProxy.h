#pragma once
// A link between the program and a test's server that the test can break: it listens on a Unix
// socket of its own (in its own temporary folder, under the server's port number) and passes the
// bytes on to the server's socket, each connection in a thread of its own. The test can have it
// cut a connection just after the server received a COMMIT (so that the server stores the
// transaction and its reply never arrives), and take the whole link down or bring it back.

#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class PgServer;

class PgProxy {
public:
    explicit PgProxy(const PgServer& server);
    ~PgProxy();
    PgProxy(const PgProxy&) = delete;
    PgProxy& operator=(const PgProxy&) = delete;

    bool isListening() const { return listener_ >= 0; }
    // The server's connection string, through this link.
    QString conninfo(const QString& database) const;

    // The next COMMIT that passes is delivered and its reply dropped: the program's side of the
    // connection is closed. With `thenDown`, the link then refuses connections until up().
    void cutAfterCommit(bool thenDown) { cut_ = thenDown ? 2 : 1; }
    // Connections are refused (those open are closed); up() lets them through again.
    void down();
    void up() { down_ = false; }
    // The COMMITs that were cut so far.
    int cuts() const { return cuts_; }

private:
    void acceptLoop();
    void relay(int client);
    QTemporaryDir dir_;
    QString serverSocket_;
    int port_;
    int listener_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> down_{false};
    std::atomic<int> cut_{0};
    std::atomic<int> cuts_{0};
    std::atomic<int> generation_{0}; // raised by down(): relays of an older one end
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> relays_;
};
