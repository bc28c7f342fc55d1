/*
 * Reads a file or pipe through a non-blocking descriptor and does its waiting in poll(), so the
 * progress callback keeps running while no bytes come. openPath() must succeed first, as it resets
 * the state of any earlier file. Bytes then arrive through readFromFile(), either straight for
 * readData() or by way of head_, which firstNonBlank() fills and readData() empties before it
 * turns to the descriptor again. End of file and a stop both come back as -1, so a caller has to
 * look at stopped() to tell them apart.
 */
#include "exchange/GameListInput.h"

#include <QChar>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// How long a wait for a pipe's bytes lasts before the progress hears of it again, and the least
// time between two reports while bytes come.
constexpr int kReportMs = 50;
} // namespace

GameListInput::GameListInput(Progress progress, qint64 limit)
    : progress_(std::move(progress)), limit_(limit)
{
}

GameListInput::~GameListInput()
{
    close();
}

bool GameListInput::openPath(const QString& path)
{
    close();
    // Without O_NONBLOCK, opening a pipe would wait for its writer with no way to cancel.
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        setErrorString(qt_error_string(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd_, &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            ::close(fd_);
            fd_ = -1;
            setErrorString(qt_error_string(EISDIR));
            return false;
        }
        if (S_ISREG(st.st_mode))
            size_ = st.st_size;
    }
    read_ = 0;
    atEof_ = false;
    // A pipe's size_ is -1 and passes this test; its bytes are counted against the limit as they
    // are read.
    stop_ = size_ > limit_ ? Stop::TooLarge : Stop::None;
    failure_.clear();
    head_.clear();
    sinceReport_.invalidate();
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return true;
}

void GameListInput::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    // Forgotten here so that a pipe opened next does not inherit the size of an earlier file.
    // stop_ and failure_ stay, and can still be asked for after closing.
    size_ = -1;
    if (isOpen())
        QIODevice::close();
}

char GameListInput::firstNonBlank()
{
    static const QByteArray bom("\xEF\xBB\xBF");
    auto scan = [&]() -> qsizetype {
        // True for an empty head_, for one or two bytes of the mark and for the whole mark. With
        // EF BB BF 3C it is false, and the scan starts at index 3.
        if (bom.startsWith(head_))
            return -1; // nothing yet, or a part of the mark
        qsizetype i = head_.startsWith(bom) ? bom.size() : 0;
        while (i < head_.size() && QChar::isSpace(uchar(head_[i])))
            ++i;
        return i < head_.size() ? i : -1;
    };
    char buffer[4096];
    while (head_.size() < qsizetype(sizeof buffer)) {
        if (const qsizetype at = scan(); at >= 0)
            return head_[at];
        const qint64 n = readFromFile(buffer, qint64(sizeof buffer) - head_.size());
        if (n <= 0)
            break;
        head_.append(buffer, n);
    }
    const qsizetype at = scan();
    return at >= 0 ? head_[at] : '\0';
}

qint64 GameListInput::readData(char* data, qint64 maxSize)
{
    if (!head_.isEmpty()) {
        // These bytes were added to read_ when firstNonBlank() fetched them, so they are not
        // counted again.
        const qint64 n = qMin<qint64>(maxSize, head_.size());
        std::memcpy(data, head_.constData(), size_t(n));
        head_.remove(0, n);
        return n;
    }
    return readFromFile(data, maxSize);
}

qint64 GameListInput::readFromFile(char* data, qint64 maxSize)
{
    if (fd_ < 0 || atEof_ || stop_ != Stop::None)
        return -1;
    int wait = 0;
    for (;;) {
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, wait);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
            return -1;
        }
        if (ready == 0) { // a pipe with nothing in it yet
            if (!report(true))
                return -1;
            // The first poll returns at once, so an empty pipe is reported without delay; later
            // ones wait up to 50 ms.
            wait = kReportMs;
            continue;
        }
        // Tested before POLLHUP because a pipe whose writer has gone can still hold bytes, and
        // poll() then sets both.
        if (p.revents & POLLIN) {
            // One byte past the limit is enough to know that the file is too large.
            const qint64 room = limit_ - read_ + 1;
            // With a limit of 10 and 8 bytes read, room is 3: getting 2 is accepted, getting 3
            // makes read_ 11 and stops the reading.
            const ssize_t n = ::read(fd_, data, size_t(qMin(maxSize, room)));
            if (n > 0) {
                read_ += n;
                if (read_ > limit_) {
                    stop_ = Stop::TooLarge;
                    return -1;
                }
                return report(false) ? n : -1;
            }
            if (n == 0) {
                atEof_ = true;
                return -1;
            }
            if (errno == EAGAIN || errno == EINTR)
                continue;
            fail(errno);
            return -1;
        }
        if (p.revents & POLLHUP) { // the writer has gone and left nothing
            atEof_ = true;
            return -1;
        }
        fail(EIO);
        return -1;
    }
}

bool GameListInput::report(bool waiting)
{
    if (!progress_)
        return true;
    // Skips reports that come too soon while bytes flow; a waiting call is already paced by the
    // poll timeout.
    if (!waiting && sinceReport_.isValid() && sinceReport_.elapsed() < kReportMs)
        return true;
    sinceReport_.start();
    if (progress_(read_, size_))
        return true;
    stop_ = Stop::Cancelled;
    return false;
}

void GameListInput::fail(int error)
{
    stop_ = Stop::Failed;
    failure_ = qt_error_string(error);
}
