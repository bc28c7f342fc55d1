// A server's rows backed up as a database file, and such a file restored on the server: asked
// first, all or nothing; a copy without a copy of the attachments restored only after the user's
// word, while the server holds attachments.
#include "PageDamage.h"
#include "PgServer.h"
#include "ServerFilesUtil.h"
#include "attachments/AttachmentsServerCopy.h"
#include "exchange/Backup.h"
#include "exchange/BackupCommands.h"
#include "exchange/BackupPair.h"
#include "exchange/ServerBackup.h"
#include "exchange/ServerCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTest>

namespace {
// Drives the backup and restore commands as a user would, against databases on a PostgreSQL server
// started for the tests. Rows made in a local database file are copied to the server, the command
// runs, and the rows are compared through dumps. The commands block in modal dialogs, so the
// answers are queued before the call, in the order the dialogs appear. The server is shared, but
// openServer gives each data row a new database. The attachment store and the safety copies beside
// the executable would outlast a row, so they are cleared between rows.
QString appFile(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// Gives bare file names; appFile() turns one into a path.
QStringList safetyCopies()
{
    return QDir(QCoreApplication::applicationDirPath())
        .entryList({QStringLiteral("TESK-before-restore-*")}, QDir::Files);
}
} // namespace

class TestServerBackup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void backUpCommand_data();
    void backUpCommand();
    void restoreOnTheServer_data();
    void restoreOnTheServer();
    void restoreReadsOnlyWhatItKnows_data();
    void restoreReadsOnlyWhatItKnows();
    void copyWithoutCompanionAsksFirst_data();
    void copyWithoutCompanionAsksFirst();

private:
    // A new server database with a session on it; false (the test skips or fails) otherwise.
    SqlResult openServer(Session& server);
    // One server process serves the whole class, since starting one per row would be slow.
    PgServer pg_;
    QTemporaryDir files_;
};

void TestServerBackup::initTestCase()
{
    pg_.start(); // the tests skip with its reason when it did not start
}

SqlResult TestServerBackup::openServer(Session& server)
{
    const QString db = pg_.isRunning() ? pg_.createDatabase() : QString();
    // An empty name stands both for a server that is not running and for a database that could not
    // be created. Either way the caller gets an error with a text it can print.
    if (db.isEmpty())
        return SqlError(1, 1, QStringLiteral("no database on the test server"), {});
    return server.openServer(pg_.conninfo(db));
}

void TestServerBackup::init()
{
    // The store is one shared instance, so a row must not begin with what an earlier session left
    // in it.
    AttachmentStore::resetInstance();
}

void TestServerBackup::cleanup()
{
    AttachmentStore::resetInstance();
    // The restore's safety copies go beside the executable.
    QDir app(QCoreApplication::applicationDirPath());
    // The pattern has no extension, so it covers the rows' copy and the attachments' copy alike.
    // Files left here would upset the later checks that count safety copies.
    for (const QString& f : app.entryList({QStringLiteral("TESK-before-restore-*")}))
        app.remove(f);
}

void TestServerBackup::backUpCommand_data()
{
    QTest::addColumn<QString>("name"); // the copy's name in the test's folder
    QTest::addColumn<QString>("said");
    QTest::newRow("written") << "copy.db"
                             << "The database was copied to";
    // The folder "gone" does not exist, so the copy cannot be created and the command has to say
    // so.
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
    const SqlResult opened = openServer(server);
    QVERIFY2(opened, qPrintable(opened.text()));
    QVERIFY(copyRowsToServer(db.session(), server).ok());

    const QString target = QDir(db.dir()).filePath(name);
    // Queued before BackUpDatabase, which does not return until its dialogs are closed.
    answerFileDialog(target);
    QString text;
    answerBoxAfterProgress(QMessageBox::Ok, &text);
    BackUpDatabase(server, nullptr);
    // Fails if a queued answer is left over, that is, if an expected dialog did not appear.
    QVERIFY(modalAnswersUsed());
    QVERIFY2(text.contains(said), qPrintable(text));
    // Checked before the early return, so it holds for the failed backup as well as the written
    // one.
    QCOMPARE(QDir(db.dir()).entryList({QStringLiteral("*.part-*")}), QStringList());
    if (said.contains(QStringLiteral("could not")))
        return;
    // The program opens the copy as its own file: nothing to complete, every row there.
    QCOMPARE(checkDatabaseFile(target), QString());
    QVERIFY(!upgradeWillChange(target));
    Session copy;
    QVERIFY(copy.open(target));
    // The rows have gone from file to server and back to a file. Comparing with the first file
    // shows that neither direction changed a value.
    QCOMPARE(dump(copy), dump(db.session()));
}

void TestServerBackup::restoreOnTheServer_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("refused"); // the copy holds a value the server refuses
    // Only the middle row changes the server. The first stops at the question, and the last is
    // confirmed but meets a value the server will not take.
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
    const SqlResult opened = openServer(server);
    QVERIFY2(opened, qPrintable(opened.text()));
    QVERIFY(copyRowsToServer(db.session(), server).ok());
    // The server's state is kept in two forms, a dump of the server and a dump of a backup file
    // made from it. Later comparisons are then like with like: server against server when nothing
    // was restored, file against file for the safety copy.
    const QStringList before = dump(server);
    const QString beforeFile = QDir(db.dir()).filePath(QStringLiteral("before.db"));
    QVERIFY(backupServer(server, beforeFile).ok());
    Session beforeCopy;
    QVERIFY(beforeCopy.open(beforeFile));
    const QStringList beforeRows = dump(beforeCopy);

    // The copy to restore: other rows than the server's.
    QVERIFY(db.session().execute(QStringLiteral("delete from PCB where ID = 4")));
    QVERIFY(db.session().execute(QStringLiteral("update PCB set TAG = 'restored' where ID = 5")));
    // The database file accepts the text 'x' as a game id, but the server does not, so the restore
    // fails on the board with ID 3.
    if (refused)
        QVERIFY(db.session().execute(QStringLiteral("update PCB set GAME_ID = 'x' where ID = 3")));
    // Taken after the edits, so this is what the server must hold once the restore succeeds.
    const QStringList restoredRows = dump(db.session());

    answerFileDialog(db.path());
    QString question, said;
    answerBox(confirm ? QMessageBox::Ok : QMessageBox::Cancel, &question);
    // Cancel ends the command without another box. An answer queued for one would stay unused and
    // fail the check below.
    if (confirm)
        answerBoxAfterProgress(QMessageBox::Ok, &said);
    const bool restored = RestoreFromBackup(server, nullptr);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(question.contains(QStringLiteral("Replace every row of the server database")),
             qPrintable(question));
    // For the three rows the expected results are false, true and false.
    QVERIFY2(restored == (confirm && !refused), qPrintable(said));
    if (!confirm || refused) {
        // The refusal must name the table and row and the column, so that the user can find the
        // value.
        if (refused)
            QVERIFY2(said.contains(QStringLiteral("Nothing was restored")) &&
                         said.contains(QStringLiteral("PCB with ID 3")) &&
                         said.contains(QStringLiteral("GAME_ID")),
                     qPrintable(said));
        // All or nothing: neither a cancelled restore nor one that failed on a row may leave a
        // change on the server.
        QCOMPARE(dump(server), before);
        return;
    }
    QVERIFY2(said.contains(QStringLiteral("was restored")), qPrintable(said));
    Session check;
    const QString back = QDir(db.dir()).filePath(QStringLiteral("back.db"));
    // The server is backed up once more so that its rows can be compared with restoredRows, which
    // also came from a database file.
    QVERIFY(backupServer(server, back).ok());
    QVERIFY(check.open(back));
    QCOMPARE(dump(check), restoredRows);
    // The server's rows as they were are kept in a file of their own.
    const QStringList safety = QDir(QCoreApplication::applicationDirPath())
                                   .entryList({QStringLiteral("TESK-before-restore-*")});
    // One file, because this server holds no attachments; with attachments a second file is kept,
    // as the last test shows.
    QCOMPARE(safety.size(), 1);
    Session kept;
    QVERIFY(kept.open(QDir(QCoreApplication::applicationDirPath()).filePath(safety.first())));
    QCOMPARE(dump(kept), beforeRows);
}

void TestServerBackup::restoreReadsOnlyWhatItKnows_data()
{
    QTest::addColumn<QStringList>("statements"); // run on the copy; none: a page is overwritten
    QTest::addColumn<QStringList>("said");
    // The empty statement list is the signal for the damaged page, and the test branches on it
    // twice.
    QTest::newRow("a page in the middle overwritten")
        << QStringList() << QStringList{"Nothing was restored: the copy is damaged ("};
    QTest::newRow("a trigger, a view and a table")
        << QStringList{"create trigger WIPE after update on PCB begin delete from PCB_ACTION; end",
                       "create view BOARDS as select * from PCB",
                       "create table NOTES (ID integer primary key, BODY text)"}
        << QStringList{"was restored", "Left out of the copy", "1 trigger(s)", "1 view(s)",
                       "1 table(s)."};
}

void TestServerBackup::restoreReadsOnlyWhatItKnows()
{
    QFETCH(QStringList, statements);
    QFETCH(QStringList, said);
    PG_SERVER_OR_SKIP(pg_);
    TestDb db(false);
    fillInventory(db.session(), 1000);
    Session server;
    const SqlResult opened = openServer(server);
    QVERIFY2(opened, qPrintable(opened.text()));
    QVERIFY(copyRowsToServer(db.session(), server).ok());
    // Makes the server differ from the copy. Without this, a restore that did nothing would pass
    // the last comparison, and a partial one could go unnoticed in the damaged row.
    QVERIFY(server.execute(QStringLiteral("delete from PCB_ACTION")));
    const QStringList before = dump(server);
    const QString copy = QDir(db.dir()).filePath(QStringLiteral("copy.db"));
    QVERIFY(backupDatabase(db.path(), copy).ok());
    if (statements.isEmpty()) {
        // The file's first page, with the database header, is left alone, so the copy still looks
        // like a database and the damage shows only when its pages are read.
        QVERIFY(damagePage(copy, pagesOf(copy) / 2));
    } else {
        // The inner scope closes this session before the restore opens the copy.
        Session s;
        QVERIFY(s.open(copy));
        for (const QString& st : statements)
            if (const SqlResult r = s.execute(st); !r)
                QFAIL(qPrintable(st + u' ' + r.text()));
    }

    answerFileDialog(copy);
    QString text;
    answerBox(QMessageBox::Ok);
    answerBoxAfterProgress(QMessageBox::Ok, &text);
    RestoreFromBackup(server, nullptr);
    // Drops answers that were not used, so none waits for a later test's dialog. What the command
    // said is checked instead.
    clearModalAnswers();
    for (const QString& part : said)
        QVERIFY2(text.contains(part), qPrintable(text));
    if (statements.isEmpty()) {
        QCOMPARE(dump(server), before);
        return;
    }
    // Every row of the copy came, and nothing else: the server's own copy holds the same.
    const QString back = QDir(db.dir()).filePath(QStringLiteral("back.db"));
    QVERIFY(backupServer(server, back).ok());
    Session check;
    QVERIFY(check.open(back));
    // The comparison is with the original file, made before the trigger, view and table were added
    // to the copy. It shows both that the deleted actions came back and that the additions did not
    // disturb the rows.
    QCOMPARE(dump(check), dump(db.session()));
}

void TestServerBackup::copyWithoutCompanionAsksFirst_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("Cancel") << false;
    QTest::newRow("OK") << true;
}

void TestServerBackup::copyWithoutCompanionAsksFirst()
{
    QFETCH(bool, confirm);
    PG_SERVER_OR_SKIP(pg_);
    TestDb db(false);
    Session server;
    if (!serverWithAttachments(pg_, db, server, files_.path()))
        return;
    // A copy made before there were attachments: the file's rows alone, other than the server's.
    const QString old = QDir(db.dir()).filePath(QStringLiteral("old.db"));
    QVERIFY(backupDatabase(db.path(), old).ok());
    // The question under test depends on this: a copy with a companion beside it would not lead to
    // it.
    QVERIFY(!hasCompanionCopy(old));
    {
        Session s;
        QVERIFY(s.open(old));
        // Gives the copy a row that differs from the server's, so the later dumps can tell a
        // restored server from an untouched one.
        QVERIFY(s.execute(QStringLiteral("update PCB set TAG = 'old' where ID = 3")));
    }
    const QStringList restoredRows = fileRows(old);
    // The server's rows, its attachments and a backup of its rows are all taken before the command
    // runs; the first two prove that Cancel changed nothing, the last two that the safety copies
    // are complete.
    const QStringList rows = dump(server);
    const QStringList files = attachmentRows(server);
    const QString before = QDir(db.dir()).filePath(QStringLiteral("before.db"));
    QVERIFY(backupServer(server, before).ok());
    const QStringList beforeRows = fileRows(before);

    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowActive(&parent));
    answerFileDialog(old);
    QString question, said;
    // The missing companion is asked about first and the replacing of rows second. On Cancel one
    // answer is queued, because the second question must not come up.
    answerBox(confirm ? QMessageBox::Ok : QMessageBox::Cancel, &question);
    if (confirm) {
        answerBox(QMessageBox::Ok); // "Replace every row …"
        answerBoxAfterProgress(QMessageBox::Ok, &said);
    }
    QCOMPARE(RestoreFromBackup(server, &parent), confirm);
    QVERIFY(modalAnswersUsed());
    // The text must name the file that was looked for: for old.db the companion is old-files.db.
    QVERIFY2(question.contains(QStringLiteral("has no copy of the attachments beside it")) &&
                 question.contains(QStringLiteral("old-files.db")),
             qPrintable(question));
    if (!confirm) {
        QCOMPARE(dump(server), rows);
        QCOMPARE(attachmentRows(server), files);
        // No safety copy exists after Cancel, so the question comes before anything is written.
        QCOMPARE(safetyCopies(), QStringList());
        return;
    }
    QVERIFY2(said.contains(QStringLiteral("The server database was restored from")) &&
                 said.contains(QStringLiteral("Its attachments as they were before are kept in")),
             qPrintable(said));
    const QString back = QDir(db.dir()).filePath(QStringLiteral("back.db"));
    QVERIFY(backupServer(server, back).ok());
    QCOMPARE(fileRows(back), restoredRows);
    // No link is left to name a board key it did not belong to; they went with the safety copy.
    QVERIFY(!serverHasAttachments(server));
    const QStringList kept = safetyCopies();
    // One file keeps the rows and the other the attachments.
    QCOMPARE(kept.size(), 2);
    // Picks the rows' copy, whose name has a digit right before .db; the companion's ends in
    // -files.db and does not match. If nothing matches, value(0) gives an empty name and the
    // comparisons fail without an index out of range.
    const QString safety = appFile(kept.filter(QRegularExpression("\\d\\.db$")).value(0));
    // The attachments are found through the rows' copy, so the two files must also be named as a
    // pair.
    QCOMPARE(companionRows(safety), files);
    QCOMPARE(fileRows(safety), beforeRows);
}

// The commands show widgets, so the tests need the application object this macro creates.
QTEST_MAIN(TestServerBackup)
#include "tst_serverbackup.moc"
