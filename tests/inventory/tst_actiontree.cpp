// The tree's writes: a change and the PARENT_ID rewrites it needs go in one transaction.
#include "TestSupport.h"
#include "db/Ids.h"
#include "inventory/ActionTree.h"

#include <QTest>

// Checks that actions stay under their parents when a board's rows change, although PARENT_ID
// holds not a row ID but the parent's 1-based place among the board's rows in date and ID order, 0
// for the root. The tests put rows into a fresh TestDb, two of them then pass statements to
// changeActions(), and shape() reads the tree back. It names each parent by its comment, so the
// expected lists show the links while the stored numbers shift.
class TestActionTree : public QObject {
    Q_OBJECT
private slots:
    void changeKeepsLinks_data();
    void changeKeepsLinks();
    void failedChangeWritesNothing();
    void equalDatesNumberByID();
};

namespace {
// The parent is a place number, not the ID returned here. A non-zero parent makes the row an
// action (type 1), 0 an analysis (type 0). A refused insert gives 0.
qint64 addRow(int pcb, int parent, const char* date, const char* comment)
{
    Sql q;
    if (!q.execute(SqlInsert(
            PCB_ACTION)(PCB_ID,
                        pcb)(PARENT_ID,
                             parent)(ACTION_DATE,
                                     QString::fromLatin1(
                                         date))(COMMENTARY,
                                                QString::fromLatin1(
                                                    comment))(FINISHED,
                                                              QStringLiteral("0"))(ACTION_TYPE,
                                                                                   parent ? 1 : 0)))
        return {};
    return q.lastInsertId();
}

// "comment<parent comment" for each row of the board, in build order, after placing them.
QStringList shape(int pcb)
{
    Sql q;
    if (!q.execute(actionTreeQuery(pcb, q.dialect())))
        return {};
    QStringList names;
    QVariantList parents;
    while (q.fetch()) {
        names << q[ActionTreeColumn::Commentary].toString();
        parents << q[ActionTreeColumn::ParentId];
    }
    // The stored numbers become indexes into the same list, negative for the root: in A, B, b1 the
    // 2 stored in b1 becomes index 1 and prints as b1<B.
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
    // A was node 1, so B drops from 2 to 1 and b1 from 3 to 2: b1 must now store 1 and b2 must
    // store 2.
    QTest::newRow("remove the first analysis")
        << "delete from PCB_ACTION where COMMENTARY = 'A'"
        << QStringList{"B<root", "b1<B", "b2<b1", "C<root"};
    // Z takes node 1 and pushes the others up by one: b1 must store 3 and b2 must store 4.
    QTest::newRow("analysis dated before all")
        << "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
           "ACTION_TYPE) values (1, 0, '2000-01-01 00:00:00', 'Z', '0', 0)"
        << QStringList{"Z<root", "A<root", "B<root", "b1<B", "b2<b1", "C<root"};
    // B becomes node 5, behind its own child: b1 must store 5, a parent that comes later in the
    // build order, and b2 must store 2.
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
    // The fetched list hides the function of the same name, hence the "::".
    QCOMPARE(::shape(1), shape);
    // Board 2 keeps its one root row unless the change itself deletes it.
    QCOMPARE(db.value("select count(*) from PCB_ACTION where PCB_ID = 2 and PARENT_ID = 0").toInt(),
             change.contains("PCB_ID = 2") ? 0 : 1);
}

void TestActionTree::failedChangeWritesNothing()
{
    FILE_ONLY("the refusal is an SQLite trigger");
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
    // Had the delete stayed, B would be node 1 and the 2 stored in b1 would name b1 itself.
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
    // By date and then ID the nodes are 3, 5, 9, so parent 1 is ID 3. Numbered as inserted,
    // "second" would be node 1 and take the child.
    QCOMPARE(shape(1), (QStringList{"first<root", "under first<first", "second<root"}));
}

TESK_TEST_MAIN_ON_BOTH(TestActionTree)
#include "tst_actiontree.moc"
