#include "app/SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QByteArray kRaise("raise\n");
const QByteArray kDone("done\n");
// How long a later start waits for the running copy's answer. Only a copy that hangs makes it
// wait that long; nothing waits when no copy runs, since connecting then fails at once.
constexpr int kAnswerMs = 3000;
// A request is one short line; anything longer is not from a copy of this program.
constexpr int kMaxRequest = 256;

bool fillAddress(const QByteArray& path, sockaddr_un* a)
{
    std::memset(a, 0, sizeof *a);
    if (path.isEmpty() || size_t(path.size()) >= sizeof a->sun_path)
        return false;
    a->sun_family = AF_UNIX;
    std::memcpy(a->sun_path, path.constData(), size_t(path.size()));
    return true;
}

bool waitReadable(int fd, int ms)
{
    pollfd p{fd, POLLIN, 0};
    int r;
    do
        r = ::poll(&p, 1, ms);
    while (r < 0 && errno == EINTR);
    return r > 0 && !(p.revents & POLLNVAL);
}

// Only a copy run by the same user counts: another user's socket neither stops this start nor
// gets its requests.
bool peerIsSameUser(int fd)
{
    ucred c{};
    socklen_t n = sizeof c;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &c, &n) == 0 && c.uid == ::getuid();
}

bool isOwnSocket(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid();
}
} // namespace

QString SingleInstance::serverName(const QString& databasePath)
{
    const QFileInfo file(databasePath);
    QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty()) {
        const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
        canonical = QDir(folder.isEmpty() ? file.absolutePath() : folder).filePath(file.fileName());
    }
    const QByteArray hash =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("TESK-") + QString::fromLatin1(hash.left(32));
}

QString SingleInstance::socketPath(const QString& databasePath)
{
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo runtime(dir);
    if (dir.isEmpty() || !runtime.isDir() || !runtime.isWritable())
        dir = QDir::tempPath();
    return QDir(dir).filePath(serverName(databasePath));
}

SingleInstance::SingleInstance(const QString& databasePath)
    : path_(QFile::encodeName(socketPath(databasePath)))
{
    if (askRunningCopy()) {
        otherIsRunning_ = true;
        return;
    }
    if (listenOn())
        return;
    if (errno == EADDRINUSE) {
        // A copy that started at this very moment answers now; otherwise the socket was left
        // by a copy that was killed or crashed, and nobody answers on it.
        if (askRunningCopy()) {
            otherIsRunning_ = true;
            return;
        }
        if (isOwnSocket(path_))
            ::unlink(path_.constData());
        if (listenOn())
            return;
    }
    // Without the socket (a folder that cannot be written, a path too long) the program still
    // runs, unguarded.
}

SingleInstance::~SingleInstance()
{
    close();
}

void SingleInstance::close()
{
    // The listener and every open request.
    for (QSocketNotifier* n : findChildren<QSocketNotifier*>()) {
        const int fd = int(n->socket());
        delete n;
        ::close(fd);
    }
    listener_ = nullptr;
    if (listenFd_ >= 0) {
        listenFd_ = -1;
        if (isOwnSocket(path_))
            ::unlink(path_.constData());
    }
}

bool SingleInstance::askRunningCopy()
{
    sockaddr_un a;
    if (!fillAddress(path_, &a))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Fails at once when no copy listens (no socket, or one left by a dead copy).
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 ||
        !peerIsSameUser(fd)) {
        ::close(fd);
        return false;
    }
    (void)::send(fd, kRaise.constData(), size_t(kRaise.size()), MSG_NOSIGNAL);
    // The running copy answers once its window is in front; a copy that is busy or hangs is
    // still running, so this start ends either way.
    QByteArray answer;
    char buf[64];
    while (!answer.contains('\n') && waitReadable(fd, kAnswerMs)) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0)
            break;
        answer.append(buf, qsizetype(n));
    }
    ::close(fd);
    return true;
}

bool SingleInstance::listenOn()
{
    sockaddr_un a;
    if (!fillAddress(path_, &a)) {
        errno = ENAMETOOLONG;
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const mode_t mask = ::umask(0077); // only this user may connect
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    const int bindError = errno;
    ::umask(mask);
    if (!bound) {
        ::close(fd);
        errno = bindError;
        return false;
    }
    if (::listen(fd, 8) != 0) {
        const int listenError = errno;
        ::unlink(path_.constData());
        ::close(fd);
        errno = listenError;
        return false;
    }
    listenFd_ = fd;
    listener_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(listener_, &QSocketNotifier::activated, this, &SingleInstance::acceptAll);
    return true;
}

void SingleInstance::acceptAll()
{
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return; // EAGAIN: no more waiting
        }
        if (!peerIsSameUser(fd)) {
            ::close(fd);
            continue;
        }
        auto* n = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(n, &QSocketNotifier::activated, this, [this, fd, n] { readFrom(fd, n); });
    }
}

void SingleInstance::readFrom(int fd, QSocketNotifier* notifier)
{
    QByteArray& pending = pending_[fd];
    char buf[kMaxRequest];
    const ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got > 0)
        pending.append(buf, qsizetype(got));
    for (qsizetype nl; (nl = pending.indexOf('\n')) >= 0;) {
        const QByteArray line = pending.left(nl + 1);
        pending.remove(0, nl + 1);
        if (line == kRaise) {
            bringToFront();
            (void)::send(fd, kDone.constData(), size_t(kDone.size()), MSG_NOSIGNAL);
        }
    }
    // The other side is done, or sends what is not ours.
    if (got <= 0 || pending.size() > kMaxRequest) {
        pending_.remove(fd);
        // Not deleted inside its own signal; no longer a child, so close() leaves it alone.
        notifier->setEnabled(false);
        notifier->setParent(nullptr);
        notifier->deleteLater();
        ::close(fd);
    }
}

void SingleInstance::bringToFront()
{
    if (!window_)
        return;
    if (window_->isMinimized())
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
    // A window open over the main window stays in front of it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}
