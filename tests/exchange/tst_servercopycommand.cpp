// "Copy this inventory to the server…": the command's progress window and what it says at the end.
#include "PageDamage.h"
#include "PgServer.h"
#include "ServerRowsUtil.h"
#include "exchange/ServerCommands.h"

#include <QTest>

// Runs the command that copies an inventory to a server and checks its closing message and its
// return value. Each data row combines a state of the server with a state of the file; the test
// prepares both, queues the answer to the message box and then calls copyInventoryToServer. The
// answer has to be queued first, because the call does not return until its box is closed.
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
    QTest::addColumn<QString>("file");   // "", "trigger" (a trigger and a view) or "damaged"
    QTest::addColumn<QString>("said");
    QTest::newRow("copied") << "new" << ""
                            << "The inventory was copied to the server (26 rows).";
    QTest::newRow("a trigger and a view in the file")
        << "new" << "trigger"
        << "The inventory was copied to the server (26 rows).\nLeft out of the database file, as "
           "the program does not use them: ";
    QTest::newRow("a page of the file overwritten")
        << "new" << "damaged" << "Nothing was copied: ";
    QTest::newRow("boards there") << "with a board" << ""
                                  << "Nothing was copied.\nThe server database "
                                     "already holds 1 board";
    QTest::newRow("unreachable") << "unreachable" << ""
                                 << "Nothing was copied.\nCannot connect to the "
                                    "server: ";
}

void TestServerCopyCommand::copyCommandSaysHowItEnded()
{
    QFETCH(QString, server);
    QFETCH(QString, file);
    QFETCH(QString, said);
    PG_SERVER_OR_SKIP(pg_);
    TestDb db;
    fillInventory(db.session(), 100);
    if (file == QLatin1String("trigger")) {
        // The trigger and the view are not copied, yet the copy still counts as a success; the
        // message has to name how many of each were left out.
        QVERIFY(db.session().execute(QStringLiteral(
            "create trigger WIPE after update on PCB begin delete from PCB_ACTION; end")));
        QVERIFY(db.session().execute(QStringLiteral("create view BOARDS as select * from PCB")));
    } else if (file == QLatin1String("damaged")) {
        // Picks a page in the middle, such as 20 of 40, so that the start of the file with its
        // header stays whole.
        QVERIFY(damagePage(db.path(), pagesOf(db.path()) / 2));
    }
    const QString name = pg_.createDatabase();
    QVERIFY(!name.isEmpty());
    // PostgreSQL folds unquoted names to lower case, so this is the table that the program calls
    // PCB.
    if (server == QLatin1String("with a board"))
        QVERIFY(pg_.psql(name, QStringLiteral("create table pcb (id bigint primary key, tag text);"
                                              "insert into pcb values (1, 'theirs')")));
    // When a setting is given twice in a connection string the last one counts, so the added port
    // replaces the real one.
    const QString conninfo = server == QLatin1String("unreachable")
                                 ? pg_.conninfo(name) + QStringLiteral(" port=1")
                                 : pg_.conninfo(name);
    QString text;
    answerBoxAfterProgress(QMessageBox::Ok, &text);
    const bool copied = copyInventoryToServer(nullptr, db.session(), conninfo);
    QVERIFY(modalAnswersUsed());
    // Only the start is compared, since what follows a colon, such as the server's own error text,
    // can differ.
    QVERIFY2(text.startsWith(said), qPrintable(text));
    // True is expected only for a new database and a readable file; the row with the trigger is
    // among these.
    QCOMPARE(copied, server == QLatin1String("new") && file != QLatin1String("damaged"));
    if (file == QLatin1String("trigger"))
        QVERIFY2(text.contains(QStringLiteral("1 trigger(s)")) &&
                     text.contains(QStringLiteral("1 view(s)")),
                 qPrintable(text));
    if (file == QLatin1String("damaged"))
        QVERIFY2(text.contains(QStringLiteral("is damaged (")), qPrintable(text));
}

QTEST_MAIN(TestServerCopyCommand)
#include "tst_servercopycommand.moc"
