// The labels window, reached from the board list: the list's boards in the order shown, saved
// as a PDF whose codes read back as their tags; boards without a tag counted and given numbered
// tags (a board changed meanwhile left out); shared tags named; Code 128 refused where it would
// not scan; a custom sheet where no label fits.

#include "../exchange/LabelPdf.h"
#include "PcbsDlgFixture.h"
#include "exchange/BoardTags.h"
#include "exchange/LabelsDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {
QStringList labelTags(LabelsDlg* w)
{
    QStringList tags;
    for (const LabelPlace& p : w->pages().places())
        tags << w->pages().boards()[p.board].tag;
    return tags;
}

// Opens the list's labels window from its menu (on a row, or below the rows for -1) and runs
// `inside` on it before it is closed.
void withLabels(PcbsDlg& dlg, int row, const QString& entry, const std::function<void(LabelsDlg*)>& inside)
{
    whenWindow<LabelsDlg>([inside](LabelsDlg* w) {
        inside(w);
        QTest::mouseClick(w->closeButton(), Qt::LeftButton);
    });
    listMenu(dlg, row, entry);
    QVERIFY(modalAnswersUsed());
}
} // namespace

class TestLabelsDlg : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        db = std::make_unique<TestDb>();
        addInventoryFixture(*db);
        addBoards(*db);
    }
    void cleanup() { db.reset(); }

    void listInTheOrderShownToPdf();
    void selectedBoardOnly();
    void boardsWithoutTagGetTags();
    void tagPatterns_data();
    void tagPatterns();
    void sharedTagIsNamed();
    void code128RefusedWhereItWouldNotScan();
    void customSheetWithoutRoom();

private:
    std::unique_ptr<TestDb> db;
};

// Sorted by tag, the list's labels follow that order, and the saved PDF's codes read back so.
void TestLabelsDlg::listInTheOrderShownToPdf()
{
    PcbsDlg dlg;
    showExposed(dlg);
    clickHeader(dlg.TAB_pcbs, 2);
    const QStringList shown = shownColumn(dlg.TAB_pcbs, 2);
    QCOMPARE(shown, (QStringList{"F1", "G1", "M1", "S1"}));
    const QString pdf = QDir(db->dir()).filePath(QStringLiteral("labels.pdf"));
    QStringList tags;
    QString notes;
    withLabels(dlg, -1, QStringLiteral("Labels for the list…"), [&](LabelsDlg* w) {
        tags = labelTags(w);
        notes = w->notes()->isVisible() ? w->notes()->text() : QString();
        QVERIFY(!w->giveTagsButton()->isVisible());
        QVERIFY(!w->preview()->pixmap().isNull());
        whenWindow<QFileDialog>([&](QFileDialog* f) {
            typeIntoFileDialog(f, pdf);
            QMetaObject::invokeMethod(f, "accept");
        });
        QTest::mouseClick(w->pdfButton(), Qt::LeftButton);
    });
    QCOMPARE(tags, shown);
    QCOMPARE(notes, QString());
    if (!havePdftoppm())
        QSKIP("pdftoppm (poppler-utils) is not installed");
#ifndef TESK_HAVE_ZXING
    QSKIP("ZXing-C++ (libzxing-dev) is not installed");
#endif
    const QList<QImage> pages = renderPdf(pdf, 150);
    QCOMPARE(pages.size(), 1);
    const LabelSheet sheet = labelSheets()[0];
    QStringList read;
    for (int i = 0; i < 4; ++i)
        read << decodeCodes(pages[0].copy(pixels(sheet.cell(i), 150)), CodeKind::QrCode);
    QCOMPARE(read, shown);
    QCOMPARE(QDir(db->dir()).entryList({QStringLiteral("*.part-*")}, QDir::Files), QStringList());
}

void TestLabelsDlg::selectedBoardOnly()
{
    PcbsDlg dlg;
    showExposed(dlg);
    const int row = dlg.TAB_pcbs->find(qlonglong(4));
    QStringList tags;
    withLabels(dlg, row, QStringLiteral("Labels…"), [&](LabelsDlg* w) {
        w->copies()->setFocus();
        QTest::keyClick(w->copies(), Qt::Key_Up); // two copies
        tags = labelTags(w);
    });
    QCOMPARE(tags, (QStringList{"M1", "M1"}));
}

// Two listed boards have no tag: the window counts them; "Give them tags…" numbers them on from
// the highest stored tag of the pattern, in the list's order, and leaves out the one that another
// program tagged meanwhile.
void TestLabelsDlg::boardsWithoutTagGetTags()
{
    QVERIFY(db->session().execute(
        "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, LOCATION_ID, ORIGIN_ID) values "
        "(20, 1, 1, 1, NULL, 1, 0), (21, 4, 1, 1, '', 1, 0), (22, 3, 1, 1, NULL, 1, 0)"));
    QVERIFY(db->session().execute("update PCB set TAG = 'PCB-41' where ID = 8")); // not listed
    QVERIFY(db->session().execute("update PCB set TAG = 'PCB-00007x' where ID = 7"));
    db->keysWritten();
    PcbsDlg dlg;
    showExposed(dlg);
    Session other;
    QVERIFY(db->openAnother(other));
    QString before, after, leftOut;
    QStringList tags;
    withLabels(dlg, -1, QStringLiteral("Labels for the list…"), [&](LabelsDlg* w) {
        before = w->notes()->text();
        QVERIFY(w->giveTagsButton()->isVisible());
        QVERIFY(other.execute("update PCB set TAG = 'THEIRS' where ID = 21"));
        whenWindow<QInputDialog>([](QInputDialog* d) {
            QCOMPARE(d->textValue(), QStringLiteral("PCB-{n:5}"));
            keyOnFocus(d, Qt::Key_Return);
        });
        answerBox(QMessageBox::Ok, &leftOut);
        QTest::mouseClick(w->giveTagsButton(), Qt::LeftButton);
        QVERIFY(modalAnswersUsed());
        after = w->notes()->text();
        tags = labelTags(w);
    });
    QVERIFY2(before.contains(QStringLiteral("3 of the 7 boards have no tag")), qPrintable(before));
    QVERIFY2(leftOut.contains(QStringLiteral("(IDs 21)")), qPrintable(leftOut));
    QVERIFY2(!after.contains(QStringLiteral("no tag")), qPrintable(after));
    // List order: Gauntlet (2, 22), Forgotten Worlds, Strider (1, 20), Metal Slug (4, 21).
    QCOMPARE(db->value("select TAG from PCB where ID = 22").toString(), QStringLiteral("PCB-00042"));
    QCOMPARE(db->value("select TAG from PCB where ID = 20").toString(), QStringLiteral("PCB-00043"));
    QCOMPARE(db->value("select TAG from PCB where ID = 21").toString(), QStringLiteral("THEIRS"));
    QVERIFY(tags.contains(QStringLiteral("PCB-00042")) && tags.contains(QStringLiteral("THEIRS")));
}

void TestLabelsDlg::tagPatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("error"); // the start of the refusal, or empty
    QTest::addColumn<QString>("third");  // the tag of number 3
    QTest::addColumn<QString>("stored"); // a stored tag
    QTest::addColumn<qlonglong>("number"); // its number under the pattern, or -1
    QTest::newRow("default") << "PCB-{n:5}" << "" << "PCB-00003" << "PCB-123456" << 123456LL;
    QTest::newRow("plain number") << "{n}" << "" << "3" << "0012" << 12LL;
    QTest::newRow("text after") << "A{n:2}/B" << "" << "A03/B" << "A7/B" << 7LL;
    QTest::newRow("other text") << "A{n:2}/B" << "" << "A03/B" << "A7/C" << -1LL;
    QTest::newRow("sign is no digit") << "X{n}" << "" << "X3" << "X-4" << -1LL;
    QTest::newRow("no place") << "PCB-" << "The pattern needs" << "" << "" << -1LL;
    QTest::newRow("two places") << "{n}-{n}" << "The pattern may hold only one" << "" << "" << -1LL;
    QTest::newRow("too wide") << "{n:19}" << "The number's width" << "" << "" << -1LL;
}

void TestLabelsDlg::tagPatterns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, error);
    QFETCH(QString, third);
    QFETCH(QString, stored);
    QFETCH(qlonglong, number);
    TagPattern p;
    QString why;
    QCOMPARE(TagPattern::parse(pattern, &p, &why), error.isEmpty());
    QVERIFY2(error.isEmpty() ? why.isEmpty() : why.startsWith(error), qPrintable(why));
    if (!error.isEmpty())
        return;
    QCOMPARE(p.tag(3), third);
    QCOMPARE(p.numberOf(stored), number);
}

// A tag on two boards is named with both boards, also when one of them is not listed.
void TestLabelsDlg::sharedTagIsNamed()
{
    QVERIFY(db->session().execute("update PCB set TAG = 'S1' where ID = 3"));
    QVERIFY(db->session().execute("update PCB set TAG = 'G1' where ID = 6")); // not listed
    PcbsDlg dlg;
    showExposed(dlg);
    QString notes;
    withLabels(dlg, -1, QStringLiteral("Labels for the list…"),
               [&](LabelsDlg* w) { notes = w->notes()->text(); });
    QVERIFY2(notes.contains(QStringLiteral("The tag S1 is on 2 boards (Capcom - Strider, Capcom - "
                                           "Forgotten Worlds): a scan could not tell them apart.")),
             qPrintable(notes));
    QVERIFY2(notes.contains(QStringLiteral("The tag G1 is on 2 boards (Atari - Gauntlet, board 6)")),
             qPrintable(notes));
    QVERIFY(!notes.contains(QStringLiteral("M1")));
}

// A tag too long for a Code 128 on the small roll blocks printing with the advice; QR Code
// prints it.
void TestLabelsDlg::code128RefusedWhereItWouldNotScan()
{
    QVERIFY(db->session().execute("update PCB set TAG = ? where ID = 4", {QString(40, QLatin1Char('m'))}));
    PcbsDlg dlg;
    showExposed(dlg);
    QString refused, accepted;
    bool blocked = false, freed = false;
    withLabels(dlg, -1, QStringLiteral("Labels for the list…"), [&](LabelsDlg* w) {
        QVERIFY(pickEntry(w->sheet(), QStringLiteral("Roll 62×29 mm")));
        QVERIFY(pickEntry(w->kind(), QStringLiteral("Code 128")));
        refused = w->notes()->text();
        blocked = !w->pdfButton()->isEnabled() && !w->printButton()->isEnabled();
        QVERIFY(pickEntry(w->kind(), QStringLiteral("Data Matrix")));
        accepted = w->notes()->text();
        freed = w->pdfButton()->isEnabled() && w->printButton()->isEnabled();
        QCOMPARE(w->pages().pageCount(), 4); // one label a page
    });
    QVERIFY2(refused.contains(QStringLiteral("does not fit a Code 128 on this label: choose QR Code "
                                             "or Data Matrix.")),
             qPrintable(refused));
    QVERIFY(blocked);
    QCOMPARE(accepted, QString());
    QVERIFY(freed);
}

// The sizes are typed only for "Custom"; a label larger than the page is refused.
void TestLabelsDlg::customSheetWithoutRoom()
{
    PcbsDlg dlg;
    showExposed(dlg);
    QList<bool> enabledBefore, enabledAfter;
    QString notes;
    bool blocked = false;
    int perPage = 0;
    withLabels(dlg, -1, QStringLiteral("Labels for the list…"), [&](LabelsDlg* w) {
        for (int i = 0; i < 8; ++i)
            enabledBefore << w->custom(i)->isEnabled();
        QVERIFY(pickEntry(w->sheet(), QStringLiteral("Custom")));
        for (int i = 0; i < 8; ++i)
            enabledAfter << w->custom(i)->isEnabled();
        perPage = w->options().sheet.perPage();
        QDoubleSpinBox* labelWidth = w->custom(2);
        labelWidth->setFocus();
        labelWidth->selectAll();
        QTest::keyClicks(labelWidth, QStringLiteral("300"));
        notes = w->notes()->text();
        blocked = !w->pdfButton()->isEnabled();
    });
    QCOMPARE(enabledBefore, QList<bool>(8, false));
    QCOMPARE(enabledAfter, QList<bool>(8, true));
    QCOMPARE(perPage, 3 * 9); // 60 x 30 mm labels within 10 mm margins of A4
    QVERIFY2(notes.contains(QStringLiteral("No label of this size fits the page")), qPrintable(notes));
    QVERIFY(blocked);
}

QTEST_MAIN(TestLabelsDlg)
#include "tst_labelsdlg.moc"
