#pragma once
// A game list opened for reading: a file, or a pipe or device whose size is not known in
// advance. Reading never leaves the caller without news for long: while no byte comes, the
// progress is called every 50 ms (so that its window stays alive and its Cancel works), and while
// bytes come, at most every 50 ms. At most `limit` bytes are taken; the next one stops the
// reading (TooLarge), as does a false from the progress (Cancelled).

#include <QByteArray>
#include <QElapsedTimer>
#include <QIODevice>
#include <functional>

class GameListInput : public QIODevice {
public:
    // bytes read so far, and the file's size (-1 when it is not known).
    using Progress = std::function<bool(qint64 done, qint64 total)>;
    enum class Stop { None, Cancelled, TooLarge, Failed };

    GameListInput(Progress progress, qint64 limit);
    ~GameListInput() override;

    // Opens the file without waiting for a pipe's writer; a regular file larger than the limit
    // is stopped at once (TooLarge). False when it cannot be opened (errorString() says why).
    bool openPath(const QString& path);
    void close() override;
    bool isSequential() const override { return true; }

    Stop stopped() const { return stop_; }
    // The reason of a Failed stop, as the system gives it.
    QString failure() const { return failure_; }

    // The first byte that is not a blank, after a UTF-8 byte-order mark, among the first 4 KB
    // (0 when there is none). The bytes looked at are read again by the next read().
    char firstNonBlank();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 readFromFile(char* data, qint64 maxSize);
    bool report(bool waiting);
    void fail(int error);

    Progress progress_;
    qint64 limit_;
    int fd_ = -1;
    qint64 size_ = -1;
    qint64 read_ = 0;
    bool atEof_ = false;
    Stop stop_ = Stop::None;
    QString failure_;
    QByteArray head_; // read by firstNonBlank and not handed out yet
    QElapsedTimer sinceReport_;
};
