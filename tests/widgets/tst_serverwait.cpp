// A server that stops answering (its process for the session frozen): the program's windows are
// painted and its timers run while the statement waits, "Waiting for the server…" stands over the
// window after two seconds, and its Cancel ends the wait, with the session usable afterwards.
#include "PgServer.h"
#include "TestSupport.h"
#include "sql/DbFailure.h"
#include "sql/Session.h"
#include "widgets/ServerWait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>

class TestServerWait : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cancelEndsTheWait_data();
    void cancelEndsTheWait();

private:
    PgServer server_;
};

void TestServerWait::initTestCase()
{
    PG_SERVER_OR_SKIP(server_);
    installServerWait();
}

void TestServerWait::cancelEndsTheWait_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Cancel clicked") << false;
    QTest::newRow("Escape") << true;
}

void TestServerWait::cancelEndsTheWait()
{
    QFETCH(bool, byEscape);
    const QString database = server_.createDatabase();
    Session s;
    QVERIFY_SQL(s.openServer(server_.conninfo(database)));
    Sql pid(&s);
    QVERIFY(pid.execute(QStringLiteral("select pg_backend_pid()")) && pid.fetch());
    const pid_t backend = pid_t(pid[0].toLongLong());
    QWidget window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&ticks] { ++ticks; });
    ticking.start(100);
    qint64 shownAfter = -1, pressedAfter = -1;
    QElapsedTimer took;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        ServerWaitBox* box = serverWaitBox();
        if (!box || !box->isVisible() || pressedAfter >= 0)
            return;
        if (shownAfter < 0)
            shownAfter = took.elapsed();
        QWidget* focus = QApplication::focusWidget();
        if (byEscape && (!focus || focus->window() != box))
            return; // the key goes to the window once it has the focus
        pressedAfter = took.elapsed();
        if (byEscape)
            QTest::keyClick(focus, Qt::Key_Escape);
        else
            QTest::mouseClick(box->cancelButton(), Qt::LeftButton);
    });
    user.start(200);
    QVERIFY(::kill(backend, SIGSTOP) == 0);
    took.start();
    const SqlResult r = s.execute(QStringLiteral("select 1"));
    ::kill(backend, SIGCONT);
    QVERIFY(!r);
    QCOMPARE(dbFailureKind(r.error(), QString()), DbFailureKind::Cancelled);
    QVERIFY2(shownAfter >= 1900 && shownAfter < 5000, qPrintable(QString::number(shownAfter)));
    QVERIFY2(pressedAfter >= 0, "the wait window never had the focus");
    QVERIFY2(took.elapsed() < pressedAfter + 6000, "Cancel did not end the wait");
    QVERIFY2(ticks >= 10, "the event loop did not run while waiting");
    QVERIFY(!serverWaitBox());
    QVERIFY_SQL(s.execute(QStringLiteral("select 1")));
}

QTEST_MAIN(TestServerWait)
#include "tst_serverwait.moc"
