#pragma once
// Copies of an inventory held on a PostgreSQL server, as database files, and their restore.
//
// A copy is a file the program opens as it opens its own: the file's schema made as at start-up,
// then every row of the server's nine tables with its key, in one transaction, written to a
// temporary file beside the target and renamed to its name only when complete. The server's
// attachments go to the copy's companion beside it ("copy-files.db" for "copy.db"), read in the
// same snapshot; both files take their names only when both are complete. A restore replaces
// every row of the server database, its attachments included, by the rows of such a file and its
// companion in one transaction.

#include "exchange/Backup.h"
#include "exchange/ServerCopy.h"

#include <QDateTime>
#include <QString>

class Session;

// Writes every row of the server database open on `server` into a new database file `target`
// and its attachments into the target's companion (replacing files of those names only once
// both copies are complete). A server without attachments makes no companion, and removes one
// an older copy of that name left.
BackupOutcome backupServer(Session& server, const QString& target,
                           const RowProgress& progress = {});

// Replaces every row of the server database by the rows of the file `from`, which must pass
// checkDatabaseFile, and the server's attachments by those of its companion copy. The server's
// rows and attachments are first copied to "TESK-before-restore-<date-time>.db" and its
// companion in `safetyFolder` (its path goes to `safetyCopy`). A copy without a companion copy
// is refused while the server holds attachments, unless `alone`: then the server's attachments
// go with the safety copy alone and are removed from the server with its rows (their links name
// the keys of the boards replaced). On any failure or a cancel the server keeps its rows and
// attachments.
BackupOutcome restoreServer(Session& server, const QString& from, const QString& safetyFolder,
                            QString* safetyCopy = nullptr,
                            const QDateTime& when = QDateTime::currentDateTime(),
                            const RowProgress& progress = {}, bool alone = false);
