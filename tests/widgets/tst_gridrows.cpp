/*
 * Exercises GridRows, a table model whose rows hold values at declared positions, some of them
 * shown as columns. The tests declare positions first, then append rows or attach a RowStore, and
 * then sort, search, write and remove. Sorting is held against orders written out by hand and
 * against std::stable_sort over stdValueCompare, for values kept in the grid as well as values
 * read from a store. The remaining tests check positions against column numbers, tags that
 * identify a row while it moves, and the model signals a view receives. Position 0 usually holds
 * the row's original number, so reading it after a sort gives the permutation.
 */
#include "widgets/AttrText.h"
#include "widgets/GridRows.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

namespace {
// As a double, big + 1 rounds back to big, so a comparison that went through double would call the
// two equal.
constexpr qint64 big = 9007199254740992LL; // 2^53: the first integer a double cannot tell apart

// A hidden key (0) and one visible column "V" (1); row i has key i and the i-th value.
struct KeyValue {
    GridRows rows;
    // The key is declared first and so gets position 0, which keys() relies on; "V" gets position
    // 1 but is column 0.
    explicit KeyValue(const QVariantList& values)
    {
        rows.addKey(SqlId("ID"));
        rows.addColumn(SqlId("V"), QStringLiteral("V"));
        // The key is the row's number before sorting: {5, null, 1} sorted upwards reads back as
        // keys 1, 2, 0.
        for (int i = 0; i < values.size(); ++i)
            rows.append({i, values[i]});
    }
    // Reads position 0 from the top row down, which after a sort tells where the rows came from.
    QList<int> keys() const
    {
        QList<int> out;
        for (int r = 0; r < rows.count(); ++r)
            out << rows.value(r, 0).toInt();
        return out;
    }
};
} // namespace

// Qt Test runs a slot x once for each row that x_data adds; a slot without such a partner runs
// once.
class TestGridRows : public QObject {
    Q_OBJECT
private slots:
    void sort_data();
    void sort();
    void sortKeepsTheStandardOrder_data();
    void sortKeepsTheStandardOrder();
    void storeTextsSortAsTheirValues_data();
    void storeTextsSortAsTheirValues();
    void find_data();
    void find();
    void insertRemoveSet();
    void storedRows();
    void tagsFollowTheirRows();
    void viewIsTold();
};

void TestGridRows::sort_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QList<int>>("order"); // the keys, top to bottom

    // Three forms of null: an invalid QVariant, a null that still has the type int, and a null
    // that still has the type QString.
    const QVariant null, nullInt(QMetaType::fromType<int>()), nullText(QMetaType::fromType<QString>());
    // The nulls at 1, 2 and 4 tie, so they stay in that order; then come 1 (key 3) and 5 (key 0).
    QTest::newRow("nulls of every kind first, in their order")
        << QVariantList{5, nullText, null, 1, nullInt} << false << QList<int>{1, 2, 4, 3, 0};
    // Reversing the comparison moves the null from first to last: 5, 1, null.
    QTest::newRow("descending puts the nulls last")
        << QVariantList{5, null, 1} << true << QList<int>{0, 2, 1};
    // Compared as doubles, big + 1 and big would tie and key 0 would stay before key 1; the exact
    // order is -1, big, big + 1, big + 2.
    QTest::newRow("integers over all 64 bits")
        << QVariantList{big + 1, big, qint64(-1), big + 2} << false << QList<int>{2, 1, 0, 3};
    // By value the order is 0.001, 9.5, 10, 100; compared as texts, 9.5 would end up last.
    QTest::newRow("integers and reals by value, not text")
        << QVariantList{100, 9.5, qint64(10), 1e-3} << false << QList<int>{3, 1, 2, 0};
    // The result is ALPHA, alpha, Beta, beta, beta: case decides only between texts that are
    // otherwise equal, and the two identical "beta" stay as keys 0, 4.
    QTest::newRow("texts ignore case, then capitals first; equal ones keep their order")
        << QVariantList{QStringLiteral("beta"), QStringLiteral("alpha"), QStringLiteral("Beta"),
                        QStringLiteral("ALPHA"), QStringLiteral("beta")}
        << false << QList<int>{3, 1, 2, 0, 4};
    // As numbers 9 would come first; as texts "1" comes before "9", so the rows do not move.
    QTest::newRow("a text of digits is a text")
        << QVariantList{QStringLiteral("10"), QStringLiteral("9")} << false << QList<int>{0, 1};
    // The colour numbers run against the texts, 0 with "b" and 255 with "a", so an order by colour
    // would give 0 before 1. The plain "c" takes part by its text as well.
    QTest::newRow("attributed texts by their text, not their colours")
        << QVariantList{QVariant::fromValue(AttrText(QStringLiteral("b"), 0, 0)),
                        QVariant::fromValue(AttrText(QStringLiteral("a"), 255, 255)),
                        QStringLiteral("c")}
        << false << QList<int>{1, 0, 2};
    QTest::newRow("dates in time order, not as their text")
        << QVariantList{QDate(2021, 1, 2), QDate(2020, 12, 31), QDate(2021, 1, 1)} << false
        << QList<int>{1, 2, 0};
    // The two are one second apart, and downwards the later one comes first, so the keys stay 0,
    // 1.
    QTest::newRow("times in time order")
        << QVariantList{QDateTime(QDate(2020, 1, 1), QTime(10, 0)),
                        QDateTime(QDate(2020, 1, 1), QTime(9, 59, 59))}
        << true << QList<int>{0, 1};
}

// Sorts one column and checks the keys, then the values beside them. sort() takes a column number
// while value() takes a position: column 0 is "V", which is position 1.
void TestGridRows::sort()
{
    QFETCH(QVariantList, values);
    QFETCH(bool, descending);
    QFETCH(QList<int>, order);
    KeyValue kv(values);
    kv.rows.sort(0, descending);
    QCOMPARE(kv.keys(), order);
    // The values went with their keys.
    for (int r = 0; r < kv.rows.count(); ++r)
        QCOMPARE(kv.rows.value(r, 1), values.at(order[r]));
}

// These rows carry no expected order, since the test works it out with stdValueCompare. They are
// chosen for mixtures and ties where a faster way of sorting could part from that comparison.
void TestGridRows::sortKeepsTheStandardOrder_data()
{
    QTest::addColumn<QVariantList>("values");

    // t("") below gives an empty text that is not a null QString, unlike nullText, so both forms
    // get sorted.
    const QVariant null, nullText(QMetaType::fromType<QString>());
    const auto t = [](const char* s) { return QVariant(QString::fromUtf8(s)); };
    // The ink varies between equal texts, so that a colour which influenced the order would show
    // up as a changed tie.
    const auto attr = [](const char* s, int ink) {
        return QVariant::fromValue(AttrText(QString::fromUtf8(s), ink, NoColor));
    };
    QTest::newRow("texts: case, accents, equal texts, empty texts as nulls")
        << QVariantList{t("été"), t("Ete"), t("ete"), t(""), t("eté"), null, t("Été"), t("ete"),
                        t("e"), nullText, t("ETE"), t("zz"), t("Zz"), t("a b"), t("ab")};
    {
        // More distinct texts than a column of types or states has: printable ASCII ranked by
        // the characters' weights, the others by the comparison, both merged.
        QVariantList many;
        // Many of these differ only in case, an accent, a space or punctuation, such as "co-op",
        // "coop" and "co op", which is where ranking by characters and comparing whole texts are
        // likeliest to disagree.
        const char* const odd[] = {"TAG-10", "TAG-9", "tag-1", "TAG_1", "TAG 1", "TAG.1", "~x",
                                   "!x", "a-b", "ab", "a b", "A-B", "-", "_", "TAG-1 ", "Café",
                                   "cafe", "CAFE", "cafè", "caff", "a\tb", "ab\x01", "ÅB", "$5",
                                   "5$", "co-op", "coop", "co op", "Z", "z", "{", "\\"};
        // The remainder is i itself here, because 5000 is below 7919: i = 0 gives "TAG-100" and i
        // = 1 gives "TAG-91". A null follows each text, so nulls and texts alternate in the input.
        for (int i = 0; i < 5000; ++i)
            many << QVariant(QString::fromUtf8(odd[i % std::size(odd)]) + QString::number(i % 7919))
                 << null;
        // The bare texts go in without a number as well, so their own last characters decide too.
        for (const char* o : odd)
            many << t(o);
        QTest::newRow("many distinct texts") << many;
    }
    // "Sega - Outrun" appears with two inks and "Type A" twice; these ties have to keep their
    // input order in both directions.
    QTest::newRow("attributed and plain texts, a few distinct ones")
        << QVariantList{attr("Sega - Outrun", 1), t("Type A"), attr("Sega - Outrun", 2),
                        attr("", 3), t("type a"), attr("Capcom - 1942", 1), t("Type A"), null};
    // The column mixes int, bool and qint64, and holds big beside big + 1, which a conversion to
    // double would merge.
    QTest::newRow("integers with nulls and booleans")
        << QVariantList{3, null, true, qint64(-7), 0, false, 3, big, qint64(big + 1), null};
    // -0.0 and 0.0 are equal as numbers and must keep their order; 1.0f is stored as a float, not
    // a double.
    QTest::newRow("reals")
        << QVariantList{2.5, -0.0, 0.0, null, 1e300, -1e300, 2.5, 1.0f};
    // double(big) equals big but not big + 1, and 2^63 is one more than the largest qint64, so
    // neither a cast to double nor one to qint64 orders this column.
    QTest::newRow("integers beside reals beyond 2^53")
        << QVariantList{big + 1, double(big), big, 1.5, qint64(2), null, quint64(1) << 63, 2.0};
    // Texts made of digits stand beside real numbers here; how the two kinds rank is left to
    // stdValueCompare.
    QTest::newRow("numbers beside texts")
        << QVariantList{10, t("9"), 3, t("10"), 2.5, t("abc"), t(""), 100, t("2")};
    // QDate() is an invalid date, not an invalid QVariant, and is sorted beside a plain null.
    QTest::newRow("dates and times beside texts and numbers")
        << QVariantList{QDate(2021, 1, 2), t("2020"), QDate(2020, 12, 31),
                        QDateTime(QDate(2020, 1, 1), QTime(10, 0)), 5, QDate(), null,
                        QDateTime(QDate(2020, 1, 1), QTime(9, 0))};
    // The repeated date checks that ties stay in place, and year 1 reaches far below the usual
    // range.
    QTest::newRow("dates only") << QVariantList{QDate(2021, 1, 2), QDate(), QDate(2020, 12, 31),
                                                null, QDate(2021, 1, 2), QDate(1, 1, 1)};
    // Two rows share the time of day but not the date, and two are identical, so both parts must
    // count and the tie must hold.
    QTest::newRow("times only")
        << QVariantList{QDateTime(QDate(2020, 1, 1), QTime(10, 0)), null,
                        QDateTime(QDate(2019, 1, 1), QTime(10, 0)),
                        QDateTime(QDate(2020, 1, 1), QTime(10, 0))};
    // Several forms of empty value without one real text between them; whichever of them tie must
    // stay put.
    QTest::newRow("nothing but nulls") << QVariantList{null, nullText, t(""), attr("", 1)};
}

// The rows come out as a stable sort by the standard comparison itself puts them, in both
// directions.
void TestGridRows::sortKeepsTheStandardOrder()
{
    QFETCH(QVariantList, values);
    for (const bool descending : {false, true}) {
        // Starts as 0, 1, 2 and so on, which are the keys KeyValue hands out, so the sorted list
        // can be compared with keys() directly.
        QList<int> expected(values.size());
        std::iota(expected.begin(), expected.end(), 0);
        // Downwards the sign of the comparison is turned round rather than the finished list, so
        // equal values keep their input order in both directions.
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            const int c = stdValueCompare(values[a], values[b]);
            return descending ? c > 0 : c < 0;
        });
        // A new grid for each direction, so that the downward sort starts from the input order and
        // its ties are comparable.
        KeyValue kv(values);
        kv.rows.sort(0, descending);
        QCOMPARE(kv.keys(), expected);
    }
}

// In "pos", -1 asks for the key position; in "row", -1 means nothing was found.
void TestGridRows::find_data()
{
    QTest::addColumn<QVariantList>("keys");
    QTest::addColumn<QVariant>("wanted");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("row");

    // The first two keys merge when converted to double, so a search that did so could stop at row
    // 0 instead of row 1.
    const QVariantList bigKeys{big, big + 1, qint64(std::numeric_limits<qint64>::max())};
    QTest::newRow("64-bit key, exactly") << bigKeys << QVariant(big + 1) << -1 << 1;
    QTest::newRow("largest key") << bigKeys << QVariant(std::numeric_limits<qint64>::max()) << -1
                                 << 2;
    QTest::newRow("int finds the same number stored as 64 bits")
        << QVariantList{qint64(3), qint64(7)} << QVariant(7) << -1 << 1;
    QTest::newRow("missing") << QVariantList{1, 2} << QVariant(42) << -1 << -1;
    // The null wanted is an int and the null stored is a 64-bit integer; the differing width must
    // not keep them apart.
    QTest::newRow("a null key finds the null one")
        << QVariantList{1, QVariant(QMetaType::fromType<qint64>()), 3}
        << QVariant(QMetaType::fromType<int>()) << -1 << 1;
    // A QVariant without a type is not taken for a null key, so a search with nothing filled in
    // finds no row.
    QTest::newRow("an invalid value is no null number")
        << QVariantList{1, QVariant(QMetaType::fromType<qint64>())} << QVariant() << -1 << -1;
    // The null row stands first, so reading null as 0 would give row 0 instead of 1.
    QTest::newRow("zero is not null") << QVariantList{QVariant(QMetaType::fromType<int>()), 0}
                                      << QVariant(0) << -1 << 1;
    QTest::newRow("by another position")
        << QVariantList{1, 2} << QVariant(QStringLiteral("value 2")) << 0 << 1;
    // The grid of this test has positions 0 and 1, so 5 is out of range and the search finds
    // nothing, although a key 1 exists.
    QTest::newRow("a position not declared holds nothing")
        << QVariantList{1, 2} << QVariant(1) << 5 << -1;
}

// Position 0 gets the texts "value 1", "value 2" and so on, and the wanted keys go to position 1;
// a search with pos -1 therefore has to use the declared key position.
void TestGridRows::find()
{
    QFETCH(QVariantList, keys);
    QFETCH(QVariant, wanted);
    QFETCH(int, pos);
    QFETCH(int, row);
    GridRows rows;
    rows.addIndex(SqlId("NAME"));
    rows.addKey(SqlId("ID")); // the key need not be the first position
    for (int i = 0; i < keys.size(); ++i)
        rows.append({QStringLiteral("value %1").arg(i + 1), keys[i]});
    QCOMPARE(rows.keyPosition(), 1);
    QCOMPARE(rows.find(wanted, pos), row);
}

// One grid is carried through the whole test, so the steps depend on their order: each check
// counts on the rows and positions left by those before it.
void TestGridRows::insertRemoveSet()
{
    GridRows rows;
    // The return values differ in kind: addKey and addIndex give a position (0 and 2), while
    // addColumn gives a column number, 0 for the column at position 1.
    QCOMPARE(rows.addKey(SqlId("ID")), 0);
    QCOMPARE(rows.addColumn(SqlId("NAME"), QStringLiteral("Name")), 0);
    QCOMPARE(rows.addIndex(), 2);
    // The two lookups are inverse for shown columns; the index at position 2 has no column, so
    // columnAt answers -1.
    QCOMPARE(rows.columnPosition(0), 1);
    QCOMPARE(rows.columnAt(1), 0);
    QCOMPARE(rows.columnAt(2), -1);
    QCOMPARE(rows.findPosition(SqlId("NAME")), 1);
    QCOMPARE(rows.findPosition(SqlId()), -1); // unnamed positions are not found by name

    rows.append({1, QStringLiteral("a")});             // missing positions are null
    rows.insert(-5, {2, QStringLiteral("b"), 0, 99});  // clamped to the top; the extra value dropped
    rows.insert(100, {3});                             // clamped to the end
    // The order is now 2, 1, 3: the insert at -5 went to row 0 and the one at 100 went behind the
    // last row.
    QCOMPARE(rows.count(), 3);
    QCOMPARE(rows.values(0), (QVariantList{2, QStringLiteral("b"), 0}));
    QCOMPARE(rows.values(1), (QVariantList{1, QStringLiteral("a"), QVariant()}));
    QVERIFY(rows.value(2, 1).isNull());

    // A position declared later is null in every row, and the values stay where they were.
    rows.addColumn(SqlId("N"), QStringLiteral("Count"));
    QCOMPARE(rows.values(0), (QVariantList{2, QStringLiteral("b"), 0, QVariant()}));

    // setValue addresses position 3, which is column 1 ("Count"), so shown(1, 1) has to read the
    // same 7.
    rows.setValue(1, 3, 7);
    QCOMPARE(rows.value(1, 3), QVariant(7));
    QCOMPARE(rows.shown(1, 1), QVariant(7));
    // Out of range: nothing is written, null is read.
    rows.setValue(3, 0, 1);
    // Positions now run from 0 to 3, so 4 is the first one outside.
    rows.setValue(0, 4, 1);
    rows.setValue(-1, 0, 1);
    QVERIFY(rows.value(0, 4).isNull() && rows.value(3, 0).isNull() && rows.shown(0, 2).isNull());
    QCOMPARE(rows.count(), 3);

    // The converter belongs to a column number and works on what is shown: shown() and data() give
    // "B" while value() still gives "b".
    rows.setConvert(0, [](const QVariant& v) { return QVariant(v.toString().toUpper()); });
    QCOMPARE(rows.shown(0, 0), QVariant(QStringLiteral("B")));
    QCOMPARE(rows.data(rows.index(0, 0), Qt::DisplayRole), QVariant(QStringLiteral("B")));
    QCOMPARE(rows.value(0, 1), QVariant(QStringLiteral("b"))); // the value itself stays

    // 3 is one past the last row; both calls leave the rows as they are.
    rows.remove(3);
    rows.remove(-1);
    QCOMPARE(rows.count(), 3);
    // Takes away the row with key 2, so the row with key 1 moves up to the top.
    rows.remove(0);
    QCOMPARE(rows.value(0, 0), QVariant(1));
    rows.clear();
    QCOMPARE(rows.count(), 0);
    QCOMPARE(rows.positions(), 4); // the declaration stays
}

namespace {
// Row i holds i at position 0 and "t<i>" at position 1; other positions are null.
struct CountingStore : RowStore {
    // The test sets this before it hands the store over.
    int n = 0;
    int count() const override { return n; }
    QVariant value(int row, int pos) const override
    {
        // Worked out from the row number at each call, so the key at position 0 equals the store's
        // row.
        return pos == 0 ? QVariant(row) : pos == 1 ? QVariant(QStringLiteral("t%1").arg(row)) : QVariant();
    }
};
} // namespace

namespace {
// A store of UTF-8 texts (position 1; nullopt is NULL) that hands them out as texts too.
struct TextStore : RowStore {
    std::vector<std::optional<std::string>> texts;
    int count() const override { return int(texts.size()); }
    QVariant value(int row, int pos) const override
    {
        if (pos == 0)
            return row;
        const auto& t = texts[size_t(row)];
        // NULL and undeclared positions both come out as an invalid QVariant.
        return pos == 1 && t ? QVariant(QString::fromStdString(*t)) : QVariant();
    }
    // Hands out a view into the store's own string without a copy, so it holds only while that
    // string is unchanged. isText is set even when the result is false: true then means a NULL in
    // a text position, false a position that holds no texts, such as the key.
    bool text(int row, int pos, std::string_view& utf8, bool* isText) const override
    {
        *isText = pos == 1;
        const auto& t = texts[size_t(row)];
        if (!*isText || !t)
            return false;
        utf8 = *t;
        return true;
    }
};
} // namespace

// A column whose texts the store holds sorts as the same values would: printable ASCII from the
// store's own texts, other texts (or rows written to) by their values.
void TestGridRows::storeTextsSortAsTheirValues_data()
{
    QTest::addColumn<QStringList>("texts"); // "<null>" for NULL
    QTest::addColumn<bool>("writeOne");
    // Besides punctuation and case, the list has texts that are prefixes of one another at 8, 9
    // and 10 characters, and a pair that differs only in the case of the 17th ("...pX" and
    // "...px"), so comparing a fixed number of leading characters is not enough.
    const QStringList ascii{"TAG-10", "tag-9",  "<null>", "TAG-1", "",      "Tag-1", "TAG_1",
                            "TAG 1",  "TAG.1",  "~x",     "!x",    "a-b",   "ab",    "a b",
                            "A-B",    "-",      "TAG-10", "co-op", "coop",  "co op", "<null>",
                            "Z",      "z",      "{",      "\\",   "TAG-1 ", "abcdefghij",
                            "abcdefghi", "ABCDEFGHIJ", "abcdefgh", "abcdefghijklmnopX",
                            "abcdefghijklmnopx", "ABCDEFGHIJKLMNOP", "abcdefghijklmnop-q"};
    QTest::newRow("printable ASCII") << ascii << false;
    // A tab is ASCII but not printable, so a single such text takes the column out of the
    // printable case.
    QTest::newRow("one text with a tab") << (QStringList(ascii) << "a\tb") << false;
    QTest::newRow("one text not ASCII") << (QStringList(ascii) << "Café") << false;
    // The texts stay printable, but row 3 then holds a value of the grid's own beside the store's.
    QTest::newRow("a row written to") << ascii << true;
}

void TestGridRows::storeTextsSortAsTheirValues()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, writeOne);
    // One store serves both directions; the grids made in the loop share it.
    auto store = std::make_shared<TextStore>();
    QVariantList values;
    // Builds the same column twice, as UTF-8 for the store and as values for working out the
    // expected order.
    for (const QString& t : texts) {
        if (t == "<null>")
            store->texts.push_back(std::nullopt);
        else
            store->texts.push_back(t.toStdString());
        values << (t == "<null>" ? QVariant() : QVariant(t));
    }
    for (const bool descending : {false, true}) {
        GridRows rows;
        rows.addKey(SqlId("ID"));
        rows.addColumn(SqlId("V"), QStringLiteral("V"));
        rows.setStore(store);
        QVariantList shown = values;
        if (writeOne) {
            // Replaces "TAG-1" in row 3; the list of expected values is changed alike, while the
            // store keeps its own text.
            rows.setValue(3, 1, QStringLiteral("TAG-0"));
            shown[3] = QStringLiteral("TAG-0");
        }
        QList<int> expected(shown.size());
        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            const int c = stdValueCompare(shown[a], shown[b]);
            return descending ? c > 0 : c < 0;
        });
        // Position 0 of the store gives its row number, so the keys read below are the permutation
        // that expected holds.
        rows.sort(0, descending);
        QList<int> keys;
        for (int r = 0; r < rows.count(); ++r)
            keys << rows.value(r, 0).toInt();
        QCOMPARE(keys, expected);
    }
}

// Rows read from a store behave as rows of their own: they sort, are found, and a write gives
// only that row values of its own.
void TestGridRows::storedRows()
{
    // The row with key 99 is there before the store arrives; a count of 3 afterwards shows that
    // setStore replaced it.
    GridRows rows;
    rows.addKey(SqlId("ID"));
    rows.addColumn(SqlId("V"), QStringLiteral("V"));
    rows.append({99, QStringLiteral("old")});
    auto store = std::make_shared<CountingStore>();
    store->n = 3;
    rows.setStore(store);
    QCOMPARE(rows.count(), 3);
    QCOMPARE(rows.value(2, 1), QVariant(QStringLiteral("t2")));
    QCOMPARE(rows.find(1), 1);

    rows.setValue(1, 1, QStringLiteral("a"));
    // The store answers null for this position, number 2. Writing 7 there must leave "t0", which
    // came from the store, readable in the same row.
    const int late = rows.addIndex(); // a position declared after the rows came
    QVERIFY(rows.value(0, late).isNull());
    rows.setValue(0, late, 7);
    QCOMPARE(rows.values(0), (QVariantList{0, QStringLiteral("t0"), 7}));
    QCOMPARE(rows.values(1), (QVariantList{1, QStringLiteral("a"), QVariant()}));
    QCOMPARE(rows.value(2, 1), QVariant(QStringLiteral("t2")));

    // Taken before the sort, so that it can show where the row went: from row 2 to row 0.
    const GridRows::Tag tag2 = rows.tag(2);
    rows.sort(0, true); // t2, t0, a
    QCOMPARE(rows.value(0, 0), QVariant(2));
    QCOMPARE(rows.rowOfTag(tag2), 0);
    // The value written to row 1 moved with its row to the bottom.
    QCOMPARE(rows.value(2, 1), QVariant(QStringLiteral("a")));
    // Mixes both kinds of row: after "t2" goes, "t0" and "a" remain and the appended row with key
    // 5 lands at row 2.
    rows.remove(0);
    rows.append({5});
    QCOMPARE(rows.count(), 3);
    QCOMPARE(rows.value(2, 0), QVariant(5));

    rows.clear();
    QCOMPARE(rows.count(), 0);
    // The one owner left is this test's own pointer.
    QCOMPARE(store.use_count(), 1); // the grid let the store go
}

void TestGridRows::tagsFollowTheirRows()
{
    KeyValue kv({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")});
    GridRows& rows = kv.rows;
    // Tags are taken in input order, c, a, b; after the sort the rows read a, b, c, so a is found
    // at 0 and c at 2.
    const GridRows::Tag c = rows.tag(0), a = rows.tag(1), b = rows.tag(2);
    QVERIFY(a != b && b != c && a != c);
    rows.sort(0, false);
    QCOMPARE(rows.rowOfTag(a), 0);
    QCOMPARE(rows.rowOfTag(c), 2);
    rows.setValues(0, {9, QStringLiteral("z")}); // a row keeps its tag when its values change
    QCOMPARE(rows.tag(0), a);
    // Removes the row tagged a: its tag now finds nothing, and b moves up to row 0.
    rows.remove(0);
    QCOMPARE(rows.rowOfTag(a), -1);
    QCOMPARE(rows.rowOfTag(b), 0);
    rows.append({5});
    QVERIFY(rows.tag(2) != a); // a new row never takes a gone row's tag
}

void TestGridRows::viewIsTold()
{
    // What a view needs to hear to show the rows: one reset for a bulk load, the rows that
    // came and went, the row that changed.
    GridRows rows;
    rows.addKey();
    rows.addColumn(SqlId(), QStringLiteral("A"));
    rows.addColumn(SqlId(), QStringLiteral("B"));
    // The spies are attached after the columns are declared, so signals from the declaration are
    // not counted.
    QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);

    // Appends and writes up to endLoad send no signals of their own, yet the rows are readable at
    // once: rowCount() is 3 before the load ends.
    rows.beginLoad();
    rows.append({1});
    rows.setValue(0, 1, QStringLiteral("x"));
    rows.appendRows({{2}, {3}});
    QCOMPARE(rows.rowCount(), 3);
    rows.endLoad();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(inserted.count() + changed.count(), 0);

    // rowsInserted carries parent, first and last, so argument 1 is the first new row.
    rows.insert(1, {4});
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    // Position 2 is column 1, but the change is announced for the row's whole width, from column 0
    // to column 1.
    rows.setValue(2, 2, QStringLiteral("y"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), rows.index(2, 0));
    QCOMPARE(changed.at(0).at(1).value<QModelIndex>(), rows.index(2, 1));
    rows.remove(0);
    QCOMPARE(removed.count(), 1);
    // A sort is announced as a model reset, the second after the one from endLoad.
    rows.sort(0, true);
    QCOMPARE(reset.count(), 2);
    // The key at position 0 is no column, so section 1 is "B" and the model has two columns.
    QCOMPARE(rows.headerData(1, Qt::Horizontal, Qt::DisplayRole), QVariant(QStringLiteral("B")));
    QCOMPARE(rows.columnCount(), 2);
}

QTEST_MAIN(TestGridRows)
#include "tst_gridrows.moc"
