// The games window: manufacturer names through the converter, the per-manufacturer uniqueness
// check on Enter, the refusal to remove a game that a board names, sorting on header clicks.
#include "InPlaceGrid.h"
#include "RefWindows.h"
#include "db/Ids.h"
#include "reference/GameDlg.h"
#include "reference/MakerNameLookup.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTimer>

namespace {
// Gives one text per row, in ID order: the maker key, a bar, the game name. Joining a NULL with ||
// would make the whole text NULL, so both fields go through coalesce; the cast gives both of its
// arguments one type. Row (3, NULL, 'Orphan') reads as "<null>|Orphan".
const char* rowsSql = "select coalesce(cast(MAKER_ID as text), '<null>') || '|' || coalesce(GAME_NAME, '<null>') "
                      "from GAME order by ID";
// The four rows of seed() as rowsSql reads them. The two must change together, since the data
// tables build their expected contents on this list.
const QStringList seeded({"1|R-Type", "2|1942", "<null>|Orphan", "3|Out Run"});

// QVERIFY returns from this helper only, so a failed insert marks the test failed while the caller
// goes on. keysWritten() follows inserts that set ID by hand.
void seed(TestDb& db)
{
    QVERIFY(
        db.session().execute("insert into MAKER(ID, MAKER_NAME) values (1, 'Irem'), (2, 'Capcom'), "
                             "(3, 'Sega')"));
    QVERIFY(
        db.session().execute("insert into GAME(ID, MAKER_ID, GAME_NAME) values (1, 1, 'R-Type'), "
                             "(2, 2, '1942'), (3, NULL, 'Orphan'), (4, 3, 'Out Run')"));
    db.keysWritten();
}

// Tests look rows up by name because the grid's order is not the ID order: 'R-Type' has ID 1 but
// stands in row 3 when sorted by name.
int rowOf(GameDlg& w, const QString& name)
{
    return rowWith(w.TAB_game, GAME_NAME, name);
}


// Sends a real click to the header's viewport, where Qt delivers mouse events of a scrolling view.
// The point lies 10 pixels inside the section, away from the edge, where Qt may take a press for a
// resize.
void clickHeader(GameDlg& w, int col)
{
    QHeaderView* h = w.TAB_game->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(col) + 10, h->height() / 2));
}
} // namespace

// Each test builds its own database and window. What they share is the process-wide maker-name
// lookup and now_, the time that lookup is given; now_ moves only in makerNamesComeFromTheCache.
class TestGameDlg : public QObject {
    Q_OBJECT
    QDateTime now_ = QDateTime(QDate(2012, 3, 5), QTime(14, 0, 0));

private slots:
    // Qt Test runs this before each test function and each data row. Without the clear, names
    // cached from one test's database would show up in the next. The lambda reads now_ at the
    // moment of the call, so changing now_ later is enough to move the clock.
    void init()
    {
        LookupMAKERIDMAKER_NAME::instance().clear();
        LookupMAKERIDMAKER_NAME::instance().setClock([this] { return now_; });
    }
    // The clock lambda holds this test object's pointer, while the lookup lives for the whole
    // process. Taking the clock out here keeps it from being called after the object is gone.
    void cleanupTestCase()
    {
        LookupMAKERIDMAKER_NAME::instance().setClock({});
        LookupMAKERIDMAKER_NAME::instance().clear();
    }

    void windowListAndMenu()
    {
        TestDb db;
        seed(db);
        // Game 5 names maker 9, which is not in MAKER. The grid must still list the game, with an
        // empty manufacturer.
        QVERIFY(db.session().execute(
            "insert into GAME(ID, MAKER_ID, GAME_NAME) values (5, 9, 'Lost')"));
        db.keysWritten();
        GameDlg w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Games list"));
        QCOMPARE(w.BTN_Close->text(), QStringLiteral("Close"));
        QCOMPARE(QStringList({w.TAB_game->column(0).header(), w.TAB_game->column(1).header()}),
                 QStringList({"Manufacturer", "Game name"}));
        QCOMPARE(menuTexts(w.TAB_game), QStringList({"Add", "Edit", "Remove"}));
        // Sorted by game name; the manufacturer shown by name, empty for none and for a missing one.
        QCOMPARE(shownColumn(w.TAB_game, 1), QStringList({"1942", "Lost", "Orphan", "Out Run", "R-Type"}));
        QCOMPARE(shownColumn(w.TAB_game, 0), QStringList({"Capcom", "", "", "Sega", "Irem"}));
        QCOMPARE(w.TAB_game->sortColumn(), 1);
        QVERIFY(!w.TAB_game->isSortDescending());
        // No row is current when this window opens, so Edit and Remove have nothing to work on
        // until a row is chosen.
        QCOMPARE(w.TAB_game->cursor(), -1);
        QStringList makers;
        for (int i = 0; i < w.makerList.count(); ++i)
            makers << w.makerList.text(i);
        // The drop-down is ordered by name and not by key: the keys run 2, 1, 3. It holds no entry
        // for "no manufacturer".
        QCOMPARE(makers, QStringList({"Capcom", "Irem", "Sega"}));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // run() blocks until the window closes, so the click is queued first and fires inside its
        // event loop.
        QTimer::singleShot(0, &w, [&] { w.BTN_Close->click(); });
        QCOMPARE(w.run(), 999);
    }

    void enterChecksThePair_data()
    {
        QTest::addColumn<QString>("edit");  // "" adds a row, else the game to edit
        QTest::addColumn<QString>("maker"); // "=" keeps, "" none
        QTest::addColumn<QString>("name");  // "=" keeps
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("stored");
        // Start of the one write statement expected, or "" when Enter must write nothing.
        QTest::addColumn<QString>("write");
        QTest::newRow("add same pair") << "" << "Irem" << "R-Type" << true << seeded << "";
        QTest::newRow("add under another maker")
            << "" << "Capcom" << "R-Type" << false << (seeded + QStringList{"2|R-Type"})
            << "insert into GAME(MAKER_ID, GAME_NAME) values (?, ?)";
        // The check tells upper from lower case: 'R-TYPE' is not 'R-Type', so both end up under
        // maker 1.
        QTest::newRow("add other case") << "" << "Irem" << "R-TYPE" << false
                                        << (seeded + QStringList{"1|R-TYPE"}) << "insert";
        // An empty choice is stored as NULL, and in SQL a comparison with NULL is not true. The
        // seeded "<null>|Orphan" is therefore not found, and the table ends with two such rows.
        QTest::newRow("add without maker passes")
            << "" << "" << "Orphan" << false << (seeded + QStringList{"<null>|Orphan"}) << "insert";
        // An empty name is stored as NULL, not as an empty text.
        QTest::newRow("add without name passes")
            << "" << "Irem" << "" << false << (seeded + QStringList{"1|<null>"}) << "insert";
        // The check does not leave out the row being edited. Enter on the untouched "2|1942" finds
        // that very row and is refused.
        QTest::newRow("edit unchanged finds itself") << "1942" << "=" << "=" << true << seeded << "";
        // The update names just the changed column; GAME_NAME was kept and does not appear in the
        // statement.
        QTest::newRow("change only the maker")
            << "1942" << "Irem" << "=" << false
            << QStringList({"1|R-Type", "1|1942", "<null>|Orphan", "3|Out Run"})
            << "update GAME set MAKER_ID = ? where ID = ?";
        QTest::newRow("change to another's pair") << "Out Run" << "Irem" << "R-Type" << true
                                                  << seeded << "";
        // The quotes reach the table unchanged because the values are bound to the ? marks and
        // never joined into the SQL.
        QTest::newRow("typed text stays data")
            << "" << "Sega" << "x' or '1'='1" << false
            << (seeded + QStringList{"3|x' or '1'='1"}) << "insert";
    }
    // Opens a row, fills it, presses Enter in the name field, then compares the table, the
    // statements sent and the reloaded grid. Refused and accepted cases run through the same final
    // checks, as both end the edit and reload.
    void enterChecksThePair()
    {
        QFETCH(QString, edit);
        QFETCH(QString, maker);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        QFETCH(QStringList, stored);
        QFETCH(QString, write);
        TestDb db;
        seed(db);
        GameDlg w;
        showExposed(w);
        openRow(w.TAB_game, GAME_NAME, edit);
        if (!edit.isEmpty())
            QCOMPARE(w.nameEdit.text(), edit);
        QVERIFY(w.TAB_game->isEdit());
        // Editing starts in the maker list, not in the name field.
        QVERIFY(w.makerList.hasFocus());
        if (maker != QLatin1String("="))
            pickMaker(w, maker);
        if (name != QLatin1String("=")) {
            // An edited row starts with its old name in the field, so it is emptied before typing;
            // otherwise the new text would be joined to the old.
            w.nameEdit.clear();
            QTest::keyClicks(&w.nameEdit, name);
        }
        // Tracing starts after the window has loaded and the row is open, so the first statement
        // recorded is the one Enter sends.
        db.startTrace();
        enterInPlace(&w.nameEdit, refused);
        QCOMPARE(dbColumn(db, rowsSql), stored);
        const QStringList trace = db.trace();
        // The check comes before any write, and it runs even when the maker or the name is empty.
        QCOMPARE(trace.value(0), QStringLiteral("select * from GAME where MAKER_ID = ? and GAME_NAME = ?"));
        // Keeps the writing statements and drops the check and the reload, which are selects. The
        // pattern is case-sensitive and relies on the lower-case SQL.
        const QStringList writes = trace.filter(QRegularExpression("^(insert|update|delete)"));
        if (write.isEmpty())
            QCOMPARE(writes, QStringList());
        else
            QVERIFY2(writes.size() == 1 && writes[0].startsWith(write), qPrintable(writes.join(';')));
        // Reloaded, sorted by game name, no row current.
        QVERIFY(!w.TAB_game->isEdit());
        // After a refused add the new row is gone from the grid too: stored then has the four
        // seeded rows, and so must the grid.
        QCOMPARE(w.TAB_game->count(), stored.size());
        QCOMPARE(shownColumn(w.TAB_game, 1),
                 dbColumn(db, "select coalesce(GAME_NAME, '') from GAME order by coalesce(GAME_NAME, '')"));
        QCOMPARE(w.TAB_game->cursor(), -1);
    }

    // Every other way of ending the edit writes the row without the check.
    void otherWaysOfLeavingWriteUnchecked_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter in the maker list") << "enter";
        QTest::newRow("click on another row") << "click";
        QTest::newRow("arrow key") << "arrow";
        QTest::newRow("header click") << "header";
    }
    // Each way out starts from a new row holding "1|R-Type", a pair already in the table. Enter in
    // the name field would refuse it; here it must be stored a second time.
    void otherWaysOfLeavingWriteUnchecked()
    {
        QFETCH(QString, how);
        TestDb db;
        seed(db);
        GameDlg w;
        showExposed(w);
        menuEntry(w.TAB_game, "Add");
        pickMaker(w, "Irem");
        QTest::keyClicks(&w.nameEdit, "R-Type");
        db.startTrace();
        if (how == "enter")
            QTest::keyClick(&w.makerList, Qt::Key_Return);
        else if (how == "click")
            QTest::mouseClick(w.TAB_game->viewport(), Qt::LeftButton, {}, rowPoint(w.TAB_game, 0));
        else if (how == "arrow")
            QTest::keyClick(&w.nameEdit, Qt::Key_Up);
        else
            clickHeader(w, 0);
        // Runs the event loop briefly, so that work queued by the key or click is done before the
        // checks.
        QTest::qWait(20);
        QVERIFY(!w.TAB_game->isEdit());
        QCOMPARE(dbColumn(db, rowsSql), seeded + QStringList{"1|R-Type"});
        // The filter matches part of a statement, so this rules out the uniqueness query whatever
        // its where clause.
        QVERIFY(db.trace().filter("select * from GAME").isEmpty());
    }

    void escapeCancels()
    {
        TestDb db;
        seed(db);
        GameDlg w;
        showExposed(w);
        db.startTrace();
        menuEntry(w.TAB_game, "Add");
        QTest::keyClicks(&w.nameEdit, "Gradius");
        QTest::keyClick(&w.nameEdit, Qt::Key_Escape);
        // Escape by default closes a Qt dialog. The window still being open shows that the edit
        // took the key for itself.
        QVERIFY(w.isVisible());
        QVERIFY(!w.TAB_game->isEdit());
        QCOMPARE(w.TAB_game->count(), 4);
        // Row 0 is '1942' by Capcom under the opening sort. The later check expects that maker
        // back after Sega was picked and dropped.
        w.TAB_game->setCursor(0);
        menuEntry(w.TAB_game, "Edit");
        pickMaker(w, "Sega");
        QTest::keyClick(&w.makerList, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QCOMPARE(displayText(w.TAB_game->shown(0, 0)), QStringLiteral("Capcom"));
        // Covers both edits since startTrace: opening, filling and cancelling a row sends no SQL
        // at all.
        QCOMPARE(db.trace(), QStringList());
    }

    void headerClicksSort()
    {
        TestDb db;
        seed(db);
        GameDlg w;
        showExposed(w);
        // A row is made current first, so that the -1 after the click proves that sorting drops
        // it.
        w.TAB_game->setCursor(1);
        db.startTrace();
        QHeaderView* h = w.TAB_game->horizontalHeader();

        clickHeader(w, 0);
        // The sort goes by the name shown: by key, Irem (1) would come before Capcom (2). The game
        // without a maker counts as empty and comes first.
        QCOMPARE(shownColumn(w.TAB_game, 0), QStringList({"", "Capcom", "Irem", "Sega"}));
        QCOMPARE(h->sortIndicatorSection(), 0);
        QCOMPARE(h->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(w.TAB_game->cursor(), -1);

        w.TAB_game->setCursor(1);
        // A second click on the same header turns the order round.
        clickHeader(w, 0);
        QCOMPARE(shownColumn(w.TAB_game, 0), QStringList({"Sega", "Irem", "Capcom", ""}));
        QCOMPARE(h->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(w.TAB_game->cursor(), -1);

        // Another column starts ascending again, although the last sort was descending.
        clickHeader(w, 1);
        QCOMPARE(shownColumn(w.TAB_game, 1), QStringList({"1942", "Orphan", "Out Run", "R-Type"}));
        QCOMPARE(h->sortIndicatorSection(), 1);
        QCOMPARE(h->sortIndicatorOrder(), Qt::AscendingOrder);
        clickHeader(w, 1);
        QCOMPARE(shownColumn(w.TAB_game, 1), QStringList({"R-Type", "Out Run", "Orphan", "1942"}));
        QCOMPARE(db.trace(), QStringList()); // sorting reads nothing

        // The reload after Enter keeps the chosen sort.
        menuEntry(w.TAB_game, "Add");
        pickMaker(w, "Sega");
        QTest::keyClicks(&w.nameEdit, "Gradius");
        QTest::keyClick(&w.nameEdit, Qt::Key_Return);
        // 'Gradius' takes its place in the descending order, between 'Orphan' and '1942', instead
        // of at the end or in the opening order.
        QCOMPARE(shownColumn(w.TAB_game, 1),
                 QStringList({"R-Type", "Out Run", "Orphan", "Gradius", "1942"}));
    }

    void noCurrentRowMeansEditAndRemoveDoNothing()
    {
        TestDb db;
        seed(db);
        GameDlg w;
        showExposed(w);
        // The window has just opened with no current row. The QVERIFY inside leaves only the
        // lambda, but still marks the test failed.
        QVERIFY(opensNoModal([&] {
            menuEntry(w.TAB_game, "Edit");
            QVERIFY(!w.TAB_game->isEdit());
            menuEntry(w.TAB_game, "Remove");
        }));
        // A click makes a row current.
        QTest::mouseClick(w.TAB_game->viewport(), Qt::LeftButton, {}, rowPoint(w.TAB_game, 2));
        QCOMPARE(w.TAB_game->cursor(), 2);
        menuEntry(w.TAB_game, "Edit");
        QVERIFY(w.TAB_game->isEdit());
    }

    void remove()
    {
        TestDb db;
        seed(db);
        // A board that names game 1, which is what holds 'R-Type' in the table.
        QVERIFY(db.session().execute("insert into PCB(GAME_ID) values (1)"));
        GameDlg w;
        w.TAB_game->setCursor(rowOf(w, "R-Type"));
        // The 4 is the number of games that must still be there after the refusal.
        removeRefusedInUse(db, w.TAB_game, "GAME", 4);
        QString text;

        // No board names 'Orphan', so the question is asked: Cancel keeps all four rows, Ok
        // deletes this one.
        w.TAB_game->setCursor(rowOf(w, "Orphan"));
        removeAnswering(w.TAB_game, QMessageBox::Cancel, &text);
        QCOMPARE(text, deleteQuestion);
        QCOMPARE(db.count("GAME"), 4);
        removeAnswering(w.TAB_game, QMessageBox::Ok);
        QCOMPARE(dbColumn(db, rowsSql), QStringList({"1|R-Type", "2|1942", "3|Out Run"}));
        QCOMPARE(shownColumn(w.TAB_game, 1), QStringList({"1942", "Out Run", "R-Type"}));
    }

    // The names in the grid come from the process-wide cache and may be up to 600 seconds old;
    // the drop-down list is read at each opening.
    void makerNamesComeFromTheCache()
    {
        TestDb db;
        seed(db);
        {
            GameDlg w; // painting the grid asks for the names
            showExposed(w);
        }
        // The change goes straight to the table and not through a window, so the cached name stays
        // 'Irem'.
        QVERIFY(db.session().execute("update MAKER set MAKER_NAME = 'Irem Corp.' where ID = 1"));
        // Exactly 600 seconds is still within the allowed age: the grid shows the old name while
        // the drop-down already has the new one.
        now_ = now_.addSecs(600);
        {
            GameDlg w;
            QCOMPARE(displayText(w.TAB_game->shown(rowOf(w, "R-Type"), 0)), QStringLiteral("Irem"));
            // find() takes the maker's key and gives its index, so a missing entry is caught here
            // before the index is used.
            QVERIFY(w.makerList.find(1) >= 0);
            QCOMPARE(w.makerList.text(w.makerList.find(1)), QStringLiteral("Irem Corp."));
        }
        // At 601 seconds the cached name is too old, and a new window reads 'Irem Corp.' from the
        // table.
        now_ = now_.addSecs(1);
        GameDlg w;
        QCOMPARE(displayText(w.TAB_game->shown(rowOf(w, "R-Type"), 0)), QStringLiteral("Irem Corp."));
    }
};

TESK_TEST_MAIN_ON_BOTH(TestGameDlg)
#include "tst_gamedlg.moc"
