#include "DbLock.h"

#include <sqlite3.h>

DbLock::DbLock(const QString& path, Mode mode) : mode_(mode)
{
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        error_ = QString::fromUtf8(sqlite3_errmsg(db_));
        return;
    }
    acquire();
}

DbLock::~DbLock()
{
    release();
    sqlite3_close(db_);
}

bool DbLock::acquire()
{
    if (held_ || !db_)
        return held_;
    const char* begin = mode_ == Exclusive ? "begin exclusive" : "begin immediate";
    if (sqlite3_exec(db_, begin, nullptr, nullptr, nullptr) != SQLITE_OK) {
        error_ = QString::fromUtf8(sqlite3_errmsg(db_));
        return false;
    }
    held_ = true;
    return true;
}

void DbLock::release()
{
    if (!held_)
        return;
    sqlite3_exec(db_, "rollback", nullptr, nullptr, nullptr);
    held_ = false;
}
