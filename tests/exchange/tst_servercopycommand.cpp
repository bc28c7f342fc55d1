// "Copy this inventory to the server…": the command's progress window and what it says at the end.
#include "PgServer.h"
#include "ServerRowsUtil.h"
#include "exchange/ServerCommands.h"

#include <QTest>

// Runs copyInventoryToServer against a server started by the test and checks the closing message
// together with the returned flag. Each data row names a state of the target, which the test turns
// into a fresh database, one already holding a pcb row, or a connection string that cannot
// connect. The server is started once and shared by the rows, while the source inventory and the
// target database are made anew for each.
class TestServerCopyCommand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void copyCommandSaysHowItEnded_data();
    void copyCommandSaysHowItEnded();

private:
    PgServer pg_;
};

void TestServerCopyCommand::initTestCase()
{
    pg_.start(); // the tests skip with its reason when it did not start
}

void TestServerCopyCommand::copyCommandSaysHowItEnded_data()
{
    QTest::addColumn<QString>("server"); // "new", "with a board" or "unreachable"
    QTest::addColumn<QString>("said");
    QTest::newRow("copied") << "new"
                            << "The inventory was copied to the server (26 rows).";
    QTest::newRow("boards there") << "with a board"
                                  << "Nothing was copied.\nThe server database "
                                     "already holds 1 board";
    QTest::newRow("unreachable") << "unreachable"
                                 << "Nothing was copied.\nCannot connect to the "
                                    "server: ";
}

void TestServerCopyCommand::copyCommandSaysHowItEnded()
{
    QFETCH(QString, server);
    QFETCH(QString, said);
    PG_SERVER_OR_SKIP(pg_);
    TestDb db;
    fillInventory(db.session(), 100);
    const QString name = pg_.createDatabase();
    QVERIFY(!name.isEmpty());
    if (server == QLatin1String("with a board"))
        QVERIFY(pg_.psql(name, QStringLiteral("create table pcb (id bigint primary key, tag text);"
                                              "insert into pcb values (1, 'theirs')")));
    // The database exists in this case too; only the added port makes the connection fail.
    const QString conninfo = server == QLatin1String("unreachable")
                                 ? pg_.conninfo(name) + QStringLiteral(" port=1")
                                 : pg_.conninfo(name);
    QString text;
    // Queued before the call, which shows its box and waits for an answer.
    answerBoxAfterProgress(QMessageBox::Ok, &text);
    const bool copied = copyInventoryToServer(nullptr, db.session(), conninfo);
    QVERIFY(modalAnswersUsed());
    // Only the beginning is compared, so whatever follows "server: " is left open.
    QVERIFY2(text.startsWith(said), qPrintable(text));
    QCOMPARE(copied, server == QLatin1String("new"));
}

QTEST_MAIN(TestServerCopyCommand)
#include "tst_servercopycommand.moc"
