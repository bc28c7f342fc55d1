// The tree's numbering: where rows are shown, and the PARENT_ID rewrites that keep links.
#include "db/TreeNumbering.h"

#include <QTest>

// Runs two functions on tables of cases: placeActionRows, which turns stored PARENT_ID values into
// parent positions, and renumberParents, which compares the links before and after a change and
// lists the rewrites needed. Qt Test calls a slot once per row that the slot with the same name
// and _data has set up. Stored parents count nodes from 1, with 0 for the root, while placed
// parents count rows from 0, with -1 for the root.
class TestTreeNumbering : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void renumber_data();
    void renumber();
};

// addColumn and QFETCH carry these lists in a QVariant, so their types must be declared before the
// first use.
Q_DECLARE_METATYPE(QList<ActionLink>)
Q_DECLARE_METATYPE(QList<ParentRewrite>)

void TestTreeNumbering::placement_data()
{
    QTest::addColumn<QVariantList>("parents"); // stored PARENT_ID per row, in build order
    QTest::addColumn<QList<int>>("placed");    // parent position, -1 = root

    QTest::newRow("empty") << QVariantList{} << QList<int>{};
    // The third row stores 2 and lands under position 1; the fourth stores 3 and lands under
    // position 2, one level deeper.
    QTest::newRow("analyses and linked actions")
        << QVariantList{0, 0, 2, 3} << QList<int>{-1, -1, 1, 2};
    QTest::newRow("parent after the child") << QVariantList{3, 0, 0} << QList<int>{2, -1, -1};
    QTest::newRow("out of range") << QVariantList{0, 9, -1} << QList<int>{-1, -1, -1};
    QTest::newRow("null and text") << QVariantList{QVariant(), QVariant(QStringLiteral("x"))}
                                   << QList<int>{-1, -1};
    QTest::newRow("itself") << QVariantList{1, 0} << QList<int>{-1, -1};
    QTest::newRow("loop of two, lowest goes to root") << QVariantList{0, 3, 2}
                                                      << QList<int>{-1, -1, 1};
    // Positions 1, 2 and 3 form the loop 1 > 2 > 3 > 1, and position 0 hangs on 3 from outside.
    // Only the loop's lowest, 1, goes to the root; the rest keep their parents.
    QTest::newRow("loop of three with a tail")
        << QVariantList{4, 3, 4, 2} << QList<int>{3, -1, 3, 1};
    QTest::newRow("numeric text is a number") << QVariantList{0, QVariant(QStringLiteral("1"))}
                                              << QList<int>{-1, 0};
}

void TestTreeNumbering::placement()
{
    QFETCH(QVariantList, parents);
    QFETCH(QList<int>, placed);
    const QList<int> got = placeActionRows(parents);
    QCOMPARE(got, placed);
    // Every row reaches the root: shown once, never inside its own subtree.
    for (int i = 0; i < got.size(); ++i) {
        int steps = 0;
        // A loop left in the result would make this walk endless. A path without one visits at
        // most as many rows as there are, so the step count ends the test instead.
        for (int j = i; j >= 0; j = got[j])
            QVERIFY(++steps <= got.size());
    }
}

void TestTreeNumbering::renumber_data()
{
    QTest::addColumn<QList<ActionLink>>("before");
    QTest::addColumn<QList<ActionLink>>("after");
    QTest::addColumn<QList<ParentRewrite>>("rewrites");

    // Rows: A=10 (analysis), B=11 (analysis), C=12 (action under B, node 2).
    const QList<ActionLink> abc{{10, 0}, {11, 0}, {12, 2}};
    QTest::newRow("nothing moved") << abc << abc << QList<ParentRewrite>{};
    QTest::newRow("A removed: B is node 1 now")
        << abc << QList<ActionLink>{{11, 0}, {12, 2}} << QList<ParentRewrite>{{12, 1}};
    QTest::newRow("earlier entry added")
        << abc << QList<ActionLink>{{13, 0}, {10, 0}, {11, 0}, {12, 2}}
        << QList<ParentRewrite>{{12, 3}};
    // The new action was linked under node 3 of the old tree (C), and dated before everything.
    QTest::newRow("new action dated first, linked under C")
        << abc << QList<ActionLink>{{14, 3}, {10, 0}, {11, 0}, {12, 2}}
        << QList<ParentRewrite>{{14, 4}, {12, 3}};
    QTest::newRow("B's date moved before A")
        << abc << QList<ActionLink>{{11, 0}, {10, 0}, {12, 2}} << QList<ParentRewrite>{{12, 1}};
    // C still stores 2, although node 2 is now C itself.
    QTest::newRow("parent gone is left alone")
        << abc << QList<ActionLink>{{10, 0}, {12, 2}} << QList<ParentRewrite>{};
    // Node 7 did not exist before the change either, so there is no row to follow to a new number.
    QTest::newRow("orphan left alone")
        << QList<ActionLink>{{10, 0}, {12, 7}} << QList<ActionLink>{{12, 7}}
        << QList<ParentRewrite>{};
}

void TestTreeNumbering::renumber()
{
    QFETCH(QList<ActionLink>, before);
    QFETCH(QList<ActionLink>, after);
    QFETCH(QList<ParentRewrite>, rewrites);
    // The lists are compared in order too: rewrites come in the order of the rows in `after`.
    QCOMPARE(renumberParents(before, after), rewrites);
}

QTEST_APPLESS_MAIN(TestTreeNumbering)
#include "tst_treenumbering.moc"
