// Several users on one server, through the real windows: a row another user holds locked is
// waited for two seconds and then reported as a locked file is; a write that depends on what the
// window read keeps the row it checked until it commits; a user whose role may only read is told
// so and nothing is written; and a server restarted during an edit is reported, the typed values
// stay, and OK again once it is back stores them.
#include "DatabaseErrorAnswer.h"
#include "InPlaceGrid.h"
#include "Inventory.h"
#include "PgProxy.h"
#include "PgServer.h"
#include "TestSupport.h"
#include "UserInput.h"
#include "db/Ids.h"
#include "inventory/ActionDlg.h"
#include "inventory/MyImages.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbsDlg.h"
#include "reference/GameDlg.h"
#include "reference/LocationDlg.h"
#include "reference/LocationsDlg.h"
#include "sql/DbFailure.h"
#include "widgets/SqlArray.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

namespace {
const QString mayOnlyRead = QStringLiteral("You may read this inventory but not change it.");

// Board 1 ("First") of the inventory fixture.
void addBoard(TestDb& db)
{
    addInventoryFixture(db);
    QVERIFY(db.session().execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, "
                                 "LOCATION_ID, ORIGIN_ID) values (1, 1, 1, 1, 'First', 1, 1)"));
    db.keysWritten();
}

// Opens board 1's editor from the list, types `tag` over its tag, runs `meanwhile` and presses
// OK; `afterOk` runs while the editor is still open (the failure box answered), then Cancel.
void editBoard(const QString& tag, std::function<void()> meanwhile, std::function<void(PcbDlg*)> afterOk)
{
    whenWindow<PcbDlg>([=](PcbDlg* w) {
        w->ES_Tag->setText(tag);
        meanwhile();
        QTest::mouseClick(w->ok, Qt::LeftButton);
        if (w->isVisible()) {
            afterOk(w);
            if (w->isVisible())
                QTest::mouseClick(w->cancel, Qt::LeftButton);
        }
    });
}
} // namespace

class TestServerUsers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { useServerBackend(nullptr); }
    void init();
    void cleanup();
    void lockHeldByAnotherUser_data();
    void lockHeldByAnotherUser();
    void checkedRowHeldUntilCommit();
    void sameNameAddedByTwoUsers_data();
    void sameNameAddedByTwoUsers();
    void readOnlyRole_data();
    void readOnlyRole();
    void serverRestartedDuringBoardEdit();
    void serverRestartedDuringInPlaceEdit();
    void commitReplyLostOnNewBoard_data();
    void commitReplyLostOnNewBoard();

private:
    QString database();
    PgServer server;
    std::unique_ptr<TestDb> db;
    Session other; // another user's program
};

void TestServerUsers::initTestCase()
{
    registerImages();
    PG_SERVER_OR_SKIP(server);
    const QString first = server.createDatabase();
    QVERIFY(!first.isEmpty());
    QVERIFY2(server.psql(first, "create role reader login"), qPrintable(server.reason()));
    useServerBackend(&server);
}

void TestServerUsers::init()
{
    db = std::make_unique<TestDb>();
    addBoard(*db);
    QVERIFY(db->openAnother(other));
}

void TestServerUsers::cleanup()
{
    clearModalAnswers();
    other.close();
    db.reset();
}

QString TestServerUsers::database()
{
    return db->value("select current_database()").toString();
}

// Another user's open transaction holds the row a save needs: the save waits for it two seconds,
// then says what a locked file says; the window keeps what was typed, and once the other user is
// done the same action stores it.
void TestServerUsers::lockHeldByAnotherUser_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("hold"); // run in the other user's open transaction
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("stored"); // once saved again
    const int save = int(DbStep::Save), change = int(DbStep::Change);
    QTest::newRow("board editor, edit")
        << "board" << "update PCB set LOCATION_ID = 2 where ID = 1" << "Can't update record."
        << save << "select TAG, LOCATION_ID from PCB" << QStringList{"Mine|1"};
    QTest::newRow("board list, remove")
        << "remove" << "update PCB set TAG = 'Held' where ID = 1" << "Can't delete record."
        << change << "select count(*) from PCB" << QStringList{"0"};
    QTest::newRow("locations form, edit")
        << "location" << "update LOCATION set LABEL = 'Held' where ID = 2" << "Can't update record."
        << save << "select LABEL from LOCATION where ID = 2" << QStringList{"Mine"};
    QTest::newRow("types grid, in place")
        << "type" << "update PCB_TYPE set LABEL = 'Held' where ID = 1" << "Can't update record."
        << change << "select LABEL from PCB_TYPE where ID = 1" << QStringList{"Mine"};
}

void TestServerUsers::lockHeldByAnotherUser()
{
    QFETCH(QString, window);
    QFETCH(QString, hold);
    QFETCH(QString, message);
    QFETCH(int, step);
    QFETCH(QString, query);
    QFETCH(QStringList, stored);
    DatabaseErrorSeen seen;
    QElapsedTimer clock;
    qint64 waited = -1;
    const auto holdRow = [&] {
        QVERIFY(other.begin());
        QVERIFY_SQL(other.execute(hold));
        answerDatabaseError(&seen);
        clock.start();
    };
    const auto release = [&] {
        waited = clock.elapsed();
        QVERIFY(modalAnswersUsed());
        QVERIFY(other.rollback());
    };

    if (window == u"board") {
        PcbsDlg list;
        editBoard("Mine", holdRow, [&](PcbDlg* w) {
            release();
            QCOMPARE(w->ES_Tag->text(), QStringLiteral("Mine"));
            QTest::mouseClick(w->ok, Qt::LeftButton);
            QVERIFY(!w->isVisible());
        });
        list.EditPcb(1);
    } else if (window == u"remove") {
        PcbsDlg list;
        showExposed(list);
        for (int attempt = 0; attempt < 2; ++attempt) {
            answerBox(QMessageBox::Yes);
            if (attempt == 0)
                holdRow();
            whenMenu(QStringLiteral("Remove"));
            rightClick(list.TAB_pcbs->viewport(), rowPoint(list.TAB_pcbs, 0, 1));
            if (attempt == 0)
                release();
        }
    } else if (window == u"location") {
        LocationsDlg list;
        showExposed(list);
        whenWindow<LocationDlg>([&](LocationDlg* f) {
            f->LE_Label->setPlainText(QStringLiteral("Mine"));
            holdRow();
            QTest::mouseClick(f->ok, Qt::LeftButton);
            release();
            QCOMPARE(f->LE_Label->toPlainText(), QStringLiteral("Mine"));
            QTest::mouseClick(f->ok, Qt::LeftButton);
            QVERIFY(!f->isVisible());
        });
        list.TAB_locations->setCursor(rowWith(list.TAB_locations, LABEL, "Attic"));
        menuEntry(list.TAB_locations, QStringLiteral("Edit"));
    } else {
        InPlaceGrid w(QStringLiteral("PCB_TYPE"));
        showExposed(*w.dlg);
        w.grid->setCursor(w.grid->find(1));
        QVERIFY(w.grid->doEdit());
        w.edit->setText(QStringLiteral("Mine"));
        holdRow();
        QTest::keyClick(w.edit, Qt::Key_Return);
        release();
        QVERIFY(w.grid->isEdit());
        QCOMPARE(w.edit->text(), QStringLiteral("Mine"));
        QTest::keyClick(w.edit, Qt::Key_Return);
        QVERIFY(!w.grid->isEdit());
    }
    QCOMPARE(seen.message, message);
    QCOMPARE(seen.advice,
             dbFailureAdvice(DbFailureKind::Locked, DbStep(step), SessionKind::Postgres));
    QVERIFY2(waited >= 1900 && waited < 20000, qPrintable(QString::number(waited)));
    QCOMPARE(db->rows(query), stored);
}

// Two users add the same manufacturer (or the same game of a manufacturer) at the same moment:
// each one's check finds the name free, and only one of them is stored. The other user is in the
// middle of the same write (checked, inserted, not yet committed) when the window's OK comes: the
// window stores the name, and the other user's commit is refused as a change another user made
// at the same time (their window then says so, and its next OK finds the name taken).
void TestServerUsers::sameNameAddedByTwoUsers_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("taken"); // the other user's check
    QTest::addColumn<QString>("insert"); // and write
    QTest::newRow("manufacturers")
        << "MAKER" << "select count(*) from MAKER where MAKER_NAME = 'Namco'"
        << "insert into MAKER (MAKER_NAME) values ('Namco')";
    QTest::newRow("games")
        << "GAME" << "select count(*) from GAME where MAKER_ID = 1 and GAME_NAME = 'Namco'"
        << "insert into GAME (MAKER_ID, GAME_NAME) values (1, 'Namco')";
}

void TestServerUsers::sameNameAddedByTwoUsers()
{
    QFETCH(QString, table);
    QFETCH(QString, taken);
    QFETCH(QString, insert);
    InPlaceGrid w(table);
    showExposed(*w.dlg);
    QVERIFY(w.grid->startInsert());
    if (auto* games = qobject_cast<GameDlg*>(w.dlg.get()))
        pickMaker(*games, QStringLiteral("Capcom"));
    w.edit->setText(QStringLiteral("Namco"));

    QVERIFY(other.begin());
    QVERIFY(other.execute(QStringLiteral("set transaction isolation level serializable")));
    {
        Sql q(&other);
        QVERIFY(q.execute(taken) && q.fetch());
        QCOMPARE(q[0].toInt(), 0);
    }
    QVERIFY_SQL(other.execute(insert));

    QTest::keyClick(w.edit, Qt::Key_Return);
    QVERIFY(!w.grid->isEdit());
    const SqlResult committed = other.commit();
    QVERIFY(!committed);
    QCOMPARE(committed.sqlState(), QByteArray("40001"));
    QVERIFY(other.rollback());
    QCOMPARE(db->value(taken).toInt(), 1);
}

// The re-check and the write are one: another user's change of the same board, tried between
// the editor's check and its update, waits for the editor's commit instead of being overwritten.
void TestServerUsers::checkedRowHeldUntilCommit()
{
    QVERIFY(other.execute("set lock_timeout = '200ms'"));
    bool tried = false;
    SqlResult otherWrote;
    db->session().setTrace([&](const QString& sql) {
        if (!tried && sql.startsWith(u"update PCB")) {
            tried = true;
            otherWrote = other.execute("update PCB set TAG = 'Other' where ID = 1");
        }
    });
    PcbsDlg list;
    editBoard("Mine", [] {}, [](PcbDlg*) { QFAIL("the editor's save failed"); });
    list.EditPcb(1);
    db->session().setTrace({});
    QVERIFY(modalAnswersUsed());
    QVERIFY(tried);
    QVERIFY(!otherWrote);
    QCOMPARE(dbFailureKind(otherWrote.error(), QString()), DbFailureKind::Locked);
    QCOMPARE(db->rows("select TAG from PCB"), QStringList{"Mine"});
}

// A role that may only read: the first write of each kind tells it, and nothing is written.
void TestServerUsers::readOnlyRole_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("message"); // the box's first line, when checked
    QTest::newRow("board editor, edit") << "edit" << "Can't update record.";
    QTest::newRow("board editor, new board") << "create" << "Can't insert record.";
    // Told by what the user did, whichever of its statements the role may not run.
    QTest::newRow("board editor, add an analysis") << "analysis" << "Can't insert record.";
    QTest::newRow("board list, remove") << "remove" << "";
    QTest::newRow("manufacturers grid, rename") << "rename" << "";
}

void TestServerUsers::readOnlyRole()
{
    QFETCH(QString, write);
    QFETCH(QString, message);
    QVERIFY2(server.psql(database(), "grant select on all tables in schema public to reader"),
             qPrintable(server.reason()));
    const QStringList before = db->contents();
    Session reader;
    QVERIFY_SQL(db->openAnother(reader, "reader"));
    Session::setDefault(&reader);
    DatabaseErrorSeen seen;
    if (write == u"edit" || write == u"create") {
        PcbsDlg list;
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            if (write == u"create") {
                QVERIFY(pickEntry(w->DL_Game, "Capcom - Strider"));
                QVERIFY(pickEntry(w->DL_Type, "Original"));
                QVERIFY(pickEntry(w->DL_State, w->DL_State->itemText(1)));
            }
            w->ES_Tag->setText(QStringLiteral("Mine"));
            answerDatabaseError(&seen);
            QTest::mouseClick(w->ok, Qt::LeftButton);
            QVERIFY(w->isVisible()); // what was typed stays
            QTest::mouseClick(w->cancel, Qt::LeftButton);
        });
        if (write == u"create")
            list.NewPcb();
        else
            list.EditPcb(1);
    } else if (write == u"analysis") {
        PcbsDlg list;
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            whenWindow<ActionDlg>([](ActionDlg* a) {
                QTest::keyClicks(a->DE_Comment, "Mine");
                QTest::mouseClick(a->ok, Qt::LeftButton);
            });
            answerDatabaseError(&seen);
            whenWindow<ActionDlg>([](ActionDlg* a) { // kept open after the error: Cancel
                QTest::mouseClick(a->cancel, Qt::LeftButton);
            });
            whenMenu(QStringLiteral("Add analysis"));
            QWidget* v = w->TC_AnalysisAction->viewport();
            rightClick(v, QPoint(10, v->height() - 5));
            QTest::mouseClick(w->cancel, Qt::LeftButton);
        });
        list.EditPcb(1);
    } else if (write == u"remove") {
        PcbsDlg list;
        showExposed(list);
        answerBox(QMessageBox::Yes);
        answerDatabaseError(&seen);
        whenMenu(QStringLiteral("Remove"));
        rightClick(list.TAB_pcbs->viewport(), rowPoint(list.TAB_pcbs, 0, 1));
    } else {
        InPlaceGrid w(QStringLiteral("MAKER"));
        showExposed(*w.dlg);
        w.grid->setCursor(0);
        QVERIFY(w.grid->doEdit());
        w.edit->setText(QStringLiteral("Mine"));
        answerDatabaseError(&seen);
        QTest::keyClick(w.edit, Qt::Key_Return);
        QVERIFY(w.grid->isEdit());
        QCOMPARE(w.edit->text(), QStringLiteral("Mine"));
    }
    QVERIFY(modalAnswersUsed());
    Session::setDefault(&db->session());
    if (!message.isEmpty())
        QCOMPARE(seen.message, message);
    QCOMPARE(seen.advice, mayOnlyRead);
    QCOMPARE(db->contents(), before);
}

// The server goes away and comes back while the board editor is open: OK says the connection
// was lost, the editor stays with its values, and OK again reconnects and stores them.
void TestServerUsers::serverRestartedDuringBoardEdit()
{
    PcbsDlg list;
    DatabaseErrorSeen seen;
    editBoard(
        "Mine",
        [&] {
            QVERIFY2(server.restart(), qPrintable(server.reason()));
            answerDatabaseError(&seen);
        },
        [&](PcbDlg* w) {
            QCOMPARE(w->ES_Tag->text(), QStringLiteral("Mine"));
            QTest::mouseClick(w->ok, Qt::LeftButton);
            QVERIFY(!w->isVisible());
        });
    list.EditPcb(1);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.advice, dbFailureAdvice(DbFailureKind::ConnectionLost, DbStep::Save));
    QCOMPARE(db->rows("select TAG from PCB"), QStringList{"Mine"});
}

// The same during a type's name typed in place: Enter tells it, the row stays open with the
// typed name, and Enter again stores it once.
void TestServerUsers::serverRestartedDuringInPlaceEdit()
{
    InPlaceGrid w(QStringLiteral("PCB_TYPE"));
    showExposed(*w.dlg);
    w.grid->setCursor(0);
    const QVariant key = w.grid->key(0);
    QVERIFY(w.grid->doEdit());
    w.edit->setText(QStringLiteral("Mine"));
    QVERIFY2(server.restart(), qPrintable(server.reason()));
    DatabaseErrorSeen seen;
    answerDatabaseError(&seen);
    QTest::keyClick(w.edit, Qt::Key_Return);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.advice, dbFailureAdvice(DbFailureKind::ConnectionLost, DbStep::Change));
    QVERIFY(w.grid->isEdit());
    QCOMPARE(w.edit->text(), QStringLiteral("Mine"));
    QTest::keyClick(w.edit, Qt::Key_Return);
    QVERIFY(!w.grid->isEdit());
    QCOMPARE(db->rows("select LABEL from PCB_TYPE where ID = ?", {key}), QStringList{"Mine"});
    QCOMPARE(db->rows("select count(*) from PCB_TYPE where LABEL = 'Mine'"), QStringList{"1"});
}

void TestServerUsers::commitReplyLostOnNewBoard_data()
{
    QTest::addColumn<bool>("linkStaysDown");
    // The server is asked at once: the board was stored, and the editor closes as after any OK.
    QTest::newRow("server reachable again") << false;
    // It cannot be asked: the user is told so; OK again once it is back finds the board stored.
    QTest::newRow("link still down") << true;
}

// The link breaks after the server received the commit of a new board, before its reply came.
void TestServerUsers::commitReplyLostOnNewBoard()
{
    QFETCH(bool, linkStaysDown);
    PgProxy link(server);
    QVERIFY(link.isListening());
    Session bench;
    QVERIFY_SQL(bench.openServer(link.conninfo(database())));
    Session::setDefault(&bench);
    PcbsDlg list;
    QStringList advice;
    bool closedByOk = false;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        QVERIFY(pickEntry(w->DL_Game, "Capcom - Strider"));
        QVERIFY(pickEntry(w->DL_Type, "Original"));
        QVERIFY(pickEntry(w->DL_State, w->DL_State->itemText(1)));
        w->ES_Tag->setText(QStringLiteral("Once"));
        link.cutAfterCommit(linkStaysDown);
        const auto pressOk = [&] {
            DatabaseErrorSeen seen;
            answerDatabaseError(&seen);
            QTest::mouseClick(w->ok, Qt::LeftButton);
            if (w->isVisible()) {
                advice << seen.advice;
            } else {
                clearModalAnswers(); // no box came
                answerBox(QMessageBox::No); // no initial analysis
            }
        };
        pressOk();
        if (linkStaysDown) {
            pressOk(); // still down: still not known, nothing sent
            link.up();
            pressOk(); // back: the first OK's board is found stored
        }
        closedByOk = !w->isVisible();
        if (w->isVisible())
            QTest::mouseClick(w->cancel, Qt::LeftButton);
    });
    list.NewPcb();
    Session::setDefault(&db->session());
    QCOMPARE(link.cuts(), 1);
    QCOMPARE(db->rows("select count(*) from PCB where TAG = 'Once'"), QStringList{"1"});
    if (!linkStaysDown) {
        QVERIFY(closedByOk);
        QCOMPARE(advice, QStringList());
        return;
    }
    const QString unknown = dbFailureAdvice(DbFailureKind::OutcomeUnknown, DbStep::Save);
    QCOMPARE(advice, (QStringList{unknown, unknown,
                                  dbFailureAdvice(DbFailureKind::StoredEarlier, DbStep::Save)}));
}

QTEST_MAIN(TestServerUsers)
#include "tst_serverusers.moc"
