// The board list through its real window: rows, colours and order, the filters and their query,
// the header clicks, the busy cursor, and the window with nothing selected. Its writes are in
// tst_pcbsdlgwrites.cpp.
#include "BigKeys.h"
#include "FocusRound.h"
#include "PcbsDlgFixture.h"
#include "inventory/FaultBoxes.h"
#include "inventory/MyImages.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <optional>

// Opens the board list window on a fixture database and checks what its grid shows, which
// statements it sends and which cursor the user sees. The test framework runs init() before a test
// function and cleanup() after it, once per data row, so a test may write to db without touching
// the next. The usual path is: build a PcbsDlg, act through its own widgets, then compare
// keys(dlg), the board IDs from top to bottom, with a fixed list. Statement text is compared
// exactly where onFile() holds. A handler for a window that blocks its caller has to be queued
// before the call that opens it.
class TestPcbsDlg : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerImages(); }
    void init() { db = boardsFixture(); }
    void cleanup() { db.reset(); }

    void opening();
    void filters_data();
    void filters();
    void headerClicks();
    void busyCursorUntilPainted_data();
    void busyCursorUntilPainted();
    void failedReloadShowsNoBusyCursor();
    void nothingSelected();
    void closeButtonEndsWith999();
    void bigKeyFilters_data();
    void bigKeyFilters();
    void tabGoesRound_data();
    void tabGoesRound();

private:
    // Filled by init() and emptied by cleanup(). The dialogs are locals of the test functions, so
    // they are destroyed before the database goes, even when a failed check returns early.
    std::unique_ptr<TestDb> db;
};

namespace {
// Notes the program's cursor at every paint of the widget.
class PaintCursors : public QObject {
public:
    // Qt asks the filter installed last first, so this one sees a viewport's paint before the
    // scroll area's own filter handles it. Qt drops the filter by itself when this object is
    // destroyed.
    explicit PaintCursors(QWidget* w) { w->installEventFilter(this); }
    QList<int> shapes; // -1: no busy or other cursor set over the program

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            const QCursor* c = QApplication::overrideCursor();
            // The mark -1 cannot be mistaken for a shape, since Qt::CursorShape counts from 0.
            shapes << (c ? int(c->shape()) : -1);
        }
        // Returning true would swallow the paint, and the rows would not be drawn.
        return false;
    }
};
} // namespace

void TestPcbsDlg::opening()
{
    // The trace has to start before the constructor runs: the dialog is not shown in this test,
    // and its list is loaded and its filters are filled by construction alone.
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
    // Runs parallel to the boxes: box i filters by faultIds[i]. The labels are alphabetical and
    // the IDs are not, so "Controls" in box 0 is fault 2 and "Sound" in box 5 is fault 6. Sorting
    // one list without the other would filter by the wrong fault.
    QCOMPARE(dlg.faultIds, (QList<RecordId>{2, 5, 3, 4, 1, 6}));

    ArrayCtrl* g = dlg.TAB_pcbs;
    QCOMPARE(g->columnCount(), 4);
    QCOMPARE(g->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Game"));
    QCOMPARE(g->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Location"));
    // By maker, then game: Atari (2), the two Capcom boards (3, then 1), SNK (4). Later tests
    // start from this order.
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
    // What must follow fixedQuery, compared character by character, blanks included: the state
    // clause starts directly with "and", while the fault clauses and a bare "order by" bring their
    // own leading blank.
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QList<int>>("listed");

    QTest::newRow("a state") << "Fully working" << QStringList{}
                             << "and pcb.pcb_state_id = 1 order by MAKER_NAME asc,GAME_NAME asc"
                             << QList<int>{3, 1};
    QTest::newRow("state back to All") << "All" << QStringList{}
                                       << " order by MAKER_NAME asc,GAME_NAME asc"
                                       << QList<int>{2, 3, 1, 4};
    // Ticked faults are stored as "ID:1;" one after another. The ';' put before the column lets
    // the first entry match too: "6:1;" becomes ";6:1;". The ';' in the pattern keeps fault 6 from
    // matching a stored "16:1;".
    QTest::newRow("one fault") << "All" << QStringList{"Sound"}
                               << " and ';' || pcb.pcb_fault_option like '%;6:1;%'"
                                  " order by MAKER_NAME asc,GAME_NAME asc"
                               << QList<int>{3, 1};
    // The boxes narrow the list together: "Controls" alone gives boards 2 and 1, "Sound" alone 3
    // and 1, and board 1 is the one in both.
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
        // The window opens on "All", so picking it straight away would change nothing. Going to
        // "Dead" first, which leaves board 2 alone, makes the return to "All" a real change.
        QVERIFY(pickEntry(dlg.DL_State, "Dead"));
        QCOMPARE(keys(dlg), QList<int>{2});
    }
    db->startTrace();
    QVERIFY(pickEntry(dlg.DL_State, state));
    // Boxes are found by their label, as their position depends on the alphabetical order. Ticking
    // a box reloads the list, so the last statement carries the clauses of the boxes ticked so
    // far.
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
    // In the rows without faults nothing was ticked, and the statement looked at is the one from
    // the state pick.
    QVERIFY(!lastStatement(*db).contains("like"));
}

void TestPcbsDlg::headerClicks()
{
    PcbsDlg dlg;
    dlg.show();
    QHeaderView* h = dlg.TAB_pcbs->horizontalHeader();
    db->startTrace();
    // The window opens in ascending order on "Game", so the first click there already turns it
    // round.
    clickHeader(dlg.TAB_pcbs, 0);
    if (onFile())
        QCOMPARE(lastStatement(*db), fixedQuery + " order by MAKER_NAME desc,GAME_NAME desc");
    QVERIFY(!dlg.ascending);
    // Both sort columns turn, not just the maker: within Capcom, board 1 now comes before board 3.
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
    // An empty trace shows that the sort worked on the rows already in the grid and did not ask
    // the database.
    QVERIFY(db->trace().isEmpty());
    QCOMPARE(keys(dlg), (QList<int>{2, 3, 1, 4}));
    clickHeader(dlg.TAB_pcbs, 1);
    // Descending is not the plain reverse, which would be 4, 1, 3, 2: the two Originals, 1 and 4,
    // stay in ID order in both directions.
    QCOMPARE(keys(dlg), (QList<int>{1, 4, 3, 2}));
    QCOMPARE(h->sortIndicatorSection(), 1);
    // A newly clicked column starts ascending, although "Type" was last sorted descending.
    clickHeader(dlg.TAB_pcbs, 2); // by tag: F1 G1 M1 S1
    QCOMPARE(keys(dlg), (QList<int>{3, 2, 4, 1}));
    QVERIFY(db->trace().isEmpty());
    // The flag belongs to the query's game order. Sorting "Type" downwards has left it alone, so a
    // later reload still asks for ascending names.
    QVERIFY(dlg.ascending);

    // A filter change brings back the query's order.
    clickBox(dlg.faultFilters()->box(0));
    // The second click unticks the box again, so the list is whole and its order can be compared
    // with the opening one after the sort by tag (3, 2, 4, 1).
    clickBox(dlg.faultFilters()->box(0));
    QCOMPARE(keys(dlg), (QList<int>{2, 3, 1, 4}));
    QCOMPARE(h->sortIndicatorSection(), 0);
}

void TestPcbsDlg::busyCursorUntilPainted_data()
{
    QTest::addColumn<QString>("operation");
    // The rows left at the end, which show that the operation took effect and did more than
    // repaint: ticking "Controls", for instance, leaves boards 2 and 1.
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
    // The window's first paints must be over before the watcher is attached; one of them, made
    // under the normal cursor, would otherwise be taken for the first paint of the operation.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QApplication::processEvents();
    // A scroll area draws its rows on the viewport, so watching the grid itself would miss them.
    PaintCursors seen(dlg.TAB_pcbs->viewport());
    if (operation == "game")
        clickHeader(dlg.TAB_pcbs, 0);
    else if (operation == "type")
        clickHeader(dlg.TAB_pcbs, 1);
    else if (operation == "fault")
        clickBox(dlg.faultFilters()->box(0)); // "Controls"
    else
        QVERIFY(pickEntry(dlg.DL_State, "Fully working"));
    // Checked before first(), which must not be called on an empty list.
    QVERIFY(!seen.shapes.isEmpty());
    QCOMPARE(seen.shapes.first(), int(Qt::WaitCursor));
    // Override cursors stack up in Qt, so null here means that each one set was also taken back.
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
    // The reload only reads, so the lock has to keep readers out too; createUnderLock, which needs
    // a failing insert, takes an Immediate one.
    lock.emplace(db->path(), DbLock::Exclusive);
    QVERIFY(lock->isHeld());
    // Null is the expected result, so the start value must be something else, or a handler that
    // never ran would pass. The pointer is compared and never dereferenced.
    const QCursor* during = reinterpret_cast<const QCursor*>(1);
    whenModal([&](QWidget* w) {
        during = QApplication::overrideCursor();
        w->close();
    });
    clickHeader(dlg.TAB_pcbs, 0);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(during, nullptr);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The click asked for descending order, but without new rows the old ones stay as they were.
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
    // Five pixels above the lower edge of the viewport, below the four rows, so the double click
    // meets no board.
    QTest::mouseDClick(dlg.TAB_pcbs->viewport(), Qt::LeftButton, {},
                       QPoint(20, dlg.TAB_pcbs->viewport()->height() - 5));
    QCOMPARE(guard.seen, QStringList{});
    QVERIFY(db->trace().isEmpty());
    // Counted in the table, which holds eight boards while the unfiltered list shows four.
    QCOMPARE(db->count("PCB"), 8);
    // The menu offers its three entries all the same; only the report, the labels and the
    // attachments need a board.
    QMenu menu;
    dlg.ListMenu(menu);
    QStringList entries;
    for (QAction* a : menu.actions()) {
        entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        // "Edit" and "Remove" stay enabled without a board, which is why EditPcb() and RemovePcb()
        // must cope with that case themselves, as checked above.
        QCOMPARE(a->isEnabled(), a->text() != QStringLiteral("Report…") &&
                                     a->text() != QStringLiteral("Labels…") &&
                                     a->text() != QStringLiteral("Attachments…"));
    }
    QCOMPARE(entries, (QStringList{"Create", "Edit", "Remove", "-", "Report…", "Labels…",
                                   "Labels for the list…", "Export list…", "Attachments…", "-",
                                   "Find board…"}));
}

void TestPcbsDlg::closeButtonEndsWith999()
{
    PcbsDlg dlg;
    // run() does not return until the window closes, so the click on Close has to be queued first.
    whenWindow<PcbsDlg>([](PcbsDlg* w) { QTest::mouseClick(w->BTN_Close, Qt::LeftButton); });
    QCOMPARE(dlg.run(), 999);
    QVERIFY(modalAnswersUsed());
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
    // The value left when the key is squeezed into 32 bits: 2^32+1 becomes 1. Rows under both
    // values show up a filter that loses the upper half.
    const qint64 cut = cutKey(key);
    Session& s = db->session();
    QVERIFY(s.execute("insert into PCB_STATE(ID, LABEL, INK, PAPER) values (?, 'Big state', 0, 255)",
                      {key}));
    QVERIFY(s.execute("insert into PCB_FAULT(ID, LABEL) values (?, 'Big fault')", {key}));
    // The cut may be taken already: 1 is a seeded state, and a small key equals its own cut. The
    // row that is there then stays and serves as the neighbour.
    QVERIFY(s.execute("insert into PCB_STATE(ID, LABEL) values (?, 'Cut state') "
                      "on conflict do nothing",
                      {cut}));
    QVERIFY(s.execute("insert into PCB_FAULT(ID, LABEL) values (?, 'Cut fault') "
                      "on conflict do nothing",
                      {cut}));
    // Board 100 names the key as state and as fault, board 101 names the cut in both places.
    QVERIFY(s.execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, "
                      "TAG) values (100, 4, 1, ?, ?, 'B'), (101, 4, 1, ?, ?, 'C')",
                      {key, QStringLiteral("%1:1;").arg(key), cut, QStringLiteral("%1:1;").arg(cut)}));
    db->keysWritten();
    // Below 2^31 the cut is the key itself, and both boards name it.
    const QList<int> listed = key == cut ? QList<int>{100, 101} : QList<int>{100};
    // Both boards have the same game, so the query's "order by" leaves their order open; sorting
    // makes the comparison independent of it.
    const auto sortedKeys = [](PcbsDlg& d) {
        QList<int> k = keys(d);
        std::sort(k.begin(), k.end());
        return k;
    };
    PcbsDlg dlg;
    dlg.show();
    QVERIFY(pickEntry(dlg.DL_State, "Big state"));
    QCOMPARE(sortedKeys(dlg), listed);
    // The state filter is lifted first, so that the fault box alone decides what is listed.
    QVERIFY(pickEntry(dlg.DL_State, "All"));
    FaultBoxes* f = dlg.faultFilters();
    for (int i = 0; i < f->count(); ++i)
        if (f->box(i)->text() == QLatin1String("Big fault"))
            clickBox(f->box(i));
    QCOMPARE(sortedKeys(dlg), listed);
}

void TestPcbsDlg::tabGoesRound_data()
{
    QTest::addColumn<int>("extraKinds");
    QTest::newRow("seeded kinds") << 0;
    // With the six seeded kinds this makes 46 boxes, enough to need scrolling before the last ones
    // can be seen.
    QTest::newRow("kinds that scroll") << 40;
}

// Tab goes round the list window through the grid, the state filter, every fault box and the
// Close button, each stop on screen; the boxes' scrolling area is no stop.
void TestPcbsDlg::tabGoesRound()
{
    QFETCH(int, extraKinds);
    for (int i = 0; i < extraKinds; ++i)
        QVERIFY(db->session().execute("insert into PCB_FAULT(LABEL) values (?)",
                                      {QString::asprintf("Kind %02d", i)}));
    PcbsDlg dlg;
    QStringList problems;
    QList<QWidget*> stops;
    whenWindow<PcbsDlg>([&](PcbsDlg* w) {
        // focusWidget() gives a widget only while a window of the program is active, so the round
        // must not start earlier.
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
    // The dialog outlives run(), so its widgets can still be compared by pointer. A scrolling area
    // that took the focus would be one stop too many and fail the comparison.
    QList<QWidget*> expected{dlg.TAB_pcbs, dlg.DL_State};
    for (int i = 0; i < dlg.faultFilters()->count(); ++i)
        expected << dlg.faultFilters()->box(i);
    expected << dlg.BTN_Close;
    QCOMPARE(stops, expected);
}

TESK_TEST_MAIN_ON_BOTH(TestPcbsDlg)
#include "tst_pcbsdlg.moc"
