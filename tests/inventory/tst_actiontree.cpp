// The tree's numbering: where rows are shown, and the PARENT_ID rewrites that keep links.
#include "TestSupport.h"
#include "db/Ids.h"
#include "inventory/ActionTree.h"

#include <QTest>

class TestActionTree : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void renumber_data();
    void renumber();
    void changeKeepsLinks_data();
    void changeKeepsLinks();
    void failedChangeWritesNothing();
    void equalDatesNumberByID();
};

Q_DECLARE_METATYPE(QList<ActionLink>)
Q_DECLARE_METATYPE(QList<ParentRewrite>)

void TestActionTree::placement_data()
{
    QTest::addColumn<QVariantList>("parents"); // stored PARENT_ID per row, in build order
    QTest::addColumn<QList<int>>("placed");    // parent position, -1 = root

    QTest::newRow("empty") << QVariantList{} << QList<int>{};
    QTest::newRow("analyses and linked actions")
        << QVariantList{0, 0, 2, 3} << QList<int>{-1, -1, 1, 2};
    QTest::newRow("parent after the child") << QVariantList{3, 0, 0} << QList<int>{2, -1, -1};
    QTest::newRow("out of range") << QVariantList{0, 9, -1} << QList<int>{-1, -1, -1};
    QTest::newRow("null and text") << QVariantList{QVariant(), QVariant(QStringLiteral("x"))}
                                   << QList<int>{-1, -1};
    QTest::newRow("itself") << QVariantList{1, 0} << QList<int>{-1, -1};
    QTest::newRow("loop of two, lowest goes to root") << QVariantList{0, 3, 2}
                                                      << QList<int>{-1, -1, 1};
    QTest::newRow("loop of three with a tail")
        << QVariantList{4, 3, 4, 2} << QList<int>{3, -1, 3, 1};
    QTest::newRow("numeric text is a number") << QVariantList{0, QVariant(QStringLiteral("1"))}
                                              << QList<int>{-1, 0};
}

void TestActionTree::placement()
{
    QFETCH(QVariantList, parents);
    QFETCH(QList<int>, placed);
    const QList<int> got = placeActionRows(parents);
    QCOMPARE(got, placed);
    // Every row reaches the root: shown once, never inside its own subtree.
    for (int i = 0; i < got.size(); ++i) {
        int steps = 0;
        for (int j = i; j >= 0; j = got[j])
            QVERIFY(++steps <= got.size());
    }
}

void TestActionTree::renumber_data()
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
    QTest::newRow("parent gone is left alone")
        << abc << QList<ActionLink>{{10, 0}, {12, 2}} << QList<ParentRewrite>{};
    QTest::newRow("orphan left alone")
        << QList<ActionLink>{{10, 0}, {12, 7}} << QList<ActionLink>{{12, 7}}
        << QList<ParentRewrite>{};
}

void TestActionTree::renumber()
{
    QFETCH(QList<ActionLink>, before);
    QFETCH(QList<ActionLink>, after);
    QFETCH(QList<ParentRewrite>, rewrites);
    QCOMPARE(renumberParents(before, after), rewrites);
}

namespace {
qint64 addRow(int pcb, int parent, const char* date, const char* comment)
{
    Sql q;
    q.execute(SqlInsert(PCB_ACTION)(PCB_ID, pcb)(PARENT_ID, parent)(
        ACTION_DATE, QString::fromLatin1(date))(COMMENTARY, QString::fromLatin1(comment))(
        FINISHED, QStringLiteral("0"))(ACTION_TYPE, parent ? 1 : 0));
    return q.lastInsertId();
}

// "comment<parent comment" for each row of the board, in build order, after placing them.
QStringList shape(int pcb)
{
    Sql q;
    q.execute(actionTreeQuery(pcb));
    QStringList names;
    QVariantList parents;
    while (q.fetch()) {
        names << q[2].toString();
        parents << q[1];
    }
    const QList<int> placed = placeActionRows(parents);
    QStringList out;
    for (int i = 0; i < names.size(); ++i)
        out << names[i] + u'<' + (placed[i] < 0 ? QStringLiteral("root") : names[placed[i]]);
    return out;
}
} // namespace

void TestActionTree::changeKeepsLinks_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("shape");
    QTest::newRow("remove the first analysis")
        << "delete from PCB_ACTION where COMMENTARY = 'A'"
        << QStringList{"B<root", "b1<B", "b2<b1", "C<root"};
    QTest::newRow("analysis dated before all")
        << "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
           "ACTION_TYPE) values (1, 0, '2000-01-01 00:00:00', 'Z', '0', 0)"
        << QStringList{"Z<root", "A<root", "B<root", "b1<B", "b2<b1", "C<root"};
    QTest::newRow("B's date moved after its actions")
        << "update PCB_ACTION set ACTION_DATE = '2012-12-01 00:00:00' where COMMENTARY = 'B'"
        << QStringList{"A<root", "b1<B", "b2<b1", "C<root", "B<root"};
    QTest::newRow("other board's change touches nothing here")
        << "delete from PCB_ACTION where PCB_ID = 2"
        << QStringList{"A<root", "B<root", "b1<B", "b2<b1", "C<root"};
}

void TestActionTree::changeKeepsLinks()
{
    QFETCH(QString, change);
    QFETCH(QStringList, shape);
    TestDb db;
    addRow(1, 0, "2012-01-01 10:00:00", "A");
    addRow(1, 0, "2012-01-02 10:00:00", "B");
    addRow(1, 2, "2012-01-03 10:00:00", "b1");
    addRow(1, 3, "2012-01-04 10:00:00", "b2");
    addRow(1, 0, "2012-01-05 10:00:00", "C");
    addRow(2, 0, "2011-01-01 10:00:00", "other");
    QString error;
    QVERIFY(changeActions(1, {SqlStatement{change, {}}}, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(::shape(1), shape);
    QCOMPARE(db.value("select count(*) from PCB_ACTION where PCB_ID = 2 and PARENT_ID = 0").toInt(),
             change.contains("PCB_ID = 2") ? 0 : 1);
}

void TestActionTree::failedChangeWritesNothing()
{
    TestDb db;
    addRow(1, 0, "2012-01-01 10:00:00", "A");
    addRow(1, 0, "2012-01-02 10:00:00", "B");
    addRow(1, 2, "2012-01-03 10:00:00", "b1");
    // The delete runs, then the insert of the same change fails: the delete is undone too.
    QVERIFY(db.session().execute("create trigger no_x before insert on PCB_ACTION "
                                 "when new.COMMENTARY = 'x' begin select raise(abort, 'no x'); end"));
    QString error;
    const bool ok = changeActions(
        1,
        {SqlDelete(PCB_ACTION).where(COMMENTARY == QStringLiteral("A")),
         SqlInsert(PCB_ACTION)(PCB_ID, 1)(COMMENTARY, QStringLiteral("x"))},
        &error);
    QVERIFY(!ok);
    QCOMPARE(error, QStringLiteral("no x"));
    QCOMPARE(shape(1), (QStringList{"A<root", "B<root", "b1<B"}));
    QCOMPARE(db.value("select PARENT_ID from PCB_ACTION where COMMENTARY = 'b1'").toInt(), 2);
}

void TestActionTree::equalDatesNumberByID()
{
    TestDb db;
    // Inserted with high IDs first so the file order differs from the ID order.
    QVERIFY(db.session().execute(
        "insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY) values "
        "(9, 1, 0, '2012-01-01 10:00:00', 'second'), (3, 1, 0, '2012-01-01 10:00:00', 'first'),"
        "(5, 1, 1, '2012-01-01 10:00:00', 'under first')"));
    QCOMPARE(shape(1), (QStringList{"first<root", "under first<first", "second<root"}));
}

QTEST_MAIN(TestActionTree)
#include "tst_actiontree.moc"
