#pragma once
#include "sql/FileCheck.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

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
