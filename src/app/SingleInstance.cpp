#include "app/SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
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
// A copy that has just taken the file's lock listens a moment later: a start that finds the lock
// taken asks this often, this far apart, before it says that the copy cannot be reached.
constexpr int kLockedTries = 5;
constexpr int kLockedPauseMs = 40;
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

// The file's canonical path (its folder's canonical path and its name while it does not exist).
QString canonicalPath(const QString& databasePath)
{
    const QFileInfo file(databasePath);
    QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty()) {
        const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
        canonical = QDir(folder.isEmpty() ? file.absolutePath() : folder).filePath(file.fileName());
    }
    return canonical;
}

// The user this process runs as, by name (by number when the system has no name for it).
QByteArray userName()
{
    const uid_t uid = ::geteuid();
    passwd pw{};
    passwd* found = nullptr;
    char buf[1024];
    if (::getpwuid_r(uid, &pw, buf, sizeof buf, &found) == 0 && found && found->pw_name &&
        *found->pw_name)
        return QByteArray(found->pw_name);
    return QByteArray::number(qulonglong(uid));
}

// What a refused start reads of the lock file: the first lines are enough.
constexpr int kMaxLockContent = 256;
// A user name longer than this is not one that the holder wrote.
constexpr int kMaxUserName = 64;

bool isRunningProcess(qint64 pid)
{
    return pid > 0 && pid <= qint64(INT_MAX) && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}
} // namespace

QString SingleInstance::serverName(const QString& databasePath)
{
    const QString canonical = canonicalPath(databasePath);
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

QString SingleInstance::lockPath(const QString& databasePath)
{
    const QFileInfo file(canonicalPath(databasePath));
    return QDir(file.absolutePath())
        .filePath(QLatin1Char('.') + file.fileName() + QStringLiteral(".lock"));
}

QString SingleInstance::refusalText(const QByteArray& content)
{
    const QList<QByteArray> lines = content.left(kMaxLockContent).split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).toLongLong(&isNumber);
    const QString user = QString::fromUtf8(lines.value(1));
    const bool userReadable =
        !user.isEmpty() && user.size() <= kMaxUserName &&
        std::all_of(user.begin(), user.end(), [](QChar c) { return c.isPrint() && c != u' '; });
    if (isNumber && userReadable && isRunningProcess(pid))
        return QCoreApplication::translate(
                   "SingleInstance", "TESK is already running on this file (by user %1, process %2).")
            .arg(user)
            .arg(pid);
    return QCoreApplication::translate("SingleInstance", "TESK is already running on this file.");
}

SingleInstance::SingleInstance(const QString& databasePath)
    : path_(QFile::encodeName(socketPath(databasePath)))
{
    int takenFd = -1;
    const Lock lock = takeLock(databasePath, &takenFd);
    if (lock == Lock::Taken) {
        otherIsRunning_ = true;
        // A copy of this user in this session comes to the front, as it always did; any other
        // is named.
        for (int i = 0; i < kLockedTries; ++i) {
            if (i > 0)
                ::poll(nullptr, 0, kLockedPauseMs);
            if (askRunningCopy()) {
                ::close(takenFd);
                return;
            }
        }
        char buf[kMaxLockContent];
        const ssize_t n = ::pread(takenFd, buf, sizeof buf, 0);
        ::close(takenFd);
        refusal_ = refusalText(n > 0 ? QByteArray(buf, qsizetype(n)) : QByteArray());
        return;
    }
    // A copy that runs without the lock (where none can be made) still answers.
    if (askRunningCopy()) {
        otherIsRunning_ = true;
        releaseLock();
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
    releaseLock();
}

SingleInstance::Lock SingleInstance::takeLock(const QString& databasePath, int* takenFd)
{
    const QByteArray path = QFile::encodeName(lockPath(databasePath));
    // Never through a link (one that another user made could point at a file of ours), and a
    // FIFO in its place does not make the open wait.
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    bool writable = true;
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | flags, 0644);
    if (fd < 0 && errno == EACCES) {
        // Another user's lock file, which may still be locked; locking needs no write access.
        writable = false;
        fd = ::open(path.constData(), O_RDONLY | flags);
    }
    if (fd < 0)
        return Lock::Unavailable;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Lock::Unavailable;
    }
    int r;
    do
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        if (errno == EWOULDBLOCK) {
            *takenFd = fd; // read once the holder has had a moment to write its name
            return Lock::Taken;
        }
        ::close(fd);
        return Lock::Unavailable; // (a file system without locks)
    }
    lockFd_ = fd;
    if (writable) {
        // Readable by all, so that a refused start can say who holds it, and writable by
        // whoever may write the database file, so that each holder can write its own name.
        if (st.st_uid == ::geteuid()) {
            mode_t mode = 0644;
            struct stat db;
            if (::stat(QFile::encodeName(canonicalPath(databasePath)).constData(), &db) == 0)
                mode |= db.st_mode & 0022;
            if ((st.st_mode & 07777) != mode)
                (void)::fchmod(fd, mode);
        }
        // Written over the old content before it is cut to length, so that a reader never
        // finds it empty.
        const QByteArray info = QByteArray::number(qint64(::getpid())) + '\n' + userName() + '\n';
        if (::pwrite(fd, info.constData(), size_t(info.size()), 0) == ssize_t(info.size()))
            (void)::ftruncate(fd, off_t(info.size()));
    }
    return Lock::Held;
}

void SingleInstance::releaseLock()
{
    if (lockFd_ < 0)
        return;
    ::close(lockFd_); // gives the lock back
    lockFd_ = -1;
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
