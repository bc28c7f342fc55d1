#pragma once
// The background check of a database file. The file is copied a few hundred pages at a time with
// SQLite's online backup into a temporary file, and the copy is checked with
// "pragma integrity_check"; the copy is deleted afterwards. The file itself is only read, and only
// for the moment of each copy step, so the program's own writes never fail because of the check:
// each step holds the sessions' statement gate (sessionGate()), and a write waits for the step in
// progress. When the file changes while it is copied, the copy starts over by itself.

#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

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
