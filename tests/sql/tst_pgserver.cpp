// The tests' own PostgreSQL server: it starts in a temporary folder, serves fresh databases on
// its socket, survives a restart and leaves nothing running.
#include "PgServer.h"

#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <QtTest>

// Checks how a temporary PostgreSQL server lives and ends, once by normal destruction and once
// after its process is killed. For the second case the test program starts itself again as a
// child, told apart by an environment variable. The child prints its socket folder and waits, and
// the parent kills it and watches the folder disappear.
class TestPgServer : public QObject {
    Q_OBJECT
private slots:
    void servesFreshDatabasesAcrossARestart()
    {
        // Declared outside the block because the folder can be checked only after the server's
        // destructor has run.
        QString socketDir;
        {
            PgServer server;
            PG_SERVER_OR_SKIP(server);
            socketDir = server.socketDir();
            QVERIFY(!server.conninfo(QStringLiteral("x")).contains(QStringLiteral("localhost")));
            const QString a = server.createDatabase(), b = server.createDatabase();
            QVERIFY2(!a.isEmpty() && a != b, qPrintable(server.reason()));
            // The number is 2^53 + 1, which a double cannot hold; a detour through floating point
            // would return it ending in 992.
            QVERIFY2(server.psql(a, QStringLiteral("create table t (v bigint); insert into t values (9007199254740993)")),
                     qPrintable(server.reason()));
            QVERIFY2(server.restart(), qPrintable(server.reason()));
            QString out;
            QVERIFY2(server.psql(a, QStringLiteral("select v from t"), &out), qPrintable(server.reason()));
            QCOMPARE(out.trimmed(), QStringLiteral("9007199254740993"));
            // The table was created in the first database only, so this must fail if the two are
            // separate.
            QVERIFY(!server.psql(b, QStringLiteral("select v from t")));
        }
        QVERIFY(!QFileInfo::exists(socketDir));
    }

    // A test killed at its time limit never stops its server itself: the server and its folder
    // still go once the process is gone.
    void killedTestLeavesNoServer()
    {
        if (qEnvironmentVariableIsSet("TESK_PGSERVER_CHILD")) {
            static PgServer server; // never destroyed: the process is killed
            PG_SERVER_OR_SKIP(server);
            std::printf("%s\n", qPrintable(server.socketDir()));
            // Output to a pipe is buffered, and a killed process never writes its buffer out, so
            // the parent would wait in vain.
            std::fflush(stdout);
            QTest::qWait(60000);
            return;
        }
        {
            // Decides about skipping in the parent. A child that skipped would print no folder,
            // and the parent would fail at its 30 second limit.
            PgServer probe;
            PG_SERVER_OR_SKIP(probe);
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TESK_PGSERVER_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("killedTestLeavesNoServer")});
        QVERIFY(child.waitForStarted());
        QString socketDir, out;
        // Output can arrive in pieces and is mixed with QtTest's own lines, so it is collected and
        // searched again each time for a line that starts with a slash.
        const auto announced = [&] {
            child.waitForReadyRead(100);
            out += QString::fromLocal8Bit(child.readAllStandardOutput());
            for (const QString& line : out.split(u'\n'))
                if (line.startsWith(u'/'))
                    socketDir = line.trimmed();
            return !socketDir.isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(announced(), 30000);
        QVERIFY(QFileInfo::exists(socketDir + QStringLiteral("/.s.PGSQL.5432")));
        child.kill();
        QVERIFY(child.waitForFinished());
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(socketDir), 20000);
    }
};

QTEST_GUILESS_MAIN(TestPgServer)
#include "tst_pgserver.moc"
