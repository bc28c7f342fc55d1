// Creating, editing and removing boards from the board list's real window: the questions, the
// initial analysis, the reload and its order, refused and locked writes, and big keys.
#include "BigKeys.h"
#include "PcbsDlgFixture.h"
#include "RefWindows.h"
#include "inventory/ActionDlg.h"
#include "inventory/MyImages.h"
#include "widgets/EditDate.h"

#include <QPlainTextEdit>
#include <QTreeWidget>
#include <optional>

// Creates, edits and removes boards through the list window and its dialogs, then compares the
// questions asked, the stored rows and the reloaded list. A window that opens on the way blocks
// the call that opened it, so a test queues its answers in the order expected (editor, question,
// analysis, editor again) and makes the triggering call last. modalAnswersUsed() then shows that
// no answer was left over, and a NoOtherWindow guard, where one is set, that no further window
// came. init() gives each data row a fresh database, so IDs can be written out: the first board
// created gets 9.
class TestPcbsDlgWrites : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerImages(); }
    void init() { db = boardsFixture(); }
    void cleanup() { db.reset(); }

    void reloadKeepsDirection_data();
    void reloadKeepsDirection();
    void createWithInitialAnalysis_data();
    void createWithInitialAnalysis();
    void createLeftOutByFilter();
    void createFailing();
    void createUnderLock_data();
    void createUnderLock();
    void editByDoubleClick();
    void editCancelled();
    void remove_data();
    void remove();
    void removeFailingDeletesNothing();
    void bigKeyEditedByDoubleClick_data();
    void bigKeyEditedByDoubleClick();
    void analysisOfNewBoardAfterBigKey_data();
    void analysisOfNewBoardAfterBigKey();

private:
    // One fixture per data row, dropped by cleanup() after the test's local dialogs, guards and
    // locks have been destroyed.
    std::unique_ptr<TestDb> db;
};

void TestPcbsDlgWrites::reloadKeepsDirection_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("edit") << "edit";
    QTest::newRow("create") << "create";
    QTest::newRow("remove") << "remove";
}

// After an edit closed with OK, a creation or a removal, the list keeps the direction shown.
void TestPcbsDlgWrites::reloadKeepsDirection()
{
    QFETCH(QString, operation);
    PcbsDlg dlg;
    dlg.show();
    // Turns the list to descending, away from the direction it opens with, so that a reload
    // falling back to the default would be noticed.
    clickHeader(dlg.TAB_pcbs, 0);
    QCOMPARE(keys(dlg), (QList<int>{4, 1, 3, 2}));
    db->startTrace();
    if (operation == "edit") {
        selectRow(dlg.TAB_pcbs, 0);
        // OK is pressed with nothing changed; the list is expected to reload all the same, since
        // OK and not a difference in the data decides it.
        whenWindow<PcbDlg>([](PcbDlg* w) { QTest::mouseClick(w->ok, Qt::LeftButton); });
        dlg.EditPcb(0);
    } else if (operation == "create") {
        whenWindow<PcbDlg>([](PcbDlg* w) { fillNewBoard(w, "Atari - Gauntlet", "Dead"); });
        // Declining the initial analysis ends the creation here, with no further window to answer.
        answerBox(QMessageBox::No);
        dlg.NewPcb();
    } else {
        // Row 0 of the descending list is board 4, so board 2 is still there to lead the ascending
        // list at the end.
        selectRow(dlg.TAB_pcbs, 0);
        answerBox(QMessageBox::Yes);
        dlg.RemovePcb();
    }
    QVERIFY(modalAnswersUsed());
    if (onFile())
        QCOMPARE(lastStatement(*db), fixedQuery + " order by MAKER_NAME desc,GAME_NAME desc");
    else
        QVERIFY(lastStatement(*db).startsWith("select PCB.ID")); // reloaded last
    QVERIFY(!dlg.ascending);
    // The next click on "Game" gives ascending order.
    clickHeader(dlg.TAB_pcbs, 0);
    QVERIFY(dlg.ascending);
    QCOMPARE(dlg.TAB_pcbs->key(0).toInt(), 2);
}

void TestPcbsDlgWrites::createWithInitialAnalysis_data()
{
    QTest::addColumn<int>("answer"); // to the initial analysis question
    QTest::addColumn<bool>("analysisOk");
    QTest::newRow("yes, analysis stored") << int(QMessageBox::Yes) << true;
    QTest::newRow("yes, analysis cancelled") << int(QMessageBox::Yes) << false;
    // analysisOk is false here too, so this row shares the check that no entry was stored; it
    // differs in that neither the analysis nor the editor may open.
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void TestPcbsDlgWrites::createWithInitialAnalysis()
{
    QFETCH(int, answer);
    QFETCH(bool, analysisOk);
    const bool yes = answer == QMessageBox::Yes;
    PcbsDlg dlg;
    dlg.show();
    QString question, editTitle;
    QStringList treeShown;
    // The handlers below are queued in the order in which the windows come up: the new board, the
    // question and, after a Yes, the analysis and then the editor.
    whenWindow<PcbDlg>([](PcbDlg* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("New PCB"));
        fillNewBoard(w, "Capcom - Strider", "Dead");
    });
    answerBox(QMessageBox::StandardButton(answer), &question);
    if (yes) {
        whenWindow<ActionDlg>([analysisOk](ActionDlg* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Analysis"));
            // isVisibleTo() tells whether the box would show along with its window, so the answer
            // does not depend on the window being on screen at that moment.
            QVERIFY(!w->O_Finished->isVisibleTo(w));
            QTest::keyClicks(w->DE_Comment, "First look");
            QTest::mouseClick(analysisOk ? w->ok : w->cancel, Qt::LeftButton);
        });
        // The editor follows a Yes whether the analysis was stored or cancelled, and is closed
        // with Cancel so that it changes nothing itself.
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            editTitle = w->windowTitle();
            QCOMPARE(w->ES_Tag->text(), QStringLiteral("NEW"));
            // A board without entries has its root node hidden. treeShown then stays empty, which
            // is what the cancelled analysis is checked for below.
            if (!w->rootNode()->isHidden()) {
                treeShown << w->rootNode()->text(0);
                for (int i = 0; i < w->rootNode()->childCount(); ++i)
                    treeShown << w->rootNode()->child(i)->text(0);
            }
            QTest::mouseClick(w->cancel, Qt::LeftButton);
        });
    }
    listMenu(dlg, -1, "Create");
    QVERIFY(modalAnswersUsed());
    QCOMPARE(question, QStringLiteral("Do you want to create an initial analysis ?"));
    const int id = db->value("select max(ID) from PCB").toInt();
    // The fixture holds eight boards, so the new one is number 9; the literal 9 in the queries
    // below rests on this.
    QCOMPARE(id, 9);
    QCOMPARE(db->value("select TAG from PCB where ID = 9").toString(), QStringLiteral("NEW"));
    if (yes)
        QCOMPARE(editTitle, QStringLiteral("Edit PCB"));
    if (analysisOk) {
        QCOMPARE(treeShown, (QStringList{"Analysis & Actions", "First look"}));
        Sql q;
        QVERIFY(q.execute("select PARENT_ID, ACTION_TYPE, FINISHED, COMMENTARY from PCB_ACTION "
                          "where PCB_ID = 9"));
        QVERIFY(q.fetch());
        // Parent 0 and type 0 mark what an initial analysis is stored as. FINISHED is "0", as the
        // window offered no box to set it, and is compared as text.
        QCOMPARE(q.row(), (QVariantList{0, 0, "0", "First look"}));
    } else {
        QVERIFY(treeShown.isEmpty());
        QCOMPARE(db->value("select count(*) from PCB_ACTION where PCB_ID = 9").toInt(), 0);
    }
    // Reloaded, with the new board selected: Capcom - Strider sorts between 3 and 1 or after.
    QCOMPARE(dlg.TAB_pcbs->count(), 5);
    // Checked first, because the next line uses the cursor as a row number and -1 means that no
    // row is selected.
    QVERIFY(dlg.TAB_pcbs->cursor() >= 0);
    QCOMPARE(dlg.TAB_pcbs->key(dlg.TAB_pcbs->cursor()).toInt(), 9);
}

void TestPcbsDlgWrites::createLeftOutByFilter()
{
    PcbsDlg dlg;
    dlg.show();
    QVERIFY(pickEntry(dlg.DL_State, "Fully working"));
    // A row is selected beforehand so that the -1 at the end is a result of the creation and not
    // just the state the window opened in.
    selectRow(dlg.TAB_pcbs, 0);
    whenWindow<PcbDlg>([](PcbDlg* w) { fillNewBoard(w, "Capcom - Strider", "Dead"); });
    answerBox(QMessageBox::No);
    dlg.NewPcb();
    QVERIFY(modalAnswersUsed());
    QCOMPARE(db->count("PCB"), 9);
    // The new board is "Dead" and the filter is still "Fully working": the board is stored as the
    // ninth but not listed, and no other row is selected in its place.
    QCOMPARE(keys(dlg), (QList<int>{3, 1}));
    QCOMPARE(dlg.TAB_pcbs->cursor(), -1);
}

void TestPcbsDlgWrites::createFailing()
{
    // Makes the database itself turn down inserts into PCB, so the error takes the same way
    // through the program as a real one.
    QVERIFY(refuseWrites(*db, "PCB", "insert", "database is full"));
    PcbsDlg dlg;
    dlg.show();
    DatabaseErrorSeen seen;
    whenWindow<PcbDlg>([](PcbDlg* w) { fillNewBoard(w, "Capcom - Strider", "Dead"); });
    answerDatabaseError(&seen);
    // The editor stays open after the error; the user cancels it.
    whenWindow<PcbDlg>([](PcbDlg* w) { QTest::mouseClick(w->cancel, Qt::LeftButton); });
    // Nothing else may open: no question, no analysis, no editor.
    NoOtherWindow guard({"PcbsDlg", "PcbDlg", "Database error"});
    dlg.NewPcb();
    QVERIFY(modalAnswersUsed());
    QCOMPARE(guard.seen, QStringList{});
    QCOMPARE(seen.message, QStringLiteral("Can't insert record."));
    // Compared by its beginning, so text that follows the database's own message does not matter.
    QVERIFY2(seen.details.startsWith(QStringLiteral("database is full")), qPrintable(seen.details));
    QCOMPARE(db->count("PCB"), 8);
    QCOMPARE(db->count("PCB_ACTION"), 3);
}

void TestPcbsDlgWrites::createUnderLock_data()
{
    QTest::addColumn<bool>("again"); // OK once more after the lock is gone, or Cancel
    QTest::newRow("OK again") << true;
    QTest::newRow("cancel") << false;
}

// The insert meets another program's write lock: the error is shown over the "New PCB" window,
// which stays open as typed. OK again stores the board once and only then offers the initial
// analysis, for that board; Cancel stores nothing and offers nothing.
void TestPcbsDlgWrites::createUnderLock()
{
    FILE_ONLY("another connection's lock on the file (a server's row locks: tst_serverusers)");
    QFETCH(bool, again);
    PcbsDlg dlg;
    dlg.show();
    // Declared out here because three places share it: the first editor handler takes the lock,
    // the answer to the error lets it go, and the end of the test checks that it is gone.
    std::optional<DbLock> lock;
    QString error, question;
    QStringList shownAgain;
    // Start values that cannot pass for results: 8 boards and a real ID are expected, so a handler
    // that did not run is noticed.
    int boardsMeanwhile = -1, editedId = 0;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        QVERIFY(pickEntry(w->DL_Game, "Capcom - Strider"));
        QVERIFY(pickEntry(w->DL_Type, "Original"));
        QVERIFY(pickEntry(w->DL_State, "Dead"));
        QTest::keyClicks(w->ES_Tag, "NEW");
        // Taken only now, with the editor open and filled in, so that the lock meets the insert
        // and not the reads that open the windows.
        lock.emplace(db->path(), DbLock::Immediate);
        QVERIFY(lock->isHeld());
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    // The lock is released while the error is still showing, so the second OK finds the database
    // free.
    answerErrorReleasing(lock, &error);
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        // Counted between the failed insert and the second OK: still 8, so the first attempt left
        // nothing behind.
        boardsMeanwhile = db->count("PCB");
        shownAgain << w->windowTitle() << w->DL_Game->currentText() << w->DL_Type->currentText()
                   << w->DL_State->currentText() << w->ES_Tag->text();
        QTest::mouseClick(again ? w->ok : w->cancel, Qt::LeftButton);
    });
    // Optional because the "OK again" run expects more windows, and declared outside the branch
    // because it has to be watching during NewPcb().
    std::optional<NoOtherWindow> guard;
    if (again) {
        answerBox(QMessageBox::Yes, &question);
        whenWindow<ActionDlg>([](ActionDlg* w) {
            QTest::keyClicks(w->DE_Comment, "First look");
            QTest::mouseClick(w->ok, Qt::LeftButton);
        });
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            editedId = w->E_PcbId->value().toInt();
            QTest::mouseClick(w->cancel, Qt::LeftButton);
        });
    } else {
        // After the Cancel: no question, no analysis, no editor.
        guard.emplace(QStringList{"PcbsDlg", "PcbDlg", "Database error"});
    }
    dlg.NewPcb();
    QVERIFY(modalAnswersUsed());
    QVERIFY(!lock);
    QVERIFY2(error.contains("database is locked"), qPrintable(error));
    QCOMPARE(boardsMeanwhile, 8);
    QCOMPARE(shownAgain, (QStringList{"New PCB", "Capcom - Strider", "Original", "Dead", "NEW"}));
    if (!again) {
        QCOMPARE(guard->seen, QStringList{});
        QCOMPARE(db->count("PCB"), 8);
        QCOMPARE(db->count("PCB_ACTION"), 3);
        return;
    }
    QCOMPARE(db->count("PCB"), 9);
    // OK was pressed twice in this run, yet exactly one board may carry the tag.
    QCOMPARE(db->value("select count(*) from PCB where TAG = 'NEW'").toInt(), 1);
    const int id = db->value("select ID from PCB where TAG = 'NEW'").toInt();
    QCOMPARE(question, QStringLiteral("Do you want to create an initial analysis ?"));
    // The editor opened after the analysis must be on the board that was stored, not on an ID left
    // from the failed attempt.
    QCOMPARE(editedId, id);
    QCOMPARE(db->value("select COMMENTARY from PCB_ACTION where PCB_ID = ?", {id}).toString(),
             QStringLiteral("First look"));
    QCOMPARE(dlg.TAB_pcbs->key(dlg.TAB_pcbs->cursor()).toInt(), id);
}

void TestPcbsDlgWrites::editByDoubleClick()
{
    PcbsDlg dlg;
    dlg.show();
    QString title;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        title = w->windowTitle();
        QCOMPARE(w->ES_Tag->text(), QStringLiteral("F1"));
        QVERIFY(pickEntry(w->DL_State, "Dead"));
        QVERIFY(pickEntry(w->DL_Location, "Attic"));
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    // Row 1 is board 3, tag F1, "Fully working" and with an empty location cell.
    selectRow(dlg.TAB_pcbs, 1);
    QTest::mouseDClick(dlg.TAB_pcbs->viewport(), Qt::LeftButton, {}, rowPoint(dlg.TAB_pcbs, 1, 1));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(title, QStringLiteral("Edit PCB"));
    // Looked up by key, because the list has been reloaded since the click and the row number need
    // not be the same.
    const int row = dlg.TAB_pcbs->find(qlonglong(3));
    // The state went from "Fully working" to "Dead", so the second colour number goes from 32768
    // to 0.
    QCOMPARE(dlg.TAB_pcbs->shown(row, 0).value<AttrText>(),
             AttrText("Capcom - Forgotten Worlds", 16777215, 0));
    QCOMPARE(dlg.TAB_pcbs->shown(row, 3).toString(), QStringLiteral("Attic"));
}

void TestPcbsDlgWrites::editCancelled()
{
    PcbsDlg dlg;
    dlg.show();
    // Started after the window is shown, so the list's first load is not in the trace and cannot
    // be taken for a reload.
    db->startTrace();
    whenWindow<PcbDlg>([](PcbDlg* w) {
        QTest::keyClicks(w->ES_Tag, "zzz");
        QTest::mouseClick(w->cancel, Qt::LeftButton);
    });
    listMenu(dlg, 2, "Edit");
    QVERIFY(modalAnswersUsed());
    QCOMPARE(db->value("select TAG from PCB where ID = 1").toString(), QStringLiteral("S1"));
    // The editor may read what it needs; what must not appear is the list's own query, known by
    // its beginning.
    for (const QString& s : db->trace())
        QVERIFY2(!s.startsWith("select PCB.ID"), "the list was reloaded");
    QCOMPARE(dlg.TAB_pcbs->cursor(), 2);
}

void TestPcbsDlgWrites::remove_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestPcbsDlgWrites::remove()
{
    QFETCH(bool, yes);
    PcbsDlg dlg;
    dlg.show();
    QString question;
    answerBox(yes ? QMessageBox::Yes : QMessageBox::No, &question);
    // Row 2 is board 1 in the opening order 2, 3, 1, 4.
    listMenu(dlg, 2, "Remove"); // board 1, with two entries
    QVERIFY(modalAnswersUsed());
    QCOMPARE(question, QStringLiteral("Delete PCB ?"));
    QCOMPARE(db->value("select count(*) from PCB where ID = 1").toInt(), yes ? 0 : 1);
    QCOMPARE(db->value("select count(*) from PCB_ACTION where PCB_ID = 1").toInt(), yes ? 0 : 2);
    // The entry of another board must survive; with the two of board 1 it makes up the fixture's
    // three.
    QCOMPARE(db->value("select count(*) from PCB_ACTION where PCB_ID = 2").toInt(), 1);
    QCOMPARE(keys(dlg), yes ? (QList<int>{2, 3, 4}) : (QList<int>{2, 3, 1, 4}));
}

// The board's entries and the board go together: a refused board delete keeps its entries.
void TestPcbsDlgWrites::removeFailingDeletesNothing()
{
    // Refuses the delete on PCB alone. Deleting from PCB_ACTION would still work, so the entries
    // can only be kept if their removal is undone with the board's or never takes place.
    QVERIFY(refuseWrites(*db, "PCB", "delete", "board is locked"));
    PcbsDlg dlg;
    dlg.show();
    DatabaseErrorSeen seen;
    answerBox(QMessageBox::Yes);
    answerDatabaseError(&seen);
    listMenu(dlg, 2, "Remove");
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.message, QStringLiteral("Can't delete record."));
    QVERIFY2(seen.details.startsWith(QStringLiteral("board is locked")), qPrintable(seen.details));
    QCOMPARE(db->value("select count(*) from PCB_ACTION where PCB_ID = 1").toInt(), 2);
    QCOMPARE(db->value("select count(*) from PCB where ID = 1").toInt(), 1);
    QCOMPARE(keys(dlg), (QList<int>{2, 3, 1, 4}));
}

void TestPcbsDlgWrites::bigKeyEditedByDoubleClick_data()
{
    addBigKeyRows();
}

// A board stored under a big key beside one at its 32-bit cut (board 1 for 2^32+1): the double
// click opens that board, and OK changes it and no other.
void TestPcbsDlgWrites::bigKeyEditedByDoubleClick()
{
    QFETCH(qint64, key);
    // For 2^32+1 the cut is 1, where the fixture already has a board, and that one stays as the
    // neighbour. For a key equal to its cut, the second row meets the first and 'BIG' is kept.
    QVERIFY(db->session().execute(
        "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, LOCATION_ID, ORIGIN_ID) "
        "values (?, 4, 1, 1, 'BIG', 1, 1), (?, 4, 1, 1, 'CUT', 1, 1) on conflict do nothing",
        {key, cutKey(key)}));
    db->keysWritten();
    // Taken after the inserts and before the edit, so that any difference later comes from the
    // editor's OK.
    const QStringList others = rowsOtherThan("PCB", key);
    PcbsDlg dlg;
    dlg.show();
    // The key is passed as 64 bits; as an int, 2^32+1 would find board 1.
    const int row = dlg.TAB_pcbs->find(qlonglong(key));
    QVERIFY(row >= 0);
    QString tag;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        tag = w->ES_Tag->text();
        QTest::keyClicks(w->ES_Tag, "+");
        QVERIFY(pickEntry(w->DL_State, "Dead"));
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    selectRow(dlg.TAB_pcbs, row);
    QTest::mouseDClick(dlg.TAB_pcbs->viewport(), Qt::LeftButton, {},
                       rowPoint(dlg.TAB_pcbs, row, 1));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(tag, QStringLiteral("BIG"));
    // Tag and state are read in one string: "BIG" with the typed "+", then 6, the ID of "Dead".
    QCOMPARE(db->value("select TAG || PCB_STATE_ID from PCB where ID = ?", {key}).toString(),
             QStringLiteral("BIG+6"));
    QCOMPARE(rowsOtherThan("PCB", key), others);
    const int after = dlg.TAB_pcbs->find(qlonglong(key));
    QVERIFY(after >= 0);
    QCOMPARE(dlg.TAB_pcbs->shown(after, 2).toString(), QStringLiteral("BIG+"));
}

void TestPcbsDlgWrites::analysisOfNewBoardAfterBigKey_data()
{
    addBigKeyRows();
}

// With a board under a big key, the next board's ID lies above it (or, after 2^63-1, wherever
// SQLite puts it): its initial analysis is stored under that ID and shows in its tree.
void TestPcbsDlgWrites::analysisOfNewBoardAfterBigKey()
{
    QFETCH(qint64, key);
    // The test needs a free ID for the new board, so a key that leaves none cannot be used here.
    if (!keyLeftAfter(key))
        QSKIP("no key is left for a new board (the board editor's suite shows the refusal)");
    QVERIFY(db->session().execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG) "
                                  "values (?, 4, 1, 1, 'BIG')",
                                  {key}));
    db->keysWritten();
    PcbsDlg dlg;
    dlg.show();
    QStringList treeShown;
    whenWindow<PcbDlg>([](PcbDlg* w) { fillNewBoard(w, "Capcom - Strider", "Dead"); });
    answerBox(QMessageBox::Yes);
    whenWindow<ActionDlg>([](ActionDlg* w) {
        QTest::keyClicks(w->DE_Comment, "First look");
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        QCOMPARE(w->ES_Tag->text(), QStringLiteral("NEW"));
        // Collects the entries without the root's own text, so the list expected below is just the
        // one comment.
        for (int i = 0; i < w->rootNode()->childCount(); ++i)
            treeShown << w->rootNode()->child(i)->text(0);
        QTest::mouseClick(w->cancel, Qt::LeftButton);
    });
    listMenu(dlg, -1, "Create");
    QVERIFY(modalAnswersUsed());
    const qint64 id = db->value("select ID from PCB where TAG = 'NEW'").toLongLong();
    // At the largest qint64, key + 1 would overflow, and the new ID is not predictable there. That
    // is also why the board was looked up by its tag.
    if (key < std::numeric_limits<qint64>::max())
        QCOMPARE(id, key + 1);
    // For a key of 2^32+1 the new board is 2^32+2; cut to 32 bits that is 2, and the analysis
    // would land on an existing board. The one-element list also shows that it was stored once.
    QCOMPARE(db->rows("select PCB_ID from PCB_ACTION where COMMENTARY = 'First look'"),
             QStringList{QString::number(id)});
    QCOMPARE(treeShown, QStringList{"First look"});
    QVERIFY(dlg.TAB_pcbs->cursor() >= 0);
    // Read as 64 bits like the ID above, since toInt() could not hold such a key.
    QCOMPARE(dlg.TAB_pcbs->key(dlg.TAB_pcbs->cursor()).toLongLong(), id);
}

TESK_TEST_MAIN_ON_BOTH(TestPcbsDlgWrites)
#include "tst_pcbsdlgwrites.moc"
