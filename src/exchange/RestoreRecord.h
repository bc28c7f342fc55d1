#pragma once
// The record a restore keeps beside the database while it runs ("<base>-restore.pending"), and
// what the restore and the next start share to write, read and act on it.

#include "sql/SqlBackup.h"

#include <QString>
#include <optional>

// What a restore in progress has done so far. It names files by their names alone: all of them
// are in the database's folder, and a record read back never names a file elsewhere.
struct RestoreRecord {
    enum Phase { Prepare, Swap, Undo };
    Phase phase = Prepare;
    QString from; // the copy, as the user chose it (only for what the next start says)
    QString inventory;  // the new content
    QString companion;  // the new companion; empty when none
    bool dropCompanion = false;
    QString safety;
    QString companionSafety;
    FileStamp before;
};

// Writes the record beside the database, flushed to disk, in place of the one before.
bool writeRestoreRecord(const QString& databasePath, const RestoreRecord& r, QString* error);
// The record beside the database; none when there is none, or when it cannot be read or names
// any file that is not one of the restore's own.
std::optional<RestoreRecord> readRestoreRecord(const QString& databasePath);

// Flushes the folder's entries (a rename or a removal in it) to disk.
void syncFolder(const QString& folder);
