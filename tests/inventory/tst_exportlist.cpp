// The board list's "Export list…": the rows as shown, with the filters and the order on screen.

#include "Answers.h"
#include "ExportCheck.h"
#include "Inventory.h"
#include "UserInput.h"
#include "inventory/PcbsDlg.h"
#include "sql/DateFormat.h"
#include "widgets/DropList.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QtTest>

namespace {
bool showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    // False when the window has not become active within Qt's default wait, so callers wrap the
    // call in QVERIFY and stop before sending any input.
    return QTest::qWaitForWindowActive(&w);
}

// Types the name into the file dialog and presses its "Save" button.
void saveAs(QFileDialog* fd, const QString& path)
{
    typeIntoFileDialog(fd, path);
    // The button is looked up among the dialog's child widgets, so this needs Qt's widget-based
    // file dialog rather than a native one.
    QTest::mouseClick(fd->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save),
                      Qt::LeftButton);
}
} // namespace

class TestExportList : public QObject {
    Q_OBJECT
private slots:
    void listExportsTheRowsAsShown();
    void nameWithoutExtensionTakesTheChosenType();
};

void TestExportList::listExportsTheRowsAsShown()
{
    // Declared before the dialog, so the database outlives it.
    TestDb db;
    addExportBoards(db);
    PcbsDlg dlg;
    QVERIFY(showActive(dlg));
    // Only "Fully working", from the menu opened on an empty area.
    QVERIFY(pickEntry(dlg.DL_State, "Fully working"));
    const QString path = db.dir() + "/list.csv";
    // Both answers are registered before the right click, because that click opens the menu and,
    // through its entry, the file dialog; modalAnswersUsed() then checks that none is left over.
    whenWindow<QFileDialog>([&](QFileDialog* fd) { saveAs(fd, path); });
    whenMenu("Export list…");
    rightClick(dlg.TAB_pcbs->viewport(), QPoint(20, dlg.TAB_pcbs->viewport()->height() - 5));
    QVERIFY(modalAnswersUsed());
    // The board whose game is gone is not in the list, so not in the file either.
    QCOMPARE(readCsvWithPython(path), (QList<QStringList>{{"Game", "Type", "Tag", "Location"},
                                                          {"Capcom - Strider", "Original",
                                                           "He said \"hi\", twice", "Shelf"}}));

    // The filter is lifted so that more than one row can be listed, which the order check below
    // needs.
    QVERIFY(pickEntry(dlg.DL_State, "All"));
    QTest::mouseClick(dlg.TAB_pcbs->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(dlg.TAB_pcbs->columnViewportPosition(2) + 5, 5)); // "Tag"
    const QString html = db.dir() + "/list.html";
    whenWindow<QFileDialog>([&](QFileDialog* fd) { saveAs(fd, html); });
    whenMenu("Export list…");
    rightClick(dlg.TAB_pcbs->viewport(), rowPoint(dlg.TAB_pcbs, 0, 1));
    QVERIFY(modalAnswersUsed());
    const QString page = readTextFile(html);
    QStringList tags;
    // The expected order is read from the sorted grid itself, and escaped as the page has it: He
    // said "hi" becomes He said &quot;hi&quot;.
    for (int r = 0; r < dlg.TAB_pcbs->count(); ++r)
        tags << dlg.TAB_pcbs->shown(r, 2).toString().toHtmlEscaped();
    qsizetype at = 0;
    for (const QString& tag : tags) {
        // Each search starts at the previous match, so a tag written out of order gives -1 and
        // fails.
        at = page.indexOf("<td>" + tag + "</td>", at);
        QVERIFY2(at > 0, qPrintable(tag));
    }
    QVERIFY(page.contains(
        "<td style=\"color: #ffffff;background-color: #008000;\">Capcom - Strider</td>"));
}

void TestExportList::nameWithoutExtensionTakesTheChosenType()
{
    TestDb db;
    addExportBoards(db);
    PcbsDlg dlg;
    QVERIFY(showActive(dlg));
    whenWindow<QFileDialog>([&](QFileDialog* fd) {
        // The path typed next has no extension, so only this filter can lead to plain.html.
        fd->selectNameFilter("HTML files (*.html *.htm)");
        saveAs(fd, db.dir() + "/plain");
    });
    whenMenu("Export list…");
    rightClick(dlg.TAB_pcbs->viewport(), QPoint(20, dlg.TAB_pcbs->viewport()->height() - 5));
    QVERIFY(modalAnswersUsed());
    QVERIFY(readTextFile(db.dir() + "/plain.html").startsWith("<!DOCTYPE html>"));
    QVERIFY(!QFile::exists(db.dir() + "/plain"));
}

QTEST_MAIN(TestExportList)
#include "tst_exportlist.moc"
