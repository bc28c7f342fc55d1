// The board list's query text and what it selects.
#include "TestSupport.h"
#include "inventory/InventorySql.h"

#include <QTest>

// Checks the query that pcbListQuery builds from a state, the ticked fault boxes and a sort
// direction, first as text and then by running it. The text cases join the constant head in
// `fixed` to a tail of clauses and compare the whole string, so even a changed space fails them.
// The fault cases insert one board with a given fault text and ask whether the query returns it.
// State 0 stands for no state filter and adds no clause.
class TestPcbListQuery : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void faultFilter_data();
    void faultFilter();
};

namespace {
// The joins on game, maker, type and state are inner, so a board missing one of them is not
// selected, while the outer join keeps a board without a location. The tab and the closing space
// belong to the expected text: the state clause starts directly with "and".
const char* const fixed =
    "select PCB.ID, MAKER.MAKER_NAME, GAME.GAME_NAME, PCB_STATE.INK, PCB_STATE.PAPER, "
    "PCB_TYPE.LABEL, TAG, LOCATION.LABEL from PCB,\tGAME, MAKER, PCB_TYPE, PCB_STATE left outer "
    "join LOCATION on pcb.location_id = location.id where pcb.game_id = game.id and "
    "game.maker_id = maker.id and pcb.pcb_type_id = pcb_type.id and pcb.pcb_state_id = "
    "pcb_state.id ";
}

void TestPcbListQuery::text_data()
{
    QTest::addColumn<RecordId>("state");
    QTest::addColumn<QList<RecordId>>("faults");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QString>("tail"); // what follows the fixed pieces

    QTest::newRow("no filter") << RecordId(0) << QList<RecordId>{} << true
                               << " order by MAKER_NAME asc,GAME_NAME asc";
    QTest::newRow("no filter, descending") << RecordId(0) << QList<RecordId>{} << false
                                           << " order by MAKER_NAME desc,GAME_NAME desc";
    QTest::newRow("a state") << RecordId(7) << QList<RecordId>{} << true
                             << "and pcb.pcb_state_id = 7 order by MAKER_NAME asc,GAME_NAME asc";
    QTest::newRow("two fault boxes")
        << RecordId(0) << QList<RecordId>{11, 2} << true
        << " and ';' || pcb.pcb_fault_option like '%;11:1;%'"
           " and ';' || pcb.pcb_fault_option like '%;2:1;%'"
           " order by MAKER_NAME asc,GAME_NAME asc";
    // 2147483648 is one above the signed 32-bit maximum, and 4294967297 is 2^32+1, which would
    // read as 1 if cut to 32 bits, so a narrowed key changes the text.
    QTest::newRow("64-bit keys in full")
        << RecordId(4294967297LL) << QList<RecordId>{9223372036854775807LL, 2147483648LL} << true
        << "and pcb.pcb_state_id = 4294967297"
           " and ';' || pcb.pcb_fault_option like '%;9223372036854775807:1;%'"
           " and ';' || pcb.pcb_fault_option like '%;2147483648:1;%'"
           " order by MAKER_NAME asc,GAME_NAME asc";
    QTest::newRow("state, fault, descending")
        << RecordId(12) << QList<RecordId>{3} << false
        << "and pcb.pcb_state_id = 12 and ';' || pcb.pcb_fault_option like '%;3:1;%'"
           " order by MAKER_NAME desc,GAME_NAME desc";
}

void TestPcbListQuery::text()
{
    QFETCH(RecordId, state);
    QFETCH(QList<RecordId>, faults);
    QFETCH(bool, ascending);
    QFETCH(QString, tail);
    QCOMPARE(pcbListQuery(state, faults, ascending), QString::fromLatin1(fixed) + tail);
}

void TestPcbListQuery::faultFilter_data()
{
    QTest::addColumn<QString>("faultText");
    QTest::addColumn<QList<RecordId>>("ticked");
    QTest::addColumn<bool>("listed");

    // The clause puts ';' before the stored text so that its first entry is delimited too. Here
    // ";11:1;1:0;" holds ";11:1;" for box 11. For box 1 it has "1:1;" just inside the entry of 11,
    // without a ';' in front, so the next row expects no match.
    QTest::newRow("11 shown, box 11") << "11:1;1:0;" << QList<RecordId>{11} << true;
    QTest::newRow("11 shown, box 1") << "11:1;1:0;" << QList<RecordId>{1} << false;
    QTest::newRow("1 shown, box 1") << "1:1;11:0;" << QList<RecordId>{1} << true;
    QTest::newRow("1 shown, box 11") << "1:1;11:0;" << QList<RecordId>{11} << false;
    QTest::newRow("both boxes, both shown") << "1:1;11:1;" << QList<RecordId>{1, 11} << true;
    QTest::newRow("both boxes, one shown") << "1:1;11:0;" << QList<RecordId>{1, 11} << false;
    QTest::newRow("21 does not count for 1") << "21:1;" << QList<RecordId>{1} << false;
    QTest::newRow("no final ;") << "1:1" << QList<RecordId>{1} << false;
    QTest::newRow("empty text") << "" << QList<RecordId>{1} << false;
    QTest::newRow("2^32+1 shown, box 1") << "4294967297:1;1:0;" << QList<RecordId>{1} << false;
    QTest::newRow("2^32+1 shown, box 2^32+1")
        << "1:0;4294967297:1;" << QList<RecordId>{4294967297LL} << true;
    QTest::newRow("empty text, no box") << "" << QList<RecordId>{} << true;
}

// The fault clauses against real rows: a board with one game, type and state.
void TestPcbListQuery::faultFilter()
{
    QFETCH(QString, faultText);
    QFETCH(QList<RecordId>, ticked);
    QFETCH(bool, listed);
    TestDb db;
    QVERIFY(db.session().execute("insert into MAKER(ID, MAKER_NAME) values (1, 'Capcom')"));
    QVERIFY(db.session().execute("insert into GAME(ID, MAKER_ID, GAME_NAME) values (1, 1, 'X')"));
    // Type 1 and state 1 are not inserted here, so the new TestDb must already hold them; the
    // inner joins would otherwise drop the board whatever its fault text.
    QVERIFY(db.session().execute(
        "insert into PCB(GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION) values (1, 1, 1, ?)",
        {faultText}));
    Sql q;
    QVERIFY(q.execute(pcbListQuery(0, ticked, true)));
    QCOMPARE(q.fetch(), listed);
}

QTEST_MAIN(TestPcbListQuery)
#include "tst_pcblistquery.moc"
