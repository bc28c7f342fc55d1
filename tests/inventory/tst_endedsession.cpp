// The board list on a server that ends the program's session (an administrator's
// pg_terminate_backend from a connection of their own): the read that finds it ended, or that it
// cuts while waiting, is told as a lost connection, and the next read connects again.
#include "PcbsDlgFixture.h"
#include "PgServer.h"

#include <QElapsedTimer>
#include <atomic>
#include <thread>

class TestEndedSession : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listReadOfAnEndedSession_data();
    void listReadOfAnEndedSession();

private:
    std::unique_ptr<TestDb> db;
};

void TestEndedSession::init()
{
    db = std::make_unique<TestDb>();
    addInventoryFixture(*db);
    addBoards(*db);
}

void TestEndedSession::cleanup()
{
    db.reset();
}

void TestEndedSession::listReadOfAnEndedSession_data()
{
    // Ended while the list waits for another user's lock on the boards, else between two reads.
    QTest::addColumn<bool>("whileWaiting");
    QTest::newRow("cut while reading") << true;
    QTest::newRow("ended between reads") << false;
}

void TestEndedSession::listReadOfAnEndedSession()
{
    QFETCH(bool, whileWaiting);
    if (onFile())
        QSKIP("on a server only: a file has no session that another program can end");
    PcbsDlg dlg;
    showExposed(dlg);
    QCOMPARE(keys(dlg), (QList<int>{2, 3, 1, 4}));
    const qlonglong victim = db->value("select pg_backend_pid()").toLongLong();

    Session locker, admin;
    QVERIFY(db->openAnother(locker) && db->openAnother(admin));
    std::atomic<bool> ended{false};
    std::thread cutter;
    if (whileWaiting) {
        QVERIFY(locker.begin());
        QVERIFY(locker.execute("lock table PCB in access exclusive mode"));
        cutter = std::thread([&] {
            for (int i = 0; i < 300 && !ended; ++i) {
                Sql q(&admin);
                if (q.execute("select pg_terminate_backend(pid) from pg_stat_activity where pid = "
                              "? and wait_event_type = 'Lock'",
                              {victim}) &&
                    q.fetch())
                    ended = q[0].toBool();
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    } else {
        Sql q(&admin);
        QVERIFY(q.execute("select pg_terminate_backend(cast(? as integer), 5000)", {victim}) && q.fetch());
        ended = q[0].toBool();
    }

    // The user picks a state: the list reads again and is told why it can't.
    DatabaseErrorSeen seen;
    answerDatabaseError(&seen);
    QElapsedTimer took;
    took.start();
    QVERIFY(pickEntry(dlg.DL_State, "Fully working"));
    QVERIFY(modalAnswersUsed());
    if (cutter.joinable())
        cutter.join();
    QVERIFY(ended);
    // Cut, not refused by the lock's two seconds.
    QVERIFY2(!whileWaiting || took.elapsed() < 1900, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(seen.message, QStringLiteral("Can't read records."));
    QCOMPARE(seen.advice,
             QStringLiteral("The connection to the database server was lost; what failed was not "
                            "stored. Check that the server is running and can be reached, then "
                            "open the window again."));
    // A statement cut while it runs hears the server's reason (an idle session may not).
    if (whileWaiting)
        QVERIFY2(seen.details.contains(QLatin1String("terminating connection due to "
                                                     "administrator command")),
                 qPrintable(seen.details));
    if (whileWaiting)
        QVERIFY(locker.rollback());

    // The next read connects again and lists the boards.
    QVERIFY(pickEntry(dlg.DL_State, "All"));
    QCOMPARE(keys(dlg), (QList<int>{2, 3, 1, 4}));
}

TESK_TEST_MAIN_ON_BOTH(TestEndedSession)
#include "tst_endedsession.moc"
