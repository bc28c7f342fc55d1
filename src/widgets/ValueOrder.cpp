#include "widgets/ValueOrder.h"

#include "sql/ValueKind.h"
#include "widgets/AttrText.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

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

// The weight each printable ASCII character has in the collation, from 1 up (characters the
// collation takes as one get one weight; 0 for one it ignores), found by the collation itself.
const std::array<unsigned char, 128>& asciiWeights()
{
    static const std::array<unsigned char, 128> weights = [] {
        std::array<unsigned char, 128> w{};
        const QCollator& c = stdTextCollator();
        std::vector<QString> chars;
        for (char16_t ch = 0x20; ch < 0x7F; ++ch)
            chars.push_back(QString(QChar(ch)));
        std::stable_sort(chars.begin(), chars.end(),
                         [&](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
        unsigned char next = 0;
        for (size_t i = 0; i < chars.size(); ++i) {
            if (i == 0 || c.compare(chars[i - 1], chars[i]) != 0)
                ++next;
            w[chars[i][0].unicode()] = c.compare(chars[i], QString()) == 0 ? 0 : next;
        }
        return w;
    }();
    return weights;
}

// A text's key as the weights of its characters; false for a text with other characters.
bool asciiKey(const QString& text, std::string& key)
{
    const auto& weight = asciiWeights();
    key.clear();
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u >= 0x7F)
            return false;
        if (weight[u])
            key += char(weight[u]);
    }
    return true;
}

// A text's key with its first bytes packed into one number, which decides most comparisons.
struct KeyedText {
    quint64 head = 0; // the key's first eight bytes, the first one highest
    quint64 next = 0; // the eight after them (in stdTextOrder; 0 elsewhere)
    int text = 0;
};

quint64 keyHead(const std::string& key)
{
    quint64 head = 0;
    for (size_t i = 0; i < 8; ++i)
        head = head << 8 | (i < key.size() ? quint64(static_cast<unsigned char>(key[i])) : 0);
    return head;
}

// The texts sorted by their keys, then those that collate alike by their characters.
std::vector<int> byKey(const std::vector<QString>& texts, const std::vector<std::string>& keys,
                       const std::vector<int>& keyed)
{
    std::vector<KeyedText> order;
    order.reserve(keyed.size());
    for (int t : keyed)
        order.push_back({keyHead(keys[size_t(t)]), 0, t});
    std::sort(order.begin(), order.end(), [&](const KeyedText& a, const KeyedText& b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int c = keys[size_t(a.text)].compare(keys[size_t(b.text)]);
        return c != 0 ? c < 0 : texts[size_t(a.text)].compare(texts[size_t(b.text)]) < 0;
    });
    std::vector<int> out(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        out[i] = order[i].text;
    return out;
}

// Whether the keys order every text of printable ASCII as the collation does. They do unless
// the collation takes two characters as one (as some languages take "ch" or "ll"), which shows
// on the texts of one and two characters, checked once.
bool asciiKeysExact()
{
    static const bool exact = [] {
        std::vector<QString> texts;
        for (char16_t a = 0x20; a < 0x7F; ++a) {
            texts.push_back(QString(QChar(a)));
            for (char16_t b = 0x20; b < 0x7F; ++b)
                texts.push_back(QString(QChar(a)) + QChar(b));
        }
        std::vector<std::string> keys(texts.size());
        std::vector<int> all(texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            asciiKey(texts[i], keys[i]);
            all[i] = int(i);
        }
        const std::vector<int> order = byKey(texts, keys, all);
        for (size_t i = 1; i < order.size(); ++i)
            if (compareStdTexts(texts[size_t(order[i - 1])], texts[size_t(order[i])]) > 0)
                return false;
        return true;
    }();
    return exact;
}

// The keyed texts in the standard order: by their keys, checked against the comparison on
// neighbours where the keys are not known to be exact (and where any two disagree, sorted by
// the comparison itself).
std::vector<int> sortKeyed(const std::vector<QString>& texts, const std::vector<std::string>& keys,
                           const std::vector<int>& keyed)
{
    std::vector<int> order = byKey(texts, keys, keyed);
    if (asciiKeysExact())
        return order;
    for (size_t i = 1; i < order.size(); ++i)
        if (compareStdTexts(texts[size_t(order[i - 1])], texts[size_t(order[i])]) > 0) {
            std::sort(order.begin(), order.end(), [&](int a, int b) {
                return compareStdTexts(texts[size_t(a)], texts[size_t(b)]) < 0;
            });
            break;
        }
    return order;
}

// The rank of each text among the distinct texts (0 up, equal texts alike) and the number of
// distinct texts. A text of printable ASCII characters is ranked by a key made once from its
// characters' weights, the others by the standard comparison; the two runs are then merged by it.
std::vector<int> rankTexts(const std::vector<QString>& texts, int& ranks)
{
    std::vector<std::string> keys(texts.size());
    std::vector<int> keyed, other;
    for (size_t i = 0; i < texts.size(); ++i)
        (asciiKey(texts[i], keys[i]) ? keyed : other).push_back(int(i));
    keyed = sortKeyed(texts, keys, keyed);
    keys = {};
    auto less = [&](int a, int b) { return compareStdTexts(texts[size_t(a)], texts[size_t(b)]) < 0; };
    std::sort(other.begin(), other.end(), less);
    std::vector<int> order(texts.size());
    std::merge(keyed.begin(), keyed.end(), other.begin(), other.end(), order.begin(), less);
    std::vector<int> place(texts.size());
    ranks = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i == 0 || texts[size_t(order[i - 1])] != texts[size_t(order[i])])
            ++ranks;
        place[size_t(order[i])] = ranks - 1;
    }
    return place;
}

// Below this many distinct texts a column's texts are told apart by a table of them; a column
// with more (a tag, a name) ranks every row's text by its key instead of keeping the table.
constexpr int kFewTexts = 4096;

// The rank of each row's text from 1 (rows whose group is Null keep 0); returns the ranks used.
int textRanks(const std::vector<QVariant>& values, const std::vector<Group>& group,
              std::vector<int>& rank)
{
    const size_t n = values.size();
    QHash<QString, int> index;
    std::vector<QString> texts;
    for (size_t i = 0; i < n && texts.size() <= size_t(kFewTexts); ++i) {
        if (group[i] == Group::Null)
            continue;
        const QString text = displayText(values[i]);
        auto it = index.constFind(text);
        if (it == index.constEnd()) {
            it = index.insert(text, int(texts.size()));
            texts.push_back(text);
        }
        rank[i] = *it;
    }
    int ranks = 0;
    if (texts.size() <= size_t(kFewTexts)) {
        const std::vector<int> place = rankTexts(texts, ranks);
        for (size_t i = 0; i < n; ++i)
            if (group[i] != Group::Null)
                rank[i] = place[size_t(rank[i])] + 1;
        return ranks;
    }
    index = {};
    texts.clear();
    std::vector<int> rowOfText;
    for (size_t i = 0; i < n; ++i)
        if (group[i] != Group::Null) {
            texts.push_back(displayText(values[i]));
            rowOfText.push_back(int(i));
        }
    const std::vector<int> place = rankTexts(texts, ranks);
    for (size_t t = 0; t < place.size(); ++t)
        rank[size_t(rowOfText[t])] = place[t] + 1;
    return ranks;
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
    int ranks = textRanks(values, group, rank);
    return orderByRank(rank, ranks + 1, descending);
}

namespace {

// The next weight of a key read from its text, from `at` on; 0 at the end.
unsigned char nextWeight(std::string_view t, size_t& at, const std::array<unsigned char, 128>& w)
{
    while (at < t.size()) {
        const unsigned char c = w[static_cast<unsigned char>(t[at++])];
        if (c)
            return c;
    }
    return 0;
}

// Two printable ASCII texts in the standard order: by their keys, then by their characters.
bool asciiLess(std::string_view a, std::string_view b, const std::array<unsigned char, 128>& w)
{
    size_t i = 0, j = 0;
    for (;;) {
        const unsigned char x = nextWeight(a, i, w), y = nextWeight(b, j, w);
        if (x != y)
            return x < y;
        if (x == 0)
            return a < b;
    }
}

} // namespace

bool stdTextOrder(int n, const Utf8Text& textOf, bool descending, std::vector<int>& order)
{
    if (!asciiKeysExact())
        return false;
    const auto& weight = asciiWeights();
    std::vector<KeyedText> keyed;
    keyed.reserve(size_t(n));
    std::string_view t;
    for (int i = 0; i < n; ++i) {
        if (!textOf(i, t) || t.empty())
            continue; // a null, ranked first
        quint64 words[2] = {0, 0};
        int bytes = 0;
        for (char ch : t) {
            const unsigned char c = static_cast<unsigned char>(ch);
            if (c < 0x20 || c >= 0x7F)
                return false;
            if (bytes < 16 && weight[c]) {
                words[bytes / 8] |= quint64(weight[c]) << (8 * (7 - bytes % 8));
                ++bytes;
            }
        }
        keyed.push_back({words[0], words[1], i});
    }
    std::string_view x, y;
    std::sort(keyed.begin(), keyed.end(), [&](const KeyedText& a, const KeyedText& b) {
        if (a.head != b.head)
            return a.head < b.head;
        if (a.next != b.next)
            return a.next < b.next;
        textOf(a.text, x);
        textOf(b.text, y);
        return asciiLess(x, y, weight);
    });
    std::vector<int> rank(size_t(n), 0);
    int ranks = 0;
    for (size_t k = 0; k < keyed.size(); ++k) {
        textOf(keyed[k].text, x);
        if (k == 0 || x != y)
            ++ranks;
        rank[size_t(keyed[k].text)] = ranks;
        y = x;
    }
    keyed = {};
    order = orderByRank(rank, ranks + 1, descending);
    return true;
}
