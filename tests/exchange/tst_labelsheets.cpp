// Label sheets: every code of a PDF, rendered by poppler and read by another decoder, gives back
// its board's tag exactly; nothing is drawn outside a label on any sheet; the lines shrink, then
// are cut, and never cover the code; labels fill the sheet from the first free position.

#include "LabelPdf.h"
#include "exchange/Labels.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// Takes boards through the whole label path: LabelPages places them on a sheet, writeLabelsPdf
// writes the PDF, poppler renders it to images, and cells cut from those images are decoded or
// searched for stray ink. The line-fitting, placing and Code 128 width tests skip the PDF and look
// at the layout results directly. Sheets are looked up by name or index in labelSheets(), so the
// expected numbers in the data rows depend on those sheets' grids. initTestCase must pass first,
// because a skip or failure there keeps the other tests from running. The PDFs share one temporary
// folder and take their names from the data rows.
LabelBoard board(RecordId id, const QString& tag)
{
    return {id, tag, QStringLiteral("Capcom - Strider"), QStringLiteral("Original"),
            QStringLiteral("Shelf 2"), QStringLiteral("Fully working"), QColor(0, 160, 0)};
}

// Matches on the start of the name, so a caller leaves out what follows the size; when several
// sheets match, the first in labelSheets() wins. A name without a match aborts the program through
// qFatal, which is also why no value is returned at the end.
LabelSheet sheetNamed(const QString& start)
{
    for (const LabelSheet& s : labelSheets())
        if (s.name.startsWith(start))
            return s;
    qFatal("no sheet %s", qPrintable(start));
}

// Index 7 is overwritten, not inserted at, so the length stays 200: seven x, one slash, then 192
// x. The slash makes a shifted or cut tag visible in the comparison.
const QString longTag = QString(200, QLatin1Char('x')).replace(7, 1, QStringLiteral("/"));
} // namespace

class TestLabelSheets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void codesReadBack_data();
    void codesReadBack();
    void hundredBoards_data();
    void hundredBoards();
    void labelsStayInTheirCells_data();
    void labelsStayInTheirCells();
    void linesShrinkThenCut();
    void placesFromFirstFreePosition_data();
    void placesFromFirstFreePosition();
    void code128OnlyWhereItScans_data();
    void code128OnlyWhereItScans();

private:
    // The folder and the PDFs in it go when the test object is destroyed. The tests share it, so
    // their file names begin differently: codes-, list- and cells-.
    QTemporaryDir dir_;
};

void TestLabelSheets::initTestCase()
{
#ifndef TESK_HAVE_ZXING
    // A skip inside initTestCase skips all the tests of the class, not just this function.
    QSKIP("ZXing-C++ (libzxing-dev) is not installed: scripts/install-deps.sh test");
#endif
    if (!havePdftoppm())
        QSKIP("pdftoppm (poppler-utils) is not installed: scripts/install-deps.sh test");
    QString error;
    // Makes one small QR code up front, so a code maker that cannot work at all is reported once
    // with its own error text and not by a row of failed decodes.
    CodeMaker codes;
    QVERIFY2(codes.shape(CodeKind::QrCode, QStringLiteral("x"), &error), qPrintable(error));
}

void TestLabelSheets::codesReadBack_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("tag");
    // The order matters: the Code 128 loop below takes the first four entries by index. The spaces
    // entry has leading, doubled and trailing blanks, so trimming or collapsing anywhere on the
    // way shows up.
    const std::pair<const char*, QString> tags[] = {
        {"plain", QStringLiteral("PCB-00042")},
        {"spaces", QStringLiteral("  box 3  shelf 1 ")},
        {"quotes", QStringLiteral("it's \"A\" 'B'")},
        {"slashes", QStringLiteral("a/b\\c;d,e")},
        {"non-Latin", QStringLiteral("Ωμέγα 東京 Ünïcødé")},
        {"200 characters", longTag},
    };
    for (const auto& [name, tag] : tags) {
        QTest::addRow("QR Code, %s", name) << int(CodeKind::QrCode) << tag;
        QTest::addRow("Data Matrix, %s", name) << int(CodeKind::DataMatrix) << tag;
    }
    // Indexes 0 to 3 are plain, spaces, quotes and slashes. An entry added before them would
    // change which texts are tried as Code 128.
    for (int i = 0; i < 4; ++i) // Code 128: the texts it holds and a label fits
        QTest::addRow("Code 128, %s", tags[i].first) << int(CodeKind::Code128) << tags[i].second;
}

// Each tag on three labels of a sheet, among other boards, reads back exactly from the PDF.
void TestLabelSheets::codesReadBack()
{
    QFETCH(int, kind);
    QFETCH(QString, tag);
    LabelOptions o;
    o.kind = CodeKind(kind);
    o.sheet = sheetNamed(QStringLiteral("A4 2×7"));
    o.copies = 3;
    // Positions count from 0. Three boards with three copies make nine labels, which take
    // positions 5 to 13, and 13 is the last of the 14 on a 2×7 sheet; that is why one page is
    // expected below.
    o.firstPosition = 5;
    CodeMaker codes;
    LabelPages pages({board(1, QStringLiteral("before")), board(2, tag), board(3, QStringLiteral("after"))},
                     o, &codes);
    const QString pdf = dir_.filePath(QStringLiteral("codes-%1.pdf").arg(QTest::currentDataTag()));
    QCOMPARE(writeLabelsPdf(pages, pdf), QString());
    QVERIFY(pages.codeError().isEmpty());
    const int dpi = 300;
    const QList<QImage> images = renderPdf(pdf, dpi);
    QCOMPARE(images.size(), 1);
    QStringList read;
    for (const LabelPlace& place : pages.places()) {
        // Each cell is cut out before decoding, so a code is tied to its label's position.
        // Decoding the whole page would not show a code that landed in the wrong cell.
        const QImage cell = images[0].copy(pixels(o.sheet.cell(place.position), dpi));
        const QStringList found = decodeCodes(cell, o.kind);
        QCOMPARE(found.size(), 1);
        read << found[0];
    }
    // Copies of one board follow each other, so the expected list is grouped by board and not
    // repeated as before, tag, after.
    QCOMPARE(read, QStringList({"before", "before", "before", tag, tag, tag, "after", "after", "after"}));
}

void TestLabelSheets::hundredBoards_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("boards");
    QTest::addColumn<int>("pageCount");
    // A 3×8 sheet holds 24 labels, so four pages take 96 boards and the fifth takes the last 4.
    // The rolls have one label to a page, so there the page count equals the board count.
    QTest::newRow("A4 3×8") << QStringLiteral("A4 3×8") << 100 << 5;
    QTest::newRow("roll 62×29") << QStringLiteral("Roll 62×29") << 12 << 12;
    QTest::newRow("roll 89×36") << QStringLiteral("Roll 89×36") << 5 << 5;
}

// The list's labels: so many pages, every code its board's tag in the boards' order, and the
// page white outside the labels.
void TestLabelSheets::hundredBoards()
{
    QFETCH(QString, sheet);
    QFETCH(int, boards);
    QFETCH(int, pageCount);
    LabelOptions o;
    o.sheet = sheetNamed(sheet);
    QList<LabelBoard> list;
    for (int i = 1; i <= boards; ++i)
        list << board(i, QStringLiteral("PCB-%1").arg(i, 5, 10, QLatin1Char('0')));
    CodeMaker codes;
    LabelPages pages(list, o, &codes);
    const QString pdf = dir_.filePath(QStringLiteral("list-%1.pdf").arg(QTest::currentDataTag()));
    QCOMPARE(writeLabelsPdf(pages, pdf), QString());
    const int dpi = 150;
    const QList<QImage> images = renderPdf(pdf, dpi);
    QCOMPARE(images.size(), pageCount);
    const QSize expected = pixels(QRectF(QPointF(), o.sheet.page), dpi).size();
    QStringList read, tags;
    for (const LabelBoard& b : list)
        tags << b.tag;
    for (int p = 0; p < images.size(); ++p) {
        // One pixel of difference is allowed for rounding between millimetres, PDF units and
        // pixels. A page turned on its side would be off by far more.
        QVERIFY2(qAbs(images[p].width() - expected.width()) <= 1 &&
                     qAbs(images[p].height() - expected.height()) <= 1,
                 "the page has the sheet's size and orientation");
        QList<QRectF> cells;
        // Going page by page and keeping the order of places() within a page gives the codes in
        // the boards' order, which the final comparison with tags needs.
        for (const LabelPlace& place : pages.places())
            if (place.page == p) {
                cells << o.sheet.cell(place.position);
                const QStringList found =
                    decodeCodes(images[p].copy(pixels(cells.constLast(), dpi)), o.kind);
                // A cell without exactly one code adds a text such as "(0 codes)" and the loop
                // goes on. The lists then keep the same length, and the comparison at the end
                // names the first board that went wrong.
                read << (found.size() == 1 ? found[0] : QStringLiteral("(%1 codes)").arg(found.size()));
            }
        QCOMPARE(inkOutsideCells(images[p], cells, dpi), QString());
    }
    QCOMPARE(read, tags);
}

void TestLabelSheets::labelsStayInTheirCells_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("kind");
    // The row carries the sheet's index, and the test looks it up in a new call of labelSheets(),
    // so the list must have the same order on each call.
    const QList<LabelSheet> sheets = labelSheets();
    for (int s = 0; s < sheets.size(); ++s) {
        QTest::addRow("%s, QR Code", qPrintable(sheets[s].name)) << s << int(CodeKind::QrCode);
        QTest::addRow("%s, Data Matrix", qPrintable(sheets[s].name)) << s << int(CodeKind::DataMatrix);
        QTest::addRow("%s, Code 128", qPrintable(sheets[s].name)) << s << int(CodeKind::Code128);
    }
}

// Every item of a label, for short and for overlong texts, lies inside the label, and no line
// covers the code or the stripe; the rendered page has no ink outside the labels.
void TestLabelSheets::labelsStayInTheirCells()
{
    QFETCH(int, sheet);
    QFETCH(int, kind);
    LabelOptions o;
    o.kind = CodeKind(kind);
    o.sheet = labelSheets()[sheet];
    QVERIFY(o.sheet.perPage() > 0);
    LabelBoard longer = board(2, QStringLiteral("PCB-2"));
    // W and M are among the widest letters, so these lines have to be shrunk or cut. The line feed
    // and tab in the state must be gone from the laid out text, which is checked per item below.
    longer.game = QStringLiteral("Mitchell Corporation - ") + QString(120, QLatin1Char('W'));
    longer.location = QString(80, QLatin1Char('M'));
    longer.state = QStringLiteral("Working\nwith\tline feeds");
    // The third tag is the long one for the two square codes. Code 128 cannot take 200 characters
    // on a label, so it gets a two-character tag.
    const QList<LabelBoard> list = {board(1, QStringLiteral("PCB-1")), longer,
                                    board(3, kind == int(CodeKind::Code128) ? QStringLiteral("A1")
                                                                            : longTag)};
    CodeMaker codes;
    LabelPages pages(list, o, &codes);
    for (const auto& [cell, items] : pages.pageItems(0)) {
        // Item rectangles are measured from the label's own corner, not the page's, so they are
        // compared with a rectangle of the cell's size placed at the origin.
        const QRectF inside(QPointF(), cell.size());
        // The code and the stripe are found in a pass of their own, so the text checks do not
        // depend on the order of the items. If one is absent its rectangle stays null, and a null
        // rectangle intersects nothing.
        QRectF code, stripe;
        for (const LabelItem& i : items) {
            if (i.kind == LabelItem::Code)
                code = i.rect;
            if (i.kind == LabelItem::Stripe)
                stripe = i.rect;
        }
        // A missing code is accepted for Code 128 alone, which is left out where its bars would be
        // too narrow. The other two kinds must be drawn on all the sheets.
        QVERIFY(!code.isNull() || o.kind == CodeKind::Code128);
        for (const LabelItem& i : items) {
            QVERIFY2(inside.contains(i.rect), qPrintable(i.text));
            if (i.kind != LabelItem::Text || i.text.isEmpty())
                continue;
            QVERIFY2(inside.contains(i.inked), qPrintable(i.text));
            QVERIFY2(!i.inked.intersects(code), qPrintable(i.text));
            QVERIFY2(!i.inked.intersects(stripe), qPrintable(i.text));
            // The small margin absorbs floating-point error at the two ends of the size range.
            QVERIFY(i.size >= minLabelText - 1e-9 && i.size <= maxLabelText + 1e-9);
            QVERIFY(!i.text.contains(QLatin1Char('\n')) && !i.text.contains(QLatin1Char('\t')));
        }
    }
    const QString pdf = dir_.filePath(QStringLiteral("cells-%1-%2.pdf").arg(sheet).arg(kind));
    QCOMPARE(writeLabelsPdf(pages, pdf), QString());
    // Nothing is decoded here, so a lower resolution than in the reading tests is enough to find
    // ink outside the cells.
    const int dpi = 100;
    const QList<QImage> images = renderPdf(pdf, dpi);
    QCOMPARE(images.size(), pages.pageCount());
    for (int p = 0; p < images.size(); ++p) {
        QList<QRectF> cells;
        for (const LabelPlace& place : pages.places())
            if (place.page == p)
                cells << o.sheet.cell(place.position);
        QCOMPARE(inkOutsideCells(images[p], cells, dpi), QString());
    }
}

// A line too long at the largest size shrinks; one too long at the smallest is cut with "…".
void TestLabelSheets::linesShrinkThenCut()
{
    LabelOptions o;
    // With the game as the one chosen line and no stripe, the text item that the lambda below
    // returns is the game line.
    o.lines = LineGame;
    o.stripe = false;
    o.sheet = sheetNamed(QStringLiteral("A4 3×8"));
    LabelBoard b = board(1, QStringLiteral("T"));
    // Changes the game of the shared board b, lays the label out without a code and returns the
    // first text item. When there is none, a default item comes back and the comparisons that
    // follow fail.
    auto line = [&](const QString& game) {
        b.game = game;
        for (const LabelItem& i : layoutLabel(b, o, o.sheet.label, nullptr))
            if (i.kind == LabelItem::Text)
                return i;
        return LabelItem();
    };
    const LabelItem shortLine = line(QStringLiteral("Sega"));
    QCOMPARE(shortLine.size, maxLabelText);
    QCOMPARE(shortLine.text, QStringLiteral("Sega"));
    const LabelItem shrunk = line(QStringLiteral("Capcom - Street Fighter II: The World Warrior (rev B)"));
    // Both limits are excluded: the text must be too long for the largest size yet fit above the
    // smallest. Changing the size limits or the sheet may call for another sample text.
    QVERIFY(shrunk.size < maxLabelText && shrunk.size > minLabelText);
    QCOMPARE(shrunk.text, QStringLiteral("Capcom - Street Fighter II: The World Warrior (rev B)"));
    const LabelItem cut = line(QString(300, QLatin1Char('W')));
    QCOMPARE(cut.size, minLabelText);
    QVERIFY(cut.text.endsWith(QChar(0x2026)));
    // The ellipsis must take the place of letters, not be added to the full 300.
    QVERIFY(cut.text.size() < 300);
}

void TestLabelSheets::placesFromFirstFreePosition_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("places"); // page:position:board, for boards 0 to 2 (1 has no tag)
    // Board 1 has no tag and gets no label, and it leaves no gap either: board 2 moves up to
    // position 1.
    QTest::newRow("from the start") << 0 << 1 << "0:0:0 0:1:2";
    QTest::newRow("partly used sheet") << 23 << 1 << "0:23:0 1:0:2";
    // Copies may use up a page between two boards: board 0 takes positions 22 and 23, so both
    // copies of board 2 go to the start of page 1.
    QTest::newRow("copies") << 22 << 2 << "0:22:0 0:23:0 1:0:2 1:1:2";
    // A start beyond the sheet is held to its last position, 23 of 0 to 23, so the result is the
    // same as for the partly used sheet.
    QTest::newRow("past the sheet's end") << 99 << 1 << "0:23:0 1:0:2";
}

void TestLabelSheets::placesFromFirstFreePosition()
{
    QFETCH(int, first);
    QFETCH(int, copies);
    QFETCH(QString, places);
    LabelOptions o;
    o.sheet = sheetNamed(QStringLiteral("A4 3×8"));
    o.firstPosition = first;
    o.copies = copies;
    QStringList got;
    // The last number is the index in the list passed in, not the record id, so ids 1 and 3 appear
    // as 0 and 2.
    for (const LabelPlace& p : placeLabels({board(1, "A"), board(2, QString()), board(3, "C")}, o))
        got << QStringLiteral("%1:%2:%3").arg(p.page).arg(p.position).arg(p.board);
    QCOMPARE(got.join(QLatin1Char(' ')), places);
}

void TestLabelSheets::code128OnlyWhereItScans_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("fits");
    QTest::newRow("short tag, small roll") << "Roll 62×29" << "PCB-00001" << true;
    QTest::newRow("long tag, small roll") << "Roll 62×29" << QString(40, QLatin1Char('a')) << false;
    QTest::newRow("long tag, wide label") << "A4 2×7" << QString(20, QLatin1Char('a')) << true;
    QTest::newRow("200 characters") << "Roll 89×36" << longTag << false;
}

// Code 128 is offered where its modules are at least a quarter millimetre wide on the label.
void TestLabelSheets::code128OnlyWhereItScans()
{
    QFETCH(QString, sheet);
    QFETCH(QString, tag);
    QFETCH(bool, fits);
    LabelOptions o;
    o.kind = CodeKind::Code128;
    o.sheet = sheetNamed(sheet);
    CodeMaker codes;
    QString error;
    // A tag longer than Code 128 holds at all gets no code.
    const CodeShape* shape = codes.shape(CodeKind::Code128, tag, &error);
    // A null shape ends the condition before its width is read and counts as not fitting.
    QCOMPARE(shape && code128Fits(o, o.sheet.label, shape->size.width()), fits);
    if (fits)
        for (const LabelItem& i : layoutLabel(board(1, tag), o, o.sheet.label, shape))
            if (i.kind == LabelItem::Code)
                QVERIFY(i.module >= minCode128Module);
}

// Laying out text needs fonts, and so a GUI application object, which this macro creates.
QTEST_MAIN(TestLabelSheets)
#include "tst_labelsheets.moc"
