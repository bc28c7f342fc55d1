#pragma once
// One program per database file. The first copy started on a file listens on a local (Unix
// domain) socket named after the file's canonical path; a later start on the same file finds it
// there, asks it to bring its window to the front and ends without opening the file.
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

    // Another copy runs on the same file and was asked to come to the front.
    bool otherIsRunning() const { return otherIsRunning_; }

    // The window brought to the front when a later start asks for it.
    void setWindow(QWidget* window) { window_ = window; }

    // Stops answering later starts (and removes the socket).
    void close();

    // The socket name for a database file: a hash of its canonical path (of its folder's
    // canonical path and its name while the file does not exist yet).
    static QString serverName(const QString& databasePath);
    // Where that socket lies: in the user's runtime folder, else in the temporary folder.
    static QString socketPath(const QString& databasePath);

private:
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
};
