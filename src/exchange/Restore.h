#pragma once
// Restoring a copy into the open database file and its attachments' companion, one step or none.
//
// A copy is read only as data: its rows of the tables and columns the program knows go into a
// file made by the program's own schema, so that nothing else the copy holds (triggers, views,
// other tables, indexes or columns, its journal mode and other settings) ever reaches the open
// file. The copy and its companion are checked whole before anything is touched.
//
// The new inventory and companion are prepared beside the open ones under names of their own;
// then the open file takes the new content in one transaction and the companion takes its name.
// A small record "<base>-restore.pending" beside the database, written before the first change
// and removed after the last, lets the next start finish or undo a restore that was cut short
// (settlePendingRestore), so that the pair on disk is always the old one or the new one.

#include "exchange/Backup.h"
#include "sql/SqlBackup.h"

#include <QDateTime>
#include <QString>
#include <functional>

class Session;

// What becomes of the open companion when the inventory is restored.
enum class CompanionStep {
    Leave,   // untouched (only the inventory is restored)
    Replace, // replaced by the copy's companion
    Drop,    // set aside with the safety copy: the copy has none
};

// The safety copies a restore made, and what the user is also to be told.
struct RestoreMade {
    QString safety;
    QString companionSafety; // empty when the open companion was not copied
};

// Told each step of a restore as it is reached, in this order: "recorded" (the record written),
// "prepared" (the new files made), "kept" (the safety copies made), "swapping" (the record says
// so), "replaced" (the inventory's new content in place), "placed" (the companion too). For the
// tests that stop a restore there.
void setRestoreStepHook(std::function<void(const char* step)> hook);

// Restores `from` (and, by `step`, its companion copy) into the open database of `live`.
BackupOutcome restoreFiles(Session& live, const QString& from, CompanionStep step,
                           RestoreMade* made, const QDateTime& when,
                           const BackupProgress& progress);

// The program's own schema of the inventory file and of the companion, as SQLite lists it.
const FileSchema& inventorySchema();
const FileSchema& companionSchema();

// A copy (or companion copy) checked before its rows are read: whether it is sound, and what it
// holds that the program does not know. It cannot be used when it is damaged or unreadable
// (`damage` says shortly what was found), or when a table the program knows is a view or a
// virtual table in it, or a column it knows is computed there (`notStored` names the first).
struct CopyCheck {
    QString damage;
    QString notStored;
    SchemaExtras extras;
    bool ok() const { return damage.isEmpty() && notStored.isEmpty(); }
    // Why a restore of it is refused, as the whole message ("Nothing was restored: …").
    QString refusal(const QString& from, bool companion) const;
};
CopyCheck checkCopy(const QString& from, const FileSchema& known);

// What a file held that was not restored or copied, in one sentence; empty when nothing.
enum class LeftOutOf { Copy, CopyAttachments, File, FileAttachments };
QString leftOutSentence(const SchemaExtras& extras, LeftOutOf of);

// The record a restore keeps beside the database while it runs.
QString pendingRestorePath(const QString& databasePath);

// Finishes or undoes a restore of `databasePath` that was cut short, before the database is
// opened. Returns what the user must be told; empty when there was nothing to do.
QString settlePendingRestore(const QString& databasePath);

// Removes what a copy into `folder` left when it was killed: our own "<name>.part-XXXXXX" files
// and their journals that nothing writes any more (not changed for a minute).
void removeStaleParts(const QString& folder);
