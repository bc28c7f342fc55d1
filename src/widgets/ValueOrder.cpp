#include "widgets/ValueOrder.h"

#include "sql/ValueKind.h"
#include "widgets/AttrText.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {
// What decides how two values compare: two values of one group compare by their own order,
// values of different groups by their text.
enum class Group { Null, Integer, Real, Date, DateTime, Text };

Group groupOf(const QVariant& v)
{
    if (isStdNullValue(v))
        return Group::Null;
    switch (valueKind(v.typeId())) {
    case ValueKind::Integer:
        // An unsigned value beyond the signed range has an order of its own among integers.
        if ((v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::ULong) &&
            v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return Group::Real; // compared through compareNumbers below
        return Group::Integer;
    case ValueKind::Real:
        return Group::Real;
    case ValueKind::NotNumber:
        break;
    }
    if (v.typeId() == QMetaType::QDate)
        return Group::Date;
    if (v.typeId() == QMetaType::QDateTime)
        return Group::DateTime;
    return Group::Text;
}

// The positions 0..n-1 in a stable order by the comparison.
template <class Less>
std::vector<int> stableOrder(size_t n, Less less)
{
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), less);
    return order;
}

// Stable order by small whole ranks 0..ranks-1, in one pass over the rows.
std::vector<int> orderByRank(const std::vector<int>& rank, int ranks, bool descending)
{
    std::vector<int> start(size_t(ranks) + 1, 0);
    for (int r : rank)
        ++start[size_t(descending ? ranks - 1 - r : r) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<int> order(rank.size());
    for (size_t i = 0; i < rank.size(); ++i)
        order[size_t(start[size_t(descending ? ranks - 1 - rank[i] : rank[i])]++)] = int(i);
    return order;
}
} // namespace

std::vector<int> stdValueOrder(const std::vector<QVariant>& values, bool descending)
{
    const size_t n = values.size();
    std::vector<Group> group(n);
    bool mixed = false;
    Group kind = Group::Null;
    for (size_t i = 0; i < n; ++i) {
        group[i] = groupOf(values[i]);
        if (group[i] == Group::Null)
            continue;
        if (kind == Group::Null)
            kind = group[i];
        else if (group[i] != kind)
            mixed = true;
    }
    // Integers beside reals compare exactly between integers and as doubles otherwise, and texts
    // beside numbers or dates compare by text against those only: no single key reproduces that,
    // so such a column is sorted by the comparison itself.
    if (mixed || kind == Group::Real) {
        bool plainReals = kind == Group::Real && !mixed;
        for (size_t i = 0; plainReals && i < n; ++i)
            plainReals = group[i] == Group::Null ||
                         (valueKind(values[i].typeId()) == ValueKind::Real &&
                          !std::isnan(values[i].toDouble()));
        if (!plainReals)
            return stableOrder(n, [&](int a, int b) {
                const int c = stdValueCompare(values[size_t(a)], values[size_t(b)]);
                return descending ? c > 0 : c < 0;
            });
    }

    // One key per row: the null flag first (nulls are equal among themselves), then the value's
    // own key.
    auto withNulls = [&](auto keyOf) {
        using Key = decltype(keyOf(size_t(0)));
        std::vector<Key> key(n);
        for (size_t i = 0; i < n; ++i)
            if (group[i] != Group::Null)
                key[i] = keyOf(i);
        return stableOrder(n, [&](int a, int b) {
            const bool na = group[size_t(a)] == Group::Null, nb = group[size_t(b)] == Group::Null;
            if (na || nb)
                return descending ? !na && nb : na && !nb;
            return descending ? key[size_t(b)] < key[size_t(a)] : key[size_t(a)] < key[size_t(b)];
        });
    };
    switch (kind) {
    case Group::Null:
    case Group::Integer:
        return withNulls([&](size_t i) { return values[i].toLongLong(); });
    case Group::Real:
        return withNulls([&](size_t i) { return values[i].toDouble(); });
    case Group::Date:
        return withNulls([&](size_t i) { return values[i].toDate().toJulianDay(); });
    case Group::DateTime:
        return withNulls([&](size_t i) { return values[i].toDateTime(); });
    case Group::Text:
        break;
    }

    // Texts: each distinct text is ranked once (nulls take rank 0), the rows go by their rank.
    std::vector<int> rank(n, 0);
    QHash<QString, int> index;
    std::vector<QString> distinct;
    for (size_t i = 0; i < n; ++i) {
        if (group[i] == Group::Null)
            continue;
        const QString text = displayText(values[i]);
        auto it = index.constFind(text);
        if (it == index.constEnd()) {
            it = index.insert(text, int(distinct.size()));
            distinct.push_back(text);
        }
        rank[i] = *it;
    }
    std::vector<int> byText(distinct.size());
    std::iota(byText.begin(), byText.end(), 0);
    std::sort(byText.begin(), byText.end(), [&](int a, int b) {
        return compareStdTexts(distinct[size_t(a)], distinct[size_t(b)]) < 0;
    });
    std::vector<int> place(distinct.size());
    for (size_t r = 0; r < byText.size(); ++r)
        place[size_t(byText[r])] = int(r) + 1;
    for (size_t i = 0; i < n; ++i)
        if (group[i] != Group::Null)
            rank[i] = place[size_t(rank[i])];
    return orderByRank(rank, int(distinct.size()) + 1, descending);
}
