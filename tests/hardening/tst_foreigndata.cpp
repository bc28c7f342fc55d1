// Rows the program never writes itself but may find in a file that other programs changed (no
// column has a type or range check in the schema): the windows open, show what they can and
// never crash; the checks that protect data keep protecting it.
#include "Inventory.h"
#include "TestSupport.h"
#include "db/FaultText.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbsDlg.h"
#include "reference/PcbFaultDlg.h"
#include "reference/PcbStateDlg.h"
#include "reference/RefChecks.h"
#include "widgets/SqlArray.h"

#include <QTest>
#include <QTreeWidget>

class TestForeignData : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { clearModalAnswers(); }
    void oddValuesOpenEveryWindow();
    void faultInUseWhateverItsSpelling_data();
    void faultInUseWhateverItsSpelling();
};

void TestForeignData::oddValuesOpenEveryWindow()
{
    TestDb db;
    addInventoryFixture(db);
    Session& s = db.session();
    // Colours out of range or not numbers, labels that are numbers, a date that is no date,
    // references to nothing, a fault text of garbage, entries whose parents loop.
    QVERIFY(s.execute("insert into PCB_STATE(ID, LABEL, INK, PAPER) values "
                      "(20, 'huge', 99999999999, -2), (21, 'text', 'red', 'blue'), (22, 12.5, -1, 16777216)"));
    QVERIFY(s.execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, TAG, "
                      "LOCATION_ID, ORIGIN_ID, LAST_TEST_DATE) values "
                      "(1, 1, 1, 20, ';;:1;x:y;3:1', 'a', 1, 1, 'yesterday'), "
                      "(2, 2, 1, 21, '99999999999999:1;', 'b', 77, 88, '2012-13-45'), "
                      "(3, 3, 'x', 22, '', 'c', 1, 1, '2012-03-05')"));
    QVERIFY(s.execute("insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) values "
                      "(1, 1, 2, 'not a date', 'loop a', 'maybe', 1), (2, 1, 1, null, 'loop b', null, 7), "
                      "(3, 1, -5, '2020-01-01 00:00:00', 'negative parent', '1', 1)"));

    {
        PcbStateDlg states;
        states.show();
        QVERIFY(QTest::qWaitForWindowExposed(&states));
        QCOMPARE(states.TAB_pcbStateArray->count(), 11);
    }
    {
        PcbsDlg list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.TAB_pcbs->count() >= 2);
        list.TAB_pcbs->grab(); // paints every visible cell in its state's colours
    }
    for (int id : {1, 2, 3}) {
        PcbDlg dlg;
        bool shown = false;
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            shown = true;
            w->grab();
            if (id == 1) // every entry is in the tree once
                QCOMPARE(w->TC_AnalysisAction->topLevelItemCount(), 1);
            QTest::mouseClick(w->cancel, Qt::LeftButton);
        });
        dlg.RunEdit(id);
        if (!shown)
            clearModalAnswers();
    }
}

void TestForeignData::faultInUseWhateverItsSpelling_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("as the program writes it") << "2:0;3:1;";
    QTest::newRow("leading zero") << "2:0;03:1;";
    QTest::newRow("plus sign") << "+3:1;";
    QTest::newRow("value 2") << "3:2;";
    QTest::newRow("value 01") << "3:01;";
}

// The board editor reads all of these as "fault 3 shown"; the fault kinds editor must then not
// delete fault 3 (its ID would be given to the next new kind, which the board would then show).
void TestForeignData::faultInUseWhateverItsSpelling()
{
    QFETCH(QString, text);
    QVERIFY(isFaultChecked(text, 3));
    TestDb db;
    QVERIFY(db.session().execute("insert into PCB(PCB_FAULT_OPTION) values (?)", {text}));
    SqlError e;
    QCOMPARE(pcbFaultUse(3, &e), RefUse::Used);
}

QTEST_MAIN(TestForeignData)
#include "tst_foreigndata.moc"
