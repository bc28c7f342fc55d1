#pragma once
// The numbering of a board's analysis and action tree, apart from any window or write.
//
// The tree is built from the board's PCB_ACTION rows ordered by ACTION_DATE, then ID; the root
// is node 0 and the row at position k (from 0) is node k + 1. PARENT_ID of an action holds its
// parent's node number, 0 for an analysis.

#include "sql/RecordId.h"

#include <QList>
#include <QVariant>

// One row of the board's tree in build order: its ID and its stored PARENT_ID.
struct ActionLink {
    RecordId id = 0;
    QVariant parentId;
};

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
