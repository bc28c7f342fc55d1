#pragma once
// One program per database file. The first copy started on a file listens on a local socket
// named after the file's canonical path; a later start on the same file finds it there, asks it
// to bring its window to the front and ends without opening the file.

#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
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

    // Stops answering later starts.
    void close();

    // The socket name for a database file: a hash of its canonical path (of its folder's
    // canonical path and its name while the file does not exist yet).
    static QString serverName(const QString& databasePath);

private:
    bool askRunningCopy(const QString& name);
    void answer();
    void bringToFront();

    QLocalServer* server_ = nullptr;
    QPointer<QWidget> window_;
    bool otherIsRunning_ = false;
};
