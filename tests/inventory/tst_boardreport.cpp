// A board's report: opened from the list's context menu, shown in its preview, saved as PDF.
#include "Inventory.h"
#include "exchange/Report.h"
#include "exchange/ReportDlg.h"
#include "inventory/PcbsDlg.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

namespace {
// Board 1: Strider, state "Fully working" (seeded with its colours), faults Graphics and Sound,
// on the shelf, bought on eBay with a comment, a tag that looks like markup, tested 5 March 2012.
// Its tree: analysis A (node 1) with actions A1 (open) and A2 (no FINISHED: shown finished),
// analysis B (node 3) with action B1 (finished). A2 is dated last, so it is node 5.
void addBoard(TestDb& db)
{
    // The fixture has to come first: the update of ORIGIN 1 below changes an existing row and
    // would otherwise match nothing, and board 1 refers to game, location and origin 1.
    addInventoryFixture(db);
    Session& s = db.session();
    // PARENT_ID holds a node number within the board, not an ID: B1 has parent 3, which is B (ID
    // 12), the third entry by date. Changing a date can therefore move an entry under another
    // parent. Board 2 gets no entries, and its game 77 is the dangling reference.
    for (const char* sql :
         {"update ORIGIN set COMMENTARY = 'Seller said: \"works\" & <cheap>' where ID = 1",
          "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, TAG, "
          "LOCATION_ID, ORIGIN_ID, LAST_TEST_DATE) values (1, 1, 1, 1, '2:0;3:1;6:1;', "
          "'<b>x</b>', 1, 1, '2012-03-05')",
          "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG) values (2, 77, 1, 1, 'orphan')",
          "insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
          "ACTION_TYPE) values "
          "(10, 1, 0, '2012-03-01 10:00:00', 'A', '0', 0), "
          "(11, 1, 1, '2012-03-02 10:00:00', 'A1', '0', 1), "
          "(12, 1, 0, '2012-03-03 10:00:00', 'B', '1', 0), "
          "(13, 1, 3, '2012-03-04 10:00:00', 'B1', '1', 1), "
          "(14, 1, 1, '2012-03-06 10:00:00', 'A2', NULL, 1)"})
        QVERIFY_SQL(s.execute(QLatin1String(sql)));
}

// Returns the lines below the tree's heading, down to the end of the text. The heading must be a
// whole line; without it the list is empty, so a comparison with expected entries fails.
QStringList entryLines(const QString& text)
{
    const QStringList lines = text.split(u'\n');
    const int at = lines.indexOf(QStringLiteral("Analysis & Actions"));
    return at < 0 ? QStringList() : lines.mid(at + 1);
}
} // namespace

class TestBoardReport : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function, so no test sees another's changes to the
    // database.
    void init()
    {
        db = std::make_unique<TestDb>();
        addBoard(*db);
    }
    void cleanup() { db.reset(); }

    void pageShowsTheBoard();
    void treeInOrderWithMarks();
    void missingReferencesGiveEmptyCells();
    void goneBoardIsRefused();
    void menuOpensThePreviewAndSavesPdf();

private:
    std::unique_ptr<TestDb> db;
};

// Reads the page as QTextDocument renders it, so entities are characters again and the strings are
// compared as a reader sees them.
void TestBoardReport::pageShowsTheBoard()
{
    QString html, error;
    QVERIFY(boardReportHtml(1, &html, &error));
    QTextDocument doc;
    doc.setHtml(html);
    const QString text = doc.toPlainText();
    for (const char* shown :
         {"Strider", "Capcom", "Original", "Fully working", "Graphics, Sound", "Shelf",
          "Bought (eBay)", "Seller said: \"works\" & <cheap>", "<b>x</b>", "05/03/2012"})
        QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    QVERIFY(!text.contains(QStringLiteral("Controls")));
    // The tag is text, never markup, and the state carries its colours.
    QVERIFY(!html.contains(QStringLiteral("<b>x</b>")));
    // Checked in the source, because the rendered text cannot show how the tag was escaped.
    QVERIFY(html.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    QVERIFY(html.contains(QStringLiteral("background-color:")));
}

// Children follow their parent before the next analysis, so A2 of 6 March stands above B of 3
// March.
void TestBoardReport::treeInOrderWithMarks()
{
    QString html, error;
    QVERIFY(boardReportHtml(1, &html, &error));
    QTextDocument doc;
    doc.setHtml(html);
    // U+FFFC is the character that stands for an inline image in a text document, here the entry's
    // icon. As entryLines runs to the end, an extra line after the tree fails too.
    QCOMPARE(entryLines(doc.toPlainText()),
             (QStringList{QString::fromUtf8("\uFFFC 01/03/2012 10:00:00 [analysis] A"),
                          QString::fromUtf8("\uFFFC 02/03/2012 10:00:00 [action, open] A1"),
                          QString::fromUtf8("\uFFFC 06/03/2012 10:00:00 [action, finished] A2"),
                          QString::fromUtf8("\uFFFC 03/03/2012 10:00:00 [analysis] B"),
                          QString::fromUtf8("\uFFFC 04/03/2012 10:00:00 [action, finished] B1")}));
    // Icons by kind, and each action indented below its analysis.
    const QStringList icons = html.split(QStringLiteral("icon:")).mid(1);
    // Each piece after "icon:" begins with the icon's name, and the cut at the next quote leaves
    // just that. The piece before the first icon was dropped by mid(1).
    QStringList kinds;
    for (const QString& i : icons)
        kinds << i.section(u'"', 0, 0);
    QCOMPARE(kinds, (QStringList{"analysis", "action", "actionDone", "analysis", "actionDone"}));
    // One indent for each of A1, A2 and B1; the analyses have none.
    QCOMPARE(html.count(QStringLiteral("margin-left:20px")), 3);
}

// A reference that leads nowhere must not make the report fail: the call succeeds and the board's
// own tag is still shown.
void TestBoardReport::missingReferencesGiveEmptyCells()
{
    QString html, error;
    QVERIFY2(boardReportHtml(2, &html, &error), qPrintable(error));
    QTextDocument doc;
    doc.setHtml(html);
    QVERIFY(doc.toPlainText().contains(QStringLiteral("orphan")));
    QVERIFY(doc.toPlainText().contains(QStringLiteral("No entries.")));
}

// addBoard creates only boards 1 and 2, so 99 finds no row.
void TestBoardReport::goneBoardIsRefused()
{
    QString html, error;
    QVERIFY(!boardReportHtml(99, &html, &error));
    QCOMPARE(error, QStringLiteral("The board is no longer in the database."));
}

void TestBoardReport::menuOpensThePreviewAndSavesPdf()
{
    PcbsDlg dlg;
    showExposed(dlg);
    const int row = dlg.TAB_pcbs->find(qlonglong(1));
    QVERIFY(row >= 0);
    const QString pdf = QDir(db->dir()).filePath(QStringLiteral("board.pdf"));

    QString preview;
    // The answers are set up before the clicks that need them, since a modal window keeps the
    // click from returning until it is closed. The file dialog's answer is nested because that
    // dialog opens from within the preview.
    whenWindow<ReportDlg>([&](ReportDlg* r) {
        preview = r->preview()->toPlainText();
        whenWindow<QFileDialog>([&](QFileDialog* f) {
            typeIntoFileDialog(f, pdf);
            // Called by name because accept() is protected in QFileDialog.
            QMetaObject::invokeMethod(f, "accept");
        });
        QTest::mouseClick(r->pdfButton(), Qt::LeftButton);
        QTest::mouseClick(r->closeButton(), Qt::LeftButton);
    });
    whenMenu(QStringLiteral("Report…"));
    rightClick(dlg.TAB_pcbs->viewport(), rowPoint(dlg.TAB_pcbs, row, 1));
    QVERIFY(modalAnswersUsed());
    QVERIFY(preview.contains(QStringLiteral("<b>x</b>")));
    QVERIFY(preview.contains(QStringLiteral("[action, open] A1")));

    // Needs the external pdftotext program; "-" sends the extracted text to standard output. The
    // wait fails both when the program cannot start and when it takes over 20 seconds.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.waitForFinished(20000), "pdftotext did not run");
    // Compatibility form: the PDF may set "fi" as one ligature glyph.
    const QString out =
        QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    QVERIFY2(out.contains(QStringLiteral("Strider")) && out.contains(QStringLiteral("<b>x</b>")) &&
                 out.contains(QStringLiteral("[action, finished] B1")),
             qPrintable(out));
    // Saving must leave no partial file beside the finished PDF.
    QCOMPARE(QDir(db->dir()).entryList({QStringLiteral("*.part-*")}, QDir::Files), QStringList());
}

QTEST_MAIN(TestBoardReport)
#include "tst_boardreport.moc"
