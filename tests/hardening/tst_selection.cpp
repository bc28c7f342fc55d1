// Every command of the list windows and of the board editor's tree acts only on a row the user
// chose and can see highlighted: driven with the mouse and the keys, as a user does.
#include "DatabaseErrorAnswer.h"
#include "DbLock.h"
#include "InPlaceGrid.h"
#include "Inventory.h"
#include "RefWindows.h"
#include "inventory/MyImages.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbsDlg.h"
#include "reference/LocationsDlg.h"
#include "reference/OriginsDlg.h"
#include "reference/PcbStateDlg.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <optional>


// The widget with the focus. A pop-up menu that closed, or a window that closed over another,
// gives the focus back a moment later, which on a busy machine is after the next line of a test.
static QWidget* focused()
{
    if (QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 5000))
        return QApplication::focusWidget();
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

namespace {
// Boards 1 to 3 (tags S1, G1, M1); none uses location 1 or origin 1.
void addBoards(TestDb& db)
{
    addInventoryFixture(db);
    QVERIFY(db.session().execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, "
                                 "LOCATION_ID, ORIGIN_ID) values (1, 1, 1, 1, 'S1', 2, 2), "
                                 "(2, 3, 2, 6, 'G1', 0, 0), (3, 4, 1, 4, 'M1', 2, 0)"));
    QVERIFY(db.session().execute(
        "insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, "
        "FINISHED, ACTION_TYPE) values (11, 1, 0, '2012-01-01 10:00:00', 'A', "
        "'0', 0), (12, 1, 1, '2012-01-02 10:00:00', 'a1', '0', 1)"));
}

// A list window of the program, shown and active, and its grid.
struct ListWindow {
    std::unique_ptr<TopWindow> dlg;
    std::optional<InPlaceGrid> inPlace;
    ArrayCtrl* grid = nullptr;

    explicit ListWindow(const QString& title)
    {
        if (title == u"Pcbs list") {
            auto* d = new PcbsDlg;
            grid = d->TAB_pcbs;
            dlg.reset(d);
        } else if (title == u"PCB State") {
            auto* d = new PcbStateDlg;
            grid = d->TAB_pcbStateArray;
            dlg.reset(d);
        } else if (title == u"Locations list") {
            auto* d = new LocationsDlg;
            grid = d->TAB_locations;
            dlg.reset(d);
        } else if (title == u"Origins list") {
            auto* d = new OriginsDlg;
            grid = d->TAB_origins;
            dlg.reset(d);
        } else {
            const QString table = title == u"Games list"           ? QStringLiteral("GAME")
                                  : title == u"Manufacturers list" ? QStringLiteral("MAKER")
                                  : title == u"PCB Type"           ? QStringLiteral("PCB_TYPE")
                                                                   : QStringLiteral("PCB_FAULT");
            inPlace.emplace(table);
            grid = inPlace->grid;
        }
        TopWindow* w = window();
        [&] { QCOMPARE(w->title(), title); }();
        w->show();
        w->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(w)); }();
    }
    TopWindow* window() const { return inPlace ? inPlace->dlg.get() : dlg.get(); }
    QString className() const { return QString::fromLatin1(window()->metaObject()->className()); }

    // Tabs round the window until the grid has the focus.
    bool tabToGrid() const
    {
        for (int i = 0; i < 40 && QApplication::focusWidget() != grid; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(),
                            Qt::Key_Tab);
        return QApplication::focusWidget() == grid;
    }
    QPoint emptyArea() const { return QPoint(10, grid->viewport()->height() - 3); }
    void rightClickEmpty() const
    {
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, emptyArea());
        rightClick(grid->viewport(), emptyArea());
    }
    QWidget* frame() const { return grid->viewport()->findChild<QWidget*>("cursorFrame"); }
};

// Closes the next modal window, keeping the texts of its fields.
void noteFields(QStringList* texts)
{
    whenModal([texts](QWidget* w) {
        for (auto* e : w->findChildren<QLineEdit*>())
            *texts << e->text();
        for (auto* e : w->findChildren<QPlainTextEdit*>())
            *texts << e->toPlainText();
        w->close();
    });
}

// Whether the row of the grid's viewport is drawn with the outline: a dark line on its top edge
// and a light one below it, at x.
bool framedAt(ArrayCtrl* grid, int row, int x)
{
    const QImage img = grid->viewport()->grab().toImage();
    const int top = grid->rowViewportPosition(row);
    const QColor dark = img.pixelColor(x, top), light = img.pixelColor(x, top + 1);
    return qGray(dark.rgb()) < 64 && qGray(light.rgb()) > 192;
}
} // namespace

class TestSelection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerImages(); }
    void init()
    {
        db = std::make_unique<TestDb>();
        addBoards(*db);
    }
    void cleanup()
    {
        clearModalAnswers();
        db.reset();
    }

    void nothingWithoutAChosenRow_data();
    void nothingWithoutAChosenRow();
    void firstRowIsCurrentAndUsed_data();
    void firstRowIsCurrentAndUsed();
    void enterOpensTheSelectedRow_data();
    void enterOpensTheSelectedRow();
    void selectedRowShowsOverItsColours();
    void treeActsOnlyOnASelectedNode();
    void focusBackToTheEditAfterAnError_data();
    void focusBackToTheEditAfterAnError();
    void sortMarkFollowsTheRows();

private:
    std::unique_ptr<TestDb> db;
};

void TestSelection::nothingWithoutAChosenRow_data()
{
    QTest::addColumn<QStringList>("rowEntries"); // the menu entries that act on the chosen row
    QTest::addColumn<QStringList>("enabled");    // the entries offered without one
    const QStringList pcbs{"Edit", "Remove"};
    // The separators count as enabled; the report and the board's labels are not offered.
    QTest::newRow("Pcbs list") << pcbs
                               << QStringList{"Create", "Edit", "Remove", "", "Labels for the list…",
                                              "Export list…", "", "Find board…"};
    QTest::newRow("Games list") << pcbs << QStringList{"Add", "Edit", "Remove"};
    QTest::newRow("PCB State") << QStringList{"Edit row"} << QStringList{};
    const QStringList records{"Edit record", "Delete record\tDelete"};
    QTest::newRow("PCB Type") << records << QStringList{"Insert record"};
    QTest::newRow("PCB Fault") << records << QStringList{"Insert record"};
}

void TestSelection::nothingWithoutAChosenRow()
{
    QFETCH(QStringList, rowEntries);
    QFETCH(QStringList, enabled);
    if (QLatin1String(QTest::currentDataTag()) == "PCB State")
        QVERIFY(db->session().execute("delete from PCB_STATE where ID > 4")); // room below the rows
    const QStringList before = db->contents();
    ListWindow w(QString::fromLatin1(QTest::currentDataTag()));
    ArrayCtrl* g = w.grid;
    QVERIFY(g->count() > 0);
    QVERIFY(g->rowAt(w.emptyArea().y()) < 0);
    NoOtherWindow noWindow({w.className()});

    // Tab gives the grid the focus, which makes no row the cursor.
    QVERIFY(w.tabToGrid());
    QCOMPARE(g->cursor(), -1);
    QVERIFY(!w.frame()->isVisible());
    for (auto [key, mods] : {std::pair{Qt::Key_Delete, Qt::KeyboardModifiers()},
                             std::pair{Qt::Key_Return, Qt::KeyboardModifiers()},
                             std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)},
                             std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        QTest::keyClick(focused(), key, mods);
        QVERIFY2(!g->isEdit(), qPrintable(QKeySequence(key | mods).toString()));
        QVERIFY(w.window()->isVisible());
    }

    // A row clicked and then unselected with Ctrl stays current, and is no cursor either.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rowPoint(g, 0));
    QCOMPARE(g->cursor(), 0);
    QVERIFY(w.frame()->isVisible());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, rowPoint(g, 0));
    QCOMPARE(g->currentIndex().row(), 0);
    QCOMPARE(g->cursor(), -1);
    QVERIFY(!w.frame()->isVisible());

    QStringList offered;
    whenMenu(QStringLiteral("-"), &offered);
    w.rightClickEmpty();
    QCOMPARE(offered, enabled);
    for (const QString& entry : rowEntries) {
        whenMenu(entry);
        w.rightClickEmpty();
        QVERIFY2(!g->isEdit(), qPrintable(entry));
    }
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, w.emptyArea());
    QTest::keyClick(focused(), Qt::Key_Delete);
    QTest::keyClick(focused(), Qt::Key_Return);

    QTest::qWait(50);
    QCOMPARE(noWindow.seen.join(u','), QString());
    QCOMPARE(g->cursor(), -1);
    QVERIFY(!g->isEdit());
    QVERIFY(w.window()->isVisible());
    QCOMPARE(db->contents(), before);
}

void TestSelection::firstRowIsCurrentAndUsed_data()
{
    QTest::addColumn<QStringList>("onEnter");  // what Enter in the grid opens
    QTest::addColumn<QStringList>("onEdit");   // what "Edit" opens (an edit of row 0: "edit")
    QTest::addColumn<QStringList>("onRemove"); // what "Remove" asks
    QTest::newRow("Manufacturers list")
        << QStringList{} << QStringList{"edit"}
        << QStringList{"QMessageBox:Entry can't be deleted, at least one record is using it."};
    QTest::newRow("Locations list") << QStringList{"Shelf"} << QStringList{"Shelf"}
                                    << QStringList{"QMessageBox:Delete location ?"};
    QTest::newRow("Origins list") << QStringList{"Bought", "eBay"} << QStringList{"Bought", "eBay"}
                                  << QStringList{"QMessageBox:Delete origin ?"};
}

void TestSelection::firstRowIsCurrentAndUsed()
{
    QFETCH(QStringList, onEnter);
    QFETCH(QStringList, onEdit);
    QFETCH(QStringList, onRemove);
    const QStringList before = db->contents();
    ListWindow w(QString::fromLatin1(QTest::currentDataTag()));
    ArrayCtrl* g = w.grid;
    QCOMPARE(g->cursor(), 0);
    QVERIFY(w.frame()->isVisible());
    QVERIFY(framedAt(g, 0, 20));
    QVERIFY(w.tabToGrid());
    QCOMPARE(g->cursor(), 0);

    // What a command opened: the fields of its form ("edit" for the grid's own edit of row 0).
    auto opened = [&](const std::function<void()>& action) {
        QStringList texts;
        noteFields(&texts);
        action();
        if (g->isEdit() && g->editRow() == 0) {
            texts << QStringLiteral("edit");
            QTest::keyClick(focused(), Qt::Key_Escape);
        }
        if (texts.isEmpty())
            QTest::qWait(50);
        clearModalAnswers();
        QTest::qWait(20);
        return texts.filter(QRegularExpression(QStringLiteral(".")));
    };
    QCOMPARE(opened([&] { QTest::keyClick(focused(), Qt::Key_Return); }),
             onEnter);
    QVERIFY(w.window()->isVisible());
    QCOMPARE(opened([&] {
                 whenMenu(QStringLiteral("Edit"));
                 w.rightClickEmpty();
             }),
             onEdit);
    QCOMPARE(g->cursor(), 0);
    {
        NoOtherWindow noted({w.className()});
        whenMenu(QStringLiteral("Remove"));
        w.rightClickEmpty();
        QTest::qWait(50);
        QCOMPARE(noted.seen.join(u','), onRemove.join(u','));
    }
    QVERIFY(w.window()->isVisible());
    QCOMPARE(db->contents(), before);
}

void TestSelection::enterOpensTheSelectedRow_data()
{
    QTest::addColumn<QString>("shown"); // a field of the form that row 1 opens in
    QTest::newRow("Pcbs list") << "S1"; // in manufacturer order: G1, S1, M1
    QTest::newRow("Locations list") << "Attic";
    QTest::newRow("Origins list") << "Gift";
}

void TestSelection::enterOpensTheSelectedRow()
{
    QFETCH(QString, shown);
    ListWindow w(QString::fromLatin1(QTest::currentDataTag()));
    ArrayCtrl* g = w.grid;
    g->clearCursor();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rowPoint(g, 1));
    QCOMPARE(g->cursor(), 1);
    QStringList texts;
    noteFields(&texts);
    QTest::keyClick(focused(), Qt::Key_Return);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(texts.contains(shown), qPrintable(texts.join(u',')));
    QVERIFY(w.window()->isVisible());
}

void TestSelection::selectedRowShowsOverItsColours()
{
    // The states paint their own colours over the selection, and the colour choosers cover
    // their cells: the outline stands above both.
    ListWindow w(QStringLiteral("PCB State"));
    ArrayCtrl* g = w.grid;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rowPoint(g, 2));
    QCOMPARE(g->cursor(), 2);
    QApplication::processEvents();
    for (int col = 0; col < g->columnCount(); ++col) {
        const int x = g->visualRect(g->model()->index(2, col)).center().x();
        QVERIFY2(framedAt(g, 2, x), qPrintable(QString::number(col)));
        QVERIFY2(!framedAt(g, 1, x), qPrintable(QString::number(col)));
    }
    // Also when the focus is elsewhere.
    QTest::keyClick(focused(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != g);
    QVERIFY(framedAt(g, 2, 20));
}

void TestSelection::treeActsOnlyOnASelectedNode()
{
    const QStringList before = db->contents();
    PcbDlg dlg;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        QTreeWidget* tree = w->TC_AnalysisAction;
        NoOtherWindow noWindow({QStringLiteral("PcbDlg")});
        const QPoint below(10, tree->viewport()->height() - 3);
        QVERIFY(!tree->itemAt(below));
        QStringList offered;
        auto menuOffers = [&] {
            offered.clear();
            whenMenu(QStringLiteral("-"), &offered);
            QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, below);
            emit tree->customContextMenuRequested(below);
            return offered;
        };
        for (int i = 0; i < 40 && QApplication::focusWidget() != tree; ++i)
            QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tree);
        QCOMPARE(menuOffers(), (QStringList{"Add analysis", ""}));

        // A node clicked, then unselected with Ctrl: still current, but not chosen.
        QTreeWidgetItem* a1 = tree->findItems("a1", Qt::MatchRecursive).value(0);
        QVERIFY(a1);
        const QPoint at = tree->visualItemRect(a1).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(menuOffers(), (QStringList{"Add analysis", "Link an action", "Edit", "Remove", "",
                                             "Attachments…"}));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        QCOMPARE(tree->currentItem(), a1);
        QCOMPARE(menuOffers(), (QStringList{"Add analysis", ""}));
        for (const char* entry : {"Link an action", "Edit", "Remove"}) {
            whenMenu(QString::fromLatin1(entry));
            QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, below);
            emit tree->customContextMenuRequested(below);
        }
        QTest::qWait(50);
        QCOMPARE(noWindow.seen, QStringList());
        w->close();
    });
    dlg.RunEdit(1);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(db->contents(), before);
}

void TestSelection::focusBackToTheEditAfterAnError_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("stored"); // where the saved text is to be found
    QTest::newRow("PCB Type") << "PCB_TYPE" << "select LABEL from PCB_TYPE where LABEL = 'Typed'";
    QTest::newRow("PCB Fault") << "PCB_FAULT"
                               << "select LABEL from PCB_FAULT where LABEL = 'Typed'";
    QTest::newRow("Manufacturers list")
        << "MAKER" << "select MAKER_NAME from MAKER where MAKER_NAME = 'Typed'";
    QTest::newRow("Games list") << "GAME"
                                << "select GAME_NAME from GAME where GAME_NAME = 'Typed'";
}

void TestSelection::focusBackToTheEditAfterAnError()
{
    QFETCH(QString, table);
    QFETCH(QString, stored);
    InPlaceGrid ip(table);
    ip.dlg->show();
    ip.dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ip.dlg.get()));
    ArrayCtrl* g = ip.grid;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rowPoint(g, 0));
    QTest::keyClick(focused(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(g->isEdit());
    QTest::mouseClick(ip.edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), ip.edit);
    ip.edit->selectAll();
    QTest::keyClicks(ip.edit, QStringLiteral("Typed"));

    QVERIFY(enterUnderLock(*db, QApplication::focusWidget()));
    // The window gives the focus back to the edit when it is active again.
    QCOMPARE(ip.dlg->focusWidget(), ip.edit);
    ip.dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ip.dlg.get()));
    QCOMPARE(QApplication::focusWidget(), ip.edit);
    QCOMPARE(ip.edit->text(), QStringLiteral("Typed"));
    // Enter again, with the lock gone, saves what was typed.
    QTest::keyClick(focused(), Qt::Key_Return);
    QVERIFY(!g->isEdit());
    QCOMPARE(db->value(stored).toString(), QStringLiteral("Typed"));
}

void TestSelection::sortMarkFollowsTheRows()
{
    // The board list comes in manufacturer and game order: the mark stands on "Game", in the
    // direction of the rows, also after another column was sorted and the list was read again.
    PcbsDlg dlg;
    dlg.show();
    QHeaderView* h = dlg.TAB_pcbs->horizontalHeader();
    auto clickHeader = [&](int col) {
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(col) + 5, h->height() / 2));
    };
    auto mark = [&] {
        return h->isSortIndicatorShown()
                   ? QStringLiteral("%1 %2").arg(h->sortIndicatorSection()).arg(
                         h->sortIndicatorOrder() == Qt::AscendingOrder ? "up" : "down")
                   : QStringLiteral("none");
    };
    QCOMPARE(mark(), QStringLiteral("0 up"));
    clickHeader(2);
    QCOMPARE(mark(), QStringLiteral("2 up"));
    clickHeader(0);
    QCOMPARE(mark(), QStringLiteral("0 down"));
    QVERIFY(!dlg.ascending);
    clickHeader(2);
    clickHeader(2);
    QCOMPARE(mark(), QStringLiteral("2 down"));
    dlg.FilterChanged(); // a reload of any kind
    QCOMPARE(mark(), QStringLiteral("0 down"));
    clickHeader(0);
    QCOMPARE(mark(), QStringLiteral("0 up"));
    QVERIFY(dlg.ascending);
}

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
