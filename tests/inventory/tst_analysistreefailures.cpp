// The analysis tree's writes that fail or could go astray, through the real windows: a write the
// database refuses, an old error, another program's lock, a date that is no date, and big keys.
#include "AnalysisTreeFixture.h"

class TestAnalysisTreeFailures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerImages(); }
    void init();
    void cleanup() { db.reset(); }

    void failuresAreShown_data();
    void failuresAreShown();
    void staleErrorIsNotShown();
    void lockedSaveKeepsTheEditor_data();
    void lockedSaveKeepsTheEditor();
    void actionEditorChecksTheDate_data();
    void actionEditorChecksTheDate();
    void bigKeys_data();
    void bigKeys();

private:
    std::unique_ptr<TestDb> db;
};

void TestAnalysisTreeFailures::failuresAreShown_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("insert") << "insert";
    QTest::newRow("update") << "update";
    QTest::newRow("delete") << "delete";
}

void TestAnalysisTreeFailures::failuresAreShown()
{
    QFETCH(QString, operation);
    QVERIFY(refuseWrites(*db, "PCB_ACTION", operation, "entries are read-only"));
    DatabaseErrorSeen seen;
    inEditor(1, [&](PcbDlg* w) {
        if (operation == "delete") {
            answerBox(QMessageBox::Yes);
        } else {
            whenWindow<ActionDlg>([](ActionDlg* a) {
                QTest::keyClicks(a->DE_Comment, "x");
                QTest::mouseClick(a->ok, Qt::LeftButton);
            });
        }
        answerDatabaseError(&seen);
        if (operation != "delete") // the entry editor stays open after the error: Cancel
            whenWindow<ActionDlg>(
                [](ActionDlg* a) { QTest::mouseClick(a->cancel, Qt::LeftButton); });
        treeMenu(w, itemNamed(w, "a2"),
                 operation == "insert"   ? "Add analysis"
                 : operation == "update" ? "Edit"
                                         : "Remove");
        QCOMPARE(shape(w), fixtureShape);
    });
    QCOMPARE(seen.message, QStringLiteral("Can't %1 record.").arg(operation));
    QVERIFY2(seen.details.startsWith(QStringLiteral("entries are read-only")),
             qPrintable(seen.details));
    QCOMPARE(db->count("PCB_ACTION"), 6);
    QCOMPARE(db->value("select COMMENTARY from PCB_ACTION where ID = 13").toString(),
             QStringLiteral("a2"));
}

// An error left by an earlier, unrelated statement is not taken for the insert's.
void TestAnalysisTreeFailures::staleErrorIsNotShown()
{
    QVERIFY(!db->session().execute("select * from NO_SUCH_TABLE"));
    inEditor(1, [](PcbDlg* w) {
        whenWindow<ActionDlg>([](ActionDlg* a) { QTest::mouseClick(a->ok, Qt::LeftButton); });
        NoOtherWindow guard({"PcbDlg", "ActionDlg"});
        treeMenu(w, nullptr, "Add analysis");
        QCOMPARE(guard.seen, QStringList{});
        QCOMPARE(shape(w).size(), 6);
    });
}

void TestAnalysisTreeFailures::lockedSaveKeepsTheEditor_data()
{
    QTest::addColumn<QString>("entry");      // the tree's menu entry, used on "a2"
    QTest::addColumn<bool>("again");         // OK once more after the lock is gone, or Cancel
    QTest::addColumn<QStringList>("stored"); // the tree once OK went through
    const QStringList added = fixtureShape + QStringList{"Locked once=analysis"};
    const QStringList linked{"A=analysis",     "A/a1=actionDone",
                             "A/a1/a2=action", "A/a1/a2/Locked once=actionDone",
                             "=analysis",      "/c=actionDone"};
    const QStringList edited{"A=analysis", "A/a1=actionDone", "A/a1/Locked once=actionDone",
                             "=analysis", "/c=actionDone"};
    for (bool again : {true, false}) {
        const char* how = again ? "OK again" : "cancel";
        QTest::addRow("add, %s", how) << "Add analysis" << again << added;
        QTest::addRow("link, %s", how) << "Link an action" << again << linked;
        QTest::addRow("edit, %s", how) << "Edit" << again << edited;
    }
}

// Another program holds a write lock when the entry editor's OK is pressed: the error is shown,
// the editor stays open as typed over the unchanged tree, and the next OK (the lock gone) writes
// the entry once and rebuilds the tree; Cancel writes nothing and leaves the tree as it was.
void TestAnalysisTreeFailures::lockedSaveKeepsTheEditor()
{
    FILE_ONLY("another connection's lock on the file (a server's row locks: tst_serverusers)");
    QFETCH(QString, entry);
    QFETCH(bool, again);
    QFETCH(QStringList, stored);
    const bool action = entry != "Add analysis";
    std::optional<DbLock> lock;
    QString error;
    QStringList shownAgain, treeMeanwhile;
    inEditor(1, [&](PcbDlg* w) {
        whenWindow<ActionDlg>([&](ActionDlg* a) {
            a->DE_Comment->setPlainText("Locked once");
            if (action)
                a->O_Finished->setChecked(true);
            lock.emplace(db->path(), DbLock::Immediate);
            QVERIFY(lock->isHeld());
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        answerErrorReleasing(lock, &error);
        whenWindow<ActionDlg>([&](ActionDlg* a) {
            treeMeanwhile = shape(w);
            shownAgain << a->DE_Comment->toPlainText()
                       << (a->O_Finished->isChecked() ? "finished" : "open");
            QTest::mouseClick(again ? a->ok : a->cancel, Qt::LeftButton);
        });
        treeMenu(w, itemNamed(w, "a2"), entry);
        QVERIFY(modalAnswersUsed());
        QCOMPARE(shape(w), again ? stored : fixtureShape);
    });
    QVERIFY(!lock);
    QVERIFY2(error.contains("database is locked"), qPrintable(error));
    QCOMPARE(treeMeanwhile, fixtureShape);
    QCOMPARE(shownAgain, (QStringList{"Locked once", action ? "finished" : "open"}));
    QCOMPARE(db->value("select count(*) from PCB_ACTION where COMMENTARY = 'Locked once'").toInt(),
             again ? 1 : 0);
    QCOMPARE(db->count("PCB_ACTION"), entry == "Edit" || !again ? 6 : 7);
    QCOMPARE(db->value("select COMMENTARY from PCB_ACTION where ID = 13").toString(),
             again && entry == "Edit" ? QStringLiteral("Locked once") : QStringLiteral("a2"));
}

void TestAnalysisTreeFailures::actionEditorChecksTheDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "Null value not allowed.";
    QTest::newRow("no such day") << "31/2/2012"
                                 << "Invalid date !";
    QTest::newRow("bad time") << "5/3/2012 25:00"
                              << "Invalid time !";
}

void TestAnalysisTreeFailures::actionEditorChecksTheDate()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    ActionDlg dlg(1, 0, 0);
    QString shown;
    whenWindow<ActionDlg>([&](ActionDlg* a) {
        a->E_Time->selectAll();
        QTest::keyClick(a->E_Time, Qt::Key_Delete);
        QTest::keyClicks(a->E_Time, typed);
        answerBox(QMessageBox::Ok, &shown);
        QTest::mouseClick(a->ok, Qt::LeftButton);
        QVERIFY(a->isVisible());
        QCOMPARE(a->focusWidget(), a->E_Time);
        QTest::mouseClick(a->cancel, Qt::LeftButton);
    });
    QCOMPARE(dlg.run(), int(TopWindow::IDCANCEL));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(shown, message);
}

void TestAnalysisTreeFailures::bigKeys_data()
{
    addBigKeyRows();
}

// A board and its analysis under a big key, beside board 1's entries and an entry at the key's
// 32-bit cut: every change through the tree is stored under the big board and touches only
// the entry chosen. (A server's key generator gives no entry key past 2^63-1, so there the
// analysis is stored two keys below, which leaves the two keys the entries added take.)
void TestAnalysisTreeFailures::bigKeys()
{
    QFETCH(qint64, key);
    const qint64 entryKey = keyLeftAfter(key) ? key : key - 2;
    Session& s = db->session();
    QVERIFY(s.execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, LOCATION_ID, "
                      "ORIGIN_ID) values (?, 1, 1, 1, 0, 0)",
                      {key}));
    QVERIFY(s.execute("insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, "
                      "COMMENTARY, FINISHED, ACTION_TYPE) values "
                      "(?, ?, 0, '2012-01-01 08:00:00', 'Big', '0', 0), "
                      "(?, 2, 0, '2012-01-01 08:00:00', 'Cut', '0', 0) on conflict do nothing",
                      {entryKey, key, cutKey(entryKey)}));
    db->keysWritten();
    const QString others = QStringLiteral("select ID, PCB_ID, PARENT_ID, COMMENTARY from "
                                          "PCB_ACTION where PCB_ID <> ? order by ID");
    const QStringList before = db->rows(others, {key});
    inEditor(key, [&](PcbDlg* w) {
        QCOMPARE(shape(w), QStringList{"Big=analysis"});
        whenWindow<ActionDlg>([](ActionDlg* a) {
            QTest::keyClicks(a->DE_Comment, "Added");
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        treeMenu(w, nullptr, "Add analysis");
        whenWindow<ActionDlg>([](ActionDlg* a) {
            QTest::keyClicks(a->DE_Comment, "Linked");
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        treeMenu(w, itemNamed(w, "Big"), "Link an action");
        whenWindow<ActionDlg>([](ActionDlg* a) {
            QCOMPARE(a->DE_Comment->toPlainText(), QStringLiteral("Big"));
            QTest::keyClicks(a->DE_Comment, "!"); // typed before the loaded text
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        treeMenu(w, itemNamed(w, "Big"), "Edit");
        QCOMPARE(shape(w), (QStringList{"!Big=analysis", "!Big/Linked=action", "Added=analysis"}));
        answerBox(QMessageBox::Yes);
        treeMenu(w, itemNamed(w, "Linked"), "Remove");
        answerBox(QMessageBox::Yes);
        treeMenu(w, itemNamed(w, "!Big"), "Remove");
        QCOMPARE(shape(w), QStringList{"Added=analysis"});
    });
    QCOMPARE(db->rows("select PCB_ID, PARENT_ID, COMMENTARY from PCB_ACTION where PCB_ID = ?",
                      {key}),
             QStringList{QString::number(key) + "|0|Added"});
    QCOMPARE(db->value("select count(*) from PCB_ACTION where ID = ?", {entryKey}).toInt(), 0);
    QCOMPARE(db->rows(others, {key}), before);
}

void TestAnalysisTreeFailures::init()
{
    db = std::make_unique<TestDb>();
    addInventoryFixture(*db);
    addEntries(*db);
}

TESK_TEST_MAIN_ON_BOTH(TestAnalysisTreeFailures)
#include "tst_analysistreefailures.moc"
