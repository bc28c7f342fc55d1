// Whether boards still use a board type or a fault kind.

#include "reference/RefChecks.h"
#include "support/TestSupport.h"

#include <QtTest>

// Checks how the fault text and the type column of a board decide whether a fault kind or board
// type is in use. Each data row stores one board with just the column concerned and asks about one
// ID; a last case removes the table to see that a failure is not reported as unused. The macro
// lets RefUse travel in a QVariant, which Qt Test needs for the column holding the expected
// answer.
Q_DECLARE_METATYPE(RefUse)

class TestReferenceUse : public QObject {
    Q_OBJECT
private slots:
    void faultUse_data();
    void faultUse();
    void typeUse_data();
    void typeUse();
    void failedCheckIsUnknown();
};

void TestReferenceUse::faultUse_data()
{
    QTest::addColumn<QVariant>("faultText");
    QTest::addColumn<int>("faultId");
    QTest::addColumn<RefUse>("use");

    // The first entry has no semicolon before it and a later one has, so a search that relies on
    // that separator must cover both places.
    QTest::newRow("first entry shown") << QVariant("1:1;2:0;") << 1 << RefUse::Used;
    QTest::newRow("later entry shown") << QVariant("2:0;1:1;") << 1 << RefUse::Used;
    QTest::newRow("entry not shown") << QVariant("1:0;2:1;") << 1 << RefUse::Unused;
    // "11:1;" contains "1:1;", so plain text search would report fault 1 as shown although its own
    // entry says 0. The same goes for "21:1;" below.
    QTest::newRow("11 is not 1") << QVariant("11:1;1:0;") << 1 << RefUse::Unused;
    QTest::newRow("1 is not 11") << QVariant("1:1;11:0;") << 11 << RefUse::Unused;
    QTest::newRow("21 is not 1") << QVariant("3:0;21:1;") << 1 << RefUse::Unused;
    QTest::newRow("11 found after 1") << QVariant("1:0;11:1;") << 11 << RefUse::Used;
    // Faults without an entry count as not shown.
    QTest::newRow("no entry for the kind") << QVariant("2:1;3:1;") << 1 << RefUse::Unused;
    QTest::newRow("null text") << QVariant() << 1 << RefUse::Unused;
}

void TestReferenceUse::faultUse()
{
    QFETCH(QVariant, faultText);
    QFETCH(int, faultId);
    QFETCH(RefUse, use);

    TestDb db;
    QVERIFY(db.session().execute(QStringLiteral("insert into PCB (PCB_FAULT_OPTION) values (?)"),
                                 {faultText}));
    // Started after the board is inserted, so the one statement expected below is the check's own.
    db.startTrace();
    SqlError e;
    QCOMPARE(pcbFaultUse(faultId, &e), use);
    QVERIFY(!e.failed());
    // The pattern travels as a parameter, never inside the statement text.
    QCOMPARE(db.trace().size(), 1);
    QVERIFY(db.trace().first().contains(QLatin1Char('?')));
    // ":1;" is the end of an entry that is shown, so it would appear in the statement if the
    // pattern were written into it.
    QVERIFY(!db.trace().first().contains(QLatin1String(":1;")));
}

void TestReferenceUse::typeUse_data()
{
    QTest::addColumn<QVariant>("boardType");
    QTest::addColumn<int>("typeId");
    QTest::addColumn<RefUse>("use");

    QTest::newRow("same type") << QVariant(2) << 2 << RefUse::Used;
    QTest::newRow("other type") << QVariant(3) << 2 << RefUse::Unused;
    // A board without a type stores NULL, which equals no type ID.
    QTest::newRow("no type") << QVariant() << 2 << RefUse::Unused;
}

void TestReferenceUse::typeUse()
{
    QFETCH(QVariant, boardType);
    QFETCH(int, typeId);
    QFETCH(RefUse, use);

    TestDb db;
    QVERIFY(db.session().execute(QStringLiteral("insert into PCB (PCB_TYPE_ID) values (?)"),
                                 {boardType}));
    SqlError e;
    QCOMPARE(pcbTypeUse(typeId, &e), use);
    QVERIFY(!e.failed());
}

// With the table gone, the answer must be Unknown: an editor that took it for Unused could go on
// to delete a row still needed.
void TestReferenceUse::failedCheckIsUnknown()
{
    TestDb db;
    QVERIFY(db.session().execute(QStringLiteral("drop table PCB")));
    // Both checks are called through the same UseCheck type, so one loop covers them. The ID does
    // not matter, since no board can be read.
    for (const UseCheck& use : {UseCheck(pcbTypeUse), UseCheck(pcbFaultUse)}) {
        SqlError e;
        QCOMPARE(use(1, &e), RefUse::Unknown);
        QVERIFY2(e.text.contains(QLatin1String("PCB")), qPrintable(e.text));
    }
}

QTEST_MAIN(TestReferenceUse)
#include "tst_referenceuse.moc"
