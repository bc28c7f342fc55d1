#pragma once
// Copies of an inventory held on a PostgreSQL server, as database files, and their restore.
//
// A copy is a file the program opens as it opens its own: the file's schema made as at start-up,
// then every row of the server's nine tables with its key, in one transaction, written to a
// temporary file beside the target and renamed to its name only when complete. A restore
// replaces every row of the server database by the rows of such a file in one transaction.

#include "exchange/Backup.h"
#include "exchange/ServerCopy.h"

#include <QDateTime>
#include <QString>

class Session;

// Writes every row of the server database open on `server` into a new database file `target`
// (replacing a file of that name only once the copy is complete).
BackupOutcome backupServer(Session& server, const QString& target,
                           const RowProgress& progress = {});

// Replaces every row of the server database by the rows of the file `from`, which must pass
// checkDatabaseFile. The server's rows are first copied to "TESK-before-restore-<date-time>.db"
// in `safetyFolder` (its path goes to `safetyCopy`). On any failure or a cancel the server keeps
// its rows.
BackupOutcome restoreServer(Session& server, const QString& from, const QString& safetyFolder,
                            QString* safetyCopy = nullptr,
                            const QDateTime& when = QDateTime::currentDateTime(),
                            const RowProgress& progress = {});
