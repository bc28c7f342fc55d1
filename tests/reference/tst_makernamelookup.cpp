// The manufacturer-name converter of the games grid and its 600-second cache, with a clock the
// test moves by hand.
#include "support/TestSupport.h"
#include "db/Schema.h"
#include "reference/MakerNameLookup.h"

#include <QScopeGuard>
#include <QTest>

class TestMakerNameLookup : public QObject {
    Q_OBJECT
    QDateTime now_ = QDateTime(QDate(2012, 3, 5), QTime(14, 0, 0));
    LookupMAKERIDMAKER_NAME& lookup() { return LookupMAKERIDMAKER_NAME::instance(); }

    int lookups(const TestDb& db) const
    {
        return int(db.trace().filter(QStringLiteral("from MAKER")).size());
    }

private slots:
    void init()
    {
        lookup().clear();
        lookup().setClock([this] { return now_; });
    }
    void cleanupTestCase() { lookup().setClock({}); lookup().clear(); }

    void formatsNamesAndNulls()
    {
        TestDb db;
        QVERIFY(db.session().execute("insert into MAKER(ID, MAKER_NAME) values (7, 'Irem')"));
        QVERIFY(db.session().execute("insert into MAKER(ID) values (8)"));
        QCOMPARE(lookup().format(7), QVariant(QStringLiteral("Irem")));
        QVERIFY(lookup().format(QVariant()).isNull());
        // A manufacturer without a name and one that does not exist both show an empty cell.
        QCOMPARE(lookup().format(8).toString(), QString());
        QCOMPARE(lookup().format(99).toString(), QString());
        QVERIFY(!lookup().format(99).isNull());
        QCOMPARE(lookup().format(qlonglong(7)), QVariant(QStringLiteral("Irem")));
    }

    void cacheKeepsNamesFor600Seconds_data()
    {
        QTest::addColumn<int>("secondsLater");
        QTest::addColumn<QString>("shown");
        QTest::newRow("at once") << 0 << "Irem";
        QTest::newRow("599 s") << 599 << "Irem";
        QTest::newRow("600 s: not yet more than 600") << 600 << "Irem";
        QTest::newRow("601 s: cache dropped") << 601 << "Irem Corp.";
        QTest::newRow("a day later") << 86400 << "Irem Corp.";
    }
    void cacheKeepsNamesFor600Seconds()
    {
        QFETCH(int, secondsLater);
        QFETCH(QString, shown);
        TestDb db;
        QVERIFY(db.session().execute("insert into MAKER(ID, MAKER_NAME) values (7, 'Irem')"));
        QCOMPARE(lookup().format(7).toString(), QStringLiteral("Irem"));
        QVERIFY(db.session().execute("update MAKER set MAKER_NAME = 'Irem Corp.' where ID = 7"));
        db.startTrace();
        now_ = now_.addSecs(secondsLater);
        QCOMPARE(lookup().format(7).toString(), shown);
        QCOMPARE(lookups(db), shown == QLatin1String("Irem") ? 0 : 1);
    }

    void resetCountsFromTheFirstRequestAfterIt()
    {
        // The age is measured from the last reset, not from when a name was read: a name read
        // 500 s after a reset is dropped 101 s later.
        TestDb db;
        QVERIFY(db.session().execute(
            "insert into MAKER(ID, MAKER_NAME) values (1, 'Sega'), (2, 'Taito')"));
        lookup().format(1);
        now_ = now_.addSecs(500);
        lookup().format(2);
        QVERIFY(db.session().execute("update MAKER set MAKER_NAME = 'Taito Corp.' where ID = 2"));
        now_ = now_.addSecs(101);
        QCOMPARE(lookup().format(2).toString(), QStringLiteral("Taito Corp."));
        // The reset happened now; 600 s from here the cache holds.
        QVERIFY(db.session().execute("update MAKER set MAKER_NAME = 'Taito Ltd' where ID = 2"));
        now_ = now_.addSecs(600);
        QCOMPARE(lookup().format(2).toString(), QStringLiteral("Taito Corp."));
    }

    void queriesOncePerKnownMakerEveryTimeForMissing()
    {
        TestDb db;
        QVERIFY(db.session().execute("insert into MAKER(ID, MAKER_NAME) values (3, 'Capcom')"));
        db.startTrace();
        for (int i = 0; i < 5; ++i)
            lookup().format(3);
        QCOMPARE(lookups(db), 1);
        db.clearTrace();
        for (int i = 0; i < 5; ++i)
            lookup().format(42);
        QCOMPARE(lookups(db), 5);
        // A manufacturer added later is found at the next request, without a reset.
        QVERIFY(db.session().execute("insert into MAKER(ID, MAKER_NAME) values (42, 'Konami')"));
        QCOMPARE(lookup().format(42).toString(), QStringLiteral("Konami"));
    }

    void cacheOutlivesTheDatabaseItCameFrom()
    {
        // The cache is the process's: names read once serve later uses until the next reset,
        // also when another database has become the default since. (Each TestDb resets the
        // cache, so the later database is opened here by hand.)
        TestDb db;
        QVERIFY(db.session().execute("insert into MAKER(ID, MAKER_NAME) values (5, 'Data East')"));
        lookup().format(5);
        Session later;
        QVERIFY(later.open(db.dir() + QStringLiteral("/later.db")));
        QVERIFY(upgradeSchema(&later));
        Session::setDefault(&later);
        const auto back = qScopeGuard([&] { Session::setDefault(&db.session()); });
        QCOMPARE(lookup().format(5).toString(), QStringLiteral("Data East"));
        now_ = now_.addSecs(601);
        QCOMPARE(lookup().format(5).toString(), QString());
    }
};

QTEST_MAIN(TestMakerNameLookup)
#include "tst_makernamelookup.moc"
