// The board states editor: set-up, colours chosen per cell, label edits, failed saves.

#include "RefWindows.h"
#include "reference/PcbStateDlg.h"
#include "support/DbLock.h"
#include "widgets/ColorPusher.h"

#include <QApplication>
#include <QHeaderView>
#include <QToolButton>

namespace {
// Colours are plain integers with red in the lowest byte, then green, then blue: 255 is pure red,
// and 16711808 = 255 * 65536 + 128 is the violet of "Incomplete". Ink is the text colour, paper
// the background. Both are int, so swapping them in a row below would still compile.
struct Seeded {
    const char* label;
    int ink, paper;
};
// The seed rows, in the database's order.
const Seeded seeded[] = {
    {"Fully working", 16777215, 32768},
    {"Working with things to be done", 0, 65280},
    {"Incomplete", 16777215, 16711808},
    {"Work in progress", 0, 65535},
    {"Difficulties", 16777215, 128},
    {"Dead", 16777215, 0},
    {"For parts", 0, 16711935},
    {"Untested", 0, 12632256},
};

// The window, shown so that the grid places its colour choosers.
struct Window {
    // Must stay declared before grid: members are initialised in declaration order, and grid
    // refers to an object reached through dlg.
    PcbStateDlg dlg;
    ArrayCtrl& grid = *dlg.TAB_pcbStateArray;
    Window() { showExposed(dlg); }
    // Returns null when the cell holds no control or one of another type. pick() checks for that;
    // tests that use the result directly rely on the chooser being there.
    ColorPusher* pusher(int row, int col)
    {
        return qobject_cast<ColorPusher*>(grid.cellCtrl(row, col));
    }
    // Presses the row's chooser and picks the colour in its pop-up, as a user does.
    void pick(int row, int col, int value)
    {
        // A failed check in this function leaves only pick(), not the test that called it, so the
        // caller's own comparisons still run afterwards.
        ColorPusher* p = pusher(row, col);
        QVERIFY(p);
        QVERIFY(p->isVisible());
        QTest::mouseClick(p, Qt::LeftButton);
        QVERIFY(p->popup());
        // The pop-up's buttons are found by object name: 255 gives "color255" and any negative
        // value "noColor". The value must be a colour that the pop-up offers, or no button is
        // found.
        const QString name = value < 0 ? QStringLiteral("noColor")
                                       : QStringLiteral("color%1").arg(value);
        auto* b = p->popup()->findChild<QToolButton*>(name);
        QVERIFY(b);
        b->click();
    }
    // The label cell carries its text and both colours in one value, so a single comparison covers
    // all three.
    AttrText label(int row)
    {
        return grid.get(row, PcbStateDlg::POS_LABEL).value<AttrText>();
    }
};

// One state as the database holds it, independent of what the grid shows.
struct StateRow {
    QString label;
    int ink = 0, paper = 0;
};

// Reads past the grid, through the test's own session. Tests that count traced statements do so
// before calling this, since its select could be counted too. A row that is absent or can't be
// read gives "<missing>", which makes the comparison fail with a readable text.
StateRow stored(TestDb& db, int id)
{
    Sql q(&db.session());
    if (!q.execute("select LABEL,INK,PAPER from PCB_STATE where ID = ?", {id}) || !q.fetch())
        return {QStringLiteral("<missing>"), 0, 0};
    return {q[0].toString(), q[1].toInt(), q[2].toInt()};
}
} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for its
// namesake, which then runs once per row. Each test creates its TestDb before the Window, because
// the dialog fills its grid from that database.
class TestPcbStateDlg : public QObject {
    Q_OBJECT
private slots:
    void setUp();
    void rowsInDatabaseOrder();
    void chosenColourIsStoredAtOnce_data();
    void chosenColourIsStoredAtOnce();
    void noColourShowsTransparent();
    void labelEdit_data();
    void labelEdit();
    void cancelledEditStoresNothing();
    void failedColourShowsTheDatabaseValues();
    void failedLabelStaysTyped_data();
    void failedLabelStaysTyped();
};

void TestPcbStateDlg::setUp()
{
    TestDb db;
    Window w;
    QCOMPARE(w.dlg.windowTitle(), QStringLiteral("PCB State"));
    QCOMPARE(w.grid.columnCount(), 3);
    QStringList headers;
    for (int c = 0; c < w.grid.columnCount(); ++c)
        headers << w.grid.model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"Label", "Background", "Text"}));
    QCOMPARE(w.dlg.BTN_Close->text(), QStringLiteral("Close"));

    // No appending: the menu has the edit command only, and Insert adds no row.
    w.grid.setCursor(0);
    // Having a single entry shows that the menu offers neither adding nor removing states.
    QCOMPARE(menuTexts(&w.grid, false), QStringList({"Edit row"}));
    QTest::keyClick(&w.grid, Qt::Key_Insert);
    QVERIFY(!w.grid.isEdit());
    QCOMPARE(w.grid.count(), 8);

    // The dialog is shown without a loop of its own, so the click is handled at once and the
    // result can be read on the next line.
    QTest::mouseClick(w.dlg.BTN_Close, Qt::LeftButton);
    QCOMPARE(w.dlg.result(), 999);
}

void TestPcbStateDlg::rowsInDatabaseOrder()
{
    TestDb db;
    // Relabelled so that the label order differs from the database's.
    QVERIFY(db.session().execute("update PCB_STATE set LABEL = 'Zzz' where ID = 1"));
    Window w;
    QCOMPARE(w.grid.count(), 8);
    for (int r = 0; r < 8; ++r) {
        const Seeded& s = seeded[r];
        // Only the first row was renamed. Sorted by label, "Zzz" would come last, so finding it in
        // row 0 proves the order by ID.
        const QString label = r == 0 ? QStringLiteral("Zzz") : QString::fromUtf8(s.label);
        QCOMPARE(w.grid.get(r, PcbStateDlg::POS_ID).toInt(), r + 1);
        QCOMPARE(w.label(r), AttrText(label, s.ink, s.paper));
        // The grid keeps the bare label in a column of its own beside the coloured one; the two
        // must agree.
        QCOMPARE(w.grid.get(r, PcbStateDlg::POS_PLAIN_LABEL).toString(), label);
        // The Background column shows paper and the Text column ink, the reverse of their order in
        // Seeded.
        QCOMPARE(w.pusher(r, PcbStateDlg::COL_BACKGROUND)->color(), s.paper);
        QCOMPARE(w.pusher(r, PcbStateDlg::COL_TEXT)->color(), s.ink);
    }
}

void TestPcbStateDlg::chosenColourIsStoredAtOnce_data()
{
    // row counts from 0 in the grid, while ink and paper are the pair expected after the choice.
    // Only one of them changes: red as the background of row 7 keeps ink 0 and turns paper from
    // 12632256 into 255.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("ink");
    QTest::addColumn<int>("paper");

    // "Untested" is black (0) on light grey (12632256); "Dead" white on black.
    QTest::newRow("white text") << 7 << int(PcbStateDlg::COL_TEXT) << 16777215 << 16777215
                                << 12632256;
    QTest::newRow("pure red background") << 7 << int(PcbStateDlg::COL_BACKGROUND) << 255 << 0
                                         << 255;
    // -1 stands for no colour and is stored as such, distinct from 0, which is black.
    QTest::newRow("no text colour") << 5 << int(PcbStateDlg::COL_TEXT) << -1 << -1 << 0;
    QTest::newRow("no background colour") << 5 << int(PcbStateDlg::COL_BACKGROUND) << -1
                                          << 16777215 << -1;
}

void TestPcbStateDlg::chosenColourIsStoredAtOnce()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, value);
    QFETCH(int, ink);
    QFETCH(int, paper);

    TestDb db;
    Window w;
    const QString label = QString::fromUtf8(seeded[row].label);
    db.startTrace();
    w.pick(row, col, value);

    // One choice costs exactly one statement: the write itself, with no reload of the grid. This
    // must be checked before stored() runs its own query.
    QCOMPARE(db.trace().size(), 1);
    QVERIFY(!db.trace().first().contains(label)); // the values are bound
    // The seeded IDs run from 1 in grid order, so grid row 7 is ID 8.
    const StateRow s = stored(db, row + 1);
    QCOMPARE(s.label, label);
    QCOMPARE(s.ink, ink);
    QCOMPARE(s.paper, paper);
    QCOMPARE(w.label(row), AttrText(label, ink, paper));
    QCOMPARE(w.pusher(row, col)->color(), value);
    // The other rows are untouched.
    QCOMPARE(stored(db, row == 7 ? 1 : 8).label,
             QString::fromUtf8(seeded[row == 7 ? 0 : 7].label));
}

void TestPcbStateDlg::noColourShowsTransparent()
{
    TestDb db;
    // Set before the window is built, so that the grid loads a state without colours.
    QVERIFY(db.session().execute("update PCB_STATE set INK = -1, PAPER = -1 where ID = 2"));
    Window w;
    ColorPusher* p = w.pusher(1, PcbStateDlg::COL_TEXT);
    QCOMPARE(p->color(), -1);
    QCOMPARE(w.label(1).ink, -1);
    QCOMPARE(w.label(1).paper, -1);
    // Its pop-up offers "no colour" first.
    QTest::mouseClick(p, Qt::LeftButton);
    QVERIFY(p->popup());
    // findChildren() lists children in the order they were added, so this is the first button of
    // the pop-up. value(0) gives null if there are none.
    auto* first = p->popup()->findChildren<QToolButton*>().value(0);
    QVERIFY(first);
    QCOMPARE(first->text(), QStringLiteral("(transparent)"));
    p->popup()->close();
    // Closing the pop-up without a choice must leave the stored value alone.
    QCOMPARE(stored(db, 2).ink, -1);
}

void TestPcbStateDlg::labelEdit_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("typed");

    // The apostrophe and the double quotes would break a statement that had the label pasted into
    // it.
    QTest::newRow("double click, renamed") << "double click" << "Bob's \"board\"";
    // An empty text here means that nothing is typed and Enter is pressed on the label as loaded;
    // it does not clear the label.
    QTest::newRow("double click, unchanged") << "double click" << QString();
    QTest::newRow("menu, renamed") << "menu" << "Repaired";
    QTest::newRow("menu, unchanged") << "menu" << QString();
    QTest::newRow("Ctrl+Enter, renamed") << "Ctrl+Enter" << "Repaired";
}

void TestPcbStateDlg::labelEdit()
{
    QFETCH(QString, how);
    QFETCH(QString, typed);

    TestDb db;
    Window w;
    const int row = 2; // "Incomplete", white on violet
    if (how == "double click") {
        doubleClick(w.grid.viewport(), rowPoint(&w.grid, row));
    } else {
        // The menu entry and Ctrl+Enter act on the current row, so the cursor has to be there
        // first. A double click picks its own row.
        w.grid.setCursor(row);
        if (how == "menu")
            menuEntry(&w.grid, "Edit row", true);
        else
            QTest::keyClick(&w.grid, Qt::Key_Return, Qt::ControlModifier);
    }
    QVERIFY(w.grid.isEdit());
    QCOMPARE(w.grid.editRow(), row);
    // The editor shows the plain label.
    QCOMPARE(w.dlg.labelEdit.text(), QStringLiteral("Incomplete"));

    const QString expected = typed.isEmpty() ? QStringLiteral("Incomplete") : typed;
    if (!typed.isEmpty()) {
        // Typing replaces the selection; without it the new text would be added to "Incomplete".
        w.dlg.labelEdit.selectAll();
        QTest::keyClicks(&w.dlg.labelEdit, typed);
    }
    db.startTrace();
    QTest::keyClick(&w.dlg.labelEdit, Qt::Key_Return);
    QVERIFY(!w.grid.isEdit());

    // Enter writes once even when the label was not changed.
    QCOMPARE(db.trace().size(), 1);
    QVERIFY(!db.trace().first().contains(expected));
    const StateRow s = stored(db, row + 1);
    QCOMPARE(s.label, expected);
    // A label edit must carry both colours over unchanged.
    QCOMPARE(s.ink, 16777215);
    QCOMPARE(s.paper, 16711808);
    QCOMPARE(w.label(row), AttrText(expected, 16777215, 16711808));
    QCOMPARE(w.grid.get(row, PcbStateDlg::POS_PLAIN_LABEL).toString(), expected);

    // After reopening, the state keeps its place.
    Window again;
    // A second window loads afresh from the database, so this checks the stored label and its row,
    // not the first grid's memory.
    QCOMPARE(again.label(row).text, expected);
}

void TestPcbStateDlg::cancelledEditStoresNothing()
{
    TestDb db;
    Window w;
    w.grid.setCursor(0);
    w.dlg.StartLabelEdit();
    QVERIFY(w.grid.isEdit());
    QTest::keyClicks(&w.dlg.labelEdit, "Other");
    db.startTrace();
    QTest::keyClick(&w.dlg.labelEdit, Qt::Key_Escape);
    QVERIFY(!w.grid.isEdit());
    // Escape runs no statement at all, not even a read to restore the row.
    QVERIFY(db.trace().isEmpty());
    QCOMPARE(stored(db, 1).label, QStringLiteral("Fully working"));
    // The label keeps its colours.
    QCOMPARE(w.label(0), AttrText("Fully working", 16777215, 32768));
}

// A colour the database refuses is taken back: the row shows what the database holds, and the
// next choice, once the file can be written again, is stored.
void TestPcbStateDlg::failedColourShowsTheDatabaseValues()
{
    FILE_ONLY("a second connection locks the file");
    TestDb db;
    Window w;
    const int row = 7; // "Untested", black on light grey
    DatabaseErrorSeen seen;
    {
        // Another program's exclusive hold: every write and read of the window fails.
        DbLock lock(db.path());
        QVERIFY(lock.isHeld());
        // The error box is modal and opens inside pick(), so its answer has to be prepared
        // beforehand.
        answerDatabaseError(&seen);
        w.pick(row, PcbStateDlg::COL_BACKGROUND, 255);
        QVERIFY(modalAnswersUsed());
    }
    QCOMPARE(seen.title, QStringLiteral("Database error"));
    QCOMPARE(seen.message, QStringLiteral("Can't update record."));
    QCOMPARE(seen.advice, QStringLiteral("Another program is using the database file. Close it, "
                                         "then try again."));
    QVERIFY2(seen.details.startsWith("database is locked"), qPrintable(seen.details));

    // Read only after the block above has released the lock; under it this query would fail and
    // give "<missing>".
    const StateRow s = stored(db, row + 1);
    QCOMPARE(s.label, QStringLiteral("Untested"));
    QCOMPARE(s.paper, 12632256);
    // The colour lives in three places: the label cell, the chooser and the grid's paper column.
    // All three must be back at 12632256, or the row would show a mix of refused and stored
    // values.
    QCOMPARE(w.label(row), AttrText("Untested", 0, 12632256));
    QCOMPARE(w.pusher(row, PcbStateDlg::COL_BACKGROUND)->color(), 12632256);
    QCOMPARE(w.grid.get(row, PcbStateDlg::POS_PAPER).toInt(), 12632256);

    w.pick(row, PcbStateDlg::COL_BACKGROUND, 255);
    QCOMPARE(stored(db, row + 1).paper, 255);
}

void TestPcbStateDlg::failedLabelStaysTyped_data()
{
    QTest::addColumn<int>("mode");
    // The first lock keeps other connections from writing, the second from reading as well, so the
    // save is refused both where the row could still be read and where it could not.
    QTest::newRow("write lock") << int(DbLock::Immediate);
    QTest::newRow("exclusive lock") << int(DbLock::Exclusive);
}

// A label the database refuses stays in the open edit as typed; Enter once the other program is
// done stores it, once, and ends the edit.
void TestPcbStateDlg::failedLabelStaysTyped()
{
    FILE_ONLY("a second connection locks the file");
    QFETCH(int, mode);
    TestDb db;
    Window w;
    const int row = 7; // "Untested", black on light grey
    doubleClick(w.grid.viewport(), rowPoint(&w.grid, row));
    QVERIFY(w.grid.isEdit());
    // The keys go to whatever widget has the focus, so this also checks that the double click put
    // the focus into the edit. Ctrl+A makes the typed text replace the old label.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "Tested");

    // Held in an optional so that reset() can release the lock halfway through the test, while the
    // edit is still open.
    std::optional<DbLock> lock(std::in_place, db.path(), DbLock::Mode(mode));
    QVERIFY(lock->isHeld());
    DatabaseErrorSeen seen;
    answerDatabaseError(&seen);
    // The message box opens and is answered within this key press, so the lock is still held while
    // the save fails.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.message, QStringLiteral("Can't update record."));
    QVERIFY2(seen.advice.startsWith("Another program is using the database file."),
             qPrintable(seen.advice));
    QVERIFY2(seen.details.startsWith("database is locked"), qPrintable(seen.details));
    // Must come before stored(): under the exclusive lock that query could not read the row.
    lock.reset();

    QCOMPARE(stored(db, row + 1).label, QStringLiteral("Untested"));
    QVERIFY(w.grid.isEdit());
    QCOMPARE(w.grid.editRow(), row);
    // The focus is back in the edit: Enter saves again without a click.
    QTRY_COMPARE(QApplication::focusWidget(), &w.dlg.labelEdit);
    QCOMPARE(w.dlg.labelEdit.text(), QStringLiteral("Tested"));

    db.startTrace();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!w.grid.isEdit());
    // The trace started after the refused attempt, so the one update is the second Enter's.
    // Filtering leaves other kinds of statement out of the count.
    QCOMPARE(db.trace().filter(QStringLiteral("update")).size(), 1);
    const StateRow s = stored(db, row + 1);
    QCOMPARE(s.label, QStringLiteral("Tested"));
    // The refused attempt must not have disturbed the colours: paper is still the seeded light
    // grey.
    QCOMPARE(s.paper, 12632256);
    QCOMPARE(w.label(row), AttrText("Tested", 0, 12632256));
}

TESK_TEST_MAIN_ON_BOTH(TestPcbStateDlg)
#include "tst_pcbstatedlg.moc"
