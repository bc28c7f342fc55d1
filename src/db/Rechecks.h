#pragma once
// What a write checks again inside its own transaction, because another program may have changed
// the file since the window read it: whether the row the window shows is still stored as it was,
// and whether the rows a new value names still exist.

#include "sql/Session.h"

#include <QList>
#include <QString>
#include <QVariantList>

// A read that failed: what could not be read, and the outcome the read got.
struct ReadFailure {
    QString what;
    SqlError error;
    bool failed() const { return !what.isEmpty(); }
};

// Runs a read that fills a window; when the read fails (also part way through the rows),
// *failure names it with `what` and the result is false. Every row is handed to `row`.
bool readRows(const SqlStatement& st, const QString& what, ReadFailure* failure,
              const std::function<void(const Sql&)>& row, Session* session = nullptr);

// Loads the first row of the binding's select into its controls and keeps the row as read in
// *row. Returns whether a row came back; a failed read is named in *failure. The binding (Ctrls
// of the widgets) is a parameter of the template, so that this layer needs no control.
template <class Binding>
bool loadKept(Binding& ctrls, const SqlStatement& select, const QString& what, ReadFailure* failure,
              QVariantList* row)
{
    bool found = false;
    readRows(select, what, failure, [&](const Sql& q) {
        if (found)
            return;
        found = true;
        ctrls.fetch(q);
        *row = q.row();
    });
    return found && !failure->failed();
}

enum class Stored {
    Same,    // the row holds the values the window read
    Changed, // it holds other values
    Gone,    // no row comes back
    Failed,  // the select failed
};

// Runs the select of one row and compares what comes back with `before`, the values the window
// read with the same select. When it is Failed, *error (when given) holds the select's failure.
Stored storedRow(const SqlStatement& select, const QVariantList& before, SqlError* error,
                 Session* session = nullptr, QVariantList* now = nullptr);

// What the user is told when a row the window read is gone, or holds other values.
struct StoredRefusals {
    QString gone;
    QString changed;
};

// storedRow as a write's check: hands back the select's failure; *refusal is set from `refusals`
// when the row is gone or changed, and *stored (when given) tells how the row was found.
SqlResult checkStored(const SqlStatement& select, const QVariantList& before,
                      const StoredRefusals& refusals, QString* refusal, Session* session = nullptr,
                      Stored* stored = nullptr);

// Whether two stored values are the same (NULL equals NULL).
bool sameStored(const QVariant& a, const QVariant& b);

// A value that names a row of another table: NULL and the key 0 ("Not selected") name nothing.
bool namesARow(const QVariant& key);

// "select ID from <table> where ID = ?". *exists is true when the row is there; the outcome is
// the select's.
SqlResult rowExists(const SqlId& table, const QVariant& key, bool* exists,
                    Session* session = nullptr);

// One reference a new value makes: the key, the table it names, and what the user is told when
// the row is gone.
struct Reference {
    QVariant key;
    SqlId table;
    QString goneText;
};

// Checks every reference that names a row. Hands back the failure of a select that failed; *gone
// is the refusal text of the first reference whose row is missing (empty when all are there).
SqlResult referencesExist(const QList<Reference>& refs, QString* gone, Session* session = nullptr);

// What a write checks again inside its transaction: the outcome of its selects (the first that
// failed), and *refusal set when the write must not be made.
using WriteCheck = std::function<SqlResult(Session* s, QString* refusal)>;

// A write that re-checks what the window read: begin; check (the selects that re-check; it hands
// back the failure of one of them, or sets *refusal when the write must not be made); the
// statements; commit. A refusal or a failure rolls everything back. Returns true once committed;
// otherwise *refusal is set for a refusal, and *error holds the failure (the outcome of the step
// that failed, not the rollback's). *insertedId (when given) receives the ID of the last insert.
bool writeChecked(const WriteCheck& check, const QList<SqlStatement>& statements, QString* refusal,
                  SqlError* error, RecordId* insertedId = nullptr, Session* session = nullptr);
