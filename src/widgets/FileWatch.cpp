#include "widgets/FileWatch.h"

#include "widgets/Prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

namespace {
// The check waits a moment after the window is shown: it then competes neither with the first
// paint nor with what the user does first, and a program closed at once never starts it.
constexpr int settleMs = 1000;
constexpr int defaultPeriodMs = 30 * 60 * 1000;
int g_periodMs = defaultPeriodMs;

// The change counter of an SQLite file's header (4 bytes at offset 24, big-endian), which every
// write transaction moves; -1 when the header cannot be read.
qint64 changeCounter(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(24))
        return -1;
    const QByteArray b = f.read(4);
    if (b.size() != 4)
        return -1;
    return qint64(quint8(b[0])) << 24 | quint32(quint8(b[1])) << 16 | quint32(quint8(b[2])) << 8 |
           quint32(quint8(b[3]));
}
} // namespace

QString damagedFileMessage(const QString& path, const QString& details)
{
    QString text =
        QCoreApplication::translate(
            "FileCheck",
            "The database file is damaged: some of what it holds cannot be read correctly, and "
            "changes made to it now may be lost.\n\n"
            "Make a copy of the file now, before you go on, and keep it:\n%1\n\n"
            "Then restore your most recent backup of the file.")
            .arg(QDir::toNativeSeparators(path));
    if (!details.isEmpty())
        text += QCoreApplication::translate("FileCheck", "\n\nWhat the check found:\n%1").arg(details);
    return text;
}

void setFileCheckPeriod(int ms)
{
    g_periodMs = ms > 0 ? ms : defaultPeriodMs;
}

FileWatch::FileWatch(QWidget* window, const QString& path) : QObject(window), path_(path)
{
    period_.setInterval(g_periodMs);
    connect(&period_, &QTimer::timeout, this, &FileWatch::checkAgain);
    window->installEventFilter(this);
    if (window->isVisible())
        QTimer::singleShot(settleMs, this, &FileWatch::checkAgain);
}

bool FileWatch::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Show) {
        watched->removeEventFilter(this);
        QTimer::singleShot(settleMs, this, &FileWatch::checkAgain);
    }
    return false;
}

void FileWatch::checkAgain()
{
    if (reported_)
        return;
    if (running_) {
        again_ = true;
        return;
    }
    // The period counts from the latest check, whatever started it.
    period_.start();
    counterAtCheck_ = changeCounter(path_);
    auto* check = new FileCheck(path_, this);
    running_ = check;
    connect(check, &FileCheck::finished, this,
            [this, check](FileCheck::Outcome o) { ended(check, o); });
    check->start();
}

void FileWatch::checkIfWritten()
{
    const qint64 now = changeCounter(path_);
    if (now < 0 || now != counterAtCheck_ || again_)
        checkAgain();
}

void FileWatch::ended(FileCheck* check, FileCheck::Outcome outcome)
{
    check->deleteLater(); // not inside its own signal
    running_ = nullptr;
    if (outcome == FileCheck::Damaged && !reported_) {
        reported_ = true;
        period_.stop();
        // The box runs apart from the checks, which may go with their window while it is up.
        const QString text = damagedFileMessage(path_, check->details());
        QTimer::singleShot(0, qApp, [text] { Exclamation(text); });
        return;
    }
    if (again_) {
        again_ = false;
        checkAgain();
    }
}

void checkFileWhenShown(QWidget* window, const QString& path)
{
    new FileWatch(window, path);
}

void checkFileAgain(QObject* window)
{
    if (auto* watch = window ? window->findChild<FileWatch*>() : nullptr)
        watch->checkAgain();
}

void checkFileIfWritten(QObject* window)
{
    if (auto* watch = window ? window->findChild<FileWatch*>() : nullptr)
        watch->checkIfWritten();
}
