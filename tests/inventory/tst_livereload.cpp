// Several users on one server: each write of a board through the windows is announced to the
// other sessions inside its own transaction, and an open board list offers to reload what
// another user changed, keeping the user's filter, order and selection. On a file none of it shows.
#include "DatabaseErrorAnswer.h"
#include "Inventory.h"
#include "PgServer.h"
#include "TestSupport.h"
#include "UserInput.h"
#include "db/BoardNotify.h"
#include "inventory/MyImages.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbsDlg.h"
#include "inventory/ReloadBar.h"
#include "sql/PgSession.h"
#include "widgets/ArrayCtrl.h"
#include "widgets/DropList.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <thread>

namespace {
// Listed, ascending: Gauntlet (2), Forgotten Worlds (3), Strider (1); all three in state 1.
void addBoards(TestDb& db)
{
    addInventoryFixture(db);
    QVERIFY(db.session().execute(
        "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, LOCATION_ID, ORIGIN_ID) "
        "values (1, 1, 1, 1, 'S1', 1, 0), (2, 3, 1, 1, 'G1', 1, 0), (3, 2, 1, 1, 'F1', 1, 0), "
        "(4, 1, 1, 4, 'S4', 1, 0)"));
    db.keysWritten();
}

QList<int> keys(PcbsDlg& dlg)
{
    QList<int> k;
    for (int i = 0; i < dlg.TAB_pcbs->count(); ++i)
        k << dlg.TAB_pcbs->key(i).toInt();
    return k;
}

void clickHeader(ArrayCtrl* grid, int col)
{
    QHeaderView* h = grid->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(col) + 5, h->height() / 2));
}

void listMenu(PcbsDlg& dlg, int row, const QString& entry)
{
    whenMenu(entry);
    rightClick(dlg.TAB_pcbs->viewport(), rowPoint(dlg.TAB_pcbs, row, 1));
}

// What another user does, through a session of their own, in one transaction.
struct OtherWrite {
    QString sql;
    bool commit = true;
};
} // namespace
Q_DECLARE_METATYPE(OtherWrite)

class TestLiveReload : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { useServerBackend(nullptr); }
    void init();
    void cleanup();
    void writesAnnounced_data();
    void writesAnnounced();
    void otherUsersWrite_data();
    void otherUsersWrite();
    void ownWritesOfferNothing();
    void announcementsBeforeAReloadAreRead();
    void heardAgainAfterServerRestart();
    void otherReloadsTakeTheBarAway_data();
    void otherReloadsTakeTheBarAway();
    void nothingOnAFile();

private:
    // The other user's write, announced as the program announces it, committed or rolled back.
    void otherWrites(const QString& sql, bool commit = true);
    PgServer server;
    std::unique_ptr<TestDb> db;
    Session other; // another user's program
    int heard = 0; // announcements the other session heard
};

void TestLiveReload::initTestCase()
{
    registerImages();
    PG_SERVER_OR_SKIP(server);
    useServerBackend(&server);
}

void TestLiveReload::init()
{
    db = std::make_unique<TestDb>();
    addBoards(*db);
    QVERIFY(db->openAnother(other));
    heard = 0;
    QVERIFY(other.listen(boardsChannel()));
    other.setNotificationHandler([this](const SessionNotification& n) {
        if (n.channel == boardsChannel() && !n.own)
            ++heard;
    });
}

void TestLiveReload::cleanup()
{
    clearModalAnswers();
    other.close();
    db.reset();
}

void TestLiveReload::otherWrites(const QString& sql, bool commit)
{
    QVERIFY(other.begin());
    QVERIFY_SQL(other.execute(sql));
    QVERIFY(notifyBoardsChanged(&other));
    QVERIFY(commit ? other.commit() : other.rollback());
}

// Each write of a board the user makes is heard by the other session once it is committed; a
// write that is not made (cancelled, or refused because the board changed) sends nothing.
void TestLiveReload::writesAnnounced_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("announced");
    QTest::newRow("edit, OK") << "edit" << 1;
    QTest::newRow("edit, Cancel") << "cancel" << 0;
    QTest::newRow("edit refused: changed meanwhile") << "refused" << 0;
    QTest::newRow("remove, Yes") << "remove" << 1;
    QTest::newRow("remove, No") << "keep" << 0;
}

void TestLiveReload::writesAnnounced()
{
    QFETCH(QString, action);
    QFETCH(int, announced);
    PcbsDlg dlg;
    showExposed(dlg);
    if (action == u"remove" || action == u"keep") {
        answerBox(action == u"remove" ? QMessageBox::Yes : QMessageBox::No);
        listMenu(dlg, 0, QStringLiteral("Remove"));
    } else {
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            QTest::keyClicks(w->ES_Tag, "x");
            if (action == u"refused") {
                QVERIFY(other.execute("update PCB set TAG = 'Other' where ID = 2"));
                answerBox(QMessageBox::Cancel);
                QTest::mouseClick(w->ok, Qt::LeftButton);
                QTest::mouseClick(w->cancel, Qt::LeftButton);
                return;
            }
            QTest::mouseClick(action == u"edit" ? w->ok : w->cancel, Qt::LeftButton);
        });
        QTest::mouseClick(dlg.TAB_pcbs->viewport(), Qt::LeftButton, {},
                          rowPoint(dlg.TAB_pcbs, 0, 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QVERIFY(modalAnswersUsed());
    if (announced)
        QTRY_COMPARE(heard, announced);
    QTest::qWait(200); // nothing more comes
    QCOMPARE(heard, announced);
    // Nothing of the list's own writes is offered for reloading.
    QVERIFY(dlg.reloadBar());
    QVERIFY(!dlg.reloadBar()->isVisible());
}

// Another user's committed write shows the bar; the list stays as it was until "Reload", which
// keeps the state filter, the order and the selected board. A write rolled back shows nothing.
void TestLiveReload::otherUsersWrite_data()
{
    QTest::addColumn<OtherWrite>("write");
    QTest::addColumn<QList<int>>("listed"); // after Reload (descending, state 1)
    QTest::addColumn<bool>("offered");
    QTest::newRow("tag changed")
        << OtherWrite{"update PCB set TAG = 'F2' where ID = 3"} << QList<int>{1, 3, 2} << true;
    QTest::newRow("board added")
        << OtherWrite{"insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG) "
                      "values (9, 4, 1, 1, 'M9')"}
        << QList<int>{9, 1, 3, 2} << true;
    QTest::newRow("selected board removed")
        << OtherWrite{"delete from PCB where ID = 3"} << QList<int>{1, 2} << true;
    QTest::newRow("board moved out of the filter")
        << OtherWrite{"update PCB set PCB_STATE_ID = 4 where ID = 1"} << QList<int>{3, 2} << true;
    QTest::newRow("rolled back")
        << OtherWrite{"delete from PCB where ID = 1", false} << QList<int>{1, 3, 2} << false;
}

void TestLiveReload::otherUsersWrite()
{
    QFETCH(OtherWrite, write);
    QFETCH(QList<int>, listed);
    QFETCH(bool, offered);
    PcbsDlg dlg;
    showExposed(dlg);
    QVERIFY(pickEntry(dlg.DL_State, db->value("select LABEL from PCB_STATE where ID = 1").toString()));
    clickHeader(dlg.TAB_pcbs, 0);
    QCOMPARE(keys(dlg), (QList<int>{1, 3, 2}));
    QTest::mouseClick(dlg.TAB_pcbs->viewport(), Qt::LeftButton, {}, rowPoint(dlg.TAB_pcbs, 1, 1));
    QCOMPARE(dlg.TAB_pcbs->cursor(), 1);

    otherWrites(write.sql, write.commit);

    ReloadBar* bar = dlg.reloadBar();
    QVERIFY(bar);
    if (!offered) {
        QTest::qWait(300);
        QVERIFY(!bar->isVisible());
        return;
    }
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->text()->text(), QStringLiteral("Another user has changed the boards."));
    QCOMPARE(keys(dlg), (QList<int>{1, 3, 2})); // not reloaded behind the user's back
    QVERIFY(bar->geometry().bottom() <= dlg.TAB_pcbs->geometry().bottom());
    QVERIFY(dlg.TAB_pcbs->geometry().contains(bar->geometry()));

    QTest::mouseClick(bar->button(), Qt::LeftButton);
    QVERIFY(!bar->isVisible());
    QCOMPARE(keys(dlg), listed);
    QCOMPARE(dlg.stateFilter, RecordId(1));
    QVERIFY(!dlg.ascending);
    const int selected = dlg.TAB_pcbs->cursor();
    if (listed.contains(3))
        QCOMPARE(dlg.TAB_pcbs->key(selected).toInt(), 3);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.TAB_pcbs));
}

// The list's own removal, and a second announcement while the bar is up, change nothing more:
// the bar is offered once and goes with one Reload.
void TestLiveReload::ownWritesOfferNothing()
{
    PcbsDlg dlg;
    showExposed(dlg);
    QVERIFY(db->session().begin());
    QVERIFY(db->session().execute("update PCB set TAG = 'Mine' where ID = 1"));
    QVERIFY(notifyBoardsChanged(&db->session()));
    QVERIFY(db->session().commit());
    QTest::qWait(300);
    QVERIFY(!dlg.reloadBar()->isVisible());
    for (int i = 0; i < 2; ++i) {
        QVERIFY(other.begin());
        QVERIFY(notifyBoardsChanged(&other));
        QVERIFY(other.commit());
    }
    QTRY_VERIFY(dlg.reloadBar()->isVisible());
    // The second announcement may not have been handled yet (a busy machine): the reload reads
    // its change, so it must not bring the bar back afterwards.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    QTest::mouseClick(dlg.reloadBar()->button(), Qt::LeftButton);
    QTest::qWait(300);
    QVERIFY(!dlg.reloadBar()->isVisible());
}

// Announcements received but not yet handled when the list is read again are of changes that
// read shows: any reload (here a click on the "Game" header) takes them, and the bar stays away.
void TestLiveReload::announcementsBeforeAReloadAreRead()
{
    PcbsDlg dlg;
    showExposed(dlg);
    otherWrites("update PCB set TAG = 'Theirs' where ID = 1");
    // Received by the list's session, not yet handled: the event loop has not run.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    clickHeader(dlg.TAB_pcbs, 0);
    QTest::qWait(300);
    QVERIFY(!dlg.reloadBar()->isVisible());
    QVERIFY(shownColumn(dlg.TAB_pcbs, 2).contains(QStringLiteral("Theirs")));
}

// Any reload that reads the list again makes it current: a filter changed or a header clicked
// takes the bar away too.
void TestLiveReload::otherReloadsTakeTheBarAway_data()
{
    QTest::addColumn<bool>("filter");
    QTest::newRow("state filter") << true;
    QTest::newRow("header click") << false;
}

void TestLiveReload::otherReloadsTakeTheBarAway()
{
    QFETCH(bool, filter);
    PcbsDlg dlg;
    showExposed(dlg);
    otherWrites("update PCB set TAG = 'F2' where ID = 3");
    QTRY_VERIFY(dlg.reloadBar()->isVisible());
    if (filter)
        QVERIFY(pickEntry(dlg.DL_State,
                          db->value("select LABEL from PCB_STATE where ID = 1").toString()));
    else
        clickHeader(dlg.TAB_pcbs, 0);
    QVERIFY(!dlg.reloadBar()->isVisible());
    QVERIFY(shownColumn(dlg.TAB_pcbs, 2).contains(QStringLiteral("F2")));
}

// The server restarts under an open list: changes may have been missed while it was away, so the
// list offers "Reload" at once, without a read of its own, and hears other users' writes again.
void TestLiveReload::heardAgainAfterServerRestart()
{
    PcbsDlg dlg;
    showExposed(dlg);
    QVERIFY(!dlg.reloadBar()->isVisible());
    QVERIFY2(server.restart(), qPrintable(server.reason()));
    QTRY_VERIFY(dlg.reloadBar()->isVisible());
    QTest::mouseClick(dlg.reloadBar()->button(), Qt::LeftButton);
    QVERIFY(!dlg.reloadBar()->isVisible());
    QCOMPARE(keys(dlg), (QList<int>{2, 3, 1, 4}));

    if (!other.begin()) // the other program finds its connection broken
        QVERIFY_SQL(other.begin());
    QVERIFY(other.execute("update PCB set TAG = 'F2' where ID = 3"));
    QVERIFY(notifyBoardsChanged(&other));
    QVERIFY(other.commit());
    QTRY_VERIFY(dlg.reloadBar()->isVisible());
}

void TestLiveReload::nothingOnAFile()
{
    useServerBackend(nullptr);
    {
        TestDb file;
        addBoards(file);
        PcbsDlg dlg;
        showExposed(dlg);
        QVERIFY(!dlg.reloadBar());
        QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("BTN_Reload")));
        // Announcing on a file sends no statement and succeeds.
        file.startTrace();
        QVERIFY(file.session().begin());
        QVERIFY(notifyBoardsChanged(&file.session()));
        QVERIFY(file.session().commit());
        QCOMPARE(file.trace(), (QStringList{"begin", "commit"}));
    }
    useServerBackend(&server);
}

QTEST_MAIN(TestLiveReload)
#include "tst_livereload.moc"
