#include "sql/FileCheck.h"

#include "sql/Session.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryFile>
#include <chrono>
#include <sqlite3.h>

namespace {
// How long to wait before trying again when another program holds the file locked.
constexpr int lockedRetryMs = 100;
// How much of SQLite's findings the message shows.
constexpr int reportLines = 5;

QString errorOf(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

int stopRequested(void* flag)
{
    return static_cast<std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

bool isDamage(int rc)
{
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}
} // namespace

FileCheck::FileCheck(const QString& path, QObject* parent) : FileCheck(path, Options(), parent) {}

FileCheck::FileCheck(const QString& path, const Options& options, QObject* parent)
    : QObject(parent), path_(path), options_(options)
{
    if (options_.copyFolder.isEmpty())
        options_.copyFolder = QDir::tempPath();
    if (options_.pagesPerStep < 1)
        options_.pagesPerStep = 1;
}

FileCheck::~FileCheck()
{
    stop();
}

void FileCheck::start()
{
    if (started_)
        return;
    started_ = true;
    running_ = true;
    thread_ = std::thread([this] { work(); });
}

void FileCheck::stop()
{
    {
        std::lock_guard<std::mutex> lock(wakeMutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
    running_ = false;
}

bool FileCheck::pause(int ms)
{
    std::unique_lock<std::mutex> lock(wakeMutex_);
    return !wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stop_.load(); });
}

void FileCheck::done(Outcome outcome, const QString& details)
{
    running_ = false;
    if (stop_)
        return;
    outcome_ = outcome;
    details_ = details;
    emit finished(outcome);
}

namespace {
// A name for the copy in the folder; the file is left for SQLite to fill. Empty when none can be had.
QString reserveCopyName(const QString& folder)
{
    QTemporaryFile name(QDir(folder).filePath(QStringLiteral("tesk-check-XXXXXX.db")));
    name.setAutoRemove(false);
    if (!name.open())
        return QString();
    name.close();
    return name.fileName();
}

// Runs SQLite's integrity check on the copy and says what it found.
void checkCopy(sqlite3* copy, FileCheck::Outcome& outcome, QString& details)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(copy, "pragma integrity_check", -1, &st, nullptr) == SQLITE_OK) {
        QStringList found;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            found += QString::fromUtf8(t ? t : "").split(u'\n', Qt::SkipEmptyParts);
        }
        if (rc == SQLITE_DONE) {
            if (found == QStringList{QStringLiteral("ok")}) {
                outcome = FileCheck::Sound;
            } else {
                outcome = FileCheck::Damaged;
                found.removeIf([](const QString& l) { return l.startsWith(u"*** "); });
                details = found.mid(0, reportLines).join(u'\n');
                if (found.size() > reportLines)
                    details += QStringLiteral("\n…");
            }
        } else if (isDamage(rc)) {
            outcome = FileCheck::Damaged;
            details = errorOf(copy);
        }
    } else if (isDamage(sqlite3_errcode(copy))) {
        outcome = FileCheck::Damaged;
        details = errorOf(copy);
    }
    sqlite3_finalize(st);
}
} // namespace

bool FileCheck::copyFile(sqlite3* source, sqlite3* copy, Outcome& outcome, QString& details)
{
    sqlite3_exec(copy, "pragma journal_mode = off; pragma synchronous = off", nullptr, nullptr,
                 nullptr);
    sqlite3_progress_handler(copy, 1000, stopRequested, &stop_);
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
    if (!backup)
        return false;
    bool copied = false;
    while (!stop_) {
        int rc;
        {
            // A write of the program waits for this step instead of finding the file
            // locked; the step's shared lock is given back before the gate is.
            std::lock_guard<std::mutex> gate(sessionGate());
            rc = sqlite3_backup_step(backup, options_.pagesPerStep);
        }
        ++steps_;
        if (rc == SQLITE_DONE) {
            copied = true;
            break;
        }
        if (rc == SQLITE_OK) {
            pause(options_.pauseMs);
        } else if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            pause(lockedRetryMs); // another program holds the file; try again
        } else {
            if (isDamage(rc)) {
                outcome = Damaged;
                details = QString::fromUtf8(sqlite3_errstr(rc));
            }
            break;
        }
    }
    sqlite3_backup_finish(backup);
    return copied;
}

void FileCheck::work()
{
    Outcome outcome = NotChecked;
    QString details;
    const QString copyPath = reserveCopyName(options_.copyFolder);

    sqlite3* source = nullptr;
    sqlite3* copy = nullptr;
    bool copied = false;
    // Read-only: the check never writes to the file it checks.
    if (!copyPath.isEmpty() &&
        sqlite3_open_v2(path_.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_open_v2(copyPath.toUtf8().constData(), &copy,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK)
        copied = copyFile(source, copy, outcome, details);
    // The file is let go of before the copy is checked.
    sqlite3_close_v2(source);

    if (copied && !stop_)
        checkCopy(copy, outcome, details);
    sqlite3_close_v2(copy);
    if (!copyPath.isEmpty()) {
        QFile::remove(copyPath);
        QFile::remove(copyPath + QStringLiteral("-journal"));
    }

    QMetaObject::invokeMethod(
        this, [this, outcome, details] { done(outcome, details); }, Qt::QueuedConnection);
}
