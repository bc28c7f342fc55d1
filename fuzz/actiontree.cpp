// The tree's numbering under any stored PARENT_IDs and any change: placing the rows never loops
// and puts a row under the node its PARENT_ID names whenever it can; after a change (rows gone,
// rows added, rows moved by a new date) the rewrites keep every action under the row it was
// linked to, and leave alone what named no row.
#include "db/TreeNumbering.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

QVariant storedParent(FuzzedDataProvider& in, int count)
{
    switch (in.ConsumeIntegralInRange<int>(0, 9)) {
    case 0:
        return QVariant(); // NULL
    case 1:
        return QVariant(in.ConsumeIntegralInRange<int>(-3, count + 3)); // out of range too
    case 2:
        return QVariant(QString::number(in.ConsumeIntegralInRange<int>(0, count))); // as text
    default:
        return QVariant(in.ConsumeIntegralInRange<int>(0, count));
    }
}

void checkPlacement(const QList<QVariant>& parents)
{
    const int n = int(parents.size());
    const QList<int> placed = placeActionRows(parents);
    if (placed.size() != n)
        fail("a row is missing from the placement");
    for (int i = 0; i < n; ++i) {
        const int p = placed[i];
        if (p < -1 || p >= n || p == i)
            fail("a row placed under no node or under itself");
        const int named = parentNodeNumber(parents[i], n);
        if (p >= 0 && p != named - 1)
            fail("a row placed under a node its PARENT_ID does not name");
        // Every chain reaches the root.
        int j = i, steps = 0;
        while (j >= 0 && steps <= n) {
            j = placed[j];
            ++steps;
        }
        if (j >= 0)
            fail("a row placed inside a loop");
    }
    // A row whose named parent is a node that reaches the root is placed there.
    for (int i = 0; i < n; ++i) {
        const int named = parentNodeNumber(parents[i], n);
        if (named == 0 || named - 1 == i || placed[i] == named - 1)
            continue;
        // Only a row that closes a loop goes to the root instead: its parent's chain leads back
        // to it.
        int j = named - 1, steps = 0;
        bool back = false;
        while (j >= 0 && steps <= n) {
            if (j == i) {
                back = true;
                break;
            }
            const int pj = parentNodeNumber(parents[j], n) - 1;
            j = pj == j ? -1 : pj;
            ++steps;
        }
        if (!back)
            fail("a row sent to the root though its parent is not in a loop with it");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int n = in.ConsumeIntegralInRange<int>(0, 40);
    QList<ActionLink> before;
    qint64 nextId = 1;
    for (int i = 0; i < n; ++i) {
        nextId += in.ConsumeIntegralInRange<int>(1, 3);
        before << ActionLink{nextId, storedParent(in, n)};
    }
    {
        QList<QVariant> parents;
        for (const ActionLink& l : before)
            parents << l.parentId;
        checkPlacement(parents);
    }

    // The change: some rows go, some come (linked in the numbering shown before), and the
    // order is shuffled as new dates would.
    QList<ActionLink> after;
    for (const ActionLink& l : before)
        if (!in.ConsumeBool() || in.ConsumeBool())
            after << l;
    const int added = in.ConsumeIntegralInRange<int>(0, 3);
    for (int i = 0; i < added; ++i) {
        nextId += 1;
        after.insert(in.ConsumeIntegralInRange<int>(0, int(after.size())),
                     ActionLink{nextId, storedParent(in, n)});
    }
    for (int i = int(after.size()) - 1; i > 0; --i)
        std::swap(after[i], after[in.ConsumeIntegralInRange<int>(0, i)]);

    const QList<ParentRewrite> rewrites = renumberParents(before, after);
    QList<ActionLink> result = after;
    for (const ParentRewrite& r : rewrites) {
        auto it = std::find_if(result.begin(), result.end(), [&](const ActionLink& l) { return l.id == r.id; });
        if (it == result.end())
            fail("a rewrite for a row that is not there");
        it->parentId = r.parentId;
    }
    for (int k = 0; k < after.size(); ++k) {
        const int old = parentNodeNumber(after[k].parentId, int(before.size()));
        if (old == 0) {
            if (result[k].parentId != after[k].parentId)
                fail("a PARENT_ID that named no row was rewritten");
            continue;
        }
        const qint64 parentRow = before[old - 1].id;
        const auto pos = std::find_if(after.begin(), after.end(),
                                      [&](const ActionLink& l) { return l.id == parentRow; });
        if (pos == after.end()) {
            if (result[k].parentId != after[k].parentId)
                fail("the PARENT_ID of a row whose parent went was rewritten");
            continue;
        }
        if (parentNodeNumber(result[k].parentId, int(after.size())) != int(pos - after.begin()) + 1)
            fail("an action no longer names the row it was linked to");
    }
    QList<QVariant> parents;
    for (const ActionLink& l : result)
        parents << l.parentId;
    checkPlacement(parents);
    return 0;
}
