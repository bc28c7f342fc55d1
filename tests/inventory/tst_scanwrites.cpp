// The writes behind the scanner and the labels, on a file and on a server: a stocktake's move of
// one board (re-checked, LOCATION_ID only), its undo, new tags counted on from the stored ones,
// and the tags that several boards share.

#include "Inventory.h"
#include "exchange/BoardTags.h"
#include "exchange/Labels.h"
#include "inventory/BoardScan.h"

#include <QTest>

namespace {
// Boards 1 to 4 of Capcom - Strider: 1 on the shelf (A1), 2 in the attic (A2), 3 nowhere
// (LOCATION_ID NULL, A3), 4 with no tag; 5 and 6 share the tag D.
void addScanBoards(TestDb& db)
{
    addInventoryFixture(db);
    QVERIFY(db.session().execute(
        "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, LOCATION_ID, ORIGIN_ID) values "
        "(1, 1, 1, 1, 'A1', 1, 0), (2, 1, 1, 1, 'A2', 2, 0), (3, 1, 1, 1, 'A3', NULL, 0), "
        "(4, 1, 1, 1, NULL, 1, 0), (5, 4, 1, 1, 'D', 1, 0), (6, 5, 1, 1, 'D', 2, 0)"));
    db.keysWritten();
}

QString columns(TestDb& db, RecordId id)
{
    const QVariant loc = db.value("select LOCATION_ID from PCB where ID = ?", {qlonglong(id)});
    return QStringLiteral("%1/%2/%3")
        .arg(loc.isNull() ? QStringLiteral("NULL") : loc.toString(),
             db.value("select TAG from PCB where ID = ?", {qlonglong(id)}).toString(),
             db.value("select GAME_ID from PCB where ID = ?", {qlonglong(id)}).toString());
}
} // namespace

class TestScanWrites : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        db = std::make_unique<TestDb>();
        addScanBoards(*db);
    }
    void cleanup() { db.reset(); }

    void scanMovesOneBoard_data();
    void scanMovesOneBoard();
    void undoPutsBackOrRefuses_data();
    void undoPutsBackOrRefuses();
    void newTagsCountOnAndLeaveOut();
    void sharedTagsNameEveryHolder();
    void labelBoardsInTheGivenOrder();

private:
    std::unique_ptr<TestDb> db;
};

void TestScanWrites::scanMovesOneBoard_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("after"); // LOCATION_ID/TAG/GAME_ID of the board afterwards
    QTest::newRow("moved from the attic") << "A2" << int(ScanOutcome::Moved) << 2 << "1/A2/1";
    QTest::newRow("moved from nowhere") << "A3" << int(ScanOutcome::Moved) << 3 << "1/A3/1";
    QTest::newRow("already here") << "A1" << int(ScanOutcome::AlreadyHere) << 1 << "1/A1/1";
    QTest::newRow("unknown tag") << "A9" << int(ScanOutcome::NoBoard) << 0 << "";
    QTest::newRow("other case") << "a2" << int(ScanOutcome::NoBoard) << 2 << "2/A2/1";
    QTest::newRow("shared tag") << "D" << int(ScanOutcome::Several) << 6 << "2/D/5";
}

// A scan moves its one board to the location and changes nothing else; other scans write nothing.
void TestScanWrites::scanMovesOneBoard()
{
    QFETCH(QString, tag);
    QFETCH(int, outcome);
    QFETCH(int, board);
    QFETCH(QString, after);
    db->startTrace();
    SqlResult error;
    const StocktakeScan scan = stocktakeMove(tag, 1, &error);
    QCOMPARE(int(scan.outcome), outcome);
    QVERIFY(error.ok());
    if (board)
        QCOMPARE(columns(*db, board), after);
    bool wrote = false;
    for (const QString& st : db->trace())
        wrote = wrote || st.startsWith(QLatin1String("update"), Qt::CaseInsensitive);
    QCOMPARE(wrote, outcome == int(ScanOutcome::Moved));
}

void TestScanWrites::undoPutsBackOrRefuses_data()
{
    QTest::addColumn<QString>("meanwhile"); // another program's statement after the scan
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("after");
    QTest::newRow("put back") << "" << "" << "NULL/A3/1";
    QTest::newRow("moved meanwhile") << "update PCB set LOCATION_ID = 2 where ID = 3"
                                     << "This board was changed by another program since you "
                                        "scanned it."
                                     << "2/A3/1";
    QTest::newRow("other column changed") << "update PCB set GAME_ID = 2 where ID = 3" << ""
                                          << "NULL/A3/2";
    QTest::newRow("removed meanwhile") << "delete from PCB where ID = 3"
                                       << "This board no longer exists." << "NULL//";
}

// Undo puts the old location back (NULL too) unless another program moved or removed the board.
void TestScanWrites::undoPutsBackOrRefuses()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, refusal);
    QFETCH(QString, after);
    SqlResult error;
    const StocktakeScan scan = stocktakeMove(QStringLiteral("A3"), 1, &error);
    QCOMPARE(scan.outcome, ScanOutcome::Moved);
    if (!meanwhile.isEmpty()) {
        Session other;
        QVERIFY(db->openAnother(other));
        QVERIFY(other.execute(meanwhile));
    }
    QString refused;
    QCOMPARE(stocktakeUndo(scan, 1, &refused, &error), refusal.isEmpty());
    QCOMPARE(refused, refusal);
    QVERIFY(error.ok());
    QCOMPARE(columns(*db, 3), after);
}

// New tags go on from the highest stored number of the pattern; a board tagged or removed by
// another program since it was read is left out; the rest are written together.
void TestScanWrites::newTagsCountOnAndLeaveOut()
{
    QVERIFY(db->session().execute(
        "insert into PCB(ID, GAME_ID, TAG) values (7, 1, 'N-0009'), (8, 1, 'N-12x'), (9, 1, NULL), "
        "(10, 1, ''), (11, 1, NULL)"));
    db->keysWritten();
    Session other;
    QVERIFY(db->openAnother(other));
    QVERIFY(other.execute("update PCB set TAG = 'THEIRS' where ID = 10"));
    QVERIFY(other.execute("delete from PCB where ID = 11"));
    TagPattern pattern;
    QString why;
    QVERIFY(TagPattern::parse(QStringLiteral("N-{n:4}"), &pattern, &why));
    TagsGiven given;
    SqlResult error;
    QVERIFY(giveTags({9, 4, 10, 11, 1}, pattern, &given, &error));
    QCOMPARE(given.tagged, (QList<std::pair<RecordId, QString>>{{9, "N-0010"}, {4, "N-0011"}}));
    QCOMPARE(given.leftOut, (QList<RecordId>{10, 11, 1}));
    QCOMPARE(columns(*db, 9), QStringLiteral("NULL/N-0010/1"));
    QCOMPARE(columns(*db, 4), QStringLiteral("1/N-0011/1"));
    QCOMPARE(columns(*db, 1), QStringLiteral("1/A1/1"));
}

void TestScanWrites::sharedTagsNameEveryHolder()
{
    QVERIFY(db->session().execute("update PCB set TAG = 'A1' where ID = 3"));
    QList<SharedTag> shared;
    QString error;
    QVERIFY(sharedTags({"A1", "A2", "", "D"}, &shared, &error));
    QCOMPARE(shared.size(), 2);
    QCOMPARE(shared[0].tag, QStringLiteral("A1"));
    QCOMPARE(shared[0].ids, (QList<RecordId>{1, 3}));
    QCOMPARE(shared[1].tag, QStringLiteral("D"));
    QCOMPARE(shared[1].ids, (QList<RecordId>{5, 6}));
}

// The labels' boards come in the order asked, without the gone ones, with what the joins found.
void TestScanWrites::labelBoardsInTheGivenOrder()
{
    QVERIFY(db->session().execute("update PCB_STATE set PAPER = 99999999999 where ID = 1"));
    QList<LabelBoard> boards;
    QString error;
    QVERIFY2(readLabelBoards({6, 99, 2, 5}, &boards, &error), qPrintable(error));
    QCOMPARE(boards.size(), 3);
    QCOMPARE(boards[0].id, 6);
    QCOMPARE(boards[0].game, QStringLiteral("Lost")); // its game has no manufacturer row
    QCOMPARE(boards[1].id, 2);
    QCOMPARE(boards[1].game, QStringLiteral("Capcom - Strider"));
    QCOMPARE(boards[1].location, QStringLiteral("Attic"));
    QCOMPARE(boards[1].tag, QStringLiteral("A2"));
    QVERIFY(!boards[1].paper.isValid()); // no colour value: no stripe
    QCOMPARE(boards[2].game, QStringLiteral("SNK - Metal Slug"));
}

TESK_TEST_MAIN_ON_BOTH(TestScanWrites)
#include "tst_scanwrites.moc"
