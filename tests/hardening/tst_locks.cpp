// Another program holds the database locked at the moment the user saves: every kind of save,
// through the real windows, under a write lock ("begin immediate": reading still works) and under
// an exclusive lock (not even reading works). The lock is taken right before the click that
// saves and given back once the user has seen the error. Each time the user sees the database's
// error, the database is unchanged, and the same action, done again in the same window, succeeds.
#include "DatabaseErrorAnswer.h"
#include "DbLock.h"
#include "InPlaceGrid.h"
#include "TestSupport.h"
#include "Inventory.h"
#include "inventory/ActionDlg.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbsDlg.h"
#include "reference/GameDlg.h"
#include "reference/LocationDlg.h"
#include "reference/LocationsDlg.h"
#include "reference/MakerDlg.h"
#include "reference/OriginDlg.h"
#include "reference/OriginsDlg.h"
#include "reference/PcbFaultDlg.h"
#include "reference/PcbStateDlg.h"
#include "reference/PcbTypeDlg.h"
#include "toolkit/ColorPusher.h"
#include "toolkit/DropList.h"
#include "toolkit/SqlArray.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <optional>

namespace {
const QString typed = QStringLiteral("Locked once");

// Everything the database holds, table by table.
QString dump(TestDb& db)
{
    return db.contents().join(u'\n');
}

void setText(QWidget* w, const QString& text)
{
    if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(text);
}

// The inventory fixture and board 1 ("First").
bool addBoardFixture(TestDb& db)
{
    addInventoryFixture(db);
    return db.session().execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, "
                                "LOCATION_ID, ORIGIN_ID) values (1, 1, 1, 1, 'First', 1, 1)");
}

// The shown window of an in-place grid; group: "types", "faults", "makers" or "games".
InPlaceGrid openInPlaceGrid(const QString& group)
{
    InPlaceGrid out(group == u"types"    ? QStringLiteral("PCB_TYPE")
                    : group == u"faults" ? QStringLiteral("PCB_FAULT")
                    : group == u"makers" ? QStringLiteral("MAKER")
                                         : QStringLiteral("GAME"));
    out.dlg->show();
    return out;
}

// Answers the next board editor: a new board gets a game, a type and a state; then the tag is
// typed, the lock taken and OK pressed.
void saveBoardTyped(bool newBoard, std::function<void()> takeLock)
{
    whenWindow<PcbDlg>([newBoard, takeLock](PcbDlg* w) {
        if (newBoard) {
            QVERIFY(pickEntry(w->DL_Game, "Capcom - Strider"));
            QVERIFY(pickEntry(w->DL_Type, "Original"));
            QVERIFY(pickEntry(w->DL_State, "Dead"));
        }
        w->ES_Tag->setText(typed);
        takeLock();
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
}

// Answers the next entry editor: the comment is typed, the lock taken and OK pressed.
void saveEntryTyped(std::function<void()> takeLock)
{
    whenWindow<ActionDlg>([takeLock](ActionDlg* w) {
        w->DE_Comment->setPlainText(typed);
        takeLock();
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
}

// A question box: the lock is taken, then the question is answered yes.
void answerYesLocking(std::function<void()> takeLock)
{
    whenModal([takeLock](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            w->close();
            return;
        }
        takeLock();
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        if (!yes)
            yes = box->button(QMessageBox::Ok);
        yes->click();
    });
}
} // namespace

class TestLocks : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { clearModalAnswers(); }
    void saveUnderLock_data();
    void saveUnderLock();
    void typedTextAfterAFailedSave_data();
    void typedTextAfterAFailedSave();
    void boardListThatCannotBeRead();
};

void TestLocks::saveUnderLock_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("probe"); // 0 before the save, 1 once it is done
    const QStringList kinds = {
        "board insert|select count(*) from PCB where TAG = 'Locked once'",
        "board update|select count(*) from PCB where ID = 1 and TAG = 'Locked once'",
        "board removal|select (select count(*) from PCB where ID = 1) + (select count(*) from PCB_ACTION where PCB_ID = 1) = 0",
        "tree add|select count(*) from PCB_ACTION where COMMENTARY = 'Locked once' and PARENT_ID = 0",
        "tree link|select count(*) from PCB_ACTION where COMMENTARY = 'Locked once' and PARENT_ID = 1",
        "tree edit|select count(*) from PCB_ACTION where ID = 3 and COMMENTARY = 'Locked once'",
        "tree remove|select count(*) = 0 from PCB_ACTION where ID = 3",
        "types insert|select count(*) from PCB_TYPE where LABEL = 'Locked once'",
        "types update|select count(*) from PCB_TYPE where ID = 2 and LABEL = 'Locked once'",
        "types delete|select count(*) = 0 from PCB_TYPE where ID = 3",
        "faults insert|select count(*) from PCB_FAULT where LABEL = 'Locked once'",
        "faults update|select count(*) from PCB_FAULT where ID = 2 and LABEL = 'Locked once'",
        "faults delete|select count(*) = 0 from PCB_FAULT where ID = 6",
        "makers insert|select count(*) from MAKER where MAKER_NAME = 'Locked once'",
        "makers update|select count(*) from MAKER where ID = 4 and MAKER_NAME = 'Locked once'",
        "makers delete|select count(*) = 0 from MAKER where ID = 4",
        "games insert|select count(*) from GAME where GAME_NAME = 'Locked once' and MAKER_ID = 2",
        "games update|select count(*) from GAME where ID = 2 and GAME_NAME = 'Locked once'",
        "games delete|select count(*) = 0 from GAME where ID = 2",
        "states colour|select count(*) from PCB_STATE where ID = 1 and PAPER = 255",
        "states label|select count(*) from PCB_STATE where ID = 1 and LABEL = 'Locked once'",
        "locations create|select count(*) from LOCATION where LABEL = 'Locked once'",
        "locations edit|select count(*) from LOCATION where ID = 1 and LABEL = 'Locked once'",
        "locations remove|select count(*) = 0 from LOCATION where ID = 2",
        "origins create|select count(*) from ORIGIN where NAME = 'Locked once'",
        "origins edit|select count(*) from ORIGIN where ID = 1 and NAME = 'Locked once'",
        "origins remove|select count(*) = 0 from ORIGIN where ID = 2",
    };
    for (const QString& k : kinds) {
        const QStringList parts = k.split(u'|');
        QTest::addRow("%s, write lock", qPrintable(parts[0])) << parts[0] << int(DbLock::Immediate) << parts[1];
        QTest::addRow("%s, exclusive lock", qPrintable(parts[0])) << parts[0] << int(DbLock::Exclusive) << parts[1];
    }
}

void TestLocks::saveUnderLock()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(QString, probe);

    TestDb db;
    QVERIFY(addBoardFixture(db));
    Session& s = db.session();
    QVERIFY(s.execute("insert into MAKER(ID, MAKER_NAME) values (4, 'Unused')"));
    QVERIFY(s.execute("insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) values "
                      "(1, 1, 0, '2020-01-01 10:00:00', 'Looked', '0', 0), "
                      "(2, 1, 1, '2020-01-02 10:00:00', 'Fixed', '1', 1), "
                      "(3, 1, 0, '2020-01-03 10:00:00', 'Looked again', '0', 0)"));

    std::optional<DbLock> lock;
    bool locked = false;
    const auto takeLock = [&] {
        if (locked) {
            lock.emplace(db.path(), DbLock::Mode(mode));
            QVERIFY(lock->isHeld());
        }
    };
    QStringList seen; // what the user was shown
    const auto expectError = [&] {
        if (!locked)
            return;
        whenModal([&](QWidget* w) {
            QStringList parts{w->windowTitle()};
            if (auto* box = qobject_cast<QMessageBox*>(w))
                parts << box->text() << box->informativeText();
            for (const char* name : {"message", "advice"})
                for (auto* l : w->findChildren<QLabel*>(QLatin1String(name)))
                    parts << l->text();
            for (auto* e : w->findChildren<QPlainTextEdit*>(QStringLiteral("details")))
                parts << e->toPlainText();
            seen << parts.join(u' ');
            lock.reset(); // the other program is done
            w->close();
        });
    };

    // The board and entry editors stay open after a failed save: the user cancels them.
    const auto cancelFormAgain = [&] {
        if (locked)
            whenModal([](QWidget* w) { w->close(); });
    };

    // ---- the windows, each kept for both attempts
    std::unique_ptr<PcbsDlg> boards;
    std::unique_ptr<TopWindow> window;
    SqlArray* grid = nullptr;
    QWidget* editor = nullptr;
    const QString group = kind.section(u' ', 0, 0);
    const QString action = kind.section(u' ', 1);
    if (group == u"board") {
        boards = std::make_unique<PcbsDlg>();
        boards->show();
    } else if (group == u"types" || group == u"faults" || group == u"makers" || group == u"games") {
        InPlaceGrid g = openInPlaceGrid(group);
        window = std::move(g.dlg);
        grid = g.grid;
        editor = g.edit;
    } else if (group == u"states") {
        window = std::make_unique<PcbStateDlg>();
        window->show();
    } else if (group == u"locations") {
        window = std::make_unique<LocationsDlg>();
        window->show();
        grid = static_cast<LocationsDlg*>(window.get())->TAB_locations;
    } else if (group == u"origins") {
        window = std::make_unique<OriginsDlg>();
        window->show();
        grid = static_cast<OriginsDlg*>(window.get())->TAB_origins;
    }
    const auto rowOf = [&](qint64 id) { return grid->find(QVariant(id)); };

    // One try of the save.
    PcbDlg* board = nullptr; // the board editor, for the tree's saves
    const auto attempt = [&] {
        if (group == u"board") {
            if (action == u"insert") {
                saveBoardTyped(true, takeLock);
                if (locked) {
                    expectError();
                    cancelFormAgain();
                } else {
                    answerBox(QMessageBox::No); // no initial analysis
                }
                boards->NewPcb();
            } else if (action == u"update") {
                saveBoardTyped(false, takeLock);
                expectError();
                cancelFormAgain();
                boards->EditPcb(1);
            } else {
                boards->TAB_pcbs->setCursor(boards->TAB_pcbs->find(QVariant(qlonglong(1))));
                answerYesLocking(takeLock);
                expectError();
                boards->RemovePcb();
            }
        } else if (group == u"tree") {
            QTreeWidget* tree = board->TC_AnalysisAction;
            if (action == u"add" || action == u"link") {
                saveEntryTyped(takeLock);
                expectError();
                cancelFormAgain();
                if (action == u"add") {
                    board->AddAnalysis(1);
                } else {
                    tree->setCurrentItem(board->node(1));
                    board->LinkAction(1);
                }
            } else if (action == u"edit") {
                tree->setCurrentItem(board->node(3));
                saveEntryTyped(takeLock);
                expectError();
                cancelFormAgain();
                board->EditEntry();
            } else {
                tree->setCurrentItem(board->node(3));
                answerYesLocking(takeLock);
                expectError();
                board->RemoveEntry();
            }
        } else if (grid && editor) { // the SQL-bound grids edited in place
            if (action == u"delete") {
                grid->setCursor(rowOf(group == u"types" ? 3 : group == u"faults" ? 6 : group == u"makers" ? 4 : 2));
                answerYesLocking(takeLock);
                expectError();
                if (auto* m = qobject_cast<MakerDlg*>(window.get()))
                    m->RemoveMaker();
                else if (auto* g = qobject_cast<GameDlg*>(window.get()))
                    g->RemoveGame();
                else
                    QTest::keyClick(grid, Qt::Key_Delete);
            } else {
                if (!grid->isEdit()) { // a failed save may leave the edit open: then Enter again
                    if (action == u"insert") {
                        QVERIFY(grid->startInsert());
                    } else {
                        grid->setCursor(rowOf(group == u"makers" ? 4 : 2));
                        QVERIFY(grid->doEdit());
                    }
                    if (auto* g = qobject_cast<GameDlg*>(window.get()); g && action == u"insert")
                        g->makerList.setValue(2);
                    setText(editor, typed);
                }
                takeLock();
                expectError();
                QTest::keyClick(editor, Qt::Key_Return);
            }
        } else if (group == u"states") {
            auto* dlg = static_cast<PcbStateDlg*>(window.get());
            ArrayCtrl* g = dlg->TAB_pcbStateArray;
            const int row = g->find(QVariant(qlonglong(1)));
            if (action == u"colour") {
                auto* pusher = qobject_cast<ColorPusher*>(g->cellCtrl(row, 1));
                QVERIFY(pusher);
                pusher->setValue(255);
                takeLock();
                expectError();
                pusher->whenAction();
            } else {
                g->setCursor(row);
                dlg->StartLabelEdit();
                QVERIFY(g->isEdit());
                dlg->labelEdit.setText(typed);
                takeLock();
                expectError();
                QTest::keyClick(&dlg->labelEdit, Qt::Key_Return);
            }
        } else if (group == u"locations" || group == u"origins") {
            const bool loc = group == u"locations";
            const auto fill = [&](TopWindow* w) {
                if (auto* l = qobject_cast<LocationDlg*>(w))
                    l->LE_Label->setPlainText(typed);
                else if (auto* o = qobject_cast<OriginDlg*>(w))
                    o->LE_Name->setPlainText(typed);
                takeLock();
                QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
                if (w->isVisible()) // a failed write leaves the form open: cancelled, then done again
                    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cancel")), Qt::LeftButton);
            };
            if (action == u"remove") {
                grid->setCursor(rowOf(2));
                answerYesLocking(takeLock);
                expectError();
                if (loc)
                    static_cast<LocationsDlg*>(window.get())->RemoveLocation();
                else
                    static_cast<OriginsDlg*>(window.get())->RemoveOrigin();
            } else {
                if (action == u"edit")
                    grid->setCursor(rowOf(1));
                whenModal([&](QWidget* w) { fill(qobject_cast<TopWindow*>(w)); });
                expectError();
                if (loc) {
                    auto* d = static_cast<LocationsDlg*>(window.get());
                    action == u"create" ? d->CreateLocation() : d->EditLocation();
                } else {
                    auto* d = static_cast<OriginsDlg*>(window.get());
                    action == u"create" ? d->CreateOrigin() : d->EditOrigin();
                }
            }
        } else {
            QFAIL("unknown kind");
        }
        QVERIFY(modalAnswersUsed());
    };

    const auto body = [&] {
        const QString before = dump(db);
        QCOMPARE(db.value(probe).toInt(), 0);

        locked = true;
        attempt();
        QVERIFY2(!seen.isEmpty(), "the failed save showed nothing");
        QVERIFY2(seen.join(u'\n').contains(QStringLiteral("database is locked")), qPrintable(seen.join(u'\n')));
        // Every box says what failed and what to do, in the same words.
        for (const QString& box : seen)
            QVERIFY2(box.contains(QStringLiteral(
                         "Another program is using the database file. Close it, then ")),
                     qPrintable(box));
        qInfo("shown: %s", qPrintable(seen.join(QStringLiteral(" / ")).simplified()));
        QVERIFY(!lock); // the error was shown while the lock was held
        QCOMPARE(dump(db), before);

        locked = false;
        seen.clear();
        attempt();
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(u'\n')));
        QCOMPARE(db.value(probe).toInt(), 1);
    };

    if (group == u"tree") {
        PcbDlg dlg;
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            board = w;
            body();
            QTest::mouseClick(w->cancel, Qt::LeftButton);
        });
        dlg.RunEdit(1);
        QVERIFY(modalAnswersUsed());
        QCOMPARE(db.value(probe).toInt(), 1);
    } else {
        body();
    }
}

void TestLocks::typedTextAfterAFailedSave_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("board editor, new board") << "board insert";
    QTest::newRow("board editor, edit") << "board update";
    QTest::newRow("entry editor, new analysis") << "tree add";
    QTest::newRow("location form, new") << "location create";
    QTest::newRow("types grid, new row") << "types insert";
    QTest::newRow("manufacturers grid, new row") << "makers insert";
}

// After the failed save, is what the user typed still in front of them, ready for another OK?
void TestLocks::typedTextAfterAFailedSave()
{
    QFETCH(QString, kind);
    TestDb db;
    QVERIFY(addBoardFixture(db));
    std::optional<DbLock> lock;
    const auto takeLock = [&] { lock.emplace(db.path(), DbLock::Immediate); };
    QString again; // the typed text, where a window still shows it after the error
    const auto errorThenLook = [&](std::function<QString(QWidget*)> read) {
        whenModal([&](QWidget* w) { lock.reset(); w->close(); }); // the error
        whenModal([&, read](QWidget* w) { again = read(w); w->close(); }); // the form once more?
    };
    if (kind.startsWith(u"board")) {
        PcbsDlg list;
        saveBoardTyped(kind == u"board insert", takeLock);
        errorThenLook([](QWidget* w) {
            auto* d = qobject_cast<PcbDlg*>(w);
            return d ? d->ES_Tag->text() : QString();
        });
        if (kind == u"board insert")
            list.NewPcb();
        else
            list.EditPcb(1);
    } else if (kind == u"tree add") {
        PcbDlg dlg;
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            saveEntryTyped(takeLock);
            errorThenLook([](QWidget* w) {
                auto* a = qobject_cast<ActionDlg*>(w);
                return a ? a->DE_Comment->toPlainText() : QString();
            });
            w->AddAnalysis(1);
            modalAnswersUsed(500);
            clearModalAnswers();
            QTest::mouseClick(w->cancel, Qt::LeftButton);
        });
        dlg.RunEdit(1);
    } else if (kind == u"location create") {
        LocationsDlg list;
        whenWindow<LocationDlg>([&](LocationDlg* w) {
            w->LE_Label->setPlainText(typed);
            takeLock();
            QTest::mouseClick(w->ok, Qt::LeftButton);
        });
        errorThenLook([](QWidget* w) {
            auto* l = qobject_cast<LocationDlg*>(w);
            return l ? l->LE_Label->toPlainText() : QString();
        });
        list.CreateLocation();
    } else {
        const InPlaceGrid w = openInPlaceGrid(kind.section(u' ', 0, 0));
        SqlArray* grid = w.grid;
        QLineEdit* edit = w.edit;
        QVERIFY(grid->startInsert());
        edit->setText(typed);
        takeLock();
        whenModal([&](QWidget* e) { lock.reset(); e->close(); });
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(modalAnswersUsed());
        if (grid->isEdit() && edit->isVisible())
            again = edit->text();
    }
    modalAnswersUsed(500);
    clearModalAnswers();
    QVERIFY(!lock);
    QCOMPARE(again, typed);
}

// A board list that another program keeps from being read says so, instead of showing an
// inventory without boards; once the lock is gone a filter change lists the boards again, and a
// later reload that cannot read keeps them.
void TestLocks::boardListThatCannotBeRead()
{
    TestDb db;
    QVERIFY(addBoardFixture(db));
    std::optional<DbLock> lock;
    lock.emplace(db.path(), DbLock::Exclusive);
    QVERIFY(lock->isHeld());
    DatabaseErrorSeen seen;
    answerDatabaseError(&seen);
    PcbsDlg list;
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.title, QStringLiteral("Database error"));
    QCOMPARE(seen.message, QStringLiteral("Can't read records."));
    QCOMPARE(seen.advice, QStringLiteral("Another program is using the database file. Close it, "
                                         "then open the window again."));
    QVERIFY2(seen.details.contains(QStringLiteral("locked")), qPrintable(seen.details));
    QCOMPARE(list.TAB_pcbs->count(), 0);
    lock.reset();
    list.FilterChanged();
    QCOMPARE(list.TAB_pcbs->count(), 1);

    // Read again while the other program holds it: the boards shown stay, with the error.
    lock.emplace(db.path(), DbLock::Exclusive);
    QVERIFY(lock->isHeld());
    seen = {};
    answerDatabaseError(&seen);
    list.FilterChanged();
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.message, QStringLiteral("Can't read records."));
    QCOMPARE(list.TAB_pcbs->count(), 1);
}

QTEST_MAIN(TestLocks)
#include "tst_locks.moc"
