#pragma once
// The inventory file and the attachments' companion beside it ("TESK-files.db" beside "TESK.db")
// copied and restored as one pair. The companion's copy is named after the inventory's copy
// (AttachmentStore::companionPath): "TESK-2026-01-31.db" goes with "TESK-2026-01-31-files.db".

#include "exchange/Backup.h"

// Copies the inventory at `source` to `target` and, when the companion exists, the companion to
// the target's companion: both copies are made, or neither. With no companion, a companion copy
// left beside the target by an older copy of the same name is removed, since it would be taken
// for this copy's.
BackupOutcome backupPair(const QString& source, const QString& target,
                         const BackupOptions& options = {});

// Whether the copy `from` has a companion copy beside it.
bool hasCompanionCopy(const QString& from);

// The safety copies a restore made before it replaced anything.
struct RestoredPair {
    QString safety;          // the inventory as it was (restoreDatabase's safety copy)
    QString companionSafety; // the companion as it was; empty when there was none
    QString warning;         // what the user must also know of a restore that was done
};

// Restores the copy `from` and its companion copy into the open inventory and its companion:
// both are restored, or neither, even when the program is killed on the way (see Restore.h). A copy without a companion copy (made before there were
// attachments) is refused unless `alone`: then only the inventory is restored, and the open
// companion, whose links name the keys of the inventory replaced, is set aside as the pair of the
// inventory's safety copy (the restored inventory has no attachments). The shared store (AttachmentStore::instance()) is reset, so that the next use
// opens the restored file.
BackupOutcome restorePair(Session& live, const QString& from, bool alone,
                          RestoredPair* kept = nullptr,
                          const QDateTime& when = QDateTime::currentDateTime(),
                          const BackupProgress& progress = {});
