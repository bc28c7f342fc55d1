// Two programs on one file, or two users on one server. The user works through the real windows
// while a second connection (the other program) changes the rows those windows read; each save
// must check again, inside its own transaction, what it depends on, tell the user when it cannot
// be made, and leave the other program's change in place. And a window whose reads fail says so
// and does not open.
#include "DatabaseErrorAnswer.h"
#include "DbLock.h"
#include "Inventory.h"
#include "PgServer.h"
#include "RefWindows.h"
#include "TestSupport.h"
#include "db/Ids.h"
#include "inventory/ActionDlg.h"
#include "inventory/MyImages.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbsDlg.h"
#include "reference/GameDlg.h"
#include "reference/LocationDlg.h"
#include "reference/LocationsDlg.h"
#include "reference/MakerDlg.h"
#include "reference/MakerNameLookup.h"
#include "widgets/SqlArray.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <optional>

namespace {
// Board 1 ("First") with analyses A (node 1, ID 10) and B (node 2, ID 11); manufacturer 4 Sega
// that no game names.
void addTwoWriterFixture(TestDb& db)
{
    // The shared fixture comes first because the board below names its rows: game 1, location 1
    // and origin 1. Game 3 (Gauntlet) and location 2 (Attic) stay unused by the board, so the
    // other program can delete them while the user picks them.
    addInventoryFixture(db);
    Session& s = db.session();
    QVERIFY(s.execute(
        "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, LOCATION_ID, ORIGIN_ID, "
        "PCB_FAULT_OPTION) values (1, 1, 1, 1, 'First', 1, 1, '2:1;')"));
    // PARENT_ID holds a node number, not an ID, and 0 marks an analysis at the top. Nodes are
    // counted in date order within the board, so A, dated a day before B, is node 1 and B is node
    // 2.
    QVERIFY(s.execute(
        "insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
        "ACTION_TYPE) values (10, 1, 0, '2012-01-02 10:00:00', 'A', '0', 0), "
        "(11, 1, 0, '2012-01-03 10:00:00', 'B', '0', 0)"));
    QVERIFY(s.execute("insert into MAKER(ID, MAKER_NAME) values (4, 'Sega')"));
    db.keysWritten();
}

// The interleavings run on a file and on a server database: the tag of a server row starts so.
const QByteArray serverTag = "server: ";

// Every row of a query, its columns joined by "|", NULL as "<null>".
QStringList held(TestDb& db, const QString& sql)
{
    return db.rows(sql);
}

// Queues the answer to the next message box: keeps its text and presses the button whose text
// is `press` (the box's first button when none is named or found).
void answerBoxPressing(QString* text, const QString& press = QString())
{
    // The handler runs later, when the box opens, so `text` must point to a string that outlives
    // the call that opens the box.
    whenModal([text, press](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // A window that is not a message box is closed and its title is kept in angle brackets, so
        // the caller's comparison fails with the name of what opened instead of the test hanging.
        if (!box) {
            *text = QStringLiteral("<%1>").arg(w->windowTitle());
            w->close();
            return;
        }
        *text = box->text();
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* b : box->buttons())
            if (b->text() == press)
                chosen = b;
        // An empty `press` matches no button with a label and so ends here too. The fallback also
        // answers boxes that lack the named button, such as one that only reports a missing record
        // when "Cancel" was asked for.
        if (!chosen)
            chosen = box->buttons().first();
        chosen->click();
    });
}

QTreeWidgetItem* itemNamed(PcbDlg* w, const QString& text)
{
    const auto found = w->TC_AnalysisAction->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// A right click on the tree item and the menu entry, as the user picks them.
void treeEntry(PcbDlg* w, QTreeWidgetItem* item, const QString& entry)
{
    // The menu answer must be armed before the click: rightClick sends its event synchronously,
    // and a pop-up menu that runs its own event loop holds control there until the timer of
    // whenMenu picks the entry.
    whenMenu(entry);
    rightClick(w->TC_AnalysisAction->viewport(), w->TC_AnalysisAction->visualItemRect(item).center());
}

// Presses OK in the window, then Cancel when the window is still open (the save was refused).
template <class W>
void okThenCancel(W* w)
{
    // A box that the save opens is answered while this click is still being handled, so its answer
    // must already be queued. The window is still visible afterwards only if the save was refused,
    // and then Cancel is needed to let the window's run end.
    QTest::mouseClick(w->ok, Qt::LeftButton);
    if (w->isVisible())
        QTest::mouseClick(w->cancel, Qt::LeftButton);
}
} // namespace

// Each test, and each data row, gets a new database with `other` as a second connection to it. The
// tests queue their answers to windows and boxes before the step that opens them, since a modal
// window keeps control until it is answered. Answers are used in the order they were queued.
class TestTwoWriters : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerImages();
        // A server that does not start is not a failure here: the result is kept, the file rows
        // still run and init skips the server rows.
        serverUp = server.start();
    }
    void init()
    {
        // Tests without data rows have a null tag, which makes an empty QByteArray and so selects
        // the file database. The rows of editorWithUnreadableList carry no server prefix either,
        // and its lock row needs a file path.
        const bool onServer = QByteArray(QTest::currentDataTag()).startsWith(serverTag);
        if (onServer && !serverUp)
            QSKIP(qPrintable(QStringLiteral("no PostgreSQL server: ") + server.reason()));
        // The backend is chosen before TestDb is built, and cleanup sets it back only after that
        // database is gone.
        useServerBackend(onServer ? &server : nullptr);
        db = std::make_unique<TestDb>();
        addTwoWriterFixture(*db);
        QVERIFY_SQL(db->openAnother(other));
        // The lookup is a single instance shared by the tests, so names remembered from the
        // previous test's database must be dropped.
        LookupMAKERIDMAKER_NAME::instance().clear();
    }
    void cleanup()
    {
        // A test that stops early can leave queued answers behind, and they would otherwise reply
        // to the next test's windows. The second connection is then closed before the database it
        // was opened on is destroyed.
        clearModalAnswers();
        other.close();
        db.reset();
        useServerBackend(nullptr);
    }

    void interleavings_data();
    void interleavings();
    void editWritesBetweenItsChecks();
    void editorWithUnreadableList_data();
    void editorWithUnreadableList();
    void doubleClickUnderExclusiveLock();
    void gamesWindowWithUnreadableManufacturers();
    void paintingUnderLockOpensNoBox();

private:
    void runScenario(const QString& scenario, const QString& change, QString* told);
    // Members are destroyed in reverse order, so the server is declared first and outlives both
    // the database and the second connection.
    PgServer server;
    bool serverUp = false;
    std::unique_ptr<TestDb> db;
    Session other; // the other program
};

// The values of a row must follow the column order: scenario, change, told, query, file. A
// scenario name is matched literally in runScenario, so the two have to be changed together.
void TestTwoWriters::interleavings_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("change"); // what the other program does while the window is open
    QTest::addColumn<QString>("told");   // the box the user gets (empty: none)
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("file");

    for (const QByteArray& prefix : {QByteArray("file: "), serverTag}) {
        // newRow copies the tag, so the temporary made from prefix and name may go away on return.
        // The row itself is returned by reference to let the `<<` chain fill it.
        const auto row = [&prefix](const char* name) -> QTestData& {
            return QTest::newRow((prefix + name).constData());
        };

        const QString changed =
            QStringLiteral("This board was changed by another program since you opened it.");
        row("edit / edit") << "board edit"
                           << "update PCB set TAG = 'Other' where ID = 1" << changed
                           << "select TAG from PCB" << QStringList{"Other"};
        // The user accepts the reload, sees the tag "Other", types "!" after it and saves again,
        // which gives "Other!". The typed "Mine" is given up.
        row("edit / edit, reload") << "board edit, reload"
                                   << "update PCB set TAG = 'Other' where ID = 1" << changed
                                   << "select TAG from PCB" << QStringList{"Other!"};
        // The two programs change different columns here, the user the tag and the other one the
        // fault text. The save is still refused, so the check has to cover more than the columns
        // the user edited.
        row("edit / fault text edit")
            << "board edit"
            << "update PCB set PCB_FAULT_OPTION = '2:0;' where ID = 1" << changed
            << "select TAG, PCB_FAULT_OPTION from PCB" << QStringList{"First|2:0;"};
        row("edit / delete") << "board edit"
                             << "delete from PCB where ID = 1"
                             << "This board no longer exists."
                             << "select count(*) from PCB" << QStringList{"0"};
        // Game 3 is the Gauntlet the user picks, while the stored board names game 1. A save
        // without the check would leave the board pointing to a game that is gone.
        row("edit, picked game / delete of that game")
            << "board edit, other game"
            << "delete from GAME where ID = 3"
            << "This game no longer exists."
            << "select GAME_ID, TAG from PCB" << QStringList{"1|First"};
        row("create / delete of its game") << "board create"
                                           << "delete from GAME where ID = 3"
                                           << "This game no longer exists."
                                           << "select ID from PCB" << QStringList{"1"};
        row("create / delete of its location") << "board create"
                                               << "delete from LOCATION where ID = 2"
                                               << "This location no longer exists."
                                               << "select ID from PCB" << QStringList{"1"};
        // Node numbers shift here. B is node 2 when the editor opens, but X is dated before A and
        // becomes node 1, making A node 2 and B node 3. The new action must be stored with parent
        // 3, because the old number 2 would hang it under A. This change needs no refusal, so no
        // box is expected.
        row("link / earlier insert")
            << "link under B"
            << "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
               "ACTION_TYPE) values (1, 0, '2012-01-01 10:00:00', 'X', '0', 0)"
            << ""
            << "select PARENT_ID from PCB_ACTION where COMMENTARY = 'fix'" << QStringList{"3"};
        row("link / delete of the parent")
            << "link under B"
            << "delete from PCB_ACTION where ID = 11"
            << "This entry no longer exists."
            << "select ID from PCB_ACTION order by ID" << QStringList{"10"};
        // Entries are rows of their own, so an insert without a check on the board would succeed
        // and leave an orphan. The query looks for the user's text "fix", because the board's
        // older entries stay behind after the delete.
        row("add analysis / delete of the board")
            << "add analysis"
            << "delete from PCB where ID = 1"
            << "This board no longer exists."
            << "select count(*) from PCB_ACTION where COMMENTARY = 'fix'" << QStringList{"0"};
        row("entry edit / entry edit")
            << "entry edit"
            << "update PCB_ACTION set COMMENTARY = 'B2' where ID = 11"
            << "This entry was changed by another program since you opened it."
            << "select COMMENTARY from PCB_ACTION order by ID" << QStringList{"A", "B2"};
        row("entry edit / delete")
            << "entry edit"
            << "delete from PCB_ACTION where ID = 11"
            << "This entry no longer exists."
            << "select COMMENTARY from PCB_ACTION order by ID" << QStringList{"A"};
        // Parent 2 is B's node number. The new row is dated after A and B, so it becomes node 3
        // and B's number does not move. Removing B now would leave that action without its parent.
        row("remove / link under it")
            << "remove B"
            << "insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
               "ACTION_TYPE) values (13, 1, 2, '2012-01-04 10:00:00', 'c', '0', 1)"
            << "This entry can't be removed: an action is now linked under it."
            << "select ID from PCB_ACTION order by ID" << QStringList{"10", "11", "13"};
        // The condition ID > 3 leaves out the three manufacturers of the shared fixture, so an
        // empty list means that Sega is gone and the rename did not bring it back.
        row("rename / delete") << "rename Sega"
                               << "delete from MAKER where ID = 4"
                               << "This record no longer exists."
                               << "select MAKER_NAME from MAKER where ID > 3" << QStringList{};
        row("rename / rename") << "rename Sega"
                               << "update MAKER set MAKER_NAME = 'SEGA' where ID = 4"
                               << "This record was changed by another program since you opened it."
                               << "select MAKER_NAME from MAKER where ID > 3"
                               << QStringList{"SEGA"};
        // Sega has no game when the user asks to remove it. Game 9 arrives while the question is
        // open, so a check made only before the question would miss it.
        row("remove / game added under it")
            << "remove Sega"
            << "insert into GAME(ID, MAKER_ID, GAME_NAME) values (9, 4, 'Outrun')" << inUseText
            << "select MAKER_NAME from MAKER where ID > 3" << QStringList{"Sega"};
        row("game add / delete of its manufacturer")
            << "add game of Sega"
            << "delete from MAKER where ID = 4"
            << "This manufacturer no longer exists."
            << "select GAME_NAME from GAME where GAME_NAME = 'Outrun'" << QStringList{};
        row("location edit / delete")
            << "location edit"
            << "delete from LOCATION where ID = 2"
            << "This record no longer exists."
            << "select LABEL from LOCATION order by ID" << QStringList{"Shelf"};
        row("location edit / edit")
            << "location edit"
            << "update LOCATION set LABEL = 'Loft' where ID = 2"
            << "This record was changed by another program since you opened it."
            << "select LABEL from LOCATION order by ID" << QStringList{"Shelf", "Loft"};
    }
}

// Drives one scenario to its end. The other program writes after the window has read its rows and
// before the save is confirmed. `told` receives the text of the box and stays empty if none opens.
void TestTwoWriters::runScenario(const QString& scenario, const QString& change, QString* told)
{
    // A failed QVERIFY_SQL returns only from this lambda, so the scenario runs on. interleavings()
    // notices it afterwards through currentTestFailed().
    auto otherWrites = [this, change] { QVERIFY_SQL(other.execute(change)); };

    if (scenario.startsWith(u"board")) {
        const bool create = scenario == u"board create";
        PcbDlg dlg;
        // Queued before RunNew or RunEdit below, because the handler works inside the running
        // editor. It may capture local variables by reference, since they live until that call
        // returns.
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            if (create) {
                QVERIFY(pickEntry(w->DL_Game, "Atari - Gauntlet"));
                QVERIFY(pickEntry(w->DL_Type, "Original"));
                QVERIFY(pickEntry(w->DL_State, "Dead"));
                QVERIFY(pickEntry(w->DL_Location, "Attic"));
            } else if (scenario == u"board edit, other game") {
                QVERIFY(pickEntry(w->DL_Game, "Atari - Gauntlet"));
            }
            // Selecting the old text makes the typing replace it, so "First" becomes "Mine" and
            // not "FirstMine".
            w->ES_Tag->setFocus();
            w->ES_Tag->selectAll();
            QTest::keyClicks(w->ES_Tag, "Mine");
            otherWrites();
            const bool reload = scenario.endsWith(u"reload");
            answerBoxPressing(told, reload ? QStringLiteral("Reload") : QStringLiteral("Cancel"));
            if (!reload) {
                okThenCancel(w);
                return;
            }
            // After the reload the editor must stay open and show the stored tag. No answer is
            // queued for the second OK, since the board now matches what the editor has just read
            // and no box should come.
            QTest::mouseClick(w->ok, Qt::LeftButton);
            QVERIFY(w->isVisible());
            QCOMPARE(w->ES_Tag->text(), QStringLiteral("Other"));
            QTest::keyClick(w->ES_Tag, Qt::Key_End);
            QTest::keyClicks(w->ES_Tag, "!");
            okThenCancel(w);
        });
        if (create)
            dlg.RunNew();
        else
            dlg.RunEdit(1);
        return;
    }

    if (scenario == u"link under B" || scenario == u"add analysis" || scenario == u"entry edit" ||
        scenario == u"remove B") {
        PcbDlg dlg;
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            if (scenario == u"remove B") {
                // Two boxes follow each other, so two answers are queued in that order: the
                // question, during which the other program writes, and then the refusal that comes
                // after Yes.
                whenModal([&](QWidget* q) { // the question: meanwhile the other program links
                    otherWrites();
                    qobject_cast<QMessageBox*>(q)->button(QMessageBox::Yes)->click();
                });
                answerBoxPressing(told);
                treeEntry(w, itemNamed(w, "B"), "Remove");
            } else {
                // This handler is queued inside the editor's own handler, since the entry window
                // opens on top of the editor. The comment "fix" marks the user's entry for the
                // queries that look for it later.
                whenWindow<ActionDlg>([&](ActionDlg* a) {
                    a->DE_Comment->selectAll();
                    QTest::keyClicks(a->DE_Comment, "fix");
                    otherWrites();
                    answerBoxPressing(told);
                    okThenCancel(a);
                });
                treeEntry(w, itemNamed(w, "B"),
                          scenario == u"add analysis" ? "Add analysis"
                          : scenario == u"entry edit" ? "Edit"
                                                      : "Link an action");
            }
            // An entry is stored by the OK of its own window, so cancelling the board editor does
            // not take it back: "link / earlier insert" still finds its row afterwards.
            QTest::mouseClick(w->cancel, Qt::LeftButton);
        });
        dlg.RunEdit(1);
        return;
    }

    if (scenario == u"location edit") {
        LocationsDlg w;
        showExposed(w);
        whenWindow<LocationDlg>([&](LocationDlg* f) {
            f->LE_Label->selectAll();
            QTest::keyClicks(f->LE_Label, "Cellar");
            otherWrites();
            answerBoxPressing(told);
            okThenCancel(f);
        });
        w.TAB_locations->setCursor(rowWith(w.TAB_locations, LABEL, "Attic"));
        menuEntry(w.TAB_locations, QStringLiteral("Edit"));
        return;
    }

    if (scenario == u"add game of Sega") {
        GameDlg w;
        showExposed(w);
        menuEntry(w.TAB_game, QStringLiteral("Add"));
        // The game is entered in the grid itself: Tab leaves the manufacturer list for the name
        // field, and Return there saves the row. The manufacturer is deleted in between, after it
        // was picked.
        QVERIFY(pickEntry(&w.makerList, "Sega"));
        QTest::keyClick(&w.makerList, Qt::Key_Tab);
        QTest::keyClicks(&w.nameEdit, "Outrun");
        otherWrites();
        answerBoxPressing(told);
        QTest::keyClick(&w.nameEdit, Qt::Key_Return);
        return;
    }

    // Every scenario not handled above ends here, so a misspelt name would run as the rename.
    MakerDlg w; // "rename Sega", "remove Sega"
    showExposed(w);
    w.TAB_maker->setCursor(rowWith(w.TAB_maker, MAKER_NAME, "Sega"));
    if (scenario == u"remove Sega") {
        whenModal([&](QWidget* q) { // the grid's question: meanwhile a game comes to name it
            otherWrites();
            qobject_cast<QMessageBox*>(q)->button(QMessageBox::Ok)->click();
        });
        answerBoxPressing(told);
        menuEntry(w.TAB_maker, QStringLiteral("Remove"));
        return;
    }
    menuEntry(w.TAB_maker, QStringLiteral("Edit"));
    w.nameEdit.selectAll();
    QTest::keyClicks(&w.nameEdit, "Sega2");
    otherWrites();
    answerBoxPressing(told);
    QTest::keyClick(&w.nameEdit, Qt::Key_Return);
}

void TestTwoWriters::interleavings()
{
    QFETCH(QString, scenario);
    QFETCH(QString, change);
    QFETCH(QString, told);
    QFETCH(QString, query);
    QFETCH(QStringList, file);

    QString seen;
    runScenario(scenario, change, &seen);
    // A failed QVERIFY in runScenario leaves only that function or handler, so this test has to
    // stop by itself before it compares leftovers.
    if (QTest::currentTestFailed())
        return;
    // runScenario queues an answer even when no box is due. With an expected text that answer must
    // have been used up. Otherwise it is dropped, and a box that did open still shows in `seen`,
    // which would then not be empty.
    if (!told.isEmpty())
        QVERIFY(modalAnswersUsed());
    else
        clearModalAnswers(); // the box that was not needed
    QCOMPARE(seen, told);
    QCOMPARE(held(*db, query), file);
    // Nothing the user wrote is left behind as an orphan.
    QCOMPARE(held(*db, "select count(*) from PCB_ACTION where COMMENTARY = 'fix' and "
                       "PCB_ID not in (select ID from PCB)"),
             QStringList{"0"});
}

// The update keeps its text; only the begin, the select that re-checks and the commit come
// around it.
void TestTwoWriters::editWritesBetweenItsChecks()
{
    PcbDlg dlg;
    SqlStatement update;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        QTest::keyClicks(w->ES_Tag, "+");
        // The trace starts after the typing and just before OK, so the reads that opened the
        // editor stay out of it.
        db->startTrace();
        QTest::mouseClick(w->ok, Qt::LeftButton);
        update = w->ctrls.update(PCB, ID, 1);
    });
    QVERIFY(dlg.RunEdit(1));
    QVERIFY(modalAnswersUsed());
    // Only the text of the select is built here, for comparison. Its place between begin and
    // update shows that the check belongs to the same transaction as the write. The trace is
    // compared before held() runs a query of its own.
    const QString select = dlg.ctrls.select(PCB, ID == 1).text;
    QCOMPARE(db->trace(), (QStringList{"begin", select, update.text, "commit"}));
    QCOMPARE(held(*db, "select TAG from PCB"), QStringList{"First+"});
}

// "lock" is not SQL but a mark for the test to take an exclusive lock instead. The manufacturers'
// row expects the message about games because the game list shows names such as "Atari - Gauntlet"
// and needs both tables. Under the lock the first list to fail is again the games.
void TestTwoWriters::editorWithUnreadableList_data()
{
    QTest::addColumn<QString>("damage"); // run by the other program before the editor opens
    QTest::addColumn<QString>("message");
    QTest::newRow("games") << "alter table GAME rename to GAME_X" << "Can't read the games.";
    QTest::newRow("manufacturers of the games")
        << "alter table MAKER rename to MAKER_X" << "Can't read the games.";
    QTest::newRow("types") << "alter table PCB_TYPE rename to T_X" << "Can't read the types.";
    QTest::newRow("states") << "alter table PCB_STATE rename to S_X" << "Can't read the states.";
    QTest::newRow("locations") << "alter table LOCATION rename to L_X" << "Can't read the locations.";
    QTest::newRow("origins") << "alter table ORIGIN rename to O_X" << "Can't read the origins.";
    QTest::newRow("fault kinds") << "alter table PCB_FAULT rename to F_X"
                                 << "Can't read the fault kinds.";
    QTest::newRow("exclusive lock") << "lock" << "Can't read the games.";
}

// A list the editor cannot read would leave a value unshown that OK would then write over: the
// editor does not open, in either mode, and the stored board stays byte for byte as it was.
void TestTwoWriters::editorWithUnreadableList()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    // Read before the damage is done, since the exclusive lock would stop this query as well.
    const QStringList before = held(*db, "select * from PCB");
    std::optional<DbLock> lock;
    if (damage == u"lock")
        lock.emplace(db->path(), DbLock::Exclusive);
    else
        QVERIFY_SQL(other.execute(damage));

    for (bool create : {false, true}) {
        // The guard closes any modal window other than the expected one and records it. A second
        // box or an editor that opens after all then fails the test instead of blocking it.
        NoOtherWindow guard({QStringLiteral("Database error")});
        DatabaseErrorSeen seen;
        answerDatabaseError(&seen);
        PcbDlg dlg;
        QVERIFY(!(create ? dlg.RunNew() : dlg.RunEdit(1)));
        QVERIFY(modalAnswersUsed());
        QVERIFY(!dlg.isVisible());
        QCOMPARE(seen.title, QStringLiteral("Database error"));
        QCOMPARE(seen.message, message);
        QVERIFY(!seen.details.isEmpty());
        QCOMPARE(guard.seen, QStringList());
    }
    // The lock must go before the board can be read again. For the rows that renamed a table the
    // optional is empty and this does nothing.
    lock.reset();
    QCOMPARE(held(*db, "select * from PCB"), before);
}

// A double click on a board while another program holds the file: the box says what could not
// be read, instead of nothing happening.
void TestTwoWriters::doubleClickUnderExclusiveLock()
{
    // The list is filled before the lock is taken, so the double click has a row to hit and the
    // error comes from opening the editor, not from the list.
    PcbsDlg list;
    showExposed(list);
    QCOMPARE(list.TAB_pcbs->count(), 1);
    std::optional<DbLock> lock(std::in_place, db->path(), DbLock::Exclusive);
    QVERIFY(lock->isHeld());
    DatabaseErrorSeen seen;
    answerDatabaseError(&seen);
    doubleClick(list.TAB_pcbs->viewport(), rowPoint(list.TAB_pcbs, 0));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.title, QStringLiteral("Database error"));
    QCOMPARE(seen.message, QStringLiteral("Can't read the games."));
    QVERIFY2(seen.details.contains(QStringLiteral("locked")), qPrintable(seen.details));
}

void TestTwoWriters::gamesWindowWithUnreadableManufacturers()
{
    QVERIFY(other.execute("alter table MAKER rename to MAKER_X"));
    DatabaseErrorSeen seen;
    answerDatabaseError(&seen);
    GameDlg w;
    // The run must end with the cancel result after the error box, without the window waiting for
    // the user.
    QCOMPARE(w.run(), int(TopWindow::IDCANCEL));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.title, QStringLiteral("Database error"));
    QCOMPARE(seen.message, QStringLiteral("Can't read the manufacturers."));
}

// The names of the manufacturer column are read while the cells are painted: a failed lookup
// shows an empty name and never opens a box.
void TestTwoWriters::paintingUnderLockOpensNoBox()
{
    GameDlg w;
    showExposed(w);
    // Showing the window may already have filled the lookup. Clearing it forces the next painting
    // to read the names again, this time under the lock.
    LookupMAKERIDMAKER_NAME::instance().clear();
    std::optional<DbLock> lock(std::in_place, db->path(), DbLock::Exclusive);
    QVERIFY(lock->isHeld());
    QStringList shown;
    QVERIFY(opensNoModal([&] {
        // repaint() paints at once, unlike update(), so the failing lookups happen while
        // opensNoModal is watching.
        w.TAB_game->viewport()->repaint();
        shown = shownColumn(w.TAB_game, 0);
    }));
    // The fixture has five games, so five rows must still be listed. Joining them without a
    // separator gives an empty text only if every one of the names is empty.
    QCOMPARE(shown.size(), 5);
    QCOMPARE(shown.join(QString()), QString());
}

QTEST_MAIN(TestTwoWriters)
#include "tst_twowriters.moc"
