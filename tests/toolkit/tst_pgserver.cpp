// The tests' own PostgreSQL server: it starts in a temporary folder, serves fresh databases on
// its socket, survives a restart and leaves nothing running.
#include "PgServer.h"

#include <QFileInfo>
#include <QtTest>

class TestPgServer : public QObject {
    Q_OBJECT
private slots:
    // The inner block ends the server's life before the last check, which is why the folder's name
    // is copied out of it.
    void servesFreshDatabasesAcrossARestart()
    {
        QString socketDir;
        {
            PgServer server;
            PG_SERVER_OR_SKIP(server);
            socketDir = server.socketDir();
            QVERIFY(!server.conninfo(QStringLiteral("x")).contains(QStringLiteral("localhost")));
            const QString a = server.createDatabase(), b = server.createDatabase();
            QVERIFY2(!a.isEmpty() && a != b, qPrintable(server.reason()));
            // 9007199254740993 is 2^53 + 1. A double would round it to ...992, so the comparison
            // below also shows that the value came back as an exact integer.
            QVERIFY2(server.psql(a, QStringLiteral("create table t (v bigint); insert into t values (9007199254740993)")),
                     qPrintable(server.reason()));
            QVERIFY2(server.restart(), qPrintable(server.reason()));
            QString out;
            QVERIFY2(server.psql(a, QStringLiteral("select v from t"), &out), qPrintable(server.reason()));
            QCOMPARE(out.trimmed(), QStringLiteral("9007199254740993"));
            // The table exists in the first database only, so this statement has to fail: the two
            // share nothing.
            QVERIFY(!server.psql(b, QStringLiteral("select v from t")));
        }
        QVERIFY(!QFileInfo::exists(socketDir));
    }
};

QTEST_GUILESS_MAIN(TestPgServer)
#include "tst_pgserver.moc"
