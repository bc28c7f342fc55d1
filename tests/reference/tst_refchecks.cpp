// The uniqueness and in-use checks of the reference editors.
#include "support/TestSupport.h"
#include "reference/RefChecks.h"

#include <QTest>

// Runs the checks against small tables filled for each case. The checks are given no session, so
// they depend on the TestDb of the case being the database in use. Uniqueness checks answer yes or
// no, and in-use checks can also answer Unknown; either way the reason for a failure comes back
// through the SqlError, which a caller has to look at before trusting a "no".
class TestRefChecks : public QObject {
    Q_OBJECT
private slots:
    void makerName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        // Names are compared exactly: another case or a blank at the end makes a different name.
        QTest::newRow("same") << "Irem" << true;
        QTest::newRow("other case") << "IREM" << false;
        QTest::newRow("trailing blank") << "Irem " << false;
        QTest::newRow("empty never found") << "" << false;
        // Put into the statement as text, this would turn the condition into one that is true for
        // every row. As a bound value it is merely a name that nobody has.
        QTest::newRow("quote is data") << "Irem' or '1'='1" << false;
        QTest::newRow("stored with quote") << "Bally's" << true;
    }
    void makerName()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        TestDb db;
        // The maker without a name is there for the empty text, which must not match NULL. The
        // doubled apostrophe is SQL's way of writing one, so the stored name is "Bally's".
        QVERIFY(db.session().execute(
            "insert into MAKER(MAKER_NAME) values ('Irem'), (NULL), ('Bally''s')"));
        db.startTrace();
        SqlError e;
        QCOMPARE(makerNameTaken(typed, &e), taken);
        QVERIFY(!e.failed());
        // The same single statement is expected for each data row, the empty name included, so
        // even that one is put to the database.
        QCOMPARE(db.trace(), QStringList{"select * from MAKER where MAKER_NAME = ?"});
    }

    void game_data()
    {
        QTest::addColumn<QVariant>("maker");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("same pair") << QVariant(1) << "R-Type" << true;
        QTest::newRow("other maker") << QVariant(2) << "R-Type" << false;
        QTest::newRow("other case") << QVariant(1) << "R-TYPE" << false;
        // The table does hold "Orphan" without a maker, but in SQL nothing equals NULL, not even
        // another NULL, so the pair is not found.
        QTest::newRow("no maker") << QVariant() << "Orphan" << false;
        QTest::newRow("empty name") << QVariant(1) << "" << false;
    }
    void game()
    {
        QFETCH(QVariant, maker);
        QFETCH(QString, name);
        QFETCH(bool, taken);
        TestDb db;
        QVERIFY(db.session().execute("insert into GAME(MAKER_ID, GAME_NAME) values (1, 'R-Type'), "
                                     "(NULL, 'Orphan'), (1, NULL)"));
        db.startTrace();
        // Called without an SqlError here; the failing call at the end of inUse() passes one.
        QCOMPARE(gameTaken(maker, name), taken);
        QCOMPARE(db.trace(), QStringList{"select * from GAME where MAKER_ID = ? and GAME_NAME = ?"});
    }

    void inUse()
    {
        TestDb db;
        // Every reference gets a different number, so a check that read the wrong column would be
        // caught: 40 is an origin here and must be unused as a location. Likewise game 1 exists,
        // but no board refers to it, and existing is not being used.
        QVERIFY(db.session().execute("insert into GAME(ID, MAKER_ID) values (1, 10)"));
        QVERIFY(db.session().execute(
            "insert into PCB(GAME_ID, LOCATION_ID, ORIGIN_ID) values (20, 30, 40)"));
        SqlError e;
        QCOMPARE(makerUse(10, &e), RefUse::Used);
        QCOMPARE(makerUse(11, &e), RefUse::Unused);
        QCOMPARE(gameUse(20, &e), RefUse::Used);
        QCOMPARE(gameUse(1, &e), RefUse::Unused);
        QCOMPARE(locationUse(30, &e), RefUse::Used);
        QCOMPARE(locationUse(40, &e), RefUse::Unused);
        QCOMPARE(originUse(40, &e), RefUse::Used);
        QCOMPARE(originUse(30, &e), RefUse::Unused);
        QVERIFY(!e.failed());
        // A check that cannot run says so, rather than "unused", and hands back why.
        QVERIFY(db.session().execute("drop table PCB"));
        QVERIFY(db.session().execute("drop table GAME"));
        // Pairs each check with the table it depends on: makers are used by GAME, the other three
        // by PCB. The IDs are those found in use above, so only the missing table can change the
        // answer.
        const struct {
            UseCheck use;
            RecordId id;
            const char* table;
        } failing[] = {{makerUse, 10, "GAME"},
                       {gameUse, 20, "PCB"},
                       {locationUse, 30, "PCB"},
                       {originUse, 40, "PCB"}};
        for (const auto& f : failing) {
            // A new one for each check, so an error left by the previous check cannot pass for
            // this one's.
            SqlError why;
            QCOMPARE(f.use(f.id, &why), RefUse::Unknown);
            QVERIFY(why.failed());
            QVERIFY2(why.text.contains(QLatin1String(f.table)), qPrintable(why.text));
        }
        // A uniqueness check that cannot run finds nothing, and says why.
        SqlError why;
        // The false here looks just like a free name; only the filled SqlError tells them apart.
        QVERIFY(!gameTaken(1, QStringLiteral("R-Type"), &why));
        QVERIFY2(why.text.contains(QLatin1String("GAME")), qPrintable(why.text));
    }
};

QTEST_MAIN(TestRefChecks)
#include "tst_refchecks.moc"
