#pragma once
// One program per database file. The first copy started on a file holds an exclusive lock on
// the lock file beside it (".TESK.db.lock", see lockPath()) for its whole life, whoever runs it
// and from whichever login, and listens on a local (Unix domain) socket named after the file's
// canonical path. A later start of the same user in the same session finds that socket, asks
// the copy to bring its window to the front and ends without opening the file; any other later
// start finds the lock taken and ends with refusal(), which names who holds it.
//
// Plain sockets with QtCore's notifier, not Qt Network: loading that library and its
// dependencies would cost every start more than the whole check does.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QSocketNotifier;
class QWidget;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& databasePath);
    ~SingleInstance() override;

    // Another copy runs on the same file: it was asked to come to the front, or, when refusal()
    // is not empty, it runs where it cannot be reached (another user, another login session).
    bool otherIsRunning() const { return otherIsRunning_; }
    // "TESK is already running on this file (by user %1, process %2)." when the lock is taken
    // by a copy that could not be brought to the front; empty otherwise.
    QString refusal() const { return refusal_; }
    // Whether this copy holds the file's lock (false where the lock file cannot be made, as in a
    // folder that cannot be written to: the program then runs guarded by the socket alone).
    bool holdsLock() const { return lockFd_ >= 0; }

    // The window brought to the front when a later start asks for it.
    void setWindow(QWidget* window) { window_ = window; }

    // Stops answering later starts (and removes the socket).
    void close();
    // Lets go of the file's lock, once the file is closed (the destructor does it too). The lock
    // file stays: a file removed while another start waits for it would let two copies in.
    void releaseLock();

    // The socket name for a database file: a hash of its canonical path (of its folder's
    // canonical path and its name while the file does not exist yet).
    static QString serverName(const QString& databasePath);
    // Where that socket lies: in the user's runtime folder, else in the temporary folder.
    static QString socketPath(const QString& databasePath);
    // The lock file: "." before the database file's name and ".lock" after it, beside the file
    // (beside the file a link points to).
    static QString lockPath(const QString& databasePath);
    // What a start refused by a lock file holding `content` says. The holder writes its process
    // number and user name there, one a line; content that cannot be read as such, or that names
    // a process that no longer runs, gives the text without them.
    static QString refusalText(const QByteArray& content);

private:
    enum class Lock { Held, Taken, Unavailable };
    // Taken: the open lock file is left in *takenFd for the caller to read and close.
    Lock takeLock(const QString& databasePath, int* takenFd);
    bool askRunningCopy();
    bool listenOn();
    void acceptAll();
    void readFrom(int fd, QSocketNotifier* notifier);
    void bringToFront();

    QByteArray path_; // the socket's path, in the file system's encoding
    int listenFd_ = -1;
    QSocketNotifier* listener_ = nullptr;
    QHash<int, QByteArray> pending_; // what each open request sent so far, by socket
    QPointer<QWidget> window_;
    bool otherIsRunning_ = false;
    QString refusal_;
    int lockFd_ = -1;
};
