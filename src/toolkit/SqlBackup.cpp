/*
 * Copies whole SQLite databases from one connection to another, either in small steps with
 * progress or in a single step into the file a session holds open. A failed open is kept as text
 * in the object, so ok() is to be asked before any other call. Each backup step runs under the
 * session gate, and once stepping ends finish() frees the backup and turns SQLite's last code into
 * a Result. A cancelled copy frees its backup itself.
 */
#include "toolkit/SqlBackup.h"

#include "toolkit/Session.h"

#include <QCoreApplication>
#include <QFile>
#include <mutex>
#include <sqlite3.h>

namespace {
// The low byte is the primary code, so extended codes count too: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff is 5, SQLITE_BUSY.
bool isLocked(int rc)
{
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// Takes the code of the last step. Only SQLITE_DONE means a full copy; ending the backup earlier
// rolls back what was written to the target.
BackupConnection::Result finish(sqlite3_backup* backup, int rc)
{
    sqlite3_backup_finish(backup);
    if (rc == SQLITE_DONE)
        return {};
    return {isLocked(rc) ? BackupConnection::Outcome::Locked : BackupConnection::Outcome::Failed,
            QString::fromUtf8(sqlite3_errstr(rc))};
}
} // namespace

BackupConnection::BackupConnection(const QString& path, Mode mode)
{
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    // Without SQLITE_OPEN_CREATE a missing file is an error. A failed open usually still yields a
    // handle, which holds the message and has to be closed by the destructor.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr) != SQLITE_OK)
        error_ = db_ ? QString::fromUtf8(sqlite3_errmsg(db_))
                     : QCoreApplication::translate("Backup", "out of memory");
}

BackupConnection::~BackupConnection()
{
    sqlite3_close(db_);
}

QString BackupConnection::lastError() const
{
    return QString::fromUtf8(sqlite3_errmsg(db_));
}

// Appends to *out without clearing it, so rows read before a failure stay there.
bool BackupConnection::texts(const QString& sql, QStringList* out, int column) const
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        *out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)))
                    .toUpper();
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

BackupConnection::Result BackupConnection::copyTo(
    const BackupConnection& to, int pagesPerStep,
    const std::function<bool(int done, int total)>& progress) const
{
    // SQLite leaves the error of a failed init in the target connection, hence to.lastError().
    sqlite3_backup* backup = sqlite3_backup_init(to.db_, "main", db_, "main");
    if (!backup)
        return {Outcome::Failed, to.lastError()};
    const int pages = pagesPerStep > 0 ? pagesPerStep : -1;
    int rc = SQLITE_OK;
    int busyRounds = 0;
    while (rc == SQLITE_OK || isLocked(rc)) {
        {
            // The gate is held for the step alone, so the program's sessions can work during the
            // sleep and the progress call.
            std::lock_guard<std::mutex> gate(sessionGate());
            rc = sqlite3_backup_step(backup, pages);
        }
        if (rc == SQLITE_DONE)
            break;
        if (isLocked(rc)) {
            // The count is not reset by a successful step: 100 waits of 20 ms is the limit for the
            // whole copy. The next locked step ends the loop with rc still locked, and finish()
            // reports Locked.
            if (++busyRounds > 100) // about two seconds of another program's lock
                break;
            sqlite3_sleep(20);
        }
        // Also called after a locked round, so the user can cancel while waiting. It is not called
        // after the last step.
        if (progress) {
            const int total = sqlite3_backup_pagecount(backup);
            if (!progress(total - sqlite3_backup_remaining(backup), total)) {
                sqlite3_backup_finish(backup);
                return {Outcome::Cancelled, QString()};
            }
        }
    }
    return finish(backup, rc);
}

BackupConnection::Result BackupConnection::replaceContentOf(Session& live) const
{
    if (!live.handle()) // a session on a server has no file to take the pages
        return {Outcome::Failed, QStringLiteral("The open inventory is not a database file.")};
    sqlite3_backup* backup = sqlite3_backup_init(live.handle(), "main", db_, "main");
    if (!backup)
        return {Outcome::Failed, QString::fromUtf8(sqlite3_errmsg(live.handle()))};
    int rc;
    {
        std::lock_guard<std::mutex> gate(sessionGate());
        // One step for all pages keeps the replacement in one transaction. A lock is not waited
        // for here: it comes back as Locked and the caller may try again.
        rc = sqlite3_backup_step(backup, -1);
    }
    return finish(backup, rc);
}
