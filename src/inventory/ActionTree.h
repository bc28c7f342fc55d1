#pragma once
// The writes that keep the numbering of a board's analysis and action tree true: each change
// runs in one transaction with the PARENT_ID rewrites it makes necessary.

#include "db/TreeNumbering.h"
#include "inventory/InventorySql.h" // the tree's build query
#include "sql/Session.h"

#include <QList>
#include <QVariant>

#include <functional>

// Reads the board's rows in build order. Returns false when the query fails.
// *outcome (when given) tells why the rows could not be read.
bool readActionLinks(RecordId pcbId, QList<ActionLink>& out, Session* session = nullptr,
                     SqlResult* outcome = nullptr);

// Runs the statements of a change to the board's entries and the PARENT_ID rewrites it makes
// necessary in one transaction. On failure everything is rolled back, `error` holds the
// database's message and the result is false. `insertedId` (when given) receives the ID of the
// last insert of the change.
bool changeActions(RecordId pcbId, const QList<SqlStatement>& change, QString* error = nullptr,
                   RecordId* insertedId = nullptr, Session* session = nullptr);

// A change whose statements depend on the board's rows as stored at the moment it is written:
// `build` runs inside the transaction, after the rows were read (`before`, build order), and
// gives the statements; it hands back the failure of a select of its own, or sets *refusal when
// the change must not be made (then nothing is written).
using ActionChange = std::function<SqlResult(Session* s, const QList<ActionLink>& before,
                                             QList<SqlStatement>* change, QString* refusal)>;

// As changeActions, with the statements built by `build`. Returns true once committed; otherwise
// *refusal holds the refusal, or *failure the outcome of the step that failed.
bool changeActionsChecked(RecordId pcbId, const ActionChange& build, QString* refusal,
                          SqlResult* failure, RecordId* insertedId = nullptr,
                          Session* session = nullptr);
