// A text far longer than a line field's default limit, pasted into the in-place editor of each
// reference window and confirmed with Enter, is stored whole.
#include "InPlaceGrid.h"
#include "RefWindows.h"
#include "Inventory.h"
#include "reference/PcbStateDlg.h"

#include <QApplication>
#include <QClipboard>

// Every data row names a table and its text column, and the test finds the window that edits it.
// The text then takes a user's path: clipboard, line edit, grid, statement, database. It can be
// cut at any of these steps, so the check reads the stored value back from the table.
class TestPastedTexts : public QObject {
    Q_OBJECT
private slots:
    void storedWhole_data();
    void storedWhole();
};

void TestPastedTexts::storedWhole_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::newRow("type label") << "PCB_TYPE" << "LABEL";
    QTest::newRow("fault label") << "PCB_FAULT" << "LABEL";
    QTest::newRow("manufacturer name") << "MAKER" << "MAKER_NAME";
    QTest::newRow("game name") << "GAME" << "GAME_NAME";
    QTest::newRow("state label") << "PCB_STATE" << "LABEL";
}

void TestPastedTexts::storedWhole()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    TestDb db;
    addInventoryFixture(db);
    QString text;
    // Each piece carries the length reached so far: "Label-0 ", "Label-8 ", "Label-16 ", and so
    // on. No two pieces are alike, so a lost or repeated part changes the text. The final length
    // is far beyond the 32767 characters a QLineEdit takes by default.
    while (text.size() < 100000)
        text += QStringLiteral("Label-%1 ").arg(text.size());

    // One of the two owns the window, and the plain pointers below lead into it. Both are declared
    // after the database, so the window is destroyed first.
    std::unique_ptr<InPlaceGrid> inPlace;
    std::unique_ptr<PcbStateDlg> states;
    TopWindow* w = nullptr;
    ArrayCtrl* grid = nullptr;
    QLineEdit* edit = nullptr;
    if (table == u"PCB_STATE") {
        states = std::make_unique<PcbStateDlg>();
        w = states.get();
        grid = states->TAB_pcbStateArray;
        edit = &states->labelEdit;
    } else {
        inPlace = std::make_unique<InPlaceGrid>(table);
        w = inPlace->dlg.get();
        grid = inPlace->grid;
        edit = inPlace->edit;
    }
    showExposed(*w);
    w->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, and the key
    // presses below go to it.
    QVERIFY(QTest::qWaitForWindowActive(w));

    // The first row, opened for editing with Ctrl+Enter; the text pasted over its own.
    const int col = table == u"GAME" ? 1 : 0;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, 0, col));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(grid->isEdit());
    QVERIFY(edit->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), edit);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!grid->isEdit());

    // The length picks out the pasted row without its ID. A text cut to 1000 characters or fewer
    // finds no row and leaves stored empty, which the size check reports.
    const QString stored =
        db.value(QStringLiteral("select %1 from %2 where length(%1) > 1000").arg(column, table))
            .toString();
    QCOMPARE(stored.size(), text.size());
    QVERIFY(stored == text);
}

QTEST_MAIN(TestPastedTexts)
#include "tst_pastedtexts.moc"
