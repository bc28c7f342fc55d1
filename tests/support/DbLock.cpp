/*
 * Opens a connection of its own and keeps a transaction open on it, so that SQLite's file lock
 * lasts until the rollback.
 */
#include "DbLock.h"

DbLock::DbLock(const QString& path, Mode mode) : mode_(mode)
{
    if (!db_.open(path, SqlConnection::Access::ReadWrite, &error_))
        return;
    acquire();
}

DbLock::~DbLock()
{
    release();
}

bool DbLock::acquire()
{
    if (held_ || !db_.isOpen())
        return held_;
    if (!db_.execute(mode_ == Exclusive ? "begin exclusive" : "begin immediate", &error_))
        return false;
    held_ = true;
    return true;
}

void DbLock::release()
{
    if (!held_)
        return;
    // Nothing is written in this transaction; the rollback only gives back the lock.
    db_.execute("rollback");
    held_ = false;
}
