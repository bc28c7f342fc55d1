#pragma once
// The background check of a database file. The file is copied a few hundred pages at a time with
// SQLite's online backup into a temporary file, and the copy is checked with
// "pragma integrity_check"; the copy is deleted afterwards. The file itself is only read, and only
// for the moment of each copy step, so the program's own writes never fail because of the check:
// each step holds the sessions' statement gate (sessionGate()), and a write waits for the step in
// progress. When the file changes while it is copied, the copy starts over by itself.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class QWidget;
struct sqlite3;

class FileCheck : public QObject {
    Q_OBJECT
public:
    enum Outcome {
        Sound,      // the copy passed the check
        Damaged,    // the copy failed it; details() says what SQLite found
        NotChecked, // the file could not be read to the end, or the check was stopped
    };
    Q_ENUM(Outcome)

    struct Options {
        int pagesPerStep = 256;
        int pauseMs = 2;      // between two steps, so that the program's statements get the gate
        QString copyFolder;   // where the temporary copy goes; empty: the system's temporary folder
    };

    explicit FileCheck(const QString& path, QObject* parent = nullptr);
    FileCheck(const QString& path, const Options& options, QObject* parent = nullptr);
    ~FileCheck() override; // stops a running check and removes its copy

    // Starts the check on a thread of its own; does nothing when it was started before.
    void start();
    // Stops the check and waits until its thread has ended and its copy is gone.
    void stop();

    bool isRunning() const { return running_; }
    Outcome outcome() const { return outcome_; }
    QString details() const { return details_; }
    // Copy steps made so far (including steps that found the file locked).
    int steps() const { return steps_; }

signals:
    // Emitted once, in the thread of this object, when the check has ended by itself.
    void finished(FileCheck::Outcome outcome);

private:
    void work();
    // Copies the file's pages step by step; false when the copy was stopped or failed.
    bool copyFile(sqlite3* source, sqlite3* copy, Outcome& outcome, QString& details);
    void done(Outcome outcome, const QString& details);
    bool pause(int ms); // false when the check was stopped meanwhile

    QString path_;
    Options options_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> running_{false};
    std::atomic<int> steps_{0};
    std::mutex wakeMutex_;
    std::condition_variable wake_;
    Outcome outcome_ = NotChecked;
    QString details_;
    bool started_ = false;
};

// The checks of one file for as long as the program runs on it: the first a moment after its
// window is first shown, then one every period of use (30 minutes unless setFileCheckPeriod()
// says otherwise) and one whenever checkAgain() asks, each on the stepwise copy of FileCheck.
// A damage found is said once, in a box over the active window, with what to do; no check runs
// after that.
class FileWatch : public QObject {
    Q_OBJECT
public:
    FileWatch(QWidget* window, const QString& path);

    // Checks the file now, or once the check in progress has ended (a check that began before a
    // change may have copied the file before it).
    void checkAgain();
    // The same when the file was written since the latest check began (its header's change
    // counter moved, or cannot be read): after a command that may have written to it.
    void checkIfWritten();
    // A damage was found and said.
    bool reported() const { return reported_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ended(FileCheck* check, FileCheck::Outcome outcome);

    QString path_;
    QTimer period_;
    QPointer<FileCheck> running_;
    qint64 counterAtCheck_ = -1; // the file's change counter when the latest check began
    bool again_ = false;
    bool reported_ = false;
};

// Watches the file with a FileWatch owned by `window` (its checks end with it).
void checkFileWhenShown(QWidget* window, const QString& path);
// Checks the file that the window's FileWatch watches again (after a restore); nothing when the
// window has none (on a server).
void checkFileAgain(QObject* window);
// The same when the file was written since the latest check began (after an import, which may
// have written nothing).
void checkFileIfWritten(QObject* window);
// The time between two checks, for tests; 0 gives back the 30 minutes.
void setFileCheckPeriod(int ms);

// The text of that box.
QString damagedFileMessage(const QString& path, const QString& details);
