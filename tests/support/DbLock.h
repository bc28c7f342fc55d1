#pragma once
// A second program's hold on the database: another SQLite connection on the same file inside an
// open transaction. "Immediate" keeps every other connection from writing (reading still works);
// "Exclusive" keeps them from reading too. The lock is taken at construction and given back by
// release() or the destructor.

#include "sql/SqlConnection.h"

#include <QString>

class DbLock {
public:
    enum Mode { Immediate, Exclusive };
    explicit DbLock(const QString& path, Mode mode = Exclusive);
    ~DbLock();
    DbLock(const DbLock&) = delete;
    DbLock& operator=(const DbLock&) = delete;

    bool isHeld() const { return held_; }
    // Takes the lock again after release(); false when it cannot be had.
    bool acquire();
    void release();
    // The error SQLite gave when the lock could not be taken.
    QString errorText() const { return error_; }

private:
    SqlConnection db_;
    Mode mode_;
    bool held_ = false;
    QString error_;
};
