// The board list through its real window: rows, colours and order, the filters and their query,
// the header clicks, and creating, editing and removing boards.
#include "BigKeys.h"
#include "DatabaseErrorAnswer.h"
#include "DbLock.h"
#include "FocusRound.h"
#include "Inventory.h"
#include "RefWindows.h"
#include "inventory/ActionDlg.h"
#include "inventory/FaultBoxes.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbsDlg.h"
#include "layouts/MyImages.h"
#include "toolkit/ArrayCtrl.h"
#include "toolkit/DropList.h"
#include "toolkit/EditDate.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <optional>

class TestPcbsDlg : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerImages(); }
    void init();
    void cleanup() { db.reset(); }

    void opening();
    void filters_data();
    void filters();
    void headerClicks();
    void busyCursorUntilPainted_data();
    void busyCursorUntilPainted();
    void failedReloadShowsNoBusyCursor();
    void reloadKeepsDirection_data();
    void reloadKeepsDirection();
    void createWithInitialAnalysis_data();
    void createWithInitialAnalysis();
    void createLeftOutByFilter();
    void createFailing();
    void createUnderLock_data();
    void createUnderLock();
    void editByDoubleClick();
    void editCancelled();
    void remove_data();
    void remove();
    void removeFailingDeletesNothing();
    void nothingSelected();
    void closeButtonEndsWith999();
    void bigKeyEditedByDoubleClick_data();
    void bigKeyEditedByDoubleClick();
    void bigKeyFilters_data();
    void bigKeyFilters();
    void analysisOfNewBoardAfterBigKey_data();
    void analysisOfNewBoardAfterBigKey();
    void tabGoesRound_data();
    void tabGoesRound();

private:
    std::unique_ptr<TestDb> db;
};

namespace {
// Notes the program's cursor at every paint of the widget.
class PaintCursors : public QObject {
public:
    explicit PaintCursors(QWidget* w) { w->installEventFilter(this); }
    QList<int> shapes; // -1: no busy or other cursor set over the program

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            const QCursor* c = QApplication::overrideCursor();
            shapes << (c ? int(c->shape()) : -1);
        }
        return false;
    }
};

// Query order (ascending): Gauntlet (2), Forgotten Worlds (3), Strider (1), Metal Slug (4).
// Boards 5 to 8 lack a manufacturer, a game, a type or a state and are never listed.
void addBoards(TestDb& db)
{
    db.session().execute(
        "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, TAG, "
        "LOCATION_ID, ORIGIN_ID) values "
        "(1, 1, 1, 1, '2:1;6:1;', 'S1', 1, 0), (2, 3, 2, 6, '2:1;6:0;', 'G1', 0, 0), "
        "(3, 2, 3, 1, '6:1;', 'F1', 9, 0), (4, 4, 1, 4, NULL, 'M1', 2, 0), "
        "(5, 5, 1, 1, '2:1;6:1;', 'X5', 1, 0), (6, NULL, 1, 1, NULL, 'X6', 1, 0), "
        "(7, 1, 9, 1, NULL, 'X7', 1, 0), (8, 1, 1, NULL, NULL, 'X8', 1, 0)");
    db.session().execute(
        "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) "
        "values (1, 0, '2012-01-01 10:00:00', 'a', '0', 0), (1, 1, '2012-01-02 10:00:00', 'b', '0', 1),"
        "(2, 0, '2012-01-01 10:00:00', 'c', '0', 0)");
    db.keysWritten();
}

QList<int> keys(PcbsDlg& dlg)
{
    QList<int> k;
    for (int i = 0; i < dlg.TAB_pcbs->count(); ++i)
        k << dlg.TAB_pcbs->key(i).toInt();
    return k;
}

QString lastStatement(TestDb& db)
{
    return db.trace().isEmpty() ? QString() : db.trace().constLast();
}

void clickHeader(ArrayCtrl* grid, int col)
{
    QHeaderView* h = grid->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(col) + 5, h->height() / 2));
}

void selectRow(ArrayCtrl* grid, int row)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, row, 1));
}

// Opens the list's context menu on a row (or below the rows for -1) and picks the entry.
void listMenu(PcbsDlg& dlg, int row, const QString& entry)
{
    QWidget* v = dlg.TAB_pcbs->viewport();
    const QPoint p = row >= 0 ? rowPoint(dlg.TAB_pcbs, row, 1) : QPoint(20, v->height() - 5);
    whenMenu(entry);
    rightClick(v, p);
}

// Fills a new board in the editor and presses OK.
void fillNewBoard(PcbDlg* w, const QString& game, const QString& state)
{
    QVERIFY(pickEntry(w->DL_Game, game));
    QVERIFY(pickEntry(w->DL_Type, "Original"));
    QVERIFY(pickEntry(w->DL_State, state));
    QTest::keyClicks(w->ES_Tag, "NEW");
    QTest::mouseClick(w->ok, Qt::LeftButton);
}

// The list's statement on the file (a server's has a text of its own; there the rows tell).
const QString fixedQuery = QStringLiteral(
    "select PCB.ID, MAKER.MAKER_NAME, GAME.GAME_NAME, PCB_STATE.INK, PCB_STATE.PAPER, "
    "PCB_TYPE.LABEL, TAG, LOCATION.LABEL from PCB,\tGAME, MAKER, PCB_TYPE, PCB_STATE left outer "
    "join LOCATION on pcb.location_id = location.id where pcb.game_id = game.id and "
    "game.maker_id = maker.id and pcb.pcb_type_id = pcb_type.id and pcb.pcb_state_id = "
    "pcb_state.id ");
} // namespace

void TestPcbsDlg::init()
{
    db = std::make_unique<TestDb>();
    addInventoryFixture(*db);
    addBoards(*db);
}

void TestPcbsDlg::opening()
{
    db->startTrace();
    PcbsDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Pcbs list"));
    if (onFile())
        QCOMPARE(lastStatement(*db), fixedQuery + " order by MAKER_NAME asc,GAME_NAME asc");
    QVERIFY(dlg.ascending);
    QCOMPARE(dlg.stateFilter, RecordId(0));

    // The state filter: "All", then the states in the database's order and in their colours.
    QCOMPARE(dlg.DL_State->count(), 9);
    QCOMPARE(dlg.DL_State->currentText(), QStringLiteral("All"));
    QCOMPARE(dlg.DL_State->attrText(1), AttrText("Fully working", 16777215, 32768));
    QCOMPARE(dlg.DL_State->attrText(8), AttrText("Untested", 0, 12632256));

    QStringList labels;
    for (int i = 0; i < dlg.faultFilters()->count(); ++i) {
        labels << dlg.faultFilters()->box(i)->text();
        QVERIFY(!dlg.faultFilters()->box(i)->isChecked());
    }
    QCOMPARE(labels, (QStringList{"Controls", "Doesn't boot", "Graphics", "Logical", "Other", "Sound"}));
    QCOMPARE(dlg.faultIds, (QList<RecordId>{2, 5, 3, 4, 1, 6}));

    ArrayCtrl* g = dlg.TAB_pcbs;
    QCOMPARE(g->columnCount(), 4);
    QCOMPARE(g->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Game"));
    QCOMPARE(g->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Location"));
    QCOMPARE(keys(dlg), (QList<int>{2, 3, 1, 4}));
    QCOMPARE(g->shown(0, 0).value<AttrText>(), AttrText("Atari - Gauntlet", 16777215, 0));
    QCOMPARE(g->shown(1, 0).value<AttrText>(),
             AttrText("Capcom - Forgotten Worlds", 16777215, 32768));
    QCOMPARE(g->shown(3, 0).value<AttrText>(), AttrText("SNK - Metal Slug", 0, 65535));
    const QStringList row2{g->shown(2, 1).toString(), g->shown(2, 2).toString(),
                           g->shown(2, 3).toString()};
    QCOMPARE(row2, (QStringList{"Original", "S1", "Shelf"}));
    // Location 0 and a deleted location give an empty cell.
    QVERIFY(g->shown(0, 3).isNull());
    QVERIFY(g->shown(1, 3).isNull());
    QCOMPARE(g->shown(3, 3).toString(), QStringLiteral("Attic"));
    QCOMPARE(g->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
}

void TestPcbsDlg::filters_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QList<int>>("listed");

    QTest::newRow("a state") << "Fully working" << QStringList{}
                             << "and pcb.pcb_state_id = 1 order by MAKER_NAME asc,GAME_NAME asc"
                             << QList<int>{3, 1};
    QTest::newRow("state back to All") << "All" << QStringList{}
                                       << " order by MAKER_NAME asc,GAME_NAME asc"
                                       << QList<int>{2, 3, 1, 4};
    QTest::newRow("one fault") << "All" << QStringList{"Sound"}
                               << " and ';' || pcb.pcb_fault_option like '%;6:1;%'"
                                  " order by MAKER_NAME asc,GAME_NAME asc"
                               << QList<int>{3, 1};
    QTest::newRow("two fault boxes") << "All" << QStringList{"Controls", "Sound"}
                                     << " and ';' || pcb.pcb_fault_option like '%;2:1;%'"
                                        " and ';' || pcb.pcb_fault_option like '%;6:1;%'"
                                        " order by MAKER_NAME asc,GAME_NAME asc"
                                     << QList<int>{1};
    QTest::newRow("state and fault") << "Dead" << QStringList{"Controls"}
                                     << "and pcb.pcb_state_id = 6"
                                        " and ';' || pcb.pcb_fault_option like '%;2:1;%'"
                                        " order by MAKER_NAME asc,GAME_NAME asc"
                                     << QList<int>{2};
    QTest::newRow("no board shows it") << "All" << QStringList{"Graphics"}
                                       << " and ';' || pcb.pcb_fault_option like '%;3:1;%'"
                                          " order by MAKER_NAME asc,GAME_NAME asc"
                                       << QList<int>{};
}

void TestPcbsDlg::filters()
{
    QFETCH(QString, state);
    QFETCH(QStringList, faults);
    QFETCH(QString, tail);
    QFETCH(QList<int>, listed);
    PcbsDlg dlg;
    dlg.show();
    if (state == "All") { // away and back
        QVERIFY(pickEntry(dlg.DL_State, "Dead"));
        QCOMPARE(keys(dlg), QList<int>{2});
    }
    db->startTrace();
    QVERIFY(pickEntry(dlg.DL_State, state));
    for (const QString& f : faults)
        for (int i = 0; i < dlg.faultFilters()->count(); ++i)
            if (dlg.faultFilters()->box(i)->text() == f)
                clickBox(dlg.faultFilters()->box(i));
    if (onFile())
        QCOMPARE(lastStatement(*db), fixedQuery + tail);
    QCOMPARE(keys(dlg), listed);
    // Unticking the boxes takes their clauses away again.
    for (int i = 0; i < dlg.faultFilters()->count(); ++i)
        if (dlg.faultFilters()->box(i)->isChecked())
            clickBox(dlg.faultFilters()->box(i));
    QVERIFY(!lastStatement(*db).contains("like"));
}

void TestPcbsDlg::headerClicks()
{
    PcbsDlg dlg;
    dlg.show();
    QHeaderView* h = dlg.TAB_pcbs->horizontalHeader();
    db->startTrace();
    clickHeader(dlg.TAB_pcbs, 0);
    if (onFile())
        QCOMPARE(lastStatement(*db), fixedQuery + " order by MAKER_NAME desc,GAME_NAME desc");
    QVERIFY(!dlg.ascending);
    QCOMPARE(keys(dlg), (QList<int>{4, 1, 3, 2}));
    QCOMPARE(h->sortIndicatorSection(), 0);
    QCOMPARE(h->sortIndicatorOrder(), Qt::DescendingOrder);
    clickHeader(dlg.TAB_pcbs, 0);
    if (onFile())
        QCOMPARE(lastStatement(*db), fixedQuery + " order by MAKER_NAME asc,GAME_NAME asc");
    QVERIFY(dlg.ascending);
    QCOMPARE(keys(dlg), (QList<int>{2, 3, 1, 4}));
    QCOMPARE(h->sortIndicatorOrder(), Qt::AscendingOrder);

    // "Type" only re-sorts what is shown: Bootleg, Conversion, Original (by ID among equals).
    db->clearTrace();
    clickHeader(dlg.TAB_pcbs, 1);
    QVERIFY(db->trace().isEmpty());
    QCOMPARE(keys(dlg), (QList<int>{2, 3, 1, 4}));
    clickHeader(dlg.TAB_pcbs, 1);
    QCOMPARE(keys(dlg), (QList<int>{1, 4, 3, 2}));
    QCOMPARE(h->sortIndicatorSection(), 1);
    clickHeader(dlg.TAB_pcbs, 2); // by tag: F1 G1 M1 S1
    QCOMPARE(keys(dlg), (QList<int>{3, 2, 4, 1}));
    QVERIFY(db->trace().isEmpty());
    QVERIFY(dlg.ascending);

    // A filter change brings back the query's order.
    clickBox(dlg.faultFilters()->box(0));
    clickBox(dlg.faultFilters()->box(0));
    QCOMPARE(keys(dlg), (QList<int>{2, 3, 1, 4}));
    QCOMPARE(h->sortIndicatorSection(), 0);
}

void TestPcbsDlg::busyCursorUntilPainted_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("\"Game\" header") << "game" << QList<int>{4, 1, 3, 2};
    QTest::newRow("\"Type\" header") << "type" << QList<int>{2, 3, 1, 4};
    QTest::newRow("fault box") << "fault" << QList<int>{2, 1};
    QTest::newRow("state filter") << "state" << QList<int>{3, 1};
}

// A rebuild of the list and a column sort paint their rows under the busy cursor, which is gone
// once they show.
void TestPcbsDlg::busyCursorUntilPainted()
{
    QFETCH(QString, operation);
    QFETCH(QList<int>, order);
    PcbsDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QApplication::processEvents();
    PaintCursors seen(dlg.TAB_pcbs->viewport());
    if (operation == "game")
        clickHeader(dlg.TAB_pcbs, 0);
    else if (operation == "type")
        clickHeader(dlg.TAB_pcbs, 1);
    else if (operation == "fault")
        clickBox(dlg.faultFilters()->box(0)); // "Controls"
    else
        QVERIFY(pickEntry(dlg.DL_State, "Fully working"));
    QVERIFY(!seen.shapes.isEmpty());
    QCOMPARE(seen.shapes.first(), int(Qt::WaitCursor));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(keys(dlg), order);
}

// A list that cannot be read says so with the normal cursor, and leaves none behind.
void TestPcbsDlg::failedReloadShowsNoBusyCursor()
{
    FILE_ONLY("another connection's lock on the file");
    PcbsDlg dlg;
    dlg.show();
    std::optional<DbLock> lock;
    lock.emplace(db->path(), DbLock::Exclusive);
    QVERIFY(lock->isHeld());
    const QCursor* during = reinterpret_cast<const QCursor*>(1);
    whenModal([&](QWidget* w) {
        during = QApplication::overrideCursor();
        w->close();
    });
    clickHeader(dlg.TAB_pcbs, 0);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(during, nullptr);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(keys(dlg), (QList<int>{2, 3, 1, 4}));
}

void TestPcbsDlg::reloadKeepsDirection_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("edit") << "edit";
    QTest::newRow("create") << "create";
    QTest::newRow("remove") << "remove";
}

// After an edit closed with OK, a creation or a removal, the list keeps the direction shown.
void TestPcbsDlg::reloadKeepsDirection()
{
    QFETCH(QString, operation);
    PcbsDlg dlg;
    dlg.show();
    clickHeader(dlg.TAB_pcbs, 0);
    QCOMPARE(keys(dlg), (QList<int>{4, 1, 3, 2}));
    db->startTrace();
    if (operation == "edit") {
        selectRow(dlg.TAB_pcbs, 0);
        whenWindow<PcbDlg>([](PcbDlg* w) { QTest::mouseClick(w->ok, Qt::LeftButton); });
        dlg.EditPcb(0);
    } else if (operation == "create") {
        whenWindow<PcbDlg>([](PcbDlg* w) { fillNewBoard(w, "Atari - Gauntlet", "Dead"); });
        answerBox(QMessageBox::No);
        dlg.NewPcb();
    } else {
        selectRow(dlg.TAB_pcbs, 0);
        answerBox(QMessageBox::Yes);
        dlg.RemovePcb();
    }
    QVERIFY(modalAnswersUsed());
    if (onFile())
        QCOMPARE(lastStatement(*db), fixedQuery + " order by MAKER_NAME desc,GAME_NAME desc");
    else
        QVERIFY(lastStatement(*db).startsWith("select PCB.ID")); // reloaded last
    QVERIFY(!dlg.ascending);
    // The next click on "Game" gives ascending order.
    clickHeader(dlg.TAB_pcbs, 0);
    QVERIFY(dlg.ascending);
    QCOMPARE(dlg.TAB_pcbs->key(0).toInt(), 2);
}

void TestPcbsDlg::createWithInitialAnalysis_data()
{
    QTest::addColumn<int>("answer"); // to the initial analysis question
    QTest::addColumn<bool>("analysisOk");
    QTest::newRow("yes, analysis stored") << int(QMessageBox::Yes) << true;
    QTest::newRow("yes, analysis cancelled") << int(QMessageBox::Yes) << false;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void TestPcbsDlg::createWithInitialAnalysis()
{
    QFETCH(int, answer);
    QFETCH(bool, analysisOk);
    const bool yes = answer == QMessageBox::Yes;
    PcbsDlg dlg;
    dlg.show();
    QString question, editTitle;
    QStringList treeShown;
    whenWindow<PcbDlg>([](PcbDlg* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("New PCB"));
        fillNewBoard(w, "Capcom - Strider", "Dead");
    });
    answerBox(QMessageBox::StandardButton(answer), &question);
    if (yes) {
        whenWindow<ActionDlg>([analysisOk](ActionDlg* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Analysis"));
            QVERIFY(!w->O_Finished->isVisibleTo(w));
            QTest::keyClicks(w->DE_Comment, "First look");
            QTest::mouseClick(analysisOk ? w->ok : w->cancel, Qt::LeftButton);
        });
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            editTitle = w->windowTitle();
            QCOMPARE(w->ES_Tag->text(), QStringLiteral("NEW"));
            if (!w->rootNode()->isHidden()) {
                treeShown << w->rootNode()->text(0);
                for (int i = 0; i < w->rootNode()->childCount(); ++i)
                    treeShown << w->rootNode()->child(i)->text(0);
            }
            QTest::mouseClick(w->cancel, Qt::LeftButton);
        });
    }
    listMenu(dlg, -1, "Create");
    QVERIFY(modalAnswersUsed());
    QCOMPARE(question, QStringLiteral("Do you want to create an initial analysis ?"));
    const int id = db->value("select max(ID) from PCB").toInt();
    QCOMPARE(id, 9);
    QCOMPARE(db->value("select TAG from PCB where ID = 9").toString(), QStringLiteral("NEW"));
    if (yes)
        QCOMPARE(editTitle, QStringLiteral("Edit PCB"));
    if (analysisOk) {
        QCOMPARE(treeShown, (QStringList{"Analysis & Actions", "First look"}));
        Sql q;
        QVERIFY(q.execute("select PARENT_ID, ACTION_TYPE, FINISHED, COMMENTARY from PCB_ACTION "
                          "where PCB_ID = 9"));
        QVERIFY(q.fetch());
        QCOMPARE(q.row(), (QVariantList{0, 0, "0", "First look"}));
    } else {
        QVERIFY(treeShown.isEmpty());
        QCOMPARE(db->value("select count(*) from PCB_ACTION where PCB_ID = 9").toInt(), 0);
    }
    // Reloaded, with the new board selected: Capcom - Strider sorts between 3 and 1 or after.
    QCOMPARE(dlg.TAB_pcbs->count(), 5);
    QVERIFY(dlg.TAB_pcbs->cursor() >= 0);
    QCOMPARE(dlg.TAB_pcbs->key(dlg.TAB_pcbs->cursor()).toInt(), 9);
}

void TestPcbsDlg::createLeftOutByFilter()
{
    PcbsDlg dlg;
    dlg.show();
    QVERIFY(pickEntry(dlg.DL_State, "Fully working"));
    selectRow(dlg.TAB_pcbs, 0);
    whenWindow<PcbDlg>([](PcbDlg* w) { fillNewBoard(w, "Capcom - Strider", "Dead"); });
    answerBox(QMessageBox::No);
    dlg.NewPcb();
    QVERIFY(modalAnswersUsed());
    QCOMPARE(db->count("PCB"), 9);
    QCOMPARE(keys(dlg), (QList<int>{3, 1}));
    QCOMPARE(dlg.TAB_pcbs->cursor(), -1);
}

void TestPcbsDlg::createFailing()
{
    QVERIFY(refuseWrites(*db, "PCB", "insert", "database is full"));
    PcbsDlg dlg;
    dlg.show();
    DatabaseErrorSeen seen;
    whenWindow<PcbDlg>([](PcbDlg* w) { fillNewBoard(w, "Capcom - Strider", "Dead"); });
    answerDatabaseError(&seen);
    // The editor stays open after the error; the user cancels it.
    whenWindow<PcbDlg>([](PcbDlg* w) { QTest::mouseClick(w->cancel, Qt::LeftButton); });
    // Nothing else may open: no question, no analysis, no editor.
    NoOtherWindow guard({"PcbsDlg", "PcbDlg", "Database error"});
    dlg.NewPcb();
    QVERIFY(modalAnswersUsed());
    QCOMPARE(guard.seen, QStringList{});
    QCOMPARE(seen.message, QStringLiteral("Can't insert record."));
    QVERIFY2(seen.details.startsWith(QStringLiteral("database is full")), qPrintable(seen.details));
    QCOMPARE(db->count("PCB"), 8);
    QCOMPARE(db->count("PCB_ACTION"), 3);
}

void TestPcbsDlg::createUnderLock_data()
{
    QTest::addColumn<bool>("again"); // OK once more after the lock is gone, or Cancel
    QTest::newRow("OK again") << true;
    QTest::newRow("cancel") << false;
}

// The insert meets another program's write lock: the error is shown over the "New PCB" window,
// which stays open as typed. OK again stores the board once and only then offers the initial
// analysis, for that board; Cancel stores nothing and offers nothing.
void TestPcbsDlg::createUnderLock()
{
    FILE_ONLY("another connection's lock on the file (a server's row locks: tst_serverusers)");
    QFETCH(bool, again);
    PcbsDlg dlg;
    dlg.show();
    std::optional<DbLock> lock;
    QString error, question;
    QStringList shownAgain;
    int boardsMeanwhile = -1, editedId = 0;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        QVERIFY(pickEntry(w->DL_Game, "Capcom - Strider"));
        QVERIFY(pickEntry(w->DL_Type, "Original"));
        QVERIFY(pickEntry(w->DL_State, "Dead"));
        QTest::keyClicks(w->ES_Tag, "NEW");
        lock.emplace(db->path(), DbLock::Immediate);
        QVERIFY(lock->isHeld());
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    answerErrorReleasing(lock, &error);
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        boardsMeanwhile = db->count("PCB");
        shownAgain << w->windowTitle() << w->DL_Game->currentText() << w->DL_Type->currentText()
                   << w->DL_State->currentText() << w->ES_Tag->text();
        QTest::mouseClick(again ? w->ok : w->cancel, Qt::LeftButton);
    });
    std::optional<NoOtherWindow> guard;
    if (again) {
        answerBox(QMessageBox::Yes, &question);
        whenWindow<ActionDlg>([](ActionDlg* w) {
            QTest::keyClicks(w->DE_Comment, "First look");
            QTest::mouseClick(w->ok, Qt::LeftButton);
        });
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            editedId = w->E_PcbId->value().toInt();
            QTest::mouseClick(w->cancel, Qt::LeftButton);
        });
    } else {
        // After the Cancel: no question, no analysis, no editor.
        guard.emplace(QStringList{"PcbsDlg", "PcbDlg", "Database error"});
    }
    dlg.NewPcb();
    QVERIFY(modalAnswersUsed());
    QVERIFY(!lock);
    QVERIFY2(error.contains("database is locked"), qPrintable(error));
    QCOMPARE(boardsMeanwhile, 8);
    QCOMPARE(shownAgain, (QStringList{"New PCB", "Capcom - Strider", "Original", "Dead", "NEW"}));
    if (!again) {
        QCOMPARE(guard->seen, QStringList{});
        QCOMPARE(db->count("PCB"), 8);
        QCOMPARE(db->count("PCB_ACTION"), 3);
        return;
    }
    QCOMPARE(db->count("PCB"), 9);
    QCOMPARE(db->value("select count(*) from PCB where TAG = 'NEW'").toInt(), 1);
    const int id = db->value("select ID from PCB where TAG = 'NEW'").toInt();
    QCOMPARE(question, QStringLiteral("Do you want to create an initial analysis ?"));
    QCOMPARE(editedId, id);
    QCOMPARE(db->value("select COMMENTARY from PCB_ACTION where PCB_ID = ?", {id}).toString(),
             QStringLiteral("First look"));
    QCOMPARE(dlg.TAB_pcbs->key(dlg.TAB_pcbs->cursor()).toInt(), id);
}

void TestPcbsDlg::editByDoubleClick()
{
    PcbsDlg dlg;
    dlg.show();
    QString title;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        title = w->windowTitle();
        QCOMPARE(w->ES_Tag->text(), QStringLiteral("F1"));
        QVERIFY(pickEntry(w->DL_State, "Dead"));
        QVERIFY(pickEntry(w->DL_Location, "Attic"));
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    selectRow(dlg.TAB_pcbs, 1);
    QTest::mouseDClick(dlg.TAB_pcbs->viewport(), Qt::LeftButton, {}, rowPoint(dlg.TAB_pcbs, 1, 1));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(title, QStringLiteral("Edit PCB"));
    const int row = dlg.TAB_pcbs->find(qlonglong(3));
    QCOMPARE(dlg.TAB_pcbs->shown(row, 0).value<AttrText>(),
             AttrText("Capcom - Forgotten Worlds", 16777215, 0));
    QCOMPARE(dlg.TAB_pcbs->shown(row, 3).toString(), QStringLiteral("Attic"));
}

void TestPcbsDlg::editCancelled()
{
    PcbsDlg dlg;
    dlg.show();
    db->startTrace();
    whenWindow<PcbDlg>([](PcbDlg* w) {
        QTest::keyClicks(w->ES_Tag, "zzz");
        QTest::mouseClick(w->cancel, Qt::LeftButton);
    });
    listMenu(dlg, 2, "Edit");
    QVERIFY(modalAnswersUsed());
    QCOMPARE(db->value("select TAG from PCB where ID = 1").toString(), QStringLiteral("S1"));
    for (const QString& s : db->trace())
        QVERIFY2(!s.startsWith("select PCB.ID"), "the list was reloaded");
    QCOMPARE(dlg.TAB_pcbs->cursor(), 2);
}

void TestPcbsDlg::remove_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestPcbsDlg::remove()
{
    QFETCH(bool, yes);
    PcbsDlg dlg;
    dlg.show();
    QString question;
    answerBox(yes ? QMessageBox::Yes : QMessageBox::No, &question);
    listMenu(dlg, 2, "Remove"); // board 1, with two entries
    QVERIFY(modalAnswersUsed());
    QCOMPARE(question, QStringLiteral("Delete PCB ?"));
    QCOMPARE(db->value("select count(*) from PCB where ID = 1").toInt(), yes ? 0 : 1);
    QCOMPARE(db->value("select count(*) from PCB_ACTION where PCB_ID = 1").toInt(), yes ? 0 : 2);
    QCOMPARE(db->value("select count(*) from PCB_ACTION where PCB_ID = 2").toInt(), 1);
    QCOMPARE(keys(dlg), yes ? (QList<int>{2, 3, 4}) : (QList<int>{2, 3, 1, 4}));
}

// The board's entries and the board go together: a refused board delete keeps its entries.
void TestPcbsDlg::removeFailingDeletesNothing()
{
    QVERIFY(refuseWrites(*db, "PCB", "delete", "board is locked"));
    PcbsDlg dlg;
    dlg.show();
    DatabaseErrorSeen seen;
    answerBox(QMessageBox::Yes);
    answerDatabaseError(&seen);
    listMenu(dlg, 2, "Remove");
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.message, QStringLiteral("Can't delete record."));
    QVERIFY2(seen.details.startsWith(QStringLiteral("board is locked")), qPrintable(seen.details));
    QCOMPARE(db->value("select count(*) from PCB_ACTION where PCB_ID = 1").toInt(), 2);
    QCOMPARE(db->value("select count(*) from PCB where ID = 1").toInt(), 1);
    QCOMPARE(keys(dlg), (QList<int>{2, 3, 1, 4}));
}

void TestPcbsDlg::nothingSelected()
{
    PcbsDlg dlg;
    dlg.show();
    QCOMPARE(dlg.TAB_pcbs->cursor(), -1);
    db->startTrace();
    // No window and no question may open.
    NoOtherWindow guard({"PcbsDlg"});
    dlg.EditPcb(0);
    dlg.RemovePcb();
    QTest::mouseDClick(dlg.TAB_pcbs->viewport(), Qt::LeftButton, {},
                       QPoint(20, dlg.TAB_pcbs->viewport()->height() - 5));
    QCOMPARE(guard.seen, QStringList{});
    QVERIFY(db->trace().isEmpty());
    QCOMPARE(db->count("PCB"), 8);
    // The menu offers its three entries all the same; only the report and the attachments need
    // a board.
    QMenu menu;
    dlg.ListMenu(menu);
    QStringList entries;
    for (QAction* a : menu.actions()) {
        entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(a->isEnabled(), a->text() != QStringLiteral("Report…") &&
                                     a->text() != QStringLiteral("Attachments…"));
    }
    QCOMPARE(entries, (QStringList{"Create", "Edit", "Remove", "-", "Report…", "Export list…",
                                   "Attachments…"}));
}

void TestPcbsDlg::closeButtonEndsWith999()
{
    PcbsDlg dlg;
    whenWindow<PcbsDlg>([](PcbsDlg* w) { QTest::mouseClick(w->BTN_Close, Qt::LeftButton); });
    QCOMPARE(dlg.run(), 999);
    QVERIFY(modalAnswersUsed());
}

void TestPcbsDlg::bigKeyEditedByDoubleClick_data()
{
    addBigKeyRows();
}

// A board stored under a big key beside one at its 32-bit cut (board 1 for 2^32+1): the double
// click opens that board, and OK changes it and no other.
void TestPcbsDlg::bigKeyEditedByDoubleClick()
{
    QFETCH(qint64, key);
    QVERIFY(db->session().execute(
        "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, LOCATION_ID, ORIGIN_ID) "
        "values (?, 4, 1, 1, 'BIG', 1, 1), (?, 4, 1, 1, 'CUT', 1, 1) on conflict do nothing",
        {key, cutKey(key)}));
    db->keysWritten();
    const QStringList others = rowsOtherThan("PCB", key);
    PcbsDlg dlg;
    dlg.show();
    const int row = dlg.TAB_pcbs->find(qlonglong(key));
    QVERIFY(row >= 0);
    QString tag;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        tag = w->ES_Tag->text();
        QTest::keyClicks(w->ES_Tag, "+");
        QVERIFY(pickEntry(w->DL_State, "Dead"));
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    selectRow(dlg.TAB_pcbs, row);
    QTest::mouseDClick(dlg.TAB_pcbs->viewport(), Qt::LeftButton, {}, rowPoint(dlg.TAB_pcbs, row, 1));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(tag, QStringLiteral("BIG"));
    QCOMPARE(db->value("select TAG || PCB_STATE_ID from PCB where ID = ?", {key}).toString(),
             QStringLiteral("BIG+6"));
    QCOMPARE(rowsOtherThan("PCB", key), others);
    const int after = dlg.TAB_pcbs->find(qlonglong(key));
    QVERIFY(after >= 0);
    QCOMPARE(dlg.TAB_pcbs->shown(after, 2).toString(), QStringLiteral("BIG+"));
}

void TestPcbsDlg::bigKeyFilters_data()
{
    addBigKeyRows();
}

// A state and a fault kind under a big key, and others at its cut: each filter lists the boards
// that name the big one and no other.
void TestPcbsDlg::bigKeyFilters()
{
    QFETCH(qint64, key);
    const qint64 cut = cutKey(key);
    Session& s = db->session();
    QVERIFY(s.execute("insert into PCB_STATE(ID, LABEL, INK, PAPER) values (?, 'Big state', 0, 255)",
                      {key}));
    QVERIFY(s.execute("insert into PCB_FAULT(ID, LABEL) values (?, 'Big fault')", {key}));
    QVERIFY(s.execute("insert into PCB_STATE(ID, LABEL) values (?, 'Cut state') "
                      "on conflict do nothing",
                      {cut}));
    QVERIFY(s.execute("insert into PCB_FAULT(ID, LABEL) values (?, 'Cut fault') "
                      "on conflict do nothing",
                      {cut}));
    QVERIFY(s.execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, "
                      "TAG) values (100, 4, 1, ?, ?, 'B'), (101, 4, 1, ?, ?, 'C')",
                      {key, QStringLiteral("%1:1;").arg(key), cut, QStringLiteral("%1:1;").arg(cut)}));
    db->keysWritten();
    // Below 2^31 the cut is the key itself, and both boards name it.
    const QList<int> listed = key == cut ? QList<int>{100, 101} : QList<int>{100};
    const auto sortedKeys = [](PcbsDlg& d) {
        QList<int> k = keys(d);
        std::sort(k.begin(), k.end());
        return k;
    };
    PcbsDlg dlg;
    dlg.show();
    QVERIFY(pickEntry(dlg.DL_State, "Big state"));
    QCOMPARE(sortedKeys(dlg), listed);
    QVERIFY(pickEntry(dlg.DL_State, "All"));
    FaultBoxes* f = dlg.faultFilters();
    for (int i = 0; i < f->count(); ++i)
        if (f->box(i)->text() == QLatin1String("Big fault"))
            clickBox(f->box(i));
    QCOMPARE(sortedKeys(dlg), listed);
}

void TestPcbsDlg::analysisOfNewBoardAfterBigKey_data()
{
    addBigKeyRows();
}

// With a board under a big key, the next board's ID lies above it (or, after 2^63-1, wherever
// SQLite puts it): its initial analysis is stored under that ID and shows in its tree.
void TestPcbsDlg::analysisOfNewBoardAfterBigKey()
{
    QFETCH(qint64, key);
    if (!keyLeftAfter(key))
        QSKIP("no key is left for a new board (the board editor's suite shows the refusal)");
    QVERIFY(db->session().execute(
        "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG) values (?, 4, 1, 1, 'BIG')",
        {key}));
    db->keysWritten();
    PcbsDlg dlg;
    dlg.show();
    QStringList treeShown;
    whenWindow<PcbDlg>([](PcbDlg* w) { fillNewBoard(w, "Capcom - Strider", "Dead"); });
    answerBox(QMessageBox::Yes);
    whenWindow<ActionDlg>([](ActionDlg* w) {
        QTest::keyClicks(w->DE_Comment, "First look");
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        QCOMPARE(w->ES_Tag->text(), QStringLiteral("NEW"));
        for (int i = 0; i < w->rootNode()->childCount(); ++i)
            treeShown << w->rootNode()->child(i)->text(0);
        QTest::mouseClick(w->cancel, Qt::LeftButton);
    });
    listMenu(dlg, -1, "Create");
    QVERIFY(modalAnswersUsed());
    const qint64 id = db->value("select ID from PCB where TAG = 'NEW'").toLongLong();
    if (key < std::numeric_limits<qint64>::max())
        QCOMPARE(id, key + 1);
    QCOMPARE(db->rows("select PCB_ID from PCB_ACTION where COMMENTARY = 'First look'"),
             QStringList{QString::number(id)});
    QCOMPARE(treeShown, QStringList{"First look"});
    QVERIFY(dlg.TAB_pcbs->cursor() >= 0);
    QCOMPARE(dlg.TAB_pcbs->key(dlg.TAB_pcbs->cursor()).toLongLong(), id);
}

void TestPcbsDlg::tabGoesRound_data()
{
    QTest::addColumn<int>("extraKinds");
    QTest::newRow("seeded kinds") << 0;
    QTest::newRow("kinds that scroll") << 40;
}

// Tab goes round the list window through the grid, the state filter, every fault box and the
// Close button, each stop on screen; the boxes' scrolling area is no stop.
void TestPcbsDlg::tabGoesRound()
{
    QFETCH(int, extraKinds);
    for (int i = 0; i < extraKinds; ++i)
        db->session().execute("insert into PCB_FAULT(LABEL) values (?)",
                              {QString::asprintf("Kind %02d", i)});
    PcbsDlg dlg;
    QStringList problems;
    QList<QWidget*> stops;
    whenWindow<PcbsDlg>([&](PcbsDlg* w) {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->TAB_pcbs->viewport(), Qt::LeftButton, {},
                          w->TAB_pcbs->viewport()->rect().bottomLeft() + QPoint(10, -10));
        QCOMPARE(QApplication::focusWidget(), w->TAB_pcbs);
        stops = tabRound(w, &problems);
        QCOMPARE(QApplication::focusWidget(), w->TAB_pcbs);
        QTest::mouseClick(w->BTN_Close, Qt::LeftButton);
    });
    dlg.run();
    QVERIFY(modalAnswersUsed());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QList<QWidget*> expected{dlg.TAB_pcbs, dlg.DL_State};
    for (int i = 0; i < dlg.faultFilters()->count(); ++i)
        expected << dlg.faultFilters()->box(i);
    expected << dlg.BTN_Close;
    QCOMPARE(stops, expected);
}

TESK_TEST_MAIN_ON_BOTH(TestPcbsDlg)
#include "tst_pcbsdlg.moc"
