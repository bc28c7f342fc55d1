// The "Search notes" window through its real widgets: rows, order, marks and filters for what is
// typed, the board opened from a row, entries changed by another program, and failures shown.
#include "DatabaseErrorAnswer.h"
#include "FocusRound.h"
#include "Inventory.h"
#include "inventory/MyImages.h"
#include "inventory/PcbDlg.h"
#include "search/SearchNotesDlg.h"
#include "widgets/AttrText.h"
#include "widgets/DropList.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

// Works the window as a user would: it types words, ticks the box, picks a game and reads the
// result rows back from the grid. Before each case init() builds a new database with boards and
// notes. Typing does not search at once, so a case has to wait with settled() before it looks at
// rows, count or marks. Windows opened from here are answered by handlers set up beforehand,
// because they are modal.
class TestSearchNotes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerImages(); }
    void init();
    void cleanup() { db.reset(); }

    void results_data();
    void results();
    void boardInStateColours();
    void typedTextNeverInStatements();
    void newerTypingSupersedes();
    void openBoard_data();
    void openBoard();
    void entryDeletedMeanwhile();
    void changeMeanwhile_data();
    void changeMeanwhile();
    void readFailureShown();
    void tabGoesRound();
    void readsApartFromTheWindow();
    void largeTextAmongSmallOnes();

private:
    // Replaced before each case and released after it. The dialogs are local to the cases, so they
    // are gone before their database is.
    std::unique_ptr<TestDb> db;
};

namespace {
// Strider (board 1, tag S1, origin 1), Gauntlet (board 2, tag G%1, origin 1), Forgotten Worlds
// (board 3, tag F_1, origin 2). Origin 1's comment is "Lot from Café Retro".
void addNotes(TestDb& db)
{
    Session& s = db.session();
    QVERIFY(s.execute(
        "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, ORIGIN_ID, LOCATION_ID) "
        "values "
        "(1, 1, 1, 1, 'S1', 1, 1), (2, 3, 2, 6, 'G%1', 1, 1), (3, 2, 3, 1, 'F_1', 2, 2)"));
    // Boards 1 and 2 share this origin, so one comment has to give two result rows.
    QVERIFY(s.execute("update ORIGIN set COMMENTARY = 'Lot from Café Retro' where ID = 1"));
    // Dates another program wrote that are no date; a server's date column holds none, so
    // there the two entries have no date at all, which the search shows alike.
    const QVariant notDate = onFile() ? QVariant("yesterday") : QVariant();
    // A file database may hold a number in a date column as well as text, so both forms of a wrong
    // date are covered.
    const QVariant number = onFile() ? QVariant(20140101) : QVariant();
    // In this data ACTION_TYPE 0 shows as "analysis", and 1 as "action" or, once FINISHED is '1',
    // as "actionDone". Entry 6 belongs to board 9, which does not exist, so it must not appear in
    // a search for "ram". The three bound values fill the comment of entry 1 and the dates of
    // entries 7 and 8, in that order.
    QVERIFY(s.execute(
        "insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
        "ACTION_TYPE) values "
        "(1, 1, 0, '2012-01-01 10:00:00', ?, '0', 0),"
        "(2, 1, 1, '2012-01-02 10:00:00', 'Replaced RAM 6H', '1', 1),"
        "(3, 2, 0, '2013-05-01 09:00:00', 'Sprites garbled; 100% RAM fault?', '0', 0),"
        "(4, 2, 1, '2013-05-02 09:00:00', 'Check the ÉCRAN and ram_test', '0', 1),"
        "(5, 3, 0, '2011-03-03 08:00:00', 'Board''s \"dead\" régulateur', '0', 0),"
        "(6, 9, 0, '2014-01-01 08:00:00', 'RAM of a board that is gone', '0', 0),"
        "(7, 3, 1, ?, 'Fuse blown', '0', 1), (8, 3, 1, ?, 'Fuse changed', '1', 1)",
        {QStringLiteral("Watchdog resets\nRAM at 6H is bad"), notDate, number}));
    db.keysWritten();
}

// The keys go to the widget that really has the focus, as a user's would, so the window has to be
// shown before this is called.
void typeWords(SearchNotesDlg& dlg, const QString& words)
{
    dlg.ES_Search->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), words);
}

// Waits for the pause after typing and for the search it started.
bool settled(SearchNotesDlg& dlg)
{
    // Relies on isSearching() being true from the key press on, through the pause as well;
    // otherwise the old rows would be taken for the new ones. It gives false after 5 seconds, so
    // callers check the result.
    return QTest::qWaitFor([&] { return !dlg.isSearching(); }, 5000);
}

// Each row as "tag|date|kind|line".
QStringList resultRows(const SearchNotesDlg& dlg)
{
    QStringList rows;
    const ArrayCtrl* g = dlg.TAB_results;
    for (int r = 0; r < g->count(); ++r) {
        // An entry without a usable date leaves its field empty, as in "F_1||action|Fuse blown". A
        // hit in a tag or an origin comment has no kind either, as in "G%1|||G%1".
        const QDateTime date = g->shown(r, SearchNotesDlg::DateCol).toDateTime();
        rows << QStringList{g->shown(r, SearchNotesDlg::TagCol).toString(),
                            date.isValid() ? date.toString("yyyy-MM-dd") : QString(),
                            g->shown(r, SearchNotesDlg::KindCol).toString(),
                            g->shown(r, SearchNotesDlg::TextCol).value<MarkedLine>().text}
                    .join('|');
    }
    return rows;
}

// Clicks the row and makes sure that it became the current one. A failed comparison returns from
// this helper only, so the calling case still runs on, although it is recorded as failed.
void selectResult(SearchNotesDlg& dlg, int row)
{
    // The click is sent to the viewport, since that is where Qt's item views receive the mouse.
    QTest::mouseClick(dlg.TAB_results->viewport(), Qt::LeftButton, {},
                      rowPoint(dlg.TAB_results, row, SearchNotesDlg::TextCol));
    QCOMPARE(dlg.TAB_results->cursor(), row);
}
} // namespace

// The order matters: the notes refer to games of the fixture and change the comment of its origin
// 1.
void TestSearchNotes::init()
{
    db = std::make_unique<TestDb>();
    addInventoryFixture(*db);
    addNotes(*db);
}

void TestSearchNotes::results_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("game");
    QTest::addColumn<bool>("openOnly");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("count");
    const QString all = "All";
    // Entry 6 would come first with its date in 2014, but its board is gone. "ram_test" counts,
    // since a word is found inside a longer one.
    QTest::newRow("newest first, any case, every kind")
        << "ram" << all << false
        << QStringList{"G%1|2013-05-02|action|Check the ÉCRAN and ram_test",
                       "G%1|2013-05-01|analysis|Sprites garbled; 100% RAM fault?",
                       "S1|2012-01-02|actionDone|Replaced RAM 6H",
                       "S1|2012-01-01|analysis|RAM at 6H is bad"}
        << "4 matches";
    // Entries 3 and 4 hold "ram" but not "6h", and drop out. The order in which the words are
    // typed makes no difference.
    QTest::newRow("two words must both match")
        << "6h ram" << all << false
        << QStringList{"S1|2012-01-02|actionDone|Replaced RAM 6H",
                       "S1|2012-01-01|analysis|RAM at 6H is bad"}
        << "2 matches";
    // The words only have to be in the same entry, not on the same line. The row then shows a line
    // that holds one of them.
    QTest::newRow("words across a line break")
        << "bad watchdog" << all << false << QStringList{"S1|2012-01-01|analysis|Watchdog resets"}
        << "1 match";
    QTest::newRow("accent typed, none stored")
        << "RÉGULATEUR" << all << false
        << QStringList{"F_1|2011-03-03|analysis|Board's \"dead\" régulateur"} << "1 match";
    QTest::newRow("accent stored, none typed")
        << "ecran" << all << false
        << QStringList{"G%1|2013-05-02|action|Check the ÉCRAN and ram_test"} << "1 match";
    // The percent sign is in the comment of entry 3 and in the tag of board 2. The tag gives a row
    // of its own, without date or kind and with the tag as its text, behind the dated row.
    QTest::newRow("percent in comment and tag")
        << "%" << all << false
        << QStringList{"G%1|2013-05-01|analysis|Sprites garbled; 100% RAM fault?", "G%1|||G%1"}
        << "2 matches";
    QTest::newRow("underscore in comment and tag")
        << "_" << all << false
        << QStringList{"G%1|2013-05-02|action|Check the ÉCRAN and ram_test", "F_1|||F_1"}
        << "2 matches";
    QTest::newRow("quotes") << "board's \"dead\"" << all << false
                            << QStringList{"F_1|2011-03-03|analysis|Board's \"dead\" régulateur"}
                            << "1 match";
    // The hit belongs to the origin, so each board from there gets a row: boards 2 and 1, but not
    // board 3, which comes from origin 2.
    QTest::newRow("origin comment: one row per board")
        << "cafe" << all << false
        << QStringList{"G%1|||Lot from Café Retro", "S1|||Lot from Café Retro"} << "2 matches";
    QTest::newRow("game filter")
        << "ram"
        << "Atari - Gauntlet" << false
        << QStringList{"G%1|2013-05-02|action|Check the ÉCRAN and ram_test",
                       "G%1|2013-05-01|analysis|Sprites garbled; 100% RAM fault?"}
        << "2 matches";
    // Analyses are left out although they are stored with FINISHED '0' as well; of the four hits
    // only the unfinished action remains.
    QTest::newRow("open actions only")
        << "ram" << all << true << QStringList{"G%1|2013-05-02|action|Check the ÉCRAN and ram_test"}
        << "1 match";
    // Entries 7 and 8 are still found, with an empty date in place of what was stored.
    QTest::newRow("dates another program wrote")
        << "fuse" << all << false
        << QStringList{"F_1||action|Fuse blown", "F_1||actionDone|Fuse changed"} << "2 matches";
    QTest::newRow("no match") << "zylog" << all << false << QStringList{} << "0 matches";
}

void TestSearchNotes::results()
{
    QFETCH(QString, typed);
    QFETCH(QString, game);
    QFETCH(bool, openOnly);
    QFETCH(QStringList, rows);
    QFETCH(QString, count);
    SearchNotesDlg dlg;
    showExposed(dlg);
    QCOMPARE(dlg.DL_Game->text(0), QStringLiteral("All"));
    // The filters are set before the words are typed, so the rows compared are those of all three
    // together.
    QVERIFY(pickEntry(dlg.DL_Game, game));
    if (openOnly)
        clickBox(dlg.O_OpenOnly);
    typeWords(dlg, typed);
    QVERIFY(settled(dlg));
    QCOMPARE(resultRows(dlg), rows);
    QCOMPARE(dlg.L_Count->text(), count);
}

// The board's name carries the ink and paper of its state, and the text carries the marks of the
// words found.
void TestSearchNotes::boardInStateColours()
{
    SearchNotesDlg dlg;
    showExposed(dlg);
    // Both rows belong to board 1, whose state is 1, so this state's colours are the ones to
    // expect.
    typeWords(dlg, "ram 6h");
    QVERIFY(settled(dlg));
    QCOMPARE(dlg.TAB_results->count(), 2);
    // Read from the table, so the case holds whatever colours the fixture gives the state.
    const QString ink = db->value("select INK from PCB_STATE where ID = 1").toString();
    const QString paper = db->value("select PAPER from PCB_STATE where ID = 1").toString();
    QCOMPARE(dlg.TAB_results->shown(0, SearchNotesDlg::BoardCol).value<AttrText>(),
             AttrText("Capcom - Strider", ink.toInt(), paper.toInt()));
    const MarkedLine line = dlg.TAB_results->shown(1, SearchNotesDlg::TextCol).value<MarkedLine>();
    // The row shows "RAM at 6H is bad": "RAM" starts at 0 with length 3, "6H" at 7 with length 2.
    // The extra parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(line.marks, (QList<QPair<int, int>>{{0, 3}, {7, 2}}));
}

void TestSearchNotes::typedTextNeverInStatements()
{
    SearchNotesDlg dlg;
    showExposed(dlg);
    db->startTrace();
    // Split at the blanks this gives three words with an apostrophe, double quotes and the two
    // LIKE wildcards, each of them easy to recognise in a statement.
    const QString typed = "board's \"dead\" %_";
    typeWords(dlg, typed);
    QVERIFY(settled(dlg));
    // Choosing a game searches again with the same text, so the statements for the filter are in
    // the trace too.
    QVERIFY(pickEntry(dlg.DL_Game, "SNK - Metal Slug"));
    QVERIFY(settled(dlg));
    // With an empty trace the loop below would check nothing and still pass.
    QVERIFY(!db->trace().isEmpty());
    for (const QString& sql : db->trace())
        for (const QString& word : typed.split(' '))
            QVERIFY2(!sql.contains(word), qPrintable(sql));
}

void TestSearchNotes::newerTypingSupersedes()
{
    SearchNotesDlg dlg;
    showExposed(dlg);
    // Eight letters, which is the number of Backspace presses below that empty the field again.
    typeWords(dlg, "watchdog");
    QVERIFY(settled(dlg));
    QCOMPARE(dlg.TAB_results->count(), 1);
    // Typing on at once: the rows that come are those of the last text only.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), "ecran");
    // There is no wait between the keys, so searches for the shorter texts may have been started.
    // None of them may leave its rows behind.
    QVERIFY(settled(dlg));
    QCOMPARE(resultRows(dlg), QStringList{"G%1|2013-05-02|action|Check the ÉCRAN and ram_test"});
}

void TestSearchNotes::openBoard_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("double click") << false;
    QTest::newRow("Enter") << true;
}

// Opens the board of a result row, changes its tag, and checks that the list follows without
// losing its place.
void TestSearchNotes::openBoard()
{
    QFETCH(bool, byEnter);
    SearchNotesDlg dlg;
    showExposed(dlg);
    typeWords(dlg, "ram");
    QVERIFY(settled(dlg));
    selectResult(dlg, 1); // board 2's analysis
    QString title;
    // Set up before the window is opened, because the call that opens it returns only once it has
    // been closed.
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        title = w->windowTitle();
        w->ES_Tag->clear();
        QTest::keyClicks(w->ES_Tag, "G2");
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    // The click in selectResult() left the focus on the grid, so Return reaches the selected row.
    if (byEnter)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        QTest::mouseDClick(dlg.TAB_results->viewport(), Qt::LeftButton, {},
                           rowPoint(dlg.TAB_results, 1, SearchNotesDlg::TextCol));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(title, QStringLiteral("Edit PCB"));
    // Saving the board starts another search, so the rows can only be compared after waiting
    // again.
    QVERIFY(settled(dlg));
    // Refreshed: the new tag shows, and the same entry is still the selected row.
    QCOMPARE(resultRows(dlg).value(1),
             QStringLiteral("G2|2013-05-01|analysis|Sprites garbled; 100% RAM fault?"));
    QCOMPARE(dlg.TAB_results->cursor(), 1);
}

// Starts with four rows and expects two: entry 3 is deleted, and entry 2 no longer holds the word.
void TestSearchNotes::entryDeletedMeanwhile()
{
    SearchNotesDlg dlg;
    showExposed(dlg);
    typeWords(dlg, "ram");
    QVERIFY(settled(dlg));
    QCOMPARE(dlg.TAB_results->count(), 4);
    {
        // Another program deletes one entry and rewrites another.
        Session other;
        QVERIFY(db->openAnother(other));
        QVERIFY(other.execute("delete from PCB_ACTION where ID = 3"));
        QVERIFY(other.execute("update PCB_ACTION set COMMENTARY = 'Replaced ROM' where ID = 2"));
    }
    // Ticking the box and clearing it again gives two new searches and ends with the filter as it
    // was. Any difference in the rows therefore comes from the other program's changes.
    clickBox(dlg.O_OpenOnly);
    QVERIFY(settled(dlg));
    clickBox(dlg.O_OpenOnly);
    QVERIFY(settled(dlg));
    QCOMPARE(resultRows(dlg), (QStringList{"G%1|2013-05-02|action|Check the ÉCRAN and ram_test",
                                           "S1|2012-01-01|analysis|RAM at 6H is bad"}));
}

void TestSearchNotes::changeMeanwhile_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("rows");
    // The number of entries and their largest ID stay the same here, so neither is enough to
    // notice the change.
    QTest::newRow("comment written anew")
        << "update PCB_ACTION set COMMENTARY = 'Fuse: the new one' where ID = 8"
        << QStringList{"F_1||action|Fuse blown", "F_1||actionDone|Fuse: the new one"};
    // The new entry has a proper date and comes before the two without one.
    QTest::newRow("entry added")
        << "insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
           "ACTION_TYPE) values (9, 1, 0, '2015-01-01 10:00:00', 'Fuse holder', '0', 0)"
        << QStringList{"S1|2015-01-01|analysis|Fuse holder", "F_1||action|Fuse blown",
                       "F_1||actionDone|Fuse changed"};
    // The text is unchanged, but its row has to show the tag of board 2 and moves behind the row
    // left on board 3.
    QTest::newRow("entry moved to another board")
        << "update PCB_ACTION set PCB_ID = 2 where ID = 7"
        << QStringList{"F_1||actionDone|Fuse changed", "G%1||action|Fuse blown"};
    // The kind shown depends on FINISHED, so it has to change although the comment does not.
    QTest::newRow("action finished") << "update PCB_ACTION set FINISHED = '1' where ID = 7"
                                     << QStringList{"F_1||actionDone|Fuse blown",
                                                    "F_1||actionDone|Fuse changed"};
    // The change is in PCB and not in the notes, and the new tag is as long as the old one, so
    // comparing lengths would not show it.
    QTest::newRow("tag renamed, same length")
        << "update PCB set TAG = 'F_2' where ID = 3"
        << QStringList{"F_2||action|Fuse blown", "F_2||actionDone|Fuse changed"};
}

void TestSearchNotes::changeMeanwhile()
{
    QFETCH(QString, change);
    QFETCH(QStringList, rows);
    SearchNotesDlg dlg;
    showExposed(dlg);
    typeWords(dlg, "fuse");
    QVERIFY(settled(dlg));
    QCOMPARE(dlg.TAB_results->count(), 2);
    {
        // Another user of the same inventory.
        Session other;
        QVERIFY(db->openAnother(other));
        QVERIFY_SQL(other.execute(change));
    }
    // The next search reads the notes again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The blank adds no word, so the search is still for "fuse" and only the data differ.
    QVERIFY(settled(dlg));
    QCOMPARE(resultRows(dlg), rows);
}

// A failed read has to be reported with its reason each time it is tried, and must not leave rows
// that look like a result.
void TestSearchNotes::readFailureShown()
{
    // Only this one table is out of reach, so the connection still works and the failure comes
    // from reading the notes.
    QVERIFY(db->session().execute("alter table PCB_ACTION rename to OLD_ACTION"));
    DatabaseErrorSeen seen;
    // Arranged before the window is constructed, because constructing it already starts the
    // reading.
    answerDatabaseError(&seen);
    SearchNotesDlg dlg;
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.message, QStringLiteral("Can't read the notes."));
    // The two texts are those of SQLite and PostgreSQL. The second has the name in lower case,
    // since PostgreSQL folds names written without quotes.
    const QString missing = onFile() ? QStringLiteral("no such table: PCB_ACTION")
                                     : QStringLiteral("relation \"pcb_action\" does not exist");
    QVERIFY2(seen.details.contains(missing), qPrintable(seen.details));
    showExposed(dlg);
    typeWords(dlg, "ram");
    // The texts are read again for the search, and fail again: told once more, no rows.
    answerDatabaseError(&seen);
    QVERIFY(settled(dlg));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(dlg.TAB_results->count(), 0);
}

void TestSearchNotes::tabGoesRound()
{
    SearchNotesDlg dlg;
    showExposed(dlg);
    // Keyboard focus moves only within the active window, so it is activated before Tab is
    // followed round.
    dlg.activateWindow();
    QStringList problems;
    const QList<QWidget*> stops = tabRound(&dlg, &problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    // The checks ask whether each control can be reached, not in which order.
    QVERIFY(stops.contains(dlg.ES_Search));
    QVERIFY(stops.contains(dlg.DL_Game));
    QVERIFY(stops.contains(dlg.O_OpenOnly));
    QVERIFY(stops.contains(dlg.TAB_results));
    QVERIFY(stops.contains(dlg.BTN_Close));
}

// The window is there before the texts are read: it says so under the busy cursor, and what is
// typed and ticked is searched once they are in.
void TestSearchNotes::readsApartFromTheWindow()
{
    // Nothing processes events between this and the checks on label and cursor, so they see the
    // window as its constructor left it.
    SearchNotesDlg dlg;
    QCOMPARE(dlg.L_Count->text(), QStringLiteral("Reading notes…"));
    QVERIFY(dlg.isSearching());
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    showExposed(dlg);
    // Ticked and typed without waiting for the reading to end, so both have to be remembered until
    // then.
    clickBox(dlg.O_OpenOnly);
    typeWords(dlg, "ram");
    QVERIFY(settled(dlg));
    // Four entries hold "ram" and one of them is an unfinished action, so this row shows that the
    // box and the words both took effect.
    QCOMPARE(resultRows(dlg), QStringList{"G%1|2013-05-02|action|Check the ÉCRAN and ram_test"});
    QCOMPARE(dlg.L_Count->text(), QStringLiteral("1 match"));
    // The busy cursor applies to the whole application, so it has to be taken back when the
    // reading is done.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// A text too large for the store's blocks gets one of its own; the texts read after it are
// still found where they are.
void TestSearchNotes::largeTextAmongSmallOnes()
{
    // About three million characters, with the word to find at the very end, so a text that was
    // cut short would not be found.
    const QString large = QString(3 * 1024 * 1024, u'x') + " needle at the end";
    // Entry 21 has a higher ID than the large entry 20, so that its text is one that can be read
    // after the large one.
    QVERIFY(db->session().execute(
        "insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
        "ACTION_TYPE) values (20, 1, 0, '2016-01-01 10:00:00', ?, '0', 0), "
        "(21, 2, 0, '2016-01-02 10:00:00', 'Fuse after it', '0', 0)",
        {large}));
    SearchNotesDlg dlg;
    showExposed(dlg);
    typeWords(dlg, "needle");
    QVERIFY(settled(dlg));
    QCOMPARE(dlg.L_Count->text(), QStringLiteral("1 match"));
    // Selects the old word, so that typing "fuse" replaces it instead of adding to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "fuse");
    QVERIFY(settled(dlg));
    // The entry from 2016 comes first and the two without a date follow, so the texts stored
    // before the large one are still found as well.
    QCOMPARE(resultRows(dlg),
             (QStringList{"G%1|2016-01-02|analysis|Fuse after it", "F_1||action|Fuse blown",
                          "F_1||actionDone|Fuse changed"}));
}

TESK_TEST_MAIN_ON_BOTH(TestSearchNotes)
#include "tst_searchnotes.moc"
