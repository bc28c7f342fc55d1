// A server's rows backed up as a database file, and such a file restored on the server: asked
// first, all or nothing.
#include "PgServer.h"
#include "ServerRowsUtil.h"
#include "exchange/Backup.h"
#include "exchange/BackupCommands.h"
#include "exchange/ServerBackup.h"
#include "exchange/ServerCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QProgressDialog>
#include <QTest>

namespace {
void answerFileDialog(const QString& path)
{
    whenWindow<QFileDialog>([path](QFileDialog* f) {
        f->selectFile(path);
        QMetaObject::invokeMethod(f, "accept");
    });
}
} // namespace

class TestServerBackup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void backUpCommand_data();
    void backUpCommand();
    void restoreOnTheServer_data();
    void restoreOnTheServer();

private:
    // A new server database with a session on it; false (the test skips or fails) otherwise.
    bool openServer(Session& server);
    PgServer pg_;
};

void TestServerBackup::initTestCase()
{
    pg_.start(); // the tests skip with its reason when it did not start
}

bool TestServerBackup::openServer(Session& server)
{
    if (!pg_.isRunning())
        return false;
    const QString db = pg_.createDatabase();
    return !db.isEmpty() && server.openServer(pg_.conninfo(db));
}

void TestServerBackup::cleanup()
{
    // The restore's safety copies go beside the executable.
    QDir app(QCoreApplication::applicationDirPath());
    for (const QString& f : app.entryList({QStringLiteral("TESK-before-restore-*")}))
        app.remove(f);
}

void TestServerBackup::backUpCommand_data()
{
    QTest::addColumn<QString>("name"); // the copy's name in the test's folder
    QTest::addColumn<QString>("said");
    QTest::newRow("written") << "copy.db"
                             << "The database was copied to";
    QTest::newRow("folder missing") << "gone/copy.db"
                                    << "could not be backed up";
}

void TestServerBackup::backUpCommand()
{
    QFETCH(QString, name);
    QFETCH(QString, said);
    PG_SERVER_OR_SKIP(pg_);
    TestDb db;
    addBoards(db.session(), 3);
    fillInventory(db.session(), 1000);
    Session server;
    QVERIFY2(openServer(server), qPrintable(server.errorText()));
    QVERIFY(copyRowsToServer(db.session(), server).ok());

    const QString target = QDir(db.dir()).filePath(name);
    answerFileDialog(target);
    QString text;
    answerBoxAfterProgress(QMessageBox::Ok, &text);
    BackUpDatabase(server, nullptr);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(text.contains(said), qPrintable(text));
    QCOMPARE(QDir(db.dir()).entryList({QStringLiteral("*.part-*")}), QStringList());
    if (said.contains(QStringLiteral("could not")))
        return;
    // The program opens the copy as its own file: nothing to complete, every row there.
    QCOMPARE(checkDatabaseFile(target), QString());
    QVERIFY(!upgradeWillChange(target));
    Session copy;
    QVERIFY(copy.open(target));
    QCOMPARE(dump(copy), dump(db.session()));
}

void TestServerBackup::restoreOnTheServer_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("refused"); // the copy holds a value the server refuses
    QTest::newRow("cancelled") << false << false;
    QTest::newRow("confirmed") << true << false;
    QTest::newRow("failed") << true << true;
}

void TestServerBackup::restoreOnTheServer()
{
    QFETCH(bool, confirm);
    QFETCH(bool, refused);
    PG_SERVER_OR_SKIP(pg_);
    TestDb db(false);
    fillInventory(db.session(), 3);
    addBoards(db.session(), 2); // boards 4 and 5 besides 3
    Session server;
    QVERIFY2(openServer(server), qPrintable(server.errorText()));
    QVERIFY(copyRowsToServer(db.session(), server).ok());
    const QStringList before = dump(server);
    const QString beforeFile = QDir(db.dir()).filePath(QStringLiteral("before.db"));
    QVERIFY(backupServer(server, beforeFile).ok());
    Session beforeCopy;
    QVERIFY(beforeCopy.open(beforeFile));
    const QStringList beforeRows = dump(beforeCopy);

    // The copy to restore: other rows than the server's.
    QVERIFY(db.session().execute(QStringLiteral("delete from PCB where ID = 4")));
    QVERIFY(db.session().execute(QStringLiteral("update PCB set TAG = 'restored' where ID = 5")));
    if (refused)
        QVERIFY(db.session().execute(QStringLiteral("update PCB set GAME_ID = 'x' where ID = 3")));
    const QStringList restoredRows = dump(db.session());

    answerFileDialog(db.path());
    QString question, said;
    answerBox(confirm ? QMessageBox::Ok : QMessageBox::Cancel, &question);
    if (confirm)
        answerBoxAfterProgress(QMessageBox::Ok, &said);
    const bool restored = RestoreFromBackup(server, nullptr);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(question.contains(QStringLiteral("Replace every row of the server database")),
             qPrintable(question));
    QCOMPARE(restored, confirm && !refused);
    if (!confirm || refused) {
        if (refused)
            QVERIFY2(said.contains(QStringLiteral("Nothing was restored")) &&
                         said.contains(QStringLiteral("PCB with ID 3")) &&
                         said.contains(QStringLiteral("GAME_ID")),
                     qPrintable(said));
        QCOMPARE(dump(server), before);
        return;
    }
    QVERIFY2(said.contains(QStringLiteral("was restored")), qPrintable(said));
    Session check;
    const QString back = QDir(db.dir()).filePath(QStringLiteral("back.db"));
    QVERIFY(backupServer(server, back).ok());
    QVERIFY(check.open(back));
    QCOMPARE(dump(check), restoredRows);
    // The server's rows as they were are kept in a file of their own.
    const QStringList safety = QDir(QCoreApplication::applicationDirPath())
                                   .entryList({QStringLiteral("TESK-before-restore-*")});
    QCOMPARE(safety.size(), 1);
    Session kept;
    QVERIFY(kept.open(QDir(QCoreApplication::applicationDirPath()).filePath(safety.first())));
    QCOMPARE(dump(kept), beforeRows);
}

QTEST_MAIN(TestServerBackup)
#include "tst_serverbackup.moc"
