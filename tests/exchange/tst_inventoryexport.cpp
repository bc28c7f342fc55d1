// Exporting boards: every board with its columns as the windows show them, CSV that a real CSV
// reader gives back cell for cell, HTML escaped and coloured, the file written whole or not at
// all.

#include "Answers.h"
#include "ExportCheck.h"
#include "Inventory.h"
#include "TestSupport.h"
#include "exchange/ExchangeCommands.h"
#include "exchange/InventoryExport.h"
#include "sql/DateFormat.h"
#include "widgets/ArrayCtrl.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {
// "Export inventory…" into the file, typed into its dialog and saved; false when the command
// showed anything more than the dialog.
bool exportFromDialog(const QString& path)
{
    // The answer is set up before the command runs, because the dialog opens inside
    // exportInventory and has to find its answer waiting. The path is captured by value, so the
    // handler does not depend on this function's argument staying alive.
    whenWindow<QFileDialog>([path](QFileDialog* fd) {
        typeIntoFileDialog(fd, path);
        QTest::mouseClick(fd->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save),
                          Qt::LeftButton);
    });
    exportInventory(nullptr);
    // Both halves are needed: the first tells that the prepared answer was taken, the second that
    // saving really led to a file under the typed name.
    return modalAnswersUsed() && QFile::exists(path);
}

// The first board's row as the file has it: the line after the header (in HTML, the first
// row of cells).
QByteArray firstBoardLine(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const bool html = isHtmlPath(path);
    // The first line is dropped without a look: in CSV it is the header, in HTML the doctype. In
    // CSV the very next line is then returned, so this suits a first board whose cells hold no
    // line break.
    QByteArray line = f.readLine();
    while (!f.atEnd()) {
        line = f.readLine();
        // The header row starts with "<tr><th", so "<tr><td" first matches a board. The pattern
        // stops before the closing bracket of the cell tag, so a first cell with a style would
        // match too.
        if (!html || line.startsWith("<tr><td"))
            return line;
    }
    return {};
}

// A language in which every text of the program reads differently: «text».
class EveryTextTranslated : public QTranslator {
public:
    // A QTranslator with no file loaded counts as empty, and installTranslator reports failure for
    // an empty one. The texts here are made in translate, so it has to say that it is not empty.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr,
                      int = -1) const override
    {
        // Context, disambiguation and plural number are ignored; the source alone decides. "State"
        // becomes "«State»", so a text that went through translation is known by its first
        // character.
        return u'«' + QString::fromUtf8(source) + u'»';
    }
};
} // namespace

// QTest runs the private slots as tests, and a slot ending in _data gives the rows for the test of
// the same name. The tests that need a database make their own TestDb, so none relies on boards
// left by another.
class TestInventoryExport : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so the expected dates do not depend on a format set
    // elsewhere. The arguments are year, month and day in that order: 2016-02-03 is shown as
    // 03/02/2016.
    void init() { setDateFormat("%3:02d/%2:02d/%1:4d"); }
    void everyBoardWithItsColumns();
    void csvReadsBackCellForCell();
    void anotherLanguageChangesOnlyTheHeaders();
    void cancelStopsTheReading();
    void formulaCells_data();
    void formulaCells();
    void htmlIsEscapedAndColoured();
    void htmlEscapesMarkupInEveryColumn_data();
    void htmlEscapesMarkupInEveryColumn();
    void csvQuotesBlanksAtTheEnds_data();
    void csvQuotesBlanksAtTheEnds();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void commandSaysWhatFailedAndWhatToDo();
    void sameFileAsReadBoardByBoard_data();
    void sameFileAsReadBoardByBoard();
    void cancelledExportLeavesTheOldFile();
    void gridWrittenAsItsTable_data();
    void gridWrittenAsItsTable();
    void unreadableFaultKindsStopTheExport();
};

void TestInventoryExport::everyBoardWithItsColumns()
{
    TestDb db;
    addExportBoards(db);
    ExportTable t;
    QVERIFY(readInventory(t, &db.session()));
    // Other tests address these columns by position, counted from 0: 3 is State, 7 is Tag, 8 is
    // Last test and 10 is Last entry. A column added or moved here shifts those numbers and the
    // SQL rows of the markup test.
    QCOMPARE(t.header, (QStringList{"Manufacturer", "Game", "Type", "State", "Faults", "Location",
                                    "Origin", "Tag", "Last test", "Entries", "Last entry"}));
    // The number of boards addExportBoards puts in. The counts of 9 further down are these eight
    // and the header.
    QCOMPARE(t.rows.size(), 8);
    QCOMPARE(t.rows[0].cells,
             (QStringList{"Capcom", "Strider", "Original", "Fully working", "Controls, Sound",
                          "Shelf", "eBay", "He said \"hi\", twice", "05/03/2012", "2",
                          "07/06/2014"}));
    // The ink is 0xFFFFFF and the paper 0x008000, since 128 * 256 = 32768. The HTML tests see the
    // same pair as #ffffff on #008000.
    QCOMPARE(t.rows[0].ink, 16777215);
    QCOMPARE(t.rows[0].paper, 32768);
    // The tag "=1+1" is still bare in the table: the apostrophe against formulas is added only
    // when CSV is written. A board without entries has the count "0" and an empty last entry, not
    // a missing cell.
    QCOMPARE(t.rows[1].cells, (QStringList{"Atari", "Gauntlet", "Bootleg", "Untested", "", "",
                                           "Friend", "=1+1", "", "0", ""}));
    // The game was deleted: the board is there all the same, with empty cells.
    QCOMPARE(t.rows[2].cells,
             (QStringList{"", "", "Conversion", "Fully working", "Controls", "Attic", "",
                          "line one\nline two", "", "1", "01/01/2015"}));
    // Missing state, location and origin; a test day that is no day stays as typed.
    QCOMPARE(t.rows[3].cells, (QStringList{"SNK", "Metal Slug", "Original", "", "", "", "",
                                           "🎮 <b>x</b> & co", "soon", "0", ""}));
    // Colours come with the state, so a board without one has neither ink nor paper, and its HTML
    // cell gets no style.
    QCOMPARE(t.rows[3].ink, NoColor);
    QCOMPARE(t.rows[3].paper, NoColor);
}

void TestInventoryExport::csvReadsBackCellForCell()
{
    TestDb db;
    addExportBoards(db);
    ExportTable t;
    QVERIFY(readInventory(t, &db.session()));
    const QString path = db.dir() + "/inventory.csv";
    QString error;
    QVERIFY2(writeExport(path, t, "TESK inventory", &error), qPrintable(error));
    // Read as bytes, without QIODevice::Text, so that the \r\n line ends are compared as they are
    // in the file. The lambda closes the file before the Python reader opens it.
    const QByteArray raw = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // The comparison starts at the first byte, so it also holds that no byte order mark stands
    // before the header.
    QVERIFY(raw.startsWith("Manufacturer,Game,Type,State,Faults,Location,Origin,Tag,Last test,"
                           "Entries,Last entry\r\n"));

    // The header goes in first, because the reader gives it back as row 0 like any other row.
    QList<QStringList> expected{t.header};
    for (const ExportRow& r : t.rows)
        expected << r.cells;
    QList<QStringList> back = readCsvWithPython(path);
    QCOMPARE(back.size(), expected.size());
    // The apostrophe in front of a formula is the only difference.
    const QString formula = "=+-@\t\r";
    // Takes off only an apostrophe followed by one of the formula characters: "'=1+1" turns back
    // into "=1+1". None of the seeded cells begins with such a pair of its own, which this loop
    // could not tell from an added one.
    for (qsizetype r = 0; r < back.size(); ++r)
        for (QString& c : back[r])
            if (c.startsWith('\'') && c.size() > 1 && formula.contains(c[1]))
                c.remove(0, 1);
    QCOMPARE(back, expected);
}

void TestInventoryExport::anotherLanguageChangesOnlyTheHeaders()
{
    TestDb db;
    addExportBoards(db);
    ExportTable english;
    // The English table has to be read before the translator is installed, since the header texts
    // are fetched during the reading.
    QVERIFY(readInventory(english, &db.session()));
    EveryTextTranslated language;
    QCoreApplication::installTranslator(&language);
    ExportTable translated;
    // The results are kept and checked only after the translator is removed. A QVERIFY that fails
    // returns at once, and would skip the removal.
    const bool read = readInventory(translated, &db.session());
    const QString path = db.dir() + "/inventory.csv";
    QString error;
    const bool written = writeExport(path, translated, "TESK inventory", &error);
    QCoreApplication::removeTranslator(&language);
    QVERIFY(read);
    QVERIFY2(written, qPrintable(error));
    QCOMPARE(translated.header.first(), QStringLiteral("«Manufacturer»"));
    QCOMPARE(translated.header.size(), english.header.size());
    // Each header has to carry the mark; the equal sizes checked above show that no column was
    // lost on the way.
    for (const QString& h : translated.header)
        QVERIFY2(h.startsWith(u'«'), qPrintable(h));
    // The cells are the database's: the seeded states, types and fault kinds included.
    QCOMPARE(translated.rows.size(), english.rows.size());
    for (qsizetype r = 0; r < english.rows.size(); ++r)
        QCOMPARE(translated.rows[r].cells, english.rows[r].cells);
    QList<QStringList> back = readCsvWithPython(path);
    QVERIFY(!back.isEmpty());
    QCOMPARE(back.first(), translated.header);
    // QList::value gives an empty value for a missing row or cell, so a short file fails the
    // comparison and does not end the program. Row 1 is the first board, column 3 its state.
    QCOMPARE(back.value(1).value(3), QStringLiteral("Fully working"));
}

void TestInventoryExport::cancelStopsTheReading()
{
    TestDb db;
    // Makes boards 1 to 1200 with the tags b1 to b1200 in a single statement. There must be more
    // than 1000, or the reading would be over before the callback could stop it.
    QVERIFY(db.session().execute(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 1200) "
        "insert into PCB(ID, TAG) select i, 'b' || i from n"));
    ExportTable t;
    QList<int> seen;
    QString error;
    // The callback is told the count after every 500 boards, and a false from it ends the reading.
    // 500 < 1000 lets it go on, 1000 < 1000 stops it, so nothing is reported after 1000.
    QVERIFY(!readInventory(
        t, &db.session(),
        [&](int done) {
            seen << done;
            return done < 1000;
        },
        &error));
    QCOMPARE(seen, (QList<int>{500, 1000}));
    QVERIFY(error.isEmpty()); // a cancel is no failure
    // The same table is filled again on purpose: 1200 rows, not more, show that nothing of the
    // cancelled reading stays in it. An empty callback means reading to the end.
    QVERIFY(readInventory(t, &db.session(), {}, &error));
    QCOMPARE(t.rows.size(), 1200);
    // The last tag is b1200, so the boards come in the order of their numeric key. In the order of
    // text, b999 would be last.
    QCOMPARE(t.rows.last().cells[7], QStringLiteral("b1200"));
}

void TestInventoryExport::formulaCells_data()
{
    // The first column is the text of a cell, the second what spreadsheetText makes of it.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("sum") << "=1+1"
                         << "'=1+1";
    QTest::newRow("plus") << "+33"
                          << "'+33";
    QTest::newRow("minus") << "-5"
                           << "'-5";
    QTest::newRow("at") << "@SUM(A1)"
                        << "'@SUM(A1)";
    QTest::newRow("tab") << "\tx"
                         << "'\tx";
    QTest::newRow("carriage return") << "\rx"
                                     << "'\rx";
    // Only the first character counts; an equals sign further in cannot start a formula and the
    // text stays as it is.
    QTest::newRow("inside") << "a=1"
                            << "a=1";
    // A text that already begins with an apostrophe gets no second one, since its first character
    // is not one of the formula characters.
    QTest::newRow("apostrophe already") << "'=1"
                                        << "'=1";
    // An empty text has no first character to look at and has to come back empty, not as a lone
    // apostrophe.
    QTest::newRow("empty") << ""
                           << "";
}

void TestInventoryExport::formulaCells()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    // This step does no CSV quoting. The apostrophe comes before the quoting is decided: a tag
    // "\tTab" is written as '\tTab without quotes, because its blank is no longer at the start.
    QCOMPARE(spreadsheetText(text), cell);
}

void TestInventoryExport::htmlIsEscapedAndColoured()
{
    TestDb db;
    addExportBoards(db);
    ExportTable t;
    QVERIFY(readInventory(t, &db.session()));
    // The ending alone chooses the format, and in capitals it still means HTML.
    const QString path = db.dir() + "/inventory.HTML";
    // The title is escaped like a cell. It shows in HTML only; a CSV file starts directly with its
    // header.
    QVERIFY(writeExport(path, t, "Boards <all>"));
    const QString html = readTextFile(path);
    QVERIFY(html.contains("<meta charset=\"utf-8\">"));
    QVERIFY(html.contains("<title>Boards &lt;all&gt;</title>"));
    QVERIFY(html.contains("<td>🎮 &lt;b&gt;x&lt;/b&gt; &amp; co</td>"));
    QVERIFY(!html.contains("<b>x</b>"));
    QVERIFY(html.contains("<td>He said &quot;hi&quot;, twice</td>"));
    QVERIFY(html.contains("<td>=1+1</td>")); // no apostrophe in HTML
    // A line break inside a cell becomes <br>, which also keeps each board on one line of the
    // file; firstBoardLine counts on that.
    QVERIFY(html.contains("<td>line one<br>line two</td>"));
    QVERIFY(html.contains(
        "<td style=\"color: #ffffff;background-color: #008000;\">Fully working</td>"));
    // The board without a state has a plain cell.
    QCOMPARE(html.count("<tr>"), 9);
}

// Markup put where each column of the first board comes from shows as text in that column.
void TestInventoryExport::htmlEscapesMarkupInEveryColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("sql"); // puts the text (?) where the column reads it
    // The text is bound to the question mark, so its quotes reach the database unchanged. Entries,
    // column 9, has no row here because it is a count and not a stored text.
    QTest::newRow("manufacturer") << 0 << "update MAKER set MAKER_NAME = ? where ID = 1";
    QTest::newRow("game") << 1 << "update GAME set GAME_NAME = ? where ID = 1";
    QTest::newRow("type") << 2 << "update PCB_TYPE set LABEL = ? where ID = 1";
    QTest::newRow("state, in its colours") << 3 << "update PCB_STATE set LABEL = ? where ID = 1";
    // The faults cell joins several labels, so the changed one stands among others. That is one
    // reason why the test looks for the text within the cell and does not compare the whole of it.
    QTest::newRow("faults") << 4 << "update PCB_FAULT set LABEL = ? where ID = 2";
    QTest::newRow("location") << 5 << "update LOCATION set LABEL = ? where ID = 1";
    QTest::newRow("origin") << 6 << "update ORIGIN set ORIGIN = ? where ID = 1";
    QTest::newRow("tag") << 7 << "update PCB set TAG = ? where ID = 1";
    // A date that cannot be read is shown as it was typed, which lets markup get into the two date
    // columns as well.
    QTest::newRow("last test, not a day") << 8 << "update PCB set LAST_TEST_DATE = ? where ID = 1";
    // The condition is on PCB_ID, so both entries of board 1 get the text and it shows whichever
    // of them counts as the last.
    QTest::newRow("last entry, not a day")
        << 10 << "update PCB_ACTION set ACTION_DATE = ? where PCB_ID = 1";
}

void TestInventoryExport::htmlEscapesMarkupInEveryColumn()
{
    QFETCH(int, column);
    QFETCH(QString, sql);
    TestDb db;
    addExportBoards(db);
    QVERIFY(db.session().execute(sql, {"<b>x</b> & \"q\" <script>"}));
    const QString path = db.dir() + "/boards.html";
    QVERIFY(exportFromDialog(path));
    const QString html = readTextFile(path);
    // None of these four pieces occurs in the page's own markup: <body> and <br> do not contain
    // "<b>". A hit anywhere in the file therefore comes from the text put in.
    for (const char* raw : {"<b>", "<script>", "& \"", "\"q\""})
        QVERIFY2(!html.contains(raw), raw);
    // Cutting at each closing tag makes piece n belong to column n. Eleven columns give twelve
    // pieces, the last being the end of the row, and each piece still has its opening tag and
    // style in front.
    const QStringList cells = QString::fromUtf8(firstBoardLine(path)).split("</td>");
    QVERIFY(cells.size() > column);
    QVERIFY2(cells[column].contains("&lt;b&gt;x&lt;/b&gt; &amp; &quot;q&quot; &lt;script&gt;"),
             qPrintable(cells[column]));
}

// A field with blanks at either end is quoted, so that a spreadsheet keeps them.
void TestInventoryExport::csvQuotesBlanksAtTheEnds_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("text");
    // The separators are part of the pattern because they show whether quotes stand around the
    // field. Tag lies between Origin and Last test, hence eBay before it and the date after it.
    QTest::addColumn<QByteArray>("written"); // with the separators around it
    const QString tag = "update PCB set TAG = ? where ID = 1";
    QTest::newRow("leading space") << tag << " Tag" << QByteArray(",eBay,\" Tag\",05/03/2012,");
    QTest::newRow("trailing space") << tag << "Tag " << QByteArray(",eBay,\"Tag \",05/03/2012,");
    QTest::newRow("trailing tab") << tag << "Tag\t" << QByteArray(",eBay,\"Tag\t\",05/03/2012,");
    QTest::newRow("a space inside only") << tag << "A tag" << QByteArray(",eBay,A tag,05/03/2012,");
    // The manufacturer opens the line, so no comma comes before it.
    QTest::newRow("manufacturer's trailing space")
        << "update MAKER set MAKER_NAME = ? where ID = 1"
        << "Capcom " << QByteArray("\"Capcom \",Strider,");
}

void TestInventoryExport::csvQuotesBlanksAtTheEnds()
{
    QFETCH(QString, sql);
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    TestDb db;
    addExportBoards(db);
    QVERIFY(db.session().execute(sql, {text}));
    const QString path = db.dir() + "/boards.csv";
    QVERIFY(exportFromDialog(path));
    const QByteArray line = firstBoardLine(path);
    QVERIFY2(line.contains(written), line.constData());
    // Reading the file back shows that the blanks survive a real reader and that the quotes are
    // not taken as part of the text. Row 1 is the first board.
    QVERIFY(readCsvWithPython(path).value(1).contains(text));
}

void TestInventoryExport::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("target"); // in the test's folder
    QTest::newRow("a folder that does not exist") << "missing/out.csv";
    QTest::newRow("a folder in the file's place") << "folder.csv";
}

void TestInventoryExport::failedWriteKeepsTheOldFile()
{
    QFETCH(QString, target);
    TestDb db;
    // Made for both rows, though only the second one aims at it: a folder cannot be replaced by a
    // file of the same name.
    QVERIFY(QDir(db.dir()).mkdir("folder.csv"));
    ExportTable t;
    // A new TestDb has no boards, so the table is a header without rows. That is enough here, as
    // the failure has to come from the target.
    QVERIFY(readInventory(t, &db.session()));
    QString error;
    QVERIFY(!writeExport(db.dir() + "/" + target, t, "x", &error));
    QVERIFY2(error.contains(target), qPrintable(error));

    // A file that exists is replaced only when the new one is whole; nothing is left beside it.
    const QString old = db.dir() + "/old.csv";
    QFile f(old);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    // Without the write permission no new file can be made in the folder, while old.csv itself
    // keeps its own permissions. The export then has no place for a new file that could take over
    // the old one's name.
    QVERIFY(QFile::setPermissions(db.dir(), QFile::ReadOwner | QFile::ExeOwner));
    // The result is only kept here, so that the folder is writable again before any check can
    // leave the function.
    const bool written = writeExport(old, t, "x", &error);
    QVERIFY(
        QFile::setPermissions(db.dir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Root is not held back by permission bits, so the write goes through and there is no failure
    // to look at.
    if (written)
        QSKIP("the folder stays writable (running as root)");
    QCOMPARE(readTextFile(old), QStringLiteral("old"));
}

void TestInventoryExport::commandSaysWhatFailedAndWhatToDo()
{
    TestDb db;
    addExportBoards(db);
    QString message;
    // The box is answered in advance, and its text is put into message while the command below is
    // running.
    answerBox(QMessageBox::Ok, &message);
    QVERIFY(!exportInventoryTo(nullptr, db.dir() + "/missing/boards.csv"));
    QVERIFY(modalAnswersUsed());
    QVERIFY2(message.startsWith("The export failed: The file " + db.dir() +
                                "/missing/boards.csv cannot be written"),
             qPrintable(message));
    QVERIFY(message.contains("Choose a folder you can write to"));

    // The same command with a good name writes every board, and says nothing.
    QVERIFY(opensNoModal([&] { QVERIFY(exportInventoryTo(nullptr, db.dir() + "/boards.csv")); }));
    // Eight boards and the header.
    QCOMPARE(readCsvWithPython(db.dir() + "/boards.csv").size(), 9);
}

namespace {
// Boards whose entries are awkward to count: entries under boards that were removed (between,
// before and after the kept keys), boards without entries, two last entries on the same day and
// time, keys that are not numbers, 64-bit and negative board keys, dates that are no dates.
void addAwkwardEntries(TestDb& db)
{
    // The seeded boards have the keys 1 to 8; the entries below refer to boards 2, 5 and 6 of
    // them. Key 10 belongs to no board, and neither do -9 and the two large keys marked as removed
    // or after every board.
    addExportBoards(db);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; it would become the neighbouring
    // 9007199254740992. Were keys compared as doubles, the board 'big' would have 2 entries and
    // end in 2022, where 1 entry and 08/08/2018 are expected. Board 6 counts 3 entries, answers to
    // other entries included, and the one from 2011 does not become its last although it was
    // inserted last.
    for (const char* sql :
         {"insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG) values "
          "(-7, 1, 1, 1, 'negative'), (9007199254740993, 2, 1, 2, 'big'), (20, 1, 1, 1, 'none')",
          "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
          "ACTION_TYPE) values "
          "(-9, 0, '2019-01-01 00:00:00', 'before every board', '0', 1),"
          "(-7, 0, '2016-02-03 04:05:06', 'x', '0', 1),"
          "(-7, 0, '2016-02-03 04:05:06', 'same time', '0', 1),"
          "(2, 0, 'not a day', 'x', '1', 1),"
          "(10, 0, '2020-05-05 00:00:00', 'removed board', '0', 1),"
          "(10, 0, '2021-05-05 00:00:00', 'removed board', '0', 1),"
          "(5, 0, null, 'no date', '0', 1),"
          "(5, 0, 17, 'a number', '0', 1),"
          "(6, 0, '2017-07-07 07:07:07', 'x', '0', 1),"
          "(6, 1, '2017-07-07 07:07:07', 'same day', '0', 1),"
          "(6, 2, '2011-01-01 00:00:00', 'older', '0', 1),"
          "(9007199254740993, 0, '2018-08-08 08:08:08', 'x', '0', 1),"
          "(9007199254740992, 0, '2022-02-02 00:00:00', 'next key, removed', '0', 1),"
          "(99999999999999999, 0, '2023-01-01 00:00:00', 'after every board', '0', 1)"})
        if (const SqlResult r = db.session().execute(QString::fromUtf8(sql)); !r)
            QFAIL(qPrintable(r.text()));
    // None of these keys equals a board's key: 5.5 must not be rounded to board 5 or 6, and the
    // blob x'05' is not the number 5. All are dated 2030, so one counted by mistake would show as
    // 01/01/2030. The expected files are the same with or without them.
    if (onFile()) {
        // Another program's keys that are no numbers, or none.
        QVERIFY(db.session().execute(
            "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
            "ACTION_TYPE) values ('abc', 0, '2030-01-01 00:00:00', 'text key', '0', 1), "
            "(null, 0, '2030-01-01 00:00:00', 'no key', '0', 1), "
            "(5.5, 0, '2030-01-01 00:00:00', 'between keys', '0', 1), "
            "(x'05', 0, '2030-01-01 00:00:00', 'blob key', '0', 1)"));
    }
}
} // namespace

void TestInventoryExport::sameFileAsReadBoardByBoard_data()
{
    QTest::addColumn<QString>("name");
    // The whole file, byte for byte, with eleven boards in key order: -7 first, the eight seeded
    // ones, 20, then the big key. In CSV each record ends in \r\n, while a line break inside a
    // quoted cell stays a plain \n.
    QTest::addColumn<QByteArray>("expected");
    // As the export wrote them while it read each board's entries on their own.
    QTest::newRow("csv") << "boards.csv"
                         << QByteArray(
                          "Manufacturer,Game,Type,State,Faults,Location,Origin,Tag,Last test,Entries,Last entry\r\n"
                          "Capcom,Strider,Original,Fully working,,,,negative,,2,03/02/2016\r\n"
                          "Capcom,Strider,Original,Fully working,\"Controls, Sound\",Shelf,eBay,\"He said \"\"hi\"\", twice\",05/03/2012,2,07/06/2014\r\n"
                          "Atari,Gauntlet,Bootleg,Untested,,,Friend,'=1+1,,1,not a day\r\n"
                          ",,Conversion,Fully working,Controls,Attic,,\"line one\n"
                          "line two\",,1,01/01/2015\r\n"
                          "SNK,Metal Slug,Original,,,,,🎮 <b>x</b> & co,soon,0,\r\n"
                          "Capcom,Forgotten Worlds,Original,Working with things to be done,,Shelf,eBay,'-5,,2,17\r\n"
                          "Capcom,Forgotten Worlds,Original,Working with things to be done,,Shelf,eBay,'@SUM(A1),,3,07/07/2017\r\n"
                          "Capcom,Forgotten Worlds,Original,Working with things to be done,,Shelf,eBay,'+33 1 23,,0,\r\n"
                          "Capcom,Forgotten Worlds,Original,Working with things to be done,,Shelf,eBay,'\tTab,,0,\r\n"
                          "Capcom,Strider,Original,Fully working,,,,none,,0,\r\n"
                          "Capcom,Forgotten Worlds,Original,Working with things to be done,,,,big,,1,08/08/2018\r\n");
    // The same eleven boards as in the CSV row. Formula texts such as -5 have no apostrophe here,
    // a tab stays a tab, and only State cells carry a style.
    QTest::newRow("html") << "boards.html"
                          << QByteArray(
                          "<!DOCTYPE html>\n"
                          "<html>\n"
                          "<head>\n"
                          "<meta charset=\"utf-8\">\n"
                          "<title>TESK inventory</title>\n"
                          "<style>table { border-collapse: collapse; } th, td { border: 1px solid #999; padding: 2px 6px; vertical-align: top; }</style>\n"
                          "</head>\n"
                          "<body>\n"
                          "<table>\n"
                          "<tr><th>Manufacturer</th><th>Game</th><th>Type</th><th>State</th><th>Faults</th><th>Location</th><th>Origin</th><th>Tag</th><th>Last test</th><th>Entries</th><th>Last entry</th></tr>\n"
                          "<tr><td>Capcom</td><td>Strider</td><td>Original</td>"
                          "<td style=\"color: #ffffff;background-color: #008000;\">Fully working</td>"
                          "<td></td><td></td><td></td><td>negative</td><td></td><td>2</td>"
                          "<td>03/02/2016</td></tr>\n"
                          "<tr><td>Capcom</td><td>Strider</td><td>Original</td>"
                          "<td style=\"color: #ffffff;background-color: #008000;\">Fully working</td>"
                          "<td>Controls, Sound</td><td>Shelf</td><td>eBay</td>"
                          "<td>He said &quot;hi&quot;, twice</td><td>05/03/2012</td><td>2</td>"
                          "<td>07/06/2014</td></tr>\n"
                          "<tr><td>Atari</td><td>Gauntlet</td><td>Bootleg</td>"
                          "<td style=\"color: #000000;background-color: #c0c0c0;\">Untested</td><td></td>"
                          "<td></td><td>Friend</td><td>=1+1</td><td></td><td>1</td><td>not a day</td>"
                          "</tr>\n"
                          "<tr><td></td><td></td><td>Conversion</td>"
                          "<td style=\"color: #ffffff;background-color: #008000;\">Fully working</td>"
                          "<td>Controls</td><td>Attic</td><td></td><td>line one<br>line two</td><td></td>"
                          "<td>1</td><td>01/01/2015</td></tr>\n"
                          "<tr><td>SNK</td><td>Metal Slug</td><td>Original</td><td></td><td></td><td></td>"
                          "<td></td><td>🎮 &lt;b&gt;x&lt;/b&gt; &amp; co</td><td>soon</td><td>0</td>"
                          "<td></td></tr>\n"
                          "<tr><td>Capcom</td><td>Forgotten Worlds</td><td>Original</td>"
                          "<td style=\"color: #000000;background-color: #00ff00;\">Working with things to be done</td>"
                          "<td></td><td>Shelf</td><td>eBay</td><td>-5</td><td></td><td>2</td><td>17</td>"
                          "</tr>\n"
                          "<tr><td>Capcom</td><td>Forgotten Worlds</td><td>Original</td>"
                          "<td style=\"color: #000000;background-color: #00ff00;\">Working with things to be done</td>"
                          "<td></td><td>Shelf</td><td>eBay</td><td>@SUM(A1)</td><td></td><td>3</td>"
                          "<td>07/07/2017</td></tr>\n"
                          "<tr><td>Capcom</td><td>Forgotten Worlds</td><td>Original</td>"
                          "<td style=\"color: #000000;background-color: #00ff00;\">Working with things to be done</td>"
                          "<td></td><td>Shelf</td><td>eBay</td><td>+33 1 23</td><td></td><td>0</td>"
                          "<td></td></tr>\n"
                          "<tr><td>Capcom</td><td>Forgotten Worlds</td><td>Original</td>"
                          "<td style=\"color: #000000;background-color: #00ff00;\">Working with things to be done</td>"
                          "<td></td><td>Shelf</td><td>eBay</td><td>\tTab</td><td></td><td>0</td><td></td>"
                          "</tr>\n"
                          "<tr><td>Capcom</td><td>Strider</td><td>Original</td>"
                          "<td style=\"color: #ffffff;background-color: #008000;\">Fully working</td>"
                          "<td></td><td></td><td></td><td>none</td><td></td><td>0</td><td></td></tr>\n"
                          "<tr><td>Capcom</td><td>Forgotten Worlds</td><td>Original</td>"
                          "<td style=\"color: #000000;background-color: #00ff00;\">Working with things to be done</td>"
                          "<td></td><td></td><td></td><td>big</td><td></td><td>1</td><td>08/08/2018</td>"
                          "</tr>\n"
                          "</table>\n"
                          "</body>\n"
                          "</html>\n");
}

void TestInventoryExport::sameFileAsReadBoardByBoard()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);
    TestDb db;
    addAwkwardEntries(db);
    const QString path = db.dir() + "/" + name;
    QVERIFY(opensNoModal([&] { QVERIFY(exportInventoryTo(nullptr, path)); }));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Opened without text translation, so a changed line end fails the comparison too.
    QCOMPARE(f.readAll(), expected);
}

// The rows go to the file as they are read; a cancel half-way leaves the old file as it was and
// nothing beside it.
void TestInventoryExport::cancelledExportLeavesTheOldFile()
{
    TestDb db;
    QVERIFY(db.session().execute(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 1200) "
        "insert into PCB(ID, TAG) select i, 'b' || i from n"));
    // A folder of its own, so that the listing below shows what the export leaves and not the
    // files of the test database.
    const QString path = db.dir() + "/out/boards.csv";
    QVERIFY(QDir(db.dir()).mkdir("out"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QString error;
    // The callback stops the export at 1000 of 1200 boards, when rows have already been written. A
    // cancel has its own outcome and leaves error empty, so a caller can tell it from a failure.
    QCOMPARE(exportInventoryFile(path, "x", &db.session(), [](int done) { return done < 1000; },
                                 &error),
             ExportOutcome::Cancelled);
    QVERIFY(error.isEmpty());
    QCOMPARE(readTextFile(path), QStringLiteral("old"));
    // Hidden files are listed as well, because a temporary file may have a name that starts with a
    // dot.
    QCOMPARE(QDir(db.dir() + "/out").entryList(QDir::Files | QDir::Hidden),
             QStringList{"boards.csv"});
    // The same call without a callback runs to the end and now does replace the old file: 1200
    // boards and the header make 1201 rows.
    QCOMPARE(exportInventoryFile(path, "x", &db.session(), {}, &error), ExportOutcome::Written);
    QCOMPARE(readCsvWithPython(path).size(), 1201);
}

// A grid is written row by row, the coloured column found on the way: the file is the one its
// whole table gives, also when the first rows have no coloured cell.
void TestInventoryExport::gridWrittenAsItsTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("csv") << "grid.csv";
    QTest::newRow("html") << "grid.html";
}

void TestInventoryExport::gridWrittenAsItsTable()
{
    QFETCH(QString, name);
    // Only its folder is used; the grid is filled by hand.
    TestDb db;
    ArrayCtrl grid;
    grid.addColumn("Name");
    grid.addColumn("State");
    grid.addColumn("Other");
    grid.add({"plain", "no colour", "x"});
    // Two coloured cells in one row, the second with ink only. The first row has none, so the
    // coloured column is not known until this row is reached.
    grid.add({"=1", QVariant::fromValue(AttrText("Working", 0x112233, 0x445566)),
              QVariant::fromValue(AttrText("second", 0xFF0000, NoColor))});
    grid.add({"<b>", QVariant::fromValue(AttrText("Gone", NoColor, 0x00FF00)), "z"});
    // The ending stays last in both names, as it decides the format of both files.
    const QString streamed = db.dir() + "/streamed-" + name, whole = db.dir() + "/whole-" + name;
    QString error;
    QVERIFY2(exportGrid(streamed, grid, "List", &error), qPrintable(error));
    // gridTable collects all rows before anything is written, which makes it the measure for the
    // streamed file. The title has to be the same, since HTML contains it.
    QVERIFY(writeExport(whole, gridTable(grid), "List"));
    QCOMPARE(readTextFile(streamed), readTextFile(whole));
    // The lowest byte of a colour is red: 0x112233 has red 0x33, green 0x22 and blue 0x11, which
    // HTML writes as #332211.
    if (isHtmlPath(name))
        QVERIFY(readTextFile(streamed).contains("color: #332211;background-color: #665544;"));
}

// Without the fault kinds the file would tell that no board has a fault.
void TestInventoryExport::unreadableFaultKindsStopTheExport()
{
    TestDb db;
    addExportBoards(db);
    // After the renaming only the query for the fault labels fails; the boards and their other
    // tables can still be read. The export must stop all the same and not write empty Faults
    // cells.
    QVERIFY(db.session().execute("alter table PCB_FAULT rename column LABEL to NAME"));
    QString message;
    answerBox(QMessageBox::Ok, &message);
    QVERIFY(!exportInventoryTo(nullptr, db.dir() + "/boards.csv"));
    QVERIFY(modalAnswersUsed());
    // The database's own message is passed on, followed by the statement that nothing was written,
    // which the last check confirms.
    QVERIFY2(message.startsWith("The boards could not be read: no such column: LABEL\nNothing was "
                                "written."),
             qPrintable(message));
    QVERIFY(!QFile::exists(db.dir() + "/boards.csv"));
}

// Makes the application object that the dialogs and the grid need before any widget is created.
// The moc file is included below because the class with Q_OBJECT is declared in this source and
// not in a header.
QTEST_MAIN(TestInventoryExport)
#include "tst_inventoryexport.moc"
