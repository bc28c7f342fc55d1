#pragma once
// What a failed statement means for the user: the kind of failure, judged from SQLite's result
// codes and the state of the file (or from a server's SQLSTATE), and the one line that the failure
// boxes add below their own text, saying what failed and what the user can do about it.

#include "sql/Session.h"

#include <QString>

enum class DbFailureKind {
    Locked,         // another program holds a lock on the file
    ReadOnly,       // the file or its folder cannot be written to
    FileGone,       // the file was deleted or replaced while the program had it open
    DiskFull,       // a write to the file or its journal found no room
    CannotOpen,     // the file (or its journal) cannot be opened
    Damaged,        // the file is not a database, or its pages are damaged
    MayOnlyRead,    // the server lets this user read but not write
    Standby,        // the server only reads: it is a standby, not the primary
    ConnectionLost, // the connection to the server broke (restarted, network gone)
    OutcomeUnknown, // the server took a write, and whether it stored it cannot be asked yet
    StoredEarlier,  // the write whose outcome was not known was stored: not written again
    Cancelled,      // the server did not answer in time, or the wait for it was cancelled
    Other,
};

// What the user was doing when it failed; it decides how the advice ends.
enum class DbStep {
    Save,   // a form's OK, which stays open ("then press OK again")
    Change, // a change made in place or a removal ("then try again")
    Read,   // reading what a window shows ("then open the window again")
};

// code and extendedCode as SQLite gives them; path is the database file (empty when unknown).
DbFailureKind dbFailureKind(int code, int extendedCode, const QString& path);
// A statement's error (Other when it holds none); path is the file of the session it ran on.
// A server's error is judged by its SQLSTATE: a lock not granted in time, a deadlock or a
// serialization failure is Locked.
DbFailureKind dbFailureKind(const SqlError& error, const QString& path);

// On a server, a lock is another user's, not another program's on the file.
QString dbFailureAdvice(DbFailureKind kind, DbStep step, SessionKind on = SessionKind::Sqlite);

// "Can't insert record.", "Can't update record.", "Can't delete record." or "Can't read records."
// by the statement's first word; "Can't update record." for anything else.
QString failedStatementMessage(const QString& statement);
