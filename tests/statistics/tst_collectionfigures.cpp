// The figures of the statistics window, read from small inventories: the boards per state as the
// board list shows them, per type and per manufacturer, the month buckets, and the two counted
// figures with their edge values.
#include "inventory/PcbsDlg.h"
#include "statistics/CollectionFigures.h"
#include "statistics/StatisticsFixture.h"
#include "widgets/ArrayCtrl.h"
#include "widgets/DropList.h"

// Checks readCollectionFigures() against small inventories written with SQL. Each test adds its
// boards or log entries to the database that init() made, then takes the figures through read()
// and compares them with counts worked out by hand or, for the states, with the rows of the board
// list itself. The rows must be in place before read(), since the figures are read once and handed
// back by value. The tests with a _data function run once for each of its rows.
class TestCollectionFigures : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each test function and each data row, so rows
    // inserted by one case are not seen by the next.
    void init();
    void cleanup() { db.reset(); }

    void stateCountsAreTheListsRows();
    void typesAndMakers();
    void fifteenMakersWithMostBoards();
    void monthBucketsAroundYearEnd();
    void untested_data();
    void untested();
    void openActions_data();
    void openActions();

private:
    std::unique_ptr<TestDb> db;
};

namespace {
// A fixed day keeps the month buckets and the one-year limit from moving with the clock.
const QDate today = statisticsToday;

CollectionFigures read()
{
    CollectionFigures f;
    QString failed;
    SqlResult outcome;
    // A failed read does not stop the test: the figures go back as they stand, so when a
    // comparison fails, look for this warning first.
    if (!readCollectionFigures(today, f, &failed, &outcome))
        qWarning("figures not read: %s: %s", qPrintable(failed), qPrintable(outcome.text()));
    return f;
}

// Keeps the order of the list, so comparing the texts ("Capcom 2" for two boards) checks labels,
// counts and sorting at once.
QStringList labelCounts(const QList<LabelCount>& counts)
{
    QStringList out;
    for (const LabelCount& c : counts)
        out << QStringLiteral("%1 %2").arg(c.label).arg(c.boards);
    return out;
}
} // namespace

void TestCollectionFigures::init()
{
    db = std::make_unique<TestDb>();
    addInventoryFixture(*db);
}

void TestCollectionFigures::stateCountsAreTheListsRows()
{
    addStatisticsBoards(*db);
    const CollectionFigures f = read();
    // The loop below compares only the states that the figures hold. Collecting the ids on both
    // sides also catches a state that is missing or out of order.
    QStringList ids, listIds;
    PcbsDlg all;
    for (int i = 1; i < all.DL_State->count(); ++i)
        listIds << all.DL_State->key(i).toString();
    for (const StateCount& s : f.states) {
        ids << QString::number(s.id);
        // The expected count is the number of rows the board list shows when opened on this state,
        // not a number kept here.
        PcbsDlg list(s.id);
        QCOMPARE(s.boards, qint64(list.TAB_pcbs->count()));
    }
    // Every state, in the order of the list's state filter.
    QCOMPARE(ids, listIds);
    QCOMPARE(f.states.first().label, QStringLiteral("Fully working"));
    // Boards 1 and 3. Boards 6 and 7 have state 1 too, but are not listed for want of a game or a
    // type.
    QCOMPARE(f.states.first().boards, 2);
    QCOMPARE(f.states.first().paper, 32768);
    QCOMPARE(f.boards, 4);
}

void TestCollectionFigures::typesAndMakers()
{
    addStatisticsBoards(*db);
    const CollectionFigures f = read();
    // Boards 1 and 4 make the two originals; the unlisted boards 5, 6, 8 and 9 have type 1 as well
    // and would raise the count to 6. Equal counts follow in name order.
    QCOMPARE(labelCounts(f.types), QStringList({"Original 2", "Bootleg 1", "Conversion 1"}));
    QCOMPARE(labelCounts(f.makers), QStringList({"Capcom 2", "Atari 1", "SNK 1"}));
}

// Checks the cut after fifteen makers and the order: most boards first, then by name. M09 and M03
// lead, thirteen makers with one board follow, and M16 and M17 drop out. The numbers are padded to
// two digits because as text "M10" would sort before "M2".
void TestCollectionFigures::fifteenMakersWithMostBoards()
{
    // Seventeen manufacturers M01 to M17 with a board each; M09 has three, M03 two.
    for (int i = 1; i <= 17; ++i)
        QVERIFY(db->session().execute("insert into MAKER(ID, MAKER_NAME) values (?, ?)",
                                      {100 + i, QStringLiteral("M%1").arg(i, 2, 10, QChar(u'0'))}));
    // Each game takes the ID of its maker, so game 109 below belongs to M09 and game 103 to M03.
    QVERIFY(db->session().execute(
        "insert into GAME(ID, MAKER_ID, GAME_NAME) select ID, ID, 'G' from MAKER where ID > 100"));
    QVERIFY(db->session().execute(
        "insert into PCB(GAME_ID, PCB_TYPE_ID, PCB_STATE_ID) "
        "select ID, 1, 1 from GAME where ID > 100 union all "
        "select 109, 1, 1 union all select 109, 1, 1 union all select 103, 1, 1"));
    db->keysWritten();
    const CollectionFigures f = read();
    QCOMPARE(labelCounts(f.makers),
             QStringList({"M09 3", "M03 2", "M01 1", "M02 1", "M04 1", "M05 1", "M06 1", "M07 1",
                          "M08 1", "M10 1", "M11 1", "M12 1", "M13 1", "M14 1", "M15 1"}));
    // 17 boards, one per maker, plus two for M09 and one for M03. The boards of the two makers cut
    // from the list still count here.
    QCOMPARE(f.boards, 20);
}

// Puts entries on both sides of each edge of the 24 months that end with the current one. The last
// second of January 2024 and the first of February 2026 fall outside, while 31 January 2026 counts
// although it lies after the fixed day. An entry with PARENT_ID 0 is an analysis, the others are
// actions, finished or not.
void TestCollectionFigures::monthBucketsAroundYearEnd()
{
    addStatisticsBoards(*db);
    // Board 42 does not exist: its entry is not counted.
    QVERIFY(db->session().execute(
        "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, FINISHED, ACTION_TYPE) values "
        "(1, 0, '2024-01-31 23:59:59', '0', 0), (1, 0, '2024-02-01 00:00:00', '0', 0), "
        "(1, 1, '2025-12-31 23:59:59', '1', 1), (2, 0, '2026-01-01 00:00:00', '0', 0), "
        "(2, 1, '2026-01-31 12:00:00', '0', 1), (2, 2, '2026-01-05 08:00:00', '0', 1), "
        "(1, 1, '2026-02-01 00:00:00', '0', 1), (42, 0, '2025-12-15 10:00:00', '0', 0)"));
    const CollectionFigures f = read();
    // Months without entries have a bucket too: 11 from 2024, 12 from 2025 and 1 from 2026.
    QCOMPARE(f.months.size(), 24);
    QCOMPARE(f.months.first().month, QDate(2024, 2, 1));
    QCOMPARE(f.months.last().month, QDate(2026, 1, 1));
    QStringList seen;
    // Only months with entries are collected, so the comparison also shows that the other 21 are
    // zero.
    for (const MonthCount& m : f.months)
        if (m.analyses || m.actions)
            seen << QStringLiteral("%1 %2/%3")
                        .arg(m.month.toString(QStringLiteral("yyyy-MM")))
                        .arg(m.analyses)
                        .arg(m.actions);
    QCOMPARE(seen, QStringList({"2024-02 1/0", "2025-12 0/1", "2026-01 1/2"}));
}

void TestCollectionFigures::untested_data()
{
    QTest::addColumn<QVariant>("lastTest");
    QTest::addColumn<int>("untested");
    QTest::newRow("never") << QVariant() << 1;
    // Not the same case as "never": the column holds a text of no length instead of NULL.
    QTest::newRow("empty text") << QVariant(QString("")) << 1;
    QTest::newRow("not a date") << QVariant(QString("soon")) << 1;
    // The limit is the same day one year earlier, 2025-01-10. A test on that day is still recent
    // enough, one on the day before is not.
    QTest::newRow("a year and a day") << QVariant(QString("2025-01-09")) << 1;
    QTest::newRow("a year to the day") << QVariant(QString("2025-01-10")) << 0;
    QTest::newRow("yesterday") << QVariant(QString("2026-01-09")) << 0;
    QTest::newRow("long ago, across a leap day") << QVariant(QString("2019-02-28")) << 1;
}

void TestCollectionFigures::untested()
{
    QFETCH(QVariant, lastTest);
    QFETCH(int, untested);
    // NULL passes this check and runs everywhere; the empty text and "soon" are no ISO dates and
    // are left to the file.
    if (!lastTest.isNull() && !QDate::fromString(lastTest.toString(), Qt::ISODate).isValid())
        FILE_ONLY("a date column holds dates only");
    // Board 2 is not listed (no type): its missing date does not count.
    QVERIFY(db->session().execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, "
                                  "LAST_TEST_DATE) values (1, 1, 1, 1, ?), (2, 1, 9, 1, NULL)",
                                  {lastTest.isNull() ? QVariant() : lastTest}));
    // Writes the empty text as a literal, so the column holds '' however the bound value was
    // stored.
    if (lastTest.toString().isEmpty() && !lastTest.isNull())
        QVERIFY(db->session().execute("update PCB set LAST_TEST_DATE = '' where ID = 1"));
    QCOMPARE(read().untested, untested);
}

void TestCollectionFigures::openActions_data()
{
    // The three values are SQL text, not bound parameters, so that '0', 0 and NULL reach the
    // statement exactly as written.
    QTest::addColumn<QString>("entry"); // PCB_ID, PARENT_ID, FINISHED
    QTest::addColumn<int>("open");
    QTest::newRow("open action") << "1, 1, '0'" << 1;
    QTest::newRow("open action, finished written as a number") << "1, 1, 0" << 1;
    QTest::newRow("finished action") << "1, 1, '1'" << 0;
    // Open means FINISHED is zero; a missing value does not count as open.
    QTest::newRow("action without a finished value") << "1, 1, NULL" << 0;
    QTest::newRow("analysis") << "1, 0, '0'" << 0;
    QTest::newRow("open action of a board that is gone") << "42, 1, '0'" << 0;
}

void TestCollectionFigures::openActions()
{
    QFETCH(QString, entry);
    QFETCH(int, open);
    // Board 1 has to exist for the rows that expect 1, and board 42 must not.
    addStatisticsBoards(*db);
    QVERIFY(db->session().execute(
        "insert into PCB_ACTION(PCB_ID, PARENT_ID, FINISHED, ACTION_DATE, ACTION_TYPE) values (" +
        entry + ", '2025-06-01 10:00:00', 1)"));
    QCOMPARE(read().openActions, open);
}

// The Q_OBJECT class is declared in a source file, so the output of moc has to be included after
// it.
TESK_TEST_MAIN_ON_BOTH(TestCollectionFigures)
#include "tst_collectionfigures.moc"
