#pragma once
// Copies of the database file made with SQLite's online backup, never by copying the file: the
// copy the user asks for, the safety copy before the start-up completes an older file, and the
// restore of a copy into the open database.
//
// Every copy is written to a temporary file beside its target, checked with
// "pragma integrity_check" and only then renamed to its name, so that a failure or a cancel never
// leaves a half-written file behind. The copy reads the file on a connection of its own and holds
// the sessions' statement gate (sessionGate()) for each step, as the background file check does.

#include <QDateTime>
#include <QString>
#include <functional>

class Session;

// Told after each copy step: pages copied so far and pages in all. Returns false to cancel.
using BackupProgress = std::function<bool(int done, int total)>;

struct BackupOptions {
    int pagesPerStep = 256;
    bool replace = true; // false: fail when the target exists (safety copies never replace one)
    BackupProgress progress;
};

// How a copy or a restore ended: empty when it succeeded, else what failed and what to do.
struct BackupOutcome {
    QString error;
    bool cancelled = false;
    bool whole = false; // `error` is the whole message, which says that nothing was restored
    QString notice;     // what the user is also to be told of a restore that was done
    bool ok() const { return error.isEmpty() && !cancelled; }
};

// Copies the database file at `source` to `target`. The target must not be the source itself.
// What a killed copy left in the target's folder is removed first (removeStaleParts).
BackupOutcome backupDatabase(const QString& source, const QString& target,
                             const BackupOptions& options = {});

// Whether SQLite's extended result code says that a write found no room: a full disk, or a file
// size limit.
bool noRoom(int code);
// What the user is told then.
QString noRoomMessage();

// Reserves the temporary file "<target>.part-XXXXXX" beside `target` that a copy is written to
// before it is moved into place. Empty (with what to do in `error`) when the folder cannot be
// written to.
QString reservePart(const QString& target, QString* error);

// Removes a database file and its journal (a part file, a copy that is given up); nothing for
// an empty path.
void removeDatabaseFile(const QString& path);

// Moves a finished file to its name; without `replace` an existing file is never replaced.
// False (with the system's reason in `error`) when it cannot be moved.
bool moveIntoPlace(const QString& from, const QString& to, bool replace, QString* error);

// The default name of a copy made today: "TESK-<yyyy-mm-dd>.db".
QString defaultBackupName(const QDate& day);

// A name "<prefix><yyyy-MM-dd-HHmmss>.db" in the folder that no file has yet ("-2", "-3" ...
// is added when one has).
QString freeSafetyName(const QString& folder, const QString& prefix, const QDateTime& when);

// Empty when the file is an SQLite database holding the program's nine tables with all their
// columns; else the reason it is not.
QString checkDatabaseFile(const QString& path);

// Whether the start-up's upgrade script will change the file: it holds at least one of the nine
// tables but lacks a table, a column or an index, or it holds tables of another program and none
// of the nine. A new or empty file, or one that is no database, needs no upgrade copy. Reads the
// file on a connection of its own.
// `foreign` (when given) tells the second case: the file is another program's.
bool upgradeWillChange(const QString& path, bool* foreign = nullptr);

// When upgradeWillChange(path), writes "TESK-before-upgrade-<date-time>.db" beside the file.
// Returns the copy's path (empty when none was needed) or sets `error`; `foreign` as above.
QString copyBeforeUpgrade(const QString& path, QString* error = nullptr, bool* foreign = nullptr,
                          const QDateTime& when = QDateTime::currentDateTime());

// Replaces the content of the database open on `live` by the content of the file `from`, which
// must pass checkDatabaseFile and "pragma integrity_check"; only its rows of the program's tables
// and columns are restored (see Restore.h), and what else it held is said in the outcome's
// notice. The open file is first copied beside itself to "TESK-before-restore-<date-time>.db"
// (its path goes to `safetyCopy`). On any failure the open file stays as it was. The open
// file's attachments are not touched (restorePair restores both).
// `progress` follows the safety copy, which it may cancel; the replacement itself is one step.
BackupOutcome restoreDatabase(Session& live, const QString& from, QString* safetyCopy = nullptr,
                              const QDateTime& when = QDateTime::currentDateTime(),
                              const BackupProgress& progress = {});
