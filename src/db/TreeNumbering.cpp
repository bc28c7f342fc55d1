#include "db/TreeNumbering.h"

#include <QHash>

#include <algorithm>
#include <vector>

int parentNodeNumber(const QVariant& parentId, int count)
{
    if (!parentId.isValid() || parentId.isNull())
        return 0;
    bool ok = false;
    const qlonglong p = parentId.toLongLong(&ok);
    if (!ok || p < 1 || p > count)
        return 0;
    return int(p);
}

QList<int> placeActionRows(const QList<QVariant>& parentIds)
{
    const int n = int(parentIds.size());
    QList<int> parent(n, -1);
    for (int i = 0; i < n; ++i) {
        const int p = parentNodeNumber(parentIds[i], n);
        if (p != 0 && p - 1 != i)
            parent[i] = p - 1;
    }
    // Each row has one parent, so the rows form chains that end at the root or in a loop.
    // Walk each chain once; a loop is cut at its lowest-numbered row, which goes to the root.
    enum { Unseen, OnPath, Done };
    std::vector<char> state(size_t(n), Unseen);
    QList<int> path;
    for (int i = 0; i < n; ++i) {
        if (state[i] != Unseen)
            continue;
        path.clear();
        int j = i;
        while (j >= 0 && state[j] == Unseen) {
            state[j] = OnPath;
            path << j;
            j = parent[j];
        }
        if (j >= 0 && state[j] == OnPath) {
            int lowest = j;
            for (int k = parent[j]; k != j; k = parent[k])
                lowest = std::min(lowest, k);
            parent[lowest] = -1;
        }
        for (int k : path)
            state[k] = Done;
    }
    return parent;
}

QList<ParentRewrite> renumberParents(const QList<ActionLink>& before,
                                     const QList<ActionLink>& after)
{
    QHash<RecordId, int> newNumber;
    for (int k = 0; k < after.size(); ++k)
        newNumber.insert(after[k].id, k + 1);
    QList<ParentRewrite> out;
    for (const ActionLink& row : after) {
        const int old = parentNodeNumber(row.parentId, int(before.size()));
        if (old == 0)
            continue;
        const auto it = newNumber.constFind(before[old - 1].id);
        if (it == newNumber.constEnd())
            continue; // the parent row is gone
        if (*it != old)
            out << ParentRewrite{row.id, *it};
    }
    return out;
}
