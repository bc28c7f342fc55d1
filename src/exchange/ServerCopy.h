#pragma once
// Moving an inventory onto a PostgreSQL server: every row of the nine tables, keys kept, from a
// database file's session into a server database's, in one transaction. The file's columns may
// hold any value; each one is checked against the server column's type before it is sent, and a
// value the server would refuse stops the copy with the table, the row's ID and the column named.
// After the rows, each table's key generator is moved past its largest key.

#include <QString>
#include <functional>

class Session;

// Told after each group of rows sent: rows copied so far and rows in all. Returns false to cancel.
using RowProgress = std::function<bool(qint64 done, qint64 total)>;

// How a copy ended: empty when it succeeded, else what failed (without "nothing was copied",
// which the caller says in its own words).
struct ServerCopyOutcome {
    QString error;
    bool cancelled = false;
    qint64 rows = 0; // rows copied
    bool ok() const { return error.isEmpty() && !cancelled; }
};

enum class ServerRows {
    // The server database must hold no boards and nothing but the seeded lists (types, states,
    // faults), which the file's rows replace.
    IntoEmpty,
    // Every row of the server database is replaced (the restore of a copy).
    ReplaceAll,
};

// Completes the server's schema, then copies every row of `from` (a file's session) into
// `server` in one transaction: on any failure or a cancel the server keeps what it held.
ServerCopyOutcome copyRowsToServer(Session& from, Session& server,
                                   ServerRows mode = ServerRows::IntoEmpty,
                                   const RowProgress& progress = {});
