// The board editor through its real window: new, edit, cancel, the required lists, the fault
// boxes and text, and failed saves.
#include "DatabaseErrorAnswer.h"
#include "DbLock.h"
#include "InventoryFixture.h"
#include "app/Startup.h"
#include "inventory/FaultBoxes.h"
#include "inventory/PcbDlg.h"
#include "toolkit/DropList.h"
#include "toolkit/EditDate.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeWidget>
#include <optional>

class TestPcbDlg : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerImages(); }
    void init() { db = std::make_unique<TestDb>(); addInventoryFixture(*db); }
    void cleanup() { db.reset(); }

    void newBoardThroughTheWindow();
    void newBoardCancelled();
    void requiredLists_data();
    void requiredLists();
    void editShowsAndUpdates();
    void editCancelKeepsRow();
    void editMissingRowIsNotShown();
    void unlistedGameIsKept();
    void faultBoxesInLabelOrder();
    void noFaultKindsStoresNull();
    void manyFaultKindsAllReachable();
    void failedSaveIsShown_data();
    void failedSaveIsShown();
    void lockedSaveKeepsTheWindow_data();
    void lockedSaveKeepsTheWindow();

private:
    std::unique_ptr<TestDb> db;
};

namespace {
QStringList boxLabels(const FaultBoxes* f)
{
    QStringList l;
    for (int i = 0; i < f->count(); ++i)
        l << f->box(i)->text();
    return l;
}

QCheckBox* boxLabelled(const FaultBoxes* f, const QString& label)
{
    for (int i = 0; i < f->count(); ++i)
        if (f->box(i)->text() == label)
            return f->box(i);
    return nullptr;
}

int addBoard(TestDb& db, const QString& faults, const QVariant& location = 1)
{
    Sql q;
    q.execute("insert into PCB(GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, TAG, "
              "LOCATION_ID, ORIGIN_ID, LAST_TEST_DATE) values (3, 2, 4, ?, 'T-1', ?, 2, '2012-03-05')",
              {faults, location});
    Q_UNUSED(db);
    return int(q.lastInsertId());
}
} // namespace

void TestPcbDlg::newBoardThroughTheWindow()
{
    PcbDlg dlg;
    whenWindow<PcbDlg>([](PcbDlg* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("New PCB"));
        QVERIFY(!w->TC_AnalysisAction->isEnabled());
        QCOMPARE(w->TC_AnalysisAction->topLevelItemCount(), 0);
        QCOMPARE(w->focusWidget(), w->DL_Game);
        // Games whose manufacturer is missing are not offered; the others by maker, then game.
        QStringList games;
        for (int i = 0; i < w->DL_Game->count(); ++i)
            games << w->DL_Game->text(i);
        QCOMPARE(games, (QStringList{"Atari - Gauntlet", "Capcom - Forgotten Worlds",
                                     "Capcom - Strider", "SNK - Metal Slug"}));
        QCOMPARE(w->DL_Location->currentText(), QStringLiteral("Not selected"));
        QCOMPARE(w->DL_Origin->currentText(), QStringLiteral("Not selected"));
        QVERIFY(pickEntry(w->DL_Game, "Capcom - Strider"));
        QVERIFY(pickEntry(w->DL_Type, "Bootleg"));
        QVERIFY(pickEntry(w->DL_State, "Dead"));
        QCOMPARE(w->DL_State->attrText(w->DL_State->currentIndex()),
                 AttrText("Dead", 16777215, 0));
        QVERIFY(pickEntry(w->DL_Origin, "Friend"));
        QTest::keyClicks(w->ES_Tag, "A-17 it's");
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
    QVERIFY(!dlg.RunNew());
    QVERIFY(modalAnswersUsed());
    QCOMPARE(db->count("PCB"), 0);
}

void TestPcbDlg::requiredLists_data()
{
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
    q.execute("insert into PCB(GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, LOCATION_ID, ORIGIN_ID) "
              "values (?, ?, ?, ?, ?)",
              {empty == "DL_Game" ? QVariant() : 1, empty == "DL_Type" ? QVariant() : 1,
               empty == "DL_State" ? QVariant() : 1, empty == "DL_Location" ? QVariant() : 1,
               empty == "DL_Origin" ? QVariant() : 1});
    const int id = int(q.lastInsertId());
    PcbDlg dlg;
    QString message;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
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
        QVERIFY(!list->value().isNull());
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    QVERIFY(dlg.RunEdit(id));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(message, QStringLiteral("Null value not allowed."));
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
        QStringList ticked;
        for (int i = 0; i < w->faultOptions()->count(); ++i)
            if (w->faultOptions()->box(i)->isChecked())
                ticked << w->faultOptions()->box(i)->text();
        QCOMPARE(ticked, (QStringList{"Controls", "Logical"}));
        QVERIFY(!w->E_PcbId->isVisible());
        QVERIFY(!w->ES_Faults->isVisible());
        w->ES_Tag->selectAll();
        QTest::keyClicks(w->ES_Tag, "T-2");
        clickBox(boxLabelled(w->faultOptions(), "Logical"));
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    QVERIFY(dlg.RunEdit(id));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(db->value("select TAG from PCB where ID = ?", {id}).toString(), QStringLiteral("T-2"));
    QCOMPARE(db->value("select PCB_FAULT_OPTION from PCB where ID = ?", {id}).toString(),
             QStringLiteral("2:1;5:0;3:0;4:0;1:0;6:0;"));
    QCOMPARE(db->value("select ID from PCB where ID = ?", {id}).toInt(), id);
}

void TestPcbDlg::editCancelKeepsRow()
{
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
    QVERIFY(!dlg.RunEdit(42));
    QVERIFY(!dlg.isVisible());
}

void TestPcbDlg::unlistedGameIsKept()
{
    Sql q;
    q.execute("insert into PCB(GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, LOCATION_ID, ORIGIN_ID) "
              "values (5, 1, 1, 0, 0)");
    const int id = int(q.lastInsertId());
    PcbDlg dlg;
    whenWindow<PcbDlg>([](PcbDlg* w) {
        QCOMPARE(w->DL_Game->currentText(), QString());
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    QVERIFY(dlg.RunEdit(id));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(db->value("select GAME_ID from PCB where ID = ?", {id}).toInt(), 5);
}

void TestPcbDlg::faultBoxesInLabelOrder()
{
    // ID 10 "Audio" comes before ID 2 (now "Video"): label order, on screen and in the text.
    db->session().execute("update PCB_FAULT set LABEL = 'Video' where ID = 2");
    db->session().execute("insert into PCB_FAULT(ID, LABEL) values (10, 'Audio')");
    PcbDlg dlg;
    dlg.BuildFaultOptions();
    QCOMPARE(boxLabels(dlg.faultOptions()),
             (QStringList{"Audio", "Doesn't boot", "Graphics", "Logical", "Other", "Sound", "Video"}));
    dlg.faultOptions()->boxOf(10)->setChecked(true);
    dlg.StoreFaultOptions();
    QCOMPARE(dlg.ES_Faults->text(), QStringLiteral("10:1;5:0;3:0;4:0;1:0;6:0;2:0;"));
    QVERIFY(dlg.IsFaultChecked(10));
    QVERIFY(!dlg.IsFaultChecked(2));
}

void TestPcbDlg::noFaultKindsStoresNull()
{
    db->session().execute("delete from PCB_FAULT");
    PcbDlg dlg;
    whenWindow<PcbDlg>([](PcbDlg* w) {
        QCOMPARE(w->faultOptions()->count(), 0);
        pickEntry(w->DL_Game, "SNK - Metal Slug");
        pickEntry(w->DL_Type, "Original");
        pickEntry(w->DL_State, "Untested");
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    QVERIFY(dlg.RunNew());
    QVERIFY(modalAnswersUsed());
    QCOMPARE(db->value("select typeof(PCB_FAULT_OPTION) from PCB").toString(), QStringLiteral("null"));
    QCOMPARE(db->value("select typeof(TAG) from PCB").toString(), QStringLiteral("null"));
}

void TestPcbDlg::manyFaultKindsAllReachable()
{
    for (int i = 0; i < 40; ++i)
        db->session().execute("insert into PCB_FAULT(LABEL) values (?)",
                              {QString::asprintf("Kind %02d", i)});
    PcbDlg dlg;
    dlg.BuildFaultOptions();
    dlg.show();
    FaultBoxes* f = dlg.faultOptions();
    QCOMPARE(f->count(), 46);
    QVERIFY(f->verticalScrollBar()->maximum() > 0);
    const QStringList labels = boxLabels(f);
    QStringList sorted = labels;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(labels, sorted);
    for (int i = 0; i < f->count(); ++i) {
        QCheckBox* b = f->box(i);
        QCOMPARE(b->height(), FaultBoxes::rowHeight());
        if (i > 0)
            QCOMPARE(b->y(), f->box(i - 1)->y() + FaultBoxes::rowHeight());
        f->ensureWidgetVisible(b, 0, 0);
        QVERIFY(f->viewport()->rect().contains(
            QRect(b->mapTo(f->viewport(), QPoint(0, 0)), b->size())));
    }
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
    db->session().execute(QStringLiteral("create trigger refuse before %1 on PCB begin "
                                         "select raise(abort, 'disk says no'); end")
                              .arg(edit ? "update" : "insert"));
    PcbDlg dlg;
    whenWindow<PcbDlg>([](PcbDlg* w) {
        pickEntry(w->DL_Game, "SNK - Metal Slug");
        pickEntry(w->DL_Type, "Original");
        pickEntry(w->DL_State, "Untested");
        w->ES_Tag->setText("new tag");
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    DatabaseErrorSeen seen;
    answerDatabaseError(&seen);
    // The window is still open, as typed; the user gives up.
    QString tagAgain;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        tagAgain = w->ES_Tag->text();
        QTest::mouseClick(w->cancel, Qt::LeftButton);
    });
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
    QFETCH(bool, edit);
    QFETCH(bool, again);
    const int id = edit ? addBoard(*db, "2:1;") : 0;
    const auto board = [&] {
        Sql q;
        q.execute("select GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, PCB_FAULT_OPTION from PCB");
        QStringList rows;
        while (q.fetch()) {
            QStringList cells;
            for (const QVariant& v : q.row())
                cells << v.toString();
            rows << cells.join(u'|');
        }
        return rows;
    };
    const QStringList before = board();

    std::optional<DbLock> lock;
    QString error;
    QStringList shownAgain;
    bool storedMeanwhile = true;
    PcbDlg dlg;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        QVERIFY(pickEntry(w->DL_Game, "SNK - Metal Slug"));
        QVERIFY(pickEntry(w->DL_Type, "Original"));
        QVERIFY(pickEntry(w->DL_State, "Untested"));
        w->ES_Tag->setText("Locked once");
        clickBox(boxLabelled(w->faultOptions(), "Sound"));
        lock.emplace(db->path(), DbLock::Immediate);
        QVERIFY(lock->isHeld());
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    answerErrorFreeing(lock, &error);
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
    QCOMPARE(db->count("PCB"), 1);
    const int stored = edit ? id : dlg.NewId();
    QVERIFY(stored > 0);
    QCOMPARE(db->value("select ID from PCB where TAG = 'Locked once' and GAME_ID = 4 and "
                       "PCB_TYPE_ID = 1 and PCB_STATE_ID = 8").toInt(), stored);
    QCOMPARE(db->value("select PCB_FAULT_OPTION from PCB").toString(),
             QStringLiteral("2:%1;5:0;3:0;4:0;1:0;6:1;").arg(edit ? 1 : 0));
}

QTEST_MAIN(TestPcbDlg)
#include "tst_pcbdlg.moc"
