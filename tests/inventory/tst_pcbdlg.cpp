// The board editor through its real window: new, edit, cancel, the required lists, failed and
// locked saves, and big keys. Its fields and layout are in tst_pcbdlgfields.cpp.
#include "PcbDlgFixture.h"

// Drives the board editor as a user would and then reads the database to see what was stored. A
// test queues what is to happen in the window with whenWindow, and often a reply to a message box,
// before it calls RunNew or RunEdit, because those calls return when the window has closed. The
// boolean they return tells whether the board was saved, and modalAnswersUsed then proves that the
// queued steps really ran. The tests share db, which is built anew for each test function and each
// data row, so keys, refused writes and renamed tables do not reach the next one.
class TestPcbDlg : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerImages(); }
    // Qt Test calls this before each data row too, not once per function, so a row may count on a
    // PCB table without boards.
    void init() { db = std::make_unique<TestDb>(); addInventoryFixture(*db); }
    // The old database must go here: the assignment in init() would build the new one first and
    // destroy the old one afterwards.
    void cleanup() { db.reset(); }

    void newBoardThroughTheWindow();
    void newBoardCancelled();
    void requiredLists_data();
    void requiredLists();
    void editShowsAndUpdates();
    void editCancelKeepsRow();
    void editMissingRowIsNotShown();
    void editBusyUntilShown_data();
    void editBusyUntilShown();
    void unlistedGameIsKept();
    void failedSaveIsShown_data();
    void failedSaveIsShown();
    void lockedSaveKeepsTheWindow_data();
    void lockedSaveKeepsTheWindow();
    void bigKeysKeptAndStored_data();
    void bigKeysKeptAndStored();

private:
    std::unique_ptr<TestDb> db;
};

void TestPcbDlg::newBoardThroughTheWindow()
{
    PcbDlg dlg;
    // Queued before RunNew, which does not return while the window is open. A failed check inside
    // the lambda leaves the lambda, not the test function, so the checks after RunNew still run.
    whenWindow<PcbDlg>([](PcbDlg* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("New PCB"));
        // A new board has no row yet that entries could belong to, so the tree is disabled and
        // empty.
        QVERIFY(!w->TC_AnalysisAction->isEnabled());
        QCOMPARE(w->TC_AnalysisAction->topLevelItemCount(), 0);
        // The window's own focusWidget() is asked, not QApplication's, so the check holds even
        // when the desktop has not made the window active.
        QCOMPARE(w->focusWidget(), w->DL_Game);
        // Games whose manufacturer is missing are not offered; the others by maker, then game.
        QStringList games;
        for (int i = 0; i < w->DL_Game->count(); ++i)
            games << w->DL_Game->text(i);
        QCOMPARE(games, (QStringList{"Atari - Gauntlet", "Capcom - Forgotten Worlds",
                                     "Capcom - Strider", "SNK - Metal Slug"}));
        // This entry stands for key 0, not for null: the location is left alone below and is
        // stored as 0.
        QCOMPARE(w->DL_Location->currentText(), QStringLiteral("Not selected"));
        QCOMPARE(w->DL_Origin->currentText(), QStringLiteral("Not selected"));
        QVERIFY(pickEntry(w->DL_Game, "Capcom - Strider"));
        QVERIFY(pickEntry(w->DL_Type, "Bootleg"));
        QVERIFY(pickEntry(w->DL_State, "Dead"));
        // An entry carries its colours beside its label, so the comparison covers both.
        QCOMPARE(w->DL_State->attrText(w->DL_State->currentIndex()),
                 AttrText("Dead", 16777215, 0));
        QVERIFY(pickEntry(w->DL_Origin, "Friend"));
        // The apostrophe would end the literal early if the tag were pasted into the SQL text.
        QTest::keyClicks(w->ES_Tag, "A-17 it's");
        // Day first, with a two-digit year: 5/3/12 is stored as 5 March 2012.
        QTest::keyClicks(w->D_LastTestDate, "5/3/12");
        clickBox(boxLabelled(w->faultOptions(), "Sound"));
        clickBox(boxLabelled(w->faultOptions(), "Controls"));
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    QVERIFY(dlg.RunNew());
    QVERIFY(modalAnswersUsed());
    const int id = dlg.NewId();
    QVERIFY(id > 0);
    Sql q;
    QVERIFY(q.execute("select GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, LOCATION_ID, ORIGIN_ID, TAG, "
                      "LAST_TEST_DATE, PCB_FAULT_OPTION from PCB where ID = ?", {id}));
    QVERIFY(q.fetch());
    // Strider is game 1, Bootleg type 2, Dead state 6, Friend origin 2. The fault text has one
    // "key:ticked" pair for each box in label order, from Controls (2) to Sound (6), with the
    // unticked ones written as 0.
    QCOMPARE(q.row(), (QVariantList{1, 2, 6, 0, 2, "A-17 it's", QDate(2012, 3, 5),
                                    "2:1;5:0;3:0;4:0;1:0;6:1;"}));
    QCOMPARE(db->count("PCB"), 1);
}

void TestPcbDlg::newBoardCancelled()
{
    PcbDlg dlg;
    whenWindow<PcbDlg>([](PcbDlg* w) {
        QVERIFY(pickEntry(w->DL_Game, "Capcom - Strider"));
        QTest::mouseClick(w->cancel, Qt::LeftButton);
    });
    // A game was picked, so this shows that changed fields alone do not count as a save.
    QVERIFY(!dlg.RunNew());
    QVERIFY(modalAnswersUsed());
    QCOMPARE(db->count("PCB"), 0);
}

void TestPcbDlg::requiredLists_data()
{
    // The object name of the list left empty. It decides which column is inserted as null, which
    // widget must get the focus and which column is read back at the end.
    QTest::addColumn<QString>("empty");
    QTest::newRow("game") << "DL_Game";
    QTest::newRow("type") << "DL_Type";
    QTest::newRow("state") << "DL_State";
    QTest::newRow("location") << "DL_Location"; // a loaded NULL
    QTest::newRow("origin") << "DL_Origin";     // a loaded NULL
}

// Each of the five lists refuses OK while empty, and the focus goes to it.
void TestPcbDlg::requiredLists()
{
    QFETCH(QString, empty);
    Sql q;
    // Written straight to the table, since the editor refuses such a board. One column is null and
    // the other four are 1, so the refusal can come from the list under test and from no other.
    QVERIFY(
        q.execute("insert into PCB(GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, LOCATION_ID, ORIGIN_ID) "
                  "values (?, ?, ?, ?, ?)",
                  {empty == "DL_Game" ? QVariant() : 1, empty == "DL_Type" ? QVariant() : 1,
                   empty == "DL_State" ? QVariant() : 1, empty == "DL_Location" ? QVariant() : 1,
                   empty == "DL_Origin" ? QVariant() : 1}));
    const int id = int(q.lastInsertId());
    PcbDlg dlg;
    QString message;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        // Queued before the click, because the click on OK opens the message and does not return
        // until it is answered.
        answerBox(QMessageBox::Ok, &message);
        QTest::mouseClick(w->ok, Qt::LeftButton);
        QVERIFY(w->isVisible());
        QCOMPARE(w->focusWidget()->objectName(), empty);
        // Choosing an entry clears the refusal ("Not selected" counts for location and origin).
        auto* list = w->findChild<DropList*>(empty);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Up);
        // For location and origin the first entry has key 0, which is a value and passes where
        // null did not.
        QVERIFY(!list->value().isNull());
        // The second OK closes the window with a save, which is why RunEdit returns true although
        // the first OK was refused.
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    QVERIFY(dlg.RunEdit(id));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(message, QStringLiteral("Null value not allowed."));
    // A column name cannot be bound to a "?", so it is put into the statement from this fixed
    // table. A new row in requiredLists_data() needs an entry here, or the name comes out empty
    // and the query fails.
    const QString column = QHash<QString, QString>{{"DL_Game", "GAME_ID"},
                                                   {"DL_Type", "PCB_TYPE_ID"},
                                                   {"DL_State", "PCB_STATE_ID"},
                                                   {"DL_Location", "LOCATION_ID"},
                                                   {"DL_Origin", "ORIGIN_ID"}}
                               .value(empty);
    QVERIFY(!db->value("select " + column + " from PCB where ID = ?", {id}).isNull());
}

void TestPcbDlg::editShowsAndUpdates()
{
    // Stored before "Sound" (6) existed, with an entry for a kind deleted since (9).
    const int id = addBoard(*db, "2:1;9:1;3:0;4:1;1:0;");
    PcbDlg dlg;
    whenWindow<PcbDlg>([](PcbDlg* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("Edit PCB"));
        QCOMPARE(w->DL_Game->currentText(), QStringLiteral("Atari - Gauntlet"));
        QCOMPARE(w->DL_Type->currentText(), QStringLiteral("Bootleg"));
        QCOMPARE(w->DL_State->currentText(), QStringLiteral("Work in progress"));
        QCOMPARE(w->DL_Location->currentText(), QStringLiteral("Shelf"));
        QCOMPARE(w->DL_Origin->currentText(), QStringLiteral("Friend"));
        QCOMPARE(w->ES_Tag->text(), QStringLiteral("T-1"));
        QCOMPARE(w->D_LastTestDate->text(), QStringLiteral("05/03/2012"));
        // Collected by label, so the list shows how the stored text was read: 2 and 4 were ticked,
        // 9 has no box any more, and 5 and 6, absent from the text, start unticked.
        QStringList ticked;
        for (int i = 0; i < w->faultOptions()->count(); ++i)
            if (w->faultOptions()->box(i)->isChecked())
                ticked << w->faultOptions()->box(i)->text();
        QCOMPARE(ticked, (QStringList{"Controls", "Logical"}));
        // Checked while the window is open, since children of a hidden window report themselves
        // invisible anyway. ES_Faults takes the text that StoreFaultOptions() makes from the boxes
        // and is not meant for the user.
        QVERIFY(!w->E_PcbId->isVisible());
        QVERIFY(!w->ES_Faults->isVisible());
        // The typed text replaces the selected tag; without the selection it would be added to
        // "T-1".
        w->ES_Tag->selectAll();
        QTest::keyClicks(w->ES_Tag, "T-2");
        clickBox(boxLabelled(w->faultOptions(), "Logical"));
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    QVERIFY(dlg.RunEdit(id));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(db->value("select TAG from PCB where ID = ?", {id}).toString(), QStringLiteral("T-2"));
    // The text is written afresh from the boxes: 9 is gone, 5 and 6 have been added as 0, and 4
    // went from 1 to 0 with the click on Logical.
    QCOMPARE(db->value("select PCB_FAULT_OPTION from PCB where ID = ?", {id}).toString(),
             QStringLiteral("2:1;5:0;3:0;4:0;1:0;6:0;"));
    // The row keeps its key: the save updates it and does not put a new row in its place.
    QCOMPARE(db->value("select ID from PCB where ID = ?", {id}).toInt(), id);
}

void TestPcbDlg::editCancelKeepsRow()
{
    // A text with one entry, so that a save could not go unnoticed: it would come back with an
    // entry for each of the six kinds.
    const int id = addBoard(*db, "2:1;");
    PcbDlg dlg;
    whenWindow<PcbDlg>([](PcbDlg* w) {
        QTest::keyClicks(w->ES_Tag, "changed");
        QTest::mouseClick(w->cancel, Qt::LeftButton);
    });
    QVERIFY(!dlg.RunEdit(id));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(db->value("select TAG from PCB where ID = ?", {id}).toString(), QStringLiteral("T-1"));
    QCOMPARE(db->value("select PCB_FAULT_OPTION from PCB where ID = ?", {id}).toString(),
             QStringLiteral("2:1;"));
}

void TestPcbDlg::editMissingRowIsNotShown()
{
    PcbDlg dlg;
    // No board has been added, so key 42 does not exist. Nothing is queued to close a window, so
    // RunEdit has to give up by itself.
    QVERIFY(!dlg.RunEdit(42));
    QVERIFY(!dlg.isVisible());
}

// The board is read under the busy cursor; it goes once the editor is shown, and is not over the
// message when the board's entries cannot be read.
void TestPcbDlg::editBusyUntilShown_data()
{
    QTest::addColumn<bool>("treeFails");
    QTest::newRow("shown") << false;
    QTest::newRow("entries not read") << true;
}

void TestPcbDlg::editBusyUntilShown()
{
    QFETCH(bool, treeFails);
    const int id = addBoard(*db, "2:1;");
    // The board's own row stays readable; it is the later read of its entries that fails, which
    // brings up a message.
    if (treeFails)
        QVERIFY(db->session().execute("alter table PCB_ACTION rename to OLD_ACTION"));
    PcbDlg dlg;
    const QCursor* seen = nullptr; // the cursor over the window or the message
    // Needed beside the pointer: seen starts as null, which is also the wanted result, so a
    // handler that never ran would look like success.
    bool answered = false;
    // Takes whichever comes up, the editor or the message, so one handler serves both data rows.
    whenModal([&](QWidget* w) {
        QTRY_VERIFY(w->isVisible());
        QTest::qWait(50); // its first paint has come
        // Qt gives null here when no override cursor is set. The pointer is compared and never
        // followed, as the cursor may be gone by then.
        seen = QApplication::overrideCursor();
        answered = true;
        w->close();
    });
    dlg.RunEdit(id);
    QVERIFY(modalAnswersUsed());
    QVERIFY(answered);
    QCOMPARE(seen, nullptr);
    // Override cursors are stacked in Qt, so one set without its restore would still be found
    // here.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestPcbDlg::unlistedGameIsKept()
{
    Sql q;
    QVERIFY(q.execute("insert into PCB(GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, LOCATION_ID, ORIGIN_ID) "
                      "values (5, 1, 1, 0, 0)"));
    const int id = int(q.lastInsertId());
    PcbDlg dlg;
    whenWindow<PcbDlg>([](PcbDlg* w) {
        // Game 5 is not among the entries, so the list shows no text, yet it still holds the key.
        // That is why this OK passes while a list loaded with null is refused.
        QCOMPARE(w->DL_Game->currentText(), QString());
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    QVERIFY(dlg.RunEdit(id));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(db->value("select GAME_ID from PCB where ID = ?", {id}).toInt(), 5);
}

void TestPcbDlg::failedSaveIsShown_data()
{
    QTest::addColumn<bool>("edit");
    QTest::newRow("insert") << false;
    QTest::newRow("update") << true;
}

void TestPcbDlg::failedSaveIsShown()
{
    QFETCH(bool, edit);
    const int id = edit ? addBoard(*db, "") : 0;
    // Set up after addBoard, so the row to edit is already there, and only for the kind of write
    // this data row makes.
    QVERIFY(refuseWrites(*db, "PCB", edit ? "update" : "insert", "disk says no"));
    PcbDlg dlg;
    whenWindow<PcbDlg>([](PcbDlg* w) {
        pickEntry(w->DL_Game, "SNK - Metal Slug");
        pickEntry(w->DL_Type, "Original");
        pickEntry(w->DL_State, "Untested");
        w->ES_Tag->setText("new tag");
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    // The window is still open, as typed; the user gives up.
    DatabaseErrorSeen seen;
    QString tagAgain;
    // The second answer in the queue, for the error that the click on OK brings up. It notes the
    // tag as it stands after the refusal, which shows that the typed text was not lost.
    answerRefusedSave(&seen, &tagAgain);
    const bool result = edit ? dlg.RunEdit(id) : dlg.RunNew();
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.message, QStringLiteral("Can't %1 record.").arg(edit ? "update" : "insert"));
    QVERIFY2(seen.details.startsWith(QStringLiteral("disk says no")), qPrintable(seen.details));
    QCOMPARE(tagAgain, QStringLiteral("new tag"));
    QVERIFY(!result);
    if (!edit) {
        QCOMPARE(dlg.NewId(), 0);
        QCOMPARE(db->count("PCB"), 0);
    } else {
        QCOMPARE(db->value("select TAG from PCB where ID = ?", {id}).toString(), QStringLiteral("T-1"));
    }
}

void TestPcbDlg::lockedSaveKeepsTheWindow_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("again"); // OK once more after the lock is gone, or Cancel
    QTest::newRow("new, OK again") << false << true;
    QTest::newRow("new, cancel") << false << false;
    QTest::newRow("edit, OK again") << true << true;
    QTest::newRow("edit, cancel") << true << false;
}

// Another program holds a write lock when OK is pressed: the error is shown, the window stays
// open with everything as typed, and the next OK (the lock gone) stores it, once.
void TestPcbDlg::lockedSaveKeepsTheWindow()
{
    FILE_ONLY("another connection's lock on the file (a server's row locks: tst_serverusers)");
    QFETCH(bool, edit);
    QFETCH(bool, again);
    const int id = edit ? addBoard(*db, "2:1;") : 0;
    // The table as lines of text, to compare before and after. If the read fails, its error stands
    // in as a line and so differs from a good reading. At most one board exists here, so the query
    // needs no order.
    const auto board = [&] {
        Sql q;
        QStringList rows;
        if (!q.execute("select GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, PCB_FAULT_OPTION from PCB"))
            return QStringList{q.error().text};
        while (q.fetch()) {
            QStringList cells;
            for (const QVariant& v : q.row())
                cells << v.toString();
            rows << cells.join(u'|');
        }
        return rows;
    };
    const QStringList before = board();

    // Shared by the steps below: the first window step takes the lock, the answer to the error
    // lets it go, and it must be empty at the end.
    std::optional<DbLock> lock;
    QString error;
    QStringList shownAgain;
    // Starts as true so that the test fails if the second window step, which sets it, never runs.
    bool storedMeanwhile = true;
    PcbDlg dlg;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        QVERIFY(pickEntry(w->DL_Game, "SNK - Metal Slug"));
        QVERIFY(pickEntry(w->DL_Type, "Original"));
        QVERIFY(pickEntry(w->DL_State, "Untested"));
        w->ES_Tag->setText("Locked once");
        clickBox(boxLabelled(w->faultOptions(), "Sound"));
        // Taken last, when the lists and the board have been read and the fields filled in, so
        // that it is the save that meets it.
        lock.emplace(db->path(), DbLock::Immediate);
        QVERIFY(lock->isHeld());
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    answerErrorReleasing(lock, &error);
    // The third step runs in the same window after the error. It compares the table before its own
    // click, so a row stored by the refused OK would be seen.
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        storedMeanwhile = board() != before;
        shownAgain << w->windowTitle() << w->DL_Game->currentText() << w->DL_Type->currentText()
                   << w->DL_State->currentText() << w->ES_Tag->text()
                   << (boxLabelled(w->faultOptions(), "Sound")->isChecked() ? "Sound" : "-");
        QTest::mouseClick(again ? w->ok : w->cancel, Qt::LeftButton);
    });
    const bool result = edit ? dlg.RunEdit(id) : dlg.RunNew();
    QVERIFY(modalAnswersUsed());
    QVERIFY(!lock);
    QVERIFY2(error.contains("database is locked"), qPrintable(error));
    QVERIFY(!storedMeanwhile);
    QCOMPARE(shownAgain, (QStringList{edit ? "Edit PCB" : "New PCB", "SNK - Metal Slug", "Original",
                                      "Untested", "Locked once", "Sound"}));
    QCOMPARE(result, again);
    if (!again) {
        QCOMPARE(board(), before);
        QCOMPARE(dlg.NewId(), 0);
        return;
    }
    // A new board must not be there twice, once from the refused try and once from the second OK.
    QCOMPARE(db->count("PCB"), 1);
    const int stored = edit ? id : dlg.NewId();
    QVERIFY(stored > 0);
    // Game 4 is Metal Slug, type 1 Original and state 8 Untested, so the picked values must all
    // have reached the one row with the expected key.
    QCOMPARE(db->value("select ID from PCB where TAG = 'Locked once' and GAME_ID = 4 and "
                       "PCB_TYPE_ID = 1 and PCB_STATE_ID = 8").toInt(), stored);
    // The edited board came with "2:1;", so Controls stays ticked; a new one starts with it
    // unticked. Sound was clicked in both cases.
    QCOMPARE(db->value("select PCB_FAULT_OPTION from PCB").toString(),
             QStringLiteral("2:%1;5:0;3:0;4:0;1:0;6:1;").arg(edit ? 1 : 0));
}

void TestPcbDlg::bigKeysKeptAndStored_data()
{
    addBigKeyRows();
}

// Every list of the editor, and the fault boxes, hold a row with the big key ("Big ...") and one
// at its 32-bit cut ("Cut ..."): a board naming the big rows shows them, keeps them through an
// OK, and a new board picked from them stores the big keys.
void TestPcbDlg::bigKeysKeptAndStored()
{
    QFETCH(qint64, key);
    // If the editor dropped the upper half of a key anywhere, it would land on this row and show
    // or store the "Cut" one: 2^32 + 7, for example, would turn into 7.
    const qint64 cut = cutKey(key);
    Session& s = db->session();
    // The seeded kinds go, so that the boxes, and the text made from them, are the big and the cut
    // one alone.
    QVERIFY(s.execute("delete from PCB_FAULT"));
    for (const auto& [id, name] : {std::pair{key, "Big"}, std::pair{cut, "Cut"}}) {
        const QString n = QString::fromLatin1(name);
        // The cut key may equal the big one or belong to a seeded row. The first row then stays,
        // and as "Big" is inserted before "Cut", the big name wins when the two are equal.
        QVERIFY(s.execute("insert into GAME(ID, MAKER_ID, GAME_NAME) values (?, 1, ?) "
                          "on conflict do nothing",
                          {id, n + " game"}));
        for (const char* table : {"PCB_TYPE", "PCB_STATE", "LOCATION", "PCB_FAULT"})
            QVERIFY(s.execute(QStringLiteral("insert into %1(ID, LABEL) values (?, ?) "
                                             "on conflict do nothing")
                                  .arg(table),
                              {id, n + ' ' + QString::fromLatin1(table)}));
        QVERIFY(s.execute("insert into ORIGIN(ID, NAME, ORIGIN) values (?, ?, ?) "
                          "on conflict do nothing",
                          {id, n, n + " origin"}));
    }
    // The big fault kind shown, the cut one not, as another program wrote it.
    QVERIFY(s.execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, "
                      "TAG, LOCATION_ID, ORIGIN_ID) values (?, ?, ?, ?, ?, 'BIG', ?, ?)",
                      {key, key, key, key, QStringLiteral("%1:1;").arg(key), key, key}));
    db->keysWritten();
    // Taken before the editor runs, so that a save that went to another row, such as one under the
    // cut key, shows up as a difference.
    const QStringList others = rowsOtherThan("PCB", key);
    const QString bigFault = QStringLiteral("Big PCB_FAULT");

    {
        PcbDlg dlg;
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            QCOMPARE(w->ES_Tag->text(), QStringLiteral("BIG"));
            QCOMPARE(w->DL_Game->currentText(), QStringLiteral("Capcom - Big game"));
            QCOMPARE(w->DL_Type->currentText(), QStringLiteral("Big PCB_TYPE"));
            QCOMPARE(w->DL_State->currentText(), QStringLiteral("Big PCB_STATE"));
            QCOMPARE(w->DL_Location->currentText(), QStringLiteral("Big LOCATION"));
            QCOMPARE(w->DL_Origin->currentText(), QStringLiteral("Big origin"));
            QVERIFY(boxLabelled(w->faultOptions(), bigFault)->isChecked());
            // When the key fits in 32 bits both keys are the same, and there is no separate "Cut"
            // box to look at.
            if (key != cut)
                QVERIFY(!boxLabelled(w->faultOptions(), "Cut PCB_FAULT")->isChecked());
            QTest::mouseClick(w->ok, Qt::LeftButton);
        });
        QVERIFY(dlg.RunEdit(key));
        QVERIFY(modalAnswersUsed());
    }
    Sql q;
    QVERIFY(q.execute("select ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, LOCATION_ID, ORIGIN_ID, "
                      "PCB_FAULT_OPTION from PCB where TAG = 'BIG'"));
    QVERIFY(q.fetch());
    // The row's own key and its five references were all inserted with the same number, so one
    // loop covers them.
    for (int c = 0; c < 6; ++c)
        QCOMPARE(q[c].toLongLong(), key);
    // The boxes in label order: "Big ..." before "Cut ...".
    const QString written = key == cut ? QStringLiteral("%1:1;").arg(key)
                                       : QStringLiteral("%1:1;%2:0;").arg(key).arg(cut);
    QCOMPARE(q[6].toString(), written);
    // A second row tagged BIG would mean that the edit had inserted a board.
    QVERIFY(!q.fetch());
    QCOMPARE(rowsOtherThan("PCB", key), others);

    // A new board made of the big rows. Where no key is left after 2^63-1, the insert is refused
    // with the database's message, the window stays as typed, and nothing is stored.
    PcbDlg dlg;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        QVERIFY(pickEntry(w->DL_Game, "Capcom - Big game"));
        QVERIFY(pickEntry(w->DL_Type, "Big PCB_TYPE"));
        QVERIFY(pickEntry(w->DL_State, "Big PCB_STATE"));
        QVERIFY(pickEntry(w->DL_Location, "Big LOCATION"));
        QVERIFY(pickEntry(w->DL_Origin, "Big origin"));
        clickBox(boxLabelled(w->faultOptions(), bigFault));
        QTest::keyClicks(w->ES_Tag, "NEW");
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    if (!keyLeftAfter(key)) {
        // Queued behind the window step and before RunNew, in the order in which the two will be
        // needed.
        DatabaseErrorSeen seen;
        QString tagAgain;
        answerRefusedSave(&seen, &tagAgain);
        QVERIFY(!dlg.RunNew());
        QVERIFY(modalAnswersUsed());
        QCOMPARE(seen.message, QStringLiteral("Can't insert record."));
        QCOMPARE(tagAgain, QStringLiteral("NEW"));
        QCOMPARE(dlg.NewId(), 0);
        QCOMPARE(db->value("select count(*) from PCB where TAG = 'NEW'").toInt(), 0);
        // Leaves out just the big board, so a new board stored under whatever key would be found
        // here.
        QCOMPARE(rowsOtherThan("PCB", key), others);
        return;
    }
    QVERIFY(dlg.RunNew());
    QVERIFY(modalAnswersUsed());
    QVERIFY(q.execute("select ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, LOCATION_ID, ORIGIN_ID, "
                      "PCB_FAULT_OPTION from PCB where TAG = 'NEW'"));
    QVERIFY(q.fetch());
    // Compared in 64 bits, as the new board's key may itself lie beyond 32.
    QCOMPARE(dlg.NewId(), q[0].toLongLong());
    // Starts at 1 because the new board has a key of its own; its five references must still be
    // the big key.
    for (int c = 1; c < 6; ++c)
        QCOMPARE(q[c].toLongLong(), key);
    QCOMPARE(q[6].toString(), written);
}

TESK_TEST_MAIN_ON_BOTH(TestPcbDlg)
#include "tst_pcbdlg.moc"
