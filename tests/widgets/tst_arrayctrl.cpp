/*
 * Drives the grid with mouse and key events and with direct calls, then compares what it stores,
 * shows and paints. A row is a list of values by position, hidden ones included, while columns
 * number the visible ones only: get(), set() and find() take positions, whereas cell(),
 * shownText(), cellCtrl() and the sorts take columns. Most tests fill a GridWindow, install hooks
 * that count or record calls, act as a user would, and check the hooks and the rows afterwards.
 * Each test builds its own grids, so none depends on another.
 */
#include "support/TestSupport.h"
#include "widgets/ArrayCtrl.h"
#include "widgets/AttrText.h"
#include "widgets/ColorPusher.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace {
// A window holding one grid, shown offscreen, with a line editor for the grid's columns.
struct GridWindow {
    // Has to stay the first member: the grid and the editor are created as its children, and it
    // deletes them.
    QWidget window;
    ArrayCtrl* grid = new ArrayCtrl(&window);
    QLineEdit* editor = new QLineEdit(&window);

    GridWindow()
    {
        window.resize(420, 260);
        grid->setGeometry(0, 0, 420, 260);
    }
    void show()
    {
        window.show();
        // Keys and focus go to the active window, and many tests check which widget has the focus.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // The point is in viewport coordinates, so events for it must be sent to grid->viewport(), not
    // to the grid. The row has to be scrolled into view.
    QPoint cell(int row, int col) const
    {
        return grid->visualRect(grid->model()->index(row, col)).center();
    }
    void click(int row, int col = 0, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseClick(grid->viewport(), b, {}, cell(row, col));
    }
    // Reads the model's display text, after any converter, where ArrayCtrl::get() gives the stored
    // value.
    QString shownText(int row, int col) const
    {
        return grid->model()->index(row, col).data().toString();
    }
    // Two columns: a hidden key (0), "Name" (1, edited by the line editor), "Count" (2).
    void nameCount()
    {
        // The key takes position 0, so column 0 is position 1: get(0, 1) and shownText(0, 0) both
        // read "alpha". Until a sort or a removal, each key is its row number plus one.
        grid->addKey(SqlId("ID"));
        grid->addColumn(SqlId("NAME"), QStringLiteral("Name")).edit(editor);
        grid->addColumn(SqlId("N"), QStringLiteral("Count"));
        grid->add({1, QStringLiteral("alpha"), 10});
        grid->add({2, QStringLiteral("beta"), 20});
        grid->add({3, QStringLiteral("gamma"), 30});
    }
};

// Grabs the viewport anew on each call, so it sees the latest state. The point is used as an image
// pixel, which fits at a device pixel ratio of 1.
QColor pixel(ArrayCtrl* grid, QPoint p)
{
    return grid->viewport()->grab().toImage().pixelColor(p);
}
} // namespace

// Slots ending in _data fill the table of cases for the slot of the same name, which then runs
// once per row.
class TestArrayCtrl : public QObject {
    Q_OBJECT
private slots:
    void positionsAndKeys();
    void relativeWidths();
    void sort_data();
    void sort();
    void sortMarkAndHeaderClicks();
    void sortMarkPointsUpWhenAscending();
    void enterStaysInTheGrid();
    void converterColumnSortsByShownValue();
    void attrTextOnSelectedRow();
    void contextMenuAndDoubleClick();
    void editAcceptReject();
    void leavingTheRowAccepts();
    void refusedAcceptKeepsEdit();
    void rowsGoingAwayUnderAnEdit_data();
    void rowsGoingAwayUnderAnEdit();
    void editorOwnEnter();
    void appendingRowAndStandardMenu();
    void removingAsks();
    void perCellControls();
    void cellCtrlKinds_data();
    void cellCtrlKinds();
    void cellCtrlsFollowScrolling();
    void hundredThousandRows();
};

void TestArrayCtrl::positionsAndKeys()
{
    // The states grid: hidden ID, "Label", hidden plain label, "Background", "Text".
    GridWindow w;
    ArrayCtrl& g = *w.grid;
    QCOMPARE(g.addIndex(SqlId("ID")), 0);
    g.addColumn(SqlId("LABEL"), QStringLiteral("Label"));
    QCOMPARE(g.addIndex(), 2);
    g.addColumn(SqlId("PAPER"), QStringLiteral("Background"));
    g.addColumn(SqlId("INK"), QStringLiteral("Text"));
    // The five positions are ID 0, LABEL 1, unnamed 2, PAPER 3 and INK 4. The visible ones make
    // columns 0, 1 and 2 at positions 1, 3 and 4, so position 2 has no column and columnAt(2) is
    // -1.
    QCOMPARE(g.positions(), 5);
    QCOMPARE(g.columnCount(), 3);
    QCOMPARE(g.model()->columnCount(), 3);
    QCOMPARE(g.column(1).pos(), 3);
    QCOMPARE(g.columnAt(2), -1);
    QCOMPARE(g.columnAt(4), 2);
    QCOMPARE(g.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Text"));
    QCOMPARE(g.findPosition(SqlId("INK")), 4);

    g.add({7, QVariant::fromValue(AttrText(QStringLiteral("Working"), 255, 65280)),
           QStringLiteral("Working"), 65280, 255});
    g.add({9}); // missing positions are null
    QCOMPARE(g.count(), 2);
    // No key was declared here, and the index at position 0 serves as one.
    QCOMPARE(g.key(0), QVariant(7));
    QCOMPARE(g.get(0, 2), QVariant(QStringLiteral("Working")));
    QCOMPARE(g.get(0, SqlId("INK")), QVariant(255));
    QVERIFY(g.get(1, 3).isNull());
    QCOMPARE(w.shownText(0, 0), QStringLiteral("Working"));
    QCOMPARE(w.shownText(0, 1), QStringLiteral("65280"));
    QCOMPARE(g.find(9), 1);
    // Keys are compared by value, not by type: the stored int 7 is found as a qlonglong.
    QCOMPARE(g.find(qlonglong(7)), 0);
    // The search goes through position 2, the hidden plain text, as the visible label holds an
    // AttrText.
    QCOMPARE(g.find(QStringLiteral("Working"), 2), 0);
    QCOMPARE(g.find(42), -1);

    g.set(1, 2, QStringLiteral("Dead"));
    QCOMPARE(g.row(1).value(2), QVariant(QStringLiteral("Dead")));

    // With a key declared after a hidden value, the key is the key.
    ArrayCtrl k;
    k.addIndex();
    k.addKey(SqlId("ID"));
    k.add({QStringLiteral("x"), 5});
    QCOMPARE(k.key(0), QVariant(5));

    // A row is made current first, so that the -1 below shows clear() dropping the cursor.
    g.setCursor(1);
    g.clear();
    QCOMPARE(g.count(), 0);
    QCOMPARE(g.cursor(), -1);
}

void TestArrayCtrl::relativeWidths()
{
    GridWindow w;
    ArrayCtrl& g = *w.grid;
    for (const char* h : {"Game", "Type", "Tag", "Location"})
        g.addColumn(QString::fromLatin1(h));
    // The numbers are shares of their sum, 591, not pixels: in a viewport 400 wide the first
    // column gets 400 * 346 / 591, about 234. One pixel of difference is allowed for rounding.
    g.setColumnWidths(QStringLiteral("346 82 81 82"));
    w.show();
    const int total = g.viewport()->width();
    const int widths[] = {346, 82, 81, 82};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(g.columnWidth(i) - total * widths[i] / 591.0) <= 1,
                 qPrintable(QStringLiteral("column %1: %2").arg(i).arg(g.columnWidth(i))));
    // The widths follow the grid's size.
    g.resize(g.width() * 2, g.height());
    // Retried, since the new layout may come only after events have been handled.
    QTRY_VERIFY(qAbs(g.columnWidth(0) - g.viewport()->width() * 346 / 591.0) <= 1);
}

void TestArrayCtrl::sort_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QList<int>>("order"); // the rows' tags, top to bottom

    const QVariant null;
    // Tags 1 and 4 are the nulls, then come 2 (tag 2), 10 (tag 0) and 33 (tag 3).
    QTest::newRow("numbers, nulls first") << QVariantList{10, null, 2, 33, null} << 1
                                          << QList<int>{1, 4, 2, 0, 3};
    // Descending is not the first order read backwards: equal rows keep their order, so the nulls
    // stay 1 before 4.
    QTest::newRow("second click descends") << QVariantList{10, null, 2, 33, null} << 2
                                           << QList<int>{3, 0, 2, 1, 4};
    QTest::newRow("third click ascends again") << QVariantList{10, null, 2, 33} << 3
                                               << QList<int>{1, 2, 0, 3};
    // As text the order would be 10.5, 100, 9, that is, tags 1, 2, 0.
    QTest::newRow("numbers by value, not text") << QVariantList{qlonglong(9), 10.5, 100} << 1
                                                << QList<int>{0, 1, 2};
    // The empty text comes first. "Alpha" and "alpha" count as equal and stay in the order they
    // were added, tag 1 before tag 2.
    QTest::newRow("text ignores case, stable")
        << QVariantList{QStringLiteral("beta"), QStringLiteral("Alpha"),
                        QStringLiteral("alpha"), QString()}
        << 1 << QList<int>{3, 1, 2, 0};
    QTest::newRow("attributed text by its text")
        << QVariantList{QVariant::fromValue(AttrText(QStringLiteral("b"), 255)),
                        QVariant::fromValue(AttrText(QStringLiteral("a"), 0))}
        << 1 << QList<int>{1, 0};
    QTest::newRow("dates in time order")
        << QVariantList{QDate(2021, 1, 2), QDate(2020, 12, 31), QDate(2021, 1, 1)} << 1
        << QList<int>{1, 2, 0};
}

void TestArrayCtrl::sort()
{
    QFETCH(QVariantList, values);
    QFETCH(int, clicks);
    QFETCH(QList<int>, order);
    ArrayCtrl g;
    g.addKey();
    g.addColumn(QStringLiteral("V")).sorting();
    // The hidden key is the row's number before sorting, which lets the result be read back as a
    // list of tags.
    for (int i = 0; i < values.size(); ++i)
        g.add({i, values[i]});
    // columnSort() acts as a header click and turns the direction round when repeated: ascending
    // after 1 and 3 calls, descending after 2. doColumnSort(), used elsewhere, takes the direction
    // as an argument.
    for (int i = 0; i < clicks; ++i)
        g.columnSort(0);
    QList<int> got;
    for (int r = 0; r < g.count(); ++r)
        got << g.key(r).toInt();
    QCOMPARE(got, order);
    QCOMPARE(g.sortColumn(), 0);
    QCOMPARE(g.isSortDescending(), clicks % 2 == 0);
}

void TestArrayCtrl::sortMarkAndHeaderClicks()
{
    GridWindow w;
    w.nameCount();
    ArrayCtrl& g = *w.grid;
    g.column(0).sorting();
    g.column(1).sorting();
    w.show();
    QHeaderView* h = g.horizontalHeader();
    // Five pixels in from the section's left edge, as a press right on the edge could take hold of
    // the divider and resize the column.
    auto clickHeader = [&](int col) {
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(col) + 5, h->height() / 2));
    };

    clickHeader(1);
    QVERIFY(h->isSortIndicatorShown());
    QCOMPARE(h->sortIndicatorSection(), 1);
    QCOMPARE(h->sortIndicatorOrder(), Qt::AscendingOrder);
    clickHeader(1);
    QCOMPARE(h->sortIndicatorOrder(), Qt::DescendingOrder);
    // Descending by count puts 30 on top, the row with key 3.
    QCOMPARE(g.key(0), QVariant(3));
    clickHeader(0); // another column starts ascending
    QCOMPARE(h->sortIndicatorSection(), 0);
    QCOMPARE(h->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(w.shownText(0, 0), QStringLiteral("alpha"));

    // A hook replaces the default sort, and the mark stays as the grid last sorted.
    QList<int> clicked;
    g.setWhenHeaderClick([&](int col) { clicked << col; });
    clickHeader(1);
    QCOMPARE(clicked, QList<int>{1});
    QCOMPARE(h->sortIndicatorSection(), 0);
    QCOMPARE(h->sortIndicatorOrder(), Qt::AscendingOrder);
    // Still ascending by name, with "alpha" on top: the hook ran in place of the sort, not beside
    // it.
    QCOMPARE(g.key(0), QVariant(1));

    // A header click during an edit accepts the edit first.
    g.startEdit(2);
    w.editor->setText(QStringLiteral("zeta"));
    // The hook is still installed, so this click accepts the edit without sorting, and the edited
    // row is still row 2 when it is read.
    clickHeader(0);
    QVERIFY(!g.isEdit());
    QCOMPARE(g.get(2, 1), QVariant(QStringLiteral("zeta")));
}

namespace {
// The sort mark's shape in the header section: "up" when its dark pixels widen downwards, "down"
// when they narrow, "none" without one.
QString markShape(ArrayCtrl& g, int col)
{
    QHeaderView* h = g.horizontalHeader();
    const QImage img = h->grab().toImage();
    const int left = h->sectionViewportPosition(col), width = h->sectionSize(col);
    QList<int> widths; // dark pixels per line, for the lines that have any
    for (int y = 0; y < img.height(); ++y) {
        int n = 0;
        // Only the right half is read, without its last pixel column, to keep the title's letters
        // and the section's border out of the count. The comparison adds 1 for each dark pixel.
        for (int x = left + width / 2; x < left + width - 1; ++x)
            n += qGray(img.pixel(x, y)) < 128;
        if (n > 0)
            widths << n;
    }
    // Dark widths of 1, 3, 5 from top to bottom mean "up", and 5, 3, 1 mean "down". A single line
    // has no direction and counts as no mark.
    if (widths.size() < 2)
        return QStringLiteral("none");
    return widths.first() < widths.last() ? QStringLiteral("up") : QStringLiteral("down");
}
} // namespace

void TestArrayCtrl::sortMarkPointsUpWhenAscending()
{
    // As in a file manager: ascending points up. The mark goes with the rows it described.
    GridWindow w;
    w.nameCount();
    ArrayCtrl& g = *w.grid;
    w.show();
    QCOMPARE(markShape(g, 0), QStringLiteral("none"));
    g.doColumnSort(0);
    QCOMPARE(markShape(g, 0), QStringLiteral("up"));
    g.doColumnSort(0, true);
    QCOMPARE(markShape(g, 0), QStringLiteral("down"));
    g.clear();
    QVERIFY(!g.horizontalHeader()->isSortIndicatorShown());
    QCOMPARE(markShape(g, 0), QStringLiteral("none"));
    // Rows that came in a column's order (as a query returned them) carry its mark.
    g.setSortMark(1, true);
    QCOMPARE(markShape(g, 1), QStringLiteral("down"));
    g.reSort();
    QCOMPARE(g.sortColumn(), 1);
    QVERIFY(g.isSortDescending());
}

void TestArrayCtrl::enterStaysInTheGrid()
{
    // In a dialog with a default button, Enter in the grid neither presses the button nor
    // acts without a selected row.
    QDialog dlg;
    auto* g = new ArrayCtrl(&dlg);
    g->setGeometry(0, 0, 300, 150);
    auto* button = new QPushButton(QStringLiteral("Close"), &dlg);
    button->setGeometry(0, 160, 80, 24);
    button->setDefault(true);
    // A dialog passes an Enter that nobody handled to its default button, which would close it
    // here. The isVisible() checks below therefore show that the grid kept the key.
    QObject::connect(button, &QPushButton::clicked, &dlg, &QDialog::accept);
    dlg.resize(300, 190);
    g->addKey();
    g->addColumn(QStringLiteral("Name"));
    g->add({1, QStringLiteral("a")});
    g->add({2, QStringLiteral("b")});
    QList<int> entered;
    g->setWhenEnter([&] { entered << g->cursor(); });
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    // Without an active window focusWidget() is null, and there would be nothing to send the keys
    // to.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    g->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), g);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(dlg.isVisible());
    QCOMPARE(entered, QList<int>{});
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(1, 0)).center());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(dlg.isVisible());
    // Return and the keypad's Enter each called the hook once, both with row 1 current.
    QCOMPARE(entered, (QList<int>{1, 1}));
    g->setWhenEnter({});
    // With no hook set, the key is still used up and does not reach the button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(dlg.isVisible());
}

void TestArrayCtrl::converterColumnSortsByShownValue()
{
    // The games grid: column 0 stores a maker ID but shows (and sorts by) the maker's name.
    const QMap<int, QString> makers{{1, QStringLiteral("Taito")}, {2, QStringLiteral("Atari")},
                                    {3, QStringLiteral("Namco")}};
    // Declared after the map, because the converter below refers to it and must not outlive it.
    GridWindow w;
    ArrayCtrl& g = *w.grid;
    g.addKey();
    g.addColumn(SqlId("MAKER_ID"), QStringLiteral("Manufacturer"))
        .setConvert([&](const QVariant& v) -> QVariant {
            // A null ID stays null instead of becoming an empty name, and so sorts before the
            // names.
            return v.isNull() ? QVariant() : QVariant(makers.value(v.toInt()));
        });
    g.addColumn(SqlId("GAME_NAME"), QStringLiteral("Game name"));
    g.add({10, 1, QStringLiteral("Qix")});
    g.add({11, 2, QStringLiteral("Pong")});
    g.add({12, 3, QStringLiteral("Pac-Man")});
    g.add({13, QVariant(), QStringLiteral("Unknown")});
    QCOMPARE(w.shownText(0, 0), QStringLiteral("Taito"));
    // The converter changes what is shown and sorted, not what is stored: this is still the ID.
    QCOMPARE(g.get(0, 1), QVariant(1));
    g.setCursor(1);
    g.doColumnSort(0);
    QCOMPARE(g.cursor(), -1); // a sort leaves no row current
    QList<int> keys;
    for (int r = 0; r < g.count(); ++r)
        keys << g.key(r).toInt();
    // Null, Atari, Namco, Taito. By the stored IDs it would have been 13, 10, 11, 12.
    QCOMPARE(keys, (QList<int>{13, 11, 12, 10}));
    g.doColumnSort(0, true);
    QCOMPARE(g.key(0), QVariant(10));
    g.clear();
    g.add({20, 1, QStringLiteral("b")});
    g.add({21, 1, QStringLiteral("a")});
    g.doColumnSort(1);
    // Both rows have the same maker, so only the game name puts key 21 ("a") first, and the repeat
    // must keep it there.
    g.reSort(); // the last sort, again
    QCOMPARE(g.key(0), QVariant(21));
}

void TestArrayCtrl::attrTextOnSelectedRow()
{
    GridWindow w;
    ArrayCtrl& g = *w.grid;
    g.addKey();
    g.addColumn(QStringLiteral("Game"));
    g.addColumn(QStringLiteral("Type"));
    // Red is the lowest byte of a colour number: 255 is pure red, 65280 (255 * 256) green and
    // 16711680 (255 * 65536) blue.
    const int red = 255, green = 65280, blue = 16711680;
    g.add({1, QVariant::fromValue(AttrText(QStringLiteral("MMMMMMMM"), red, green)),
           QStringLiteral("x")});
    g.add({2, QVariant::fromValue(AttrText(QStringLiteral("MMMMMMMM"), blue, NoColor)),
           QStringLiteral("y")});
    w.show();
    // The checks below compare with the palette's Active colours, which a grid without the focus
    // may not use.
    g.setFocus();
    g.setCursor(0);
    QApplication::processEvents();

    const QRect c0 = g.visualRect(g.model()->index(0, 0));
    const QPoint bg(c0.right() - 3, c0.center().y()); // right of the text: background only
    QCOMPARE(pixel(&g, bg), QColor(0, 255, 0));
    // The text is painted in the state's ink: some pixel of the cell is red.
    const QImage img = g.viewport()->grab().toImage();
    // One exact match is enough: smoothed edges mix ink and paper, but the strokes of the letters
    // hold some pure ink. The scan stops at the first.
    bool sawInk = false;
    for (int x = c0.left(); x < c0.center().x() && !sawInk; ++x)
        for (int y = c0.top(); y <= c0.bottom() && !sawInk; ++y)
            sawInk = img.pixelColor(x, y) == QColor(255, 0, 0);
    QVERIFY(sawInk);
    // The other cell of the selected row shows the grid's selection colour.
    const QColor highlight = g.palette().color(QPalette::Active, QPalette::Highlight);
    const QRect c1 = g.visualRect(g.model()->index(0, 1));
    QCOMPARE(pixel(&g, QPoint(c1.right() - 3, c1.center().y())), highlight);

    // "No colour" keeps the grid's own: the selection colour on the selected row, the base
    // colour elsewhere.
    const QRect d0 = g.visualRect(g.model()->index(1, 0));
    const QPoint bg1(d0.right() - 3, d0.center().y());
    QCOMPARE(pixel(&g, bg1), g.palette().color(QPalette::Active, QPalette::Base));
    g.setCursor(1);
    QApplication::processEvents();
    QCOMPARE(pixel(&g, bg1), highlight);
    // The first row is no longer selected and its paper is the same as before, so a cell's own
    // colour wins in both states.
    QCOMPARE(pixel(&g, bg), QColor(0, 255, 0));
}

void TestArrayCtrl::contextMenuAndDoubleClick()
{
    GridWindow w;
    w.nameCount();
    ArrayCtrl& g = *w.grid;
    w.show();
    // menuCursor starts at -2, which no cursor gives: -1 already means that no row is current.
    int menus = 0, menuCursor = -2, doubles = 0;
    g.setMenu([&](QMenu&) {
        ++menus;
        menuCursor = g.cursor();
    });
    g.setWhenDoubleClick([&] { ++doubles; });

    // A right click makes the clicked row current before the menu is built.
    QContextMenuEvent ev(QContextMenuEvent::Mouse, w.cell(2, 0),
                         g.viewport()->mapToGlobal(w.cell(2, 0)));
    QApplication::sendEvent(g.viewport(), &ev);
    QCOMPARE(menus, 1);
    QCOMPARE(menuCursor, 2);

    w.click(1, 1); // the first click of the double click
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, w.cell(1, 1));
    QCOMPARE(doubles, 1);
    QCOMPARE(g.cursor(), 1);
    // Also on the empty space below the rows; the current row stays.
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {},
                       QPoint(10, g.viewport()->height() - 5));
    QCOMPARE(doubles, 2);
    QCOMPARE(g.cursor(), 1);
}

void TestArrayCtrl::editAcceptReject()
{
    GridWindow w;
    w.nameCount();
    ArrayCtrl& g = *w.grid;
    w.show();
    int accepted = 0, rejected = 0, started = -1;
    g.setWhenAcceptRow([&] {
        ++accepted;
        return true;
    });
    g.setWhenRejectRow([&] { ++rejected; });
    // The editor must be filled after this hook has run. Row 1 becomes "BETA" in the hook, and the
    // editor's text below has to be "BETA" as well.
    g.setWhenStartEdit([&](int row) {
        started = row;
        g.set(row, 1, g.get(row, 1).toString().toUpper()); // before the editor is filled
    });

    QVERIFY(g.startEdit(1));
    QCOMPARE(started, 1);
    QVERIFY(g.isEdit());
    QVERIFY(!g.isInsert());
    QCOMPARE(g.cursor(), 1);
    QVERIFY(w.editor->isVisible());
    // The grid takes the editor over as a child of its viewport, so the editor's geometry and
    // visualRect() are in the same coordinates.
    QCOMPARE(w.editor->parentWidget(), g.viewport());
    QCOMPARE(w.editor->text(), QStringLiteral("BETA"));
    QCOMPARE(w.editor->geometry(), g.visualRect(g.model()->index(1, 0)));
    QTRY_VERIFY(w.editor->hasFocus());

    w.editor->setText(QStringLiteral("delta"));
    QTest::keyClick(w.editor, Qt::Key_Return);
    QVERIFY(!g.isEdit());
    QVERIFY(!w.editor->isVisible());
    QCOMPARE(accepted, 1);
    QCOMPARE(g.get(1, 1), QVariant(QStringLiteral("delta")));

    g.startEdit(0);
    w.editor->setText(QStringLiteral("never"));
    QTest::keyClick(w.editor, Qt::Key_Escape);
    QVERIFY(!g.isEdit());
    QCOMPARE(rejected, 1);
    QCOMPARE(accepted, 1);
    // Escape goes back to the row as the start hook left it, in capitals, not as it was before
    // startEdit().
    QCOMPARE(g.get(0, 1), QVariant(QStringLiteral("ALPHA")));
    QCOMPARE(g.count(), 3);
    QVERIFY(w.window.isVisible()); // Escape went no further than the grid
}

void TestArrayCtrl::leavingTheRowAccepts()
{
    GridWindow w;
    w.nameCount();
    ArrayCtrl& g = *w.grid;
    w.show();
    int accepted = 0;
    g.setWhenAcceptRow([&] {
        ++accepted;
        return true;
    });

    g.startEdit(0);
    w.editor->setText(QStringLiteral("by key"));
    // A line editor has no use for Down, so the grid gets it: it accepts the edit and moves to the
    // next row.
    QTest::keyClick(w.editor, Qt::Key_Down);
    QVERIFY(!g.isEdit());
    QCOMPARE(g.cursor(), 1);
    QCOMPARE(g.get(0, 1), QVariant(QStringLiteral("by key")));

    g.startEdit(1);
    w.editor->setText(QStringLiteral("by mouse"));
    w.click(2, 1);
    QVERIFY(!g.isEdit());
    QCOMPARE(g.cursor(), 2);
    QCOMPARE(g.get(1, 1), QVariant(QStringLiteral("by mouse")));
    QCOMPARE(accepted, 2);

    // A click in the edited row itself keeps the edit.
    g.startEdit(2);
    // The point is in the Count column, beside the editor, so the click reaches the grid and not
    // the editor.
    w.click(2, 1);
    QVERIFY(g.isEdit());
}

void TestArrayCtrl::refusedAcceptKeepsEdit()
{
    GridWindow w;
    w.nameCount();
    ArrayCtrl& g = *w.grid;
    w.show();
    QString seen;
    // The grid writes the editor's value into the row before it asks this hook. On false it puts
    // the old value back in the row but leaves the typed text in the editor, so the hook sees
    // "refused" and the row reads "alpha" afterwards.
    g.setWhenAcceptRow([&] {
        seen = g.get(g.editRow(), 1).toString(); // the new value is in the row
        return false;
    });
    g.startEdit(0);
    w.editor->setText(QStringLiteral("refused"));
    QTest::keyClick(w.editor, Qt::Key_Return);
    QCOMPARE(seen, QStringLiteral("refused"));
    QVERIFY(g.isEdit());
    QCOMPARE(g.get(0, 1), QVariant(QStringLiteral("alpha")));
    QCOMPARE(w.editor->text(), QStringLiteral("refused"));
    // Nor does leaving the row get past a refusal.
    w.click(2, 1);
    QVERIFY(g.isEdit());
    QCOMPARE(g.cursor(), 0);
    // As long as the hook says no, only a rejection ends the edit.
    g.reject();
    QVERIFY(!g.isEdit());
    QCOMPARE(g.get(0, 1), QVariant(QStringLiteral("alpha")));
}

void TestArrayCtrl::rowsGoingAwayUnderAnEdit_data()
{
    QTest::addColumn<int>("removed"); // the row the window removes; -1: it clears the grid
    QTest::addColumn<int>("editRowAfter");
    // Row 1 is the one being edited. Removing row 0 moves it up to 0, removing row 2 leaves it at
    // 1, and -1 means that the edit is over.
    QTest::newRow("a row above") << 0 << 0;
    QTest::newRow("a row below") << 2 << 1;
    QTest::newRow("the edited row") << 1 << -1;
    QTest::newRow("every row") << -1 << -1;
}

void TestArrayCtrl::rowsGoingAwayUnderAnEdit()
{
    // A window may take rows out of the grid while one is edited (a reload, another bench's
    // removal): the edit stays with its row, or ends when the row goes.
    QFETCH(int, removed);
    QFETCH(int, editRowAfter);
    GridWindow w;
    w.nameCount();
    ArrayCtrl& g = *w.grid;
    w.show();
    QVERIFY(g.startEdit(1)); // "beta", key 2
    QTRY_VERIFY(w.editor->hasFocus());
    w.editor->setText(QStringLiteral("typed"));

    if (removed < 0)
        g.clear();
    else
        g.remove(removed);
    QCOMPARE(g.editRow(), editRowAfter);
    if (editRowAfter < 0) {
        QVERIFY(!g.isEdit());
        QVERIFY(!w.editor->isVisible());
        QTRY_VERIFY(g.hasFocus()); // not left on a hidden editor
        // With no edit open, accept() succeeds and writes nothing, so the typed text must not turn
        // up in a row.
        QVERIFY(g.accept());
        QCOMPARE(g.find(QStringLiteral("typed"), 1), -1);
        return;
    }
    // The editor has to move along with its row. Retried, since it may be placed only after events
    // have been handled.
    QTRY_COMPARE(w.editor->geometry(), g.visualRect(g.model()->index(editRowAfter, 0)));
    QTest::keyClick(w.editor, Qt::Key_Return);
    QVERIFY(!g.isEdit());
    // Key 2 shows that the text went to the row that was being edited and not to the one now at
    // its old number.
    QCOMPARE(g.key(editRowAfter), QVariant(2));
    QCOMPARE(g.get(editRowAfter, 1), QVariant(QStringLiteral("typed")));
}

void TestArrayCtrl::editorOwnEnter()
{
    // Enter bound to the window's own check: the grid leaves the row to the check.
    GridWindow w;
    w.nameCount();
    ArrayCtrl& g = *w.grid;
    w.show();
    int checks = 0;
    // The handler takes Enter before the grid can, so the edit stays open and the row unchanged.
    // Escape is not bound and still ends the edit.
    whenEnter(w.editor, [&] { ++checks; });
    g.startEdit(0);
    w.editor->setText(QStringLiteral("checked"));
    QTest::keyClick(w.editor, Qt::Key_Return);
    QCOMPARE(checks, 1);
    QVERIFY(g.isEdit());
    QCOMPARE(g.get(0, 1), QVariant(QStringLiteral("alpha")));
    QTest::keyClick(w.editor, Qt::Key_Escape);
    QVERIFY(!g.isEdit());

    // An editor that takes Enter itself (a new line) keeps it too.
    GridWindow v;
    // Lives on the stack but gets the grid's viewport as its parent. It must be declared after the
    // window, so that it is destroyed first and leaves its parent; the other way round the window
    // would delete it.
    QPlainTextEdit text;
    v.grid->addKey();
    v.grid->addColumn(QStringLiteral("Text")).edit(&text);
    v.grid->add({1, QStringLiteral("a")});
    v.show();
    v.grid->startEdit(0);
    QTRY_VERIFY(text.hasFocus());
    QTest::keyClick(&text, Qt::Key_Return);
    QVERIFY(v.grid->isEdit());
    QVERIFY(v.grid->accept());
    // The one line break was typed by Return, and accept() carried it into the row.
    QCOMPARE(v.grid->get(0, 1).toString().count(QLatin1Char('\n')), 1);
}

void TestArrayCtrl::appendingRowAndStandardMenu()
{
    GridWindow w;
    w.nameCount();
    ArrayCtrl& g = *w.grid;
    g.appending();
    w.show();
    g.setCursor(0);
    {
        QMenu menu;
        // Fills the menu without showing it, so its actions can be read and triggered with no
        // window to answer.
        g.buildMenu(menu);
        QStringList texts;
        for (QAction* a : menu.actions())
            texts << a->text();
        QCOMPARE(texts, (QStringList{QStringLiteral("Append row"), QStringLiteral("Edit row")}));
        QVERIFY(menu.actions().at(1)->isEnabled());
        menu.actions().at(0)->trigger(); // Append
    }
    // The new row is in the grid while it is being edited, and Escape below takes it out again: 3
    // rows, then 4, then 3.
    QCOMPARE(g.count(), 4);
    QVERIFY(g.isInsert());
    QCOMPARE(g.cursor(), 3);
    QCOMPARE(w.editor->text(), QString());
    {
        QMenu menu;
        g.buildMenu(menu);
        for (QAction* a : menu.actions())
            QVERIFY(!a->isEnabled()); // not while an edit is open
    }
    QTest::keyClick(w.editor, Qt::Key_Escape);
    QCOMPARE(g.count(), 3);
    QVERIFY(!g.isEdit());
    QCOMPARE(g.cursor(), 2); // the last remaining row

    // The Insert key appends; an accepted row stays (it has no key yet).
    g.setFocus();
    // Sent to the grid itself, as no editor is open that could have the focus.
    QTest::keyClick(&g, Qt::Key_Insert);
    QVERIFY(g.isInsert());
    w.editor->setText(QStringLiteral("new"));
    QTest::keyClick(w.editor, Qt::Key_Return);
    QCOMPARE(g.count(), 4);
    QCOMPARE(g.get(3, 1), QVariant(QStringLiteral("new")));
    QVERIFY(g.key(3).isNull());

    // Ctrl+Enter edits the current row.
    g.setFocus();
    g.setCursor(1);
    QTest::keyClick(&g, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(g.isEdit());
    QCOMPARE(g.editRow(), 1);
    QVERIFY(!g.isInsert());
    g.reject();

    // Nothing to edit without a current row.
    g.clearCursor();
    QVERIFY(!g.doEdit());
    QMenu menu;
    g.buildMenu(menu);
    QVERIFY(!menu.actions().at(1)->isEnabled());
}

void TestArrayCtrl::removingAsks()
{
    TestDb db; // for the modal answers
    GridWindow w;
    w.nameCount();
    ArrayCtrl& g = *w.grid;
    g.removing();
    g.setRowName(QStringLiteral("state"));
    w.show();
    g.setCursor(1);
    QMenu menu;
    g.buildMenu(menu);
    // What follows the tab is the shortcut that the menu shows at its right edge. The row name
    // goes into this entry and into the question below.
    QCOMPARE(menu.actions().last()->text(), QStringLiteral("Delete state\tDelete"));

    QString asked;
    // The answer must be queued before the key is pressed: the box runs modally inside keyClick(),
    // which returns only after it has been answered.
    answerBox(QMessageBox::Cancel, &asked);
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_Delete);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(asked, QStringLiteral("Do you really want to delete the selected state ?"));
    QCOMPARE(g.count(), 3);

    answerBox(QMessageBox::Ok);
    QTest::keyClick(&g, Qt::Key_Delete);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(g.count(), 2);
    // "beta" is gone, so "gamma" with key 3 has moved up to row 1, and the cursor stays on that
    // number.
    QCOMPARE(g.key(1), QVariant(3));
    QCOMPARE(g.cursor(), 1);
}

void TestArrayCtrl::perCellControls()
{
    // The states grid's colour cells: one chooser per cell, owned by the grid.
    struct Fill : GridDisplay {
        void paint(QPainter& p, const QRect& r, const QVariant& v, const QColor&,
                   const QColor&) const override
        {
            const QColor c = colorFromValue(v.toInt());
            if (c.isValid())
                p.fillRect(r, c);
        }
    };
    // The grid is given only a pointer to this painter. Being static, it outlives the grid.
    static const Fill fill;
    GridWindow w;
    ArrayCtrl& g = *w.grid;
    QList<int> saved;
    g.addIndex();
    g.addColumn(QStringLiteral("Label"));
    g.addColumn(QStringLiteral("Background")).noMargin().ctrls([&](int row) {
        auto* p = new ColorPusher;
        // The row number is fixed when the control is made, which holds here because no row moves
        // before the pick.
        QObject::connect(p, &ColorPusher::changed, [&saved, &g, row] {
            saved << g.get(row, 2).toInt(); // the grid gives the chooser's colour at once
        });
        g.setCellDisplay(row, 1, &fill);
        return p;
    });
    g.add({1, QStringLiteral("a"), 255});
    // Rows added between beginLoad() and endLoad() must get their controls too, just like the one
    // added singly before them.
    g.beginLoad();
    g.add({2, QStringLiteral("b"), -1});
    g.add({3, QStringLiteral("c"), 65280});
    g.endLoad();
    w.show();

    QList<ColorPusher*> pushers;
    for (int r = 0; r < 3; ++r) {
        auto* p = qobject_cast<ColorPusher*>(g.cellCtrl(r, 1));
        QVERIFY(p);
        QCOMPARE(p->parentWidget(), g.viewport());
        QVERIFY(p->isVisible());
        // With noMargin() the control fills its cell exactly; cellCtrlsFollowScrolling() shows the
        // one-pixel margin that is there otherwise.
        QCOMPARE(p->geometry(), g.visualRect(g.model()->index(r, 1)));
        pushers << p;
    }
    QCOMPARE(pushers[0]->color(), 255);
    QCOMPARE(pushers[1]->color(), -1);
    QCOMPARE(g.get(2, 2), QVariant(65280));

    // set() reaches the control; the control's pick reaches the cell.
    g.set(0, 2, 16711680);
    QCOMPARE(pushers[0]->color(), 16711680);
    pushers[1]->openPopup();
    QTRY_VERIFY(pushers[1]->popup() && pushers[1]->popup()->isVisible());
    // The popup names each button after its colour number. White is 16777215: 255 + 255 * 256 +
    // 255 * 65536.
    auto* white = pushers[1]->popup()->findChild<QAbstractButton*>(QStringLiteral("color16777215"));
    QVERIFY(white);
    white->click();
    QCOMPARE(saved, QList<int>{16777215});
    QCOMPARE(g.get(1, 2), QVariant(16777215));
    QCOMPARE(g.row(1).value(2), QVariant(16777215));
    QCOMPARE(w.shownText(1, 1), QStringLiteral("16777215")); // the rows hold it, not only the chooser
    QCOMPARE(g.ctrlRow(pushers[1]), 1);

    // The controls go with their rows.
    QPointer<QWidget> gone = pushers[2], first = pushers[0];
    g.remove(2);
    QTRY_VERIFY(!gone);
    QVERIFY(first);
    g.clear();
    QTRY_VERIFY(!first);
    QCOMPARE(g.count(), 0);
}

void TestArrayCtrl::cellCtrlKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown"); // after the user's change
    // The user types "b" after the stored "a".
    QTest::newRow("line edit") << QStringLiteral("line edit") << QVariant(QStringLiteral("a"))
                               << QStringLiteral("ab");
    // Space ticks the box, which turns the stored 0 into 1.
    QTest::newRow("check box") << QStringLiteral("check box") << QVariant(0)
                               << QStringLiteral("1");
}

void TestArrayCtrl::cellCtrlKinds()
{
    // Whatever kind the control is, what the user does in it reaches the rows at once (a sort
    // by the column sees it).
    QFETCH(QString, kind);
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    GridWindow w;
    ArrayCtrl& g = *w.grid;
    g.addKey();
    g.addColumn(QStringLiteral("Name"));
    g.addColumn(QStringLiteral("Cell")).ctrls([&](int) -> QWidget* {
        if (kind == QLatin1String("check box"))
            return new QCheckBox;
        return new QLineEdit;
    });
    g.add({1, QStringLiteral("x"), stored});
    g.add({2, QStringLiteral("y"), stored});
    w.show();
    QWidget* ctrl = g.cellCtrl(1, 1);
    QVERIFY(ctrl && ctrl->isVisible());
    if (auto* box = qobject_cast<QCheckBox*>(ctrl))
        QTest::keyClick(box, Qt::Key_Space);
    else
        QTest::keyClicks(ctrl, QStringLiteral("b"));
    QCOMPARE(w.shownText(1, 1), shown);
    QCOMPARE(g.get(1, 2).toString(), shown);
    // Only row 1 was changed. If the rows still held the old value, the two would be equal and key
    // 1 would stay on top; with the change, "ab" comes after "a" and 1 after 0, so descending puts
    // key 2 first.
    g.doColumnSort(1, true);
    QCOMPARE(g.key(0), QVariant(2));
    QCOMPARE(g.cellCtrl(0, 1), ctrl); // the control went with its row
}

void TestArrayCtrl::cellCtrlsFollowScrolling()
{
    // Only the controls of the rows in sight show, at their cells, wherever the list scrolls.
    GridWindow w;
    ArrayCtrl& g = *w.grid;
    g.addKey();
    g.addColumn(QStringLiteral("Name"));
    g.addColumn(QStringLiteral("Done")).ctrls([](int) { return new QCheckBox; });
    for (int i = 0; i < 300; ++i)
        g.add({i, QStringLiteral("row %1").arg(i), 0});
    w.show();
    auto placed = [&](int row) {
        QWidget* c = g.cellCtrl(row, 1);
        // Without noMargin() a control leaves one pixel free on each side of its cell.
        const QRect cell = g.visualRect(g.model()->index(row, 1)).adjusted(1, 1, -1, -1);
        return c && c->isVisible() && c->geometry() == cell;
    };
    QVERIFY(placed(0));
    QVERIFY(!g.cellCtrl(299, 1)->isVisible());
    // Making a row current scrolls it into view. The events are handled next so that the controls
    // are placed before they are looked at.
    g.setCursor(299);
    QApplication::processEvents();
    QVERIFY(placed(299));
    QVERIFY(!g.cellCtrl(0, 1)->isVisible());
    // A row from the middle, reached by scrolling back, so that neither end of the list helps to
    // place the control.
    g.setCursor(150);
    QApplication::processEvents();
    QVERIFY(placed(150));
    QVERIFY(!g.cellCtrl(299, 1)->isVisible());
}

void TestArrayCtrl::hundredThousandRows()
{
    GridWindow w;
    ArrayCtrl& g = *w.grid;
    g.addKey();
    g.addColumn(QStringLiteral("Game"));
    g.addColumn(QStringLiteral("Type"));
    std::vector<QVariantList> rows;
    rows.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        rows.push_back({i, QVariant::fromValue(AttrText(QStringLiteral("Game %1").arg(i), 0, -1)),
                        QStringLiteral("Original")});
    // Hands all the rows over in one call and moves them, so the vector is not used again after
    // this.
    g.addRows(std::move(rows));
    w.show();
    QCOMPARE(g.count(), 100000);
    QCOMPARE(g.model()->rowCount(), 100000);
    QCOMPARE(g.key(99999), QVariant(99999));
    g.setCursor(99999);
    QApplication::processEvents();
    QVERIFY(g.scrollPos() > 0);
    // The last row has to be really in sight; a scroll position above 0 alone would not show that.
    QVERIFY(g.visualRect(g.model()->index(99999, 0)).intersects(g.viewport()->rect()));
    const int pos = g.scrollPos();
    g.setScrollPos(0);
    QCOMPARE(g.scrollPos(), 0);
    g.setScrollPos(pos);
    QCOMPARE(g.scrollPos(), pos);
    // Without a position find() searches the keys, and here each key is its row number.
    QCOMPARE(g.find(54321), 54321);
    g.doColumnSort(0, true);
    // Compared as text, "Game 99999" is the greatest: no other number begins with more nines, and
    // "Game 9999" is shorter.
    QCOMPARE(w.shownText(0, 0), QStringLiteral("Game 99999"));
}

QTEST_MAIN(TestArrayCtrl)
#include "tst_arrayctrl.moc"
