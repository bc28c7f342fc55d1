#pragma once
// The numbering of a board's analysis and action tree, and the writes that keep it true.
//
// The tree is built from the board's PCB_ACTION rows ordered by ACTION_DATE, then ID; the root
// is node 0 and the row at position k (from 0) is node k + 1. PARENT_ID of an action holds its
// parent's node number, 0 for an analysis.

#include "toolkit/Session.h"

#include <QList>
#include <QVariant>

#include <functional>

// One row of the board's tree in build order: its ID and its stored PARENT_ID.
struct ActionLink {
    RecordId id = 0;
    QVariant parentId;
};

// The build query of the tree: ID, PARENT_ID, COMMENTARY, FINISHED of the board's rows, in
// node order.
QString actionTreeQuery(RecordId pcbId);

// Where each row is shown, given the stored PARENT_ID of each row in build order: the position
// of its parent row, or -1 for the root. A row is placed under the node its PARENT_ID names
// when that node exists; a PARENT_ID that names no node (null, 0, out of range, the row itself)
// puts it under the root, and so does the lowest-numbered row of a loop of rows naming each
// other, so every row is shown once and never inside its own subtree.
QList<int> placeActionRows(const QList<QVariant>& parentIds);

// The node number a stored PARENT_ID names, or 0 when it names none of `count` nodes.
int parentNodeNumber(const QVariant& parentId, int count);

struct ParentRewrite {
    RecordId id = 0;
    int parentId = 0;
    bool operator==(const ParentRewrite& o) const { return id == o.id && parentId == o.parentId; }
};

// The PARENT_ID rewrites that keep every action under the row it was linked to, when the
// board's rows were `before` (build order) and are `after` once a change was made. Every
// PARENT_ID in `after` (those of rows inserted or rewritten by the change as well) is read in
// the numbering of `before`. Rows whose parent cannot be found, or was deleted, are left alone.
QList<ParentRewrite> renumberParents(const QList<ActionLink>& before,
                                     const QList<ActionLink>& after);

// Reads the board's rows in build order. Returns false when the query fails.
bool readActionLinks(RecordId pcbId, QList<ActionLink>& out, Session* session = nullptr);

// Runs the statements of a change to the board's entries and the PARENT_ID rewrites it makes
// necessary in one transaction. On failure everything is rolled back, `error` holds the
// database's message and the result is false. `insertedId` (when given) receives the ID of the
// last insert of the change.
bool changeActions(RecordId pcbId, const QList<SqlStatement>& change, QString* error = nullptr,
                   RecordId* insertedId = nullptr, Session* session = nullptr);

// A change whose statements depend on the board's rows as stored at the moment it is written:
// `build` runs inside the transaction, after the rows were read (`before`, build order), and
// gives the statements; it returns false when a select of its own failed, or sets *refusal when
// the change must not be made (then nothing is written).
using ActionChange = std::function<bool(Session* s, const QList<ActionLink>& before,
                                        QList<SqlStatement>* change, QString* refusal)>;

// As changeActions, with the statements built by `build`. Returns true once committed; otherwise
// *refusal holds the refusal, or *error the database's message.
bool changeActionsChecked(RecordId pcbId, const ActionChange& build, QString* refusal, QString* error,
                          RecordId* insertedId = nullptr, Session* session = nullptr);
