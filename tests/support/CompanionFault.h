#pragma once
// An attachments' companion file that cannot be used: locked by another program (which keeps
// every other connection from reading it) or damaged in the middle of its pages.

#include "DbLock.h"

#include <QFile>
#include <QString>
#include <optional>

// Spoils the file at `path`: locked, the lock is held in `lock` for as long as it lives; else its
// pages are overwritten. Returns whether it was done.
inline bool spoilCompanion(const QString& path, bool locked, std::optional<DbLock>& lock)
{
    if (locked) {
        lock.emplace(path);
        return lock->isHeld();
    }
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.seek(1024) && f.write(QByteArray(8192, 'x')) == 8192;
}
