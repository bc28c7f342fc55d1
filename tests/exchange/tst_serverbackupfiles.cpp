// A server's attachments in its backups and restores: the backup's companion file, opened as a
// file's; a restore that replaces the server's rows and attachments together or not at all.
#include "CompanionFault.h"
#include "ServerFilesUtil.h"
#include "attachments/AttachmentsServerCopy.h"
#include "exchange/Backup.h"
#include "exchange/BackupPair.h"
#include "exchange/ServerBackup.h"

#include <QDir>
#include <QTest>

using namespace attachmentFiles;

class TestServerBackupFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { AttachmentStore::resetInstance(); }
    void cleanup() { AttachmentStore::resetInstance(); }
    void backupThenRestoreKeepsTheAttachments_data();
    void backupThenRestoreKeepsTheAttachments();
    void serverWithoutAttachmentsMakesNoCompanion_data();
    void serverWithoutAttachmentsMakesNoCompanion();
    void cancelledBackupLeavesNoFile();
    void failedRestoreKeepsEverything_data();
    void failedRestoreKeepsEverything();

private:
    SqlResult openServer(Session& server)
    {
        const QString db = pg_.isRunning() ? pg_.createDatabase() : QString();
        if (db.isEmpty())
            return SqlError(1, 1, QStringLiteral("no database on the test server"), {});
        return server.openServer(pg_.conninfo(db));
    }
    QString file(const QString& name, const QByteArray& bytes)
    {
        return write(files_.path(), name, bytes);
    }
    PgServer pg_;
    QTemporaryDir files_;
};

void TestServerBackupFiles::initTestCase()
{
    pg_.start(); // the tests skip with its reason when it did not start
}

void TestServerBackupFiles::backupThenRestoreKeepsTheAttachments_data()
{
    QTest::addColumn<bool>("fromServer"); // the copy is the server's backup, else the file's
    QTest::newRow("server's backup") << true;
    QTest::newRow("file's backup") << false;
}

void TestServerBackupFiles::backupThenRestoreKeepsTheAttachments()
{
    QFETCH(bool, fromServer);
    PG_SERVER_OR_SKIP(pg_);
    TestDb db(false);
    Session server;
    if (!serverWithAttachments(pg_, db, server, files_.path()))
        return;
    const QStringList original = companionRows(db.path());
    QCOMPARE(original.size(), 7); // four links, three contents
    QVERIFY(original.join(u'\n').contains(QString::number(bigLink)));
    QCOMPARE(attachmentRows(server), original);
    const QStringList rows = dump(server);

    const QString copy = QDir(db.dir()).filePath(QStringLiteral("copy.db"));
    const BackupOutcome made =
        fromServer ? backupServer(server, copy) : backupPair(db.path(), copy);
    QVERIFY2(made.ok(), qPrintable(made.error));
    QCOMPARE(companionRows(copy), original);
    QCOMPARE(QDir(db.dir()).entryList({QStringLiteral("*.part-*")}), QStringList());
    // Opened as a file, the copy shows the server's attachments where they were.
    {
        AttachmentStore opened(AttachmentStore::companionPath(copy));
        AttachmentError error;
        const QList<Attachment> own = opened.list({1, {}}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error.message + u' ' + error.detail));
        QCOMPARE(own.size(), 2);
        QCOMPARE(own[0].caption, QStringLiteral("before \"repair\""));
        QVERIFY(!own[0].thumbnail.isNull());
        QCOMPARE(opened.content(own[1].sha256, &error), QByteArray("RAM at 6H\n"));
        QCOMPARE(opened.list({bigBoard, std::numeric_limits<qint64>::max()}).size(), 1);
    }

    // The server changes meanwhile: a board, a new file, one removed.
    AttachmentStore onServer(server);
    QVERIFY(server.execute(QStringLiteral("update PCB set TAG = 'later' where ID = 3")));
    QVERIFY(onServer.add({3, {}}, file(QStringLiteral("later.png"), picture("PNG", 8, 8))) > 0);
    QVERIFY(onServer.remove(bigLink));
    const QStringList changed = attachmentRows(server);

    QString safety;
    const BackupOutcome restored = restoreServer(server, copy, db.dir(), &safety);
    QVERIFY2(restored.ok(), qPrintable(restored.error));
    QCOMPARE(dump(server), rows);
    QCOMPARE(attachmentRows(server), original);
    // The server as it was is kept as a pair too.
    QCOMPARE(companionRows(safety), changed);
    // Keys go on after the largest restored one.
    QCOMPARE(onServer.add({1, {}}, file(QStringLiteral("next.txt"), "next")), bigLink + 1);
}

void TestServerBackupFiles::serverWithoutAttachmentsMakesNoCompanion_data()
{
    QTest::addColumn<bool>("tables"); // the attachments' tables exist, without rows
    QTest::newRow("no tables") << false;
    QTest::newRow("tables without rows") << true;
}

void TestServerBackupFiles::serverWithoutAttachmentsMakesNoCompanion()
{
    QFETCH(bool, tables);
    PG_SERVER_OR_SKIP(pg_);
    TestDb db(false);
    fillInventory(db.session(), 3);
    Session server;
    const SqlResult opened = openServer(server);
    QVERIFY2(opened, qPrintable(opened.text()));
    QVERIFY(copyRowsToServer(db.session(), server).ok());
    if (tables) {
        AttachmentStore onServer(server);
        const RecordId link = onServer.add({3, {}}, file(QStringLiteral("a.txt"), "a"));
        QVERIFY(link > 0);
        QVERIFY(onServer.remove(link));
    }
    const QString copy = QDir(db.dir()).filePath(QStringLiteral("copy.db"));
    // The attachments of an older copy of that name would be taken for this copy's.
    write(db.dir(), QStringLiteral("copy-files.db"), "old");
    const BackupOutcome made = backupServer(server, copy);
    QVERIFY2(made.ok(), qPrintable(made.error));
    QCOMPARE(checkDatabaseFile(copy), QString());
    QVERIFY(!hasCompanionCopy(copy));
    QCOMPARE(QDir(db.dir()).entryList({QStringLiteral("copy*")}, QDir::Files),
             QStringList{QStringLiteral("copy.db")});
}

void TestServerBackupFiles::cancelledBackupLeavesNoFile()
{
    PG_SERVER_OR_SKIP(pg_);
    TestDb db(false);
    Session server;
    if (!serverWithAttachments(pg_, db, server, files_.path()))
        return;
    const qint64 rows = allRows(server);
    // Stopped among the attachments, after every row of the nine tables.
    QList<std::pair<qint64, qint64>> told;
    const BackupOutcome out =
        backupServer(server, QDir(db.dir()).filePath(QStringLiteral("copy.db")),
                     [&](qint64 done, qint64 total) {
                         told << std::pair(done, total);
                         return done < rows + 2;
                     });
    QVERIFY(out.cancelled);
    QVERIFY(told.size() > 1);
    QCOMPARE(told.last(), std::pair(rows + 2, rows + 7));
    QCOMPARE(QDir(db.dir()).entryList({QStringLiteral("copy*")}, QDir::Files), QStringList());
    QVERIFY(server.execute(QStringLiteral("select 1")));
}

void TestServerBackupFiles::failedRestoreKeepsEverything_data()
{
    QTest::addColumn<QString>("inventory");   // a change of the copy's rows
    QTest::addColumn<QString>("attachments"); // a change of its companion copy's
    // The companion copy: "damaged" (pages overwritten), "missing" (restored alone only when
    // asked for) or as written.
    QTest::addColumn<QString>("companion");
    QTest::addColumn<QString>("said");
    QTest::newRow("damaged companion copy")
        << "" << "" << "damaged" << "the copy of the attachments is damaged";
    QTest::newRow("no companion copy") << "" << "" << "missing" << "no copy of its attachments";
    QTest::newRow("a board the server refuses")
        << "update PCB set GAME_ID = 'x' where ID = 3" << "" << "" << "PCB with ID 3";
    QTest::newRow("a link the server refuses")
        << "" << "update FILE_LINK set PCB_ID = 'S1' where ID = 2" << "" << "row 2 of FILE_LINK";
}

void TestServerBackupFiles::failedRestoreKeepsEverything()
{
    QFETCH(QString, inventory);
    QFETCH(QString, attachments);
    QFETCH(QString, companion);
    QFETCH(QString, said);
    PG_SERVER_OR_SKIP(pg_);
    TestDb db(false);
    Session server;
    if (!serverWithAttachments(pg_, db, server, files_.path()))
        return;
    // The copy to restore has other rows and other attachments than the server.
    QVERIFY(db.session().execute(QStringLiteral("update PCB set TAG = 'copy' where ID = 3")));
    if (!inventory.isEmpty())
        QVERIFY(db.session().execute(inventory));
    const QString files = AttachmentStore::companionPath(db.path());
    {
        AttachmentStore store(files);
        QVERIFY(store.add({3, {}}, file(QStringLiteral("copy.txt"), "copy")) > 0);
        Session s;
        QVERIFY(s.open(files));
        if (!attachments.isEmpty())
            QVERIFY(s.execute(attachments));
    }
    std::optional<DbLock> unused;
    if (companion == QLatin1String("damaged"))
        QVERIFY(spoilCompanion(files, false, unused));
    if (companion == QLatin1String("missing"))
        QVERIFY(QFile::remove(files));
    const QStringList rows = dump(server);
    const QStringList attached = attachmentRows(server);

    const BackupOutcome out = restoreServer(server, db.path(), db.dir());
    QVERIFY(!out.ok());
    QVERIFY2(out.error.contains(said), qPrintable(out.error));
    QCOMPARE(dump(server), rows);
    QCOMPARE(attachmentRows(server), attached);
    QVERIFY(server.execute(QStringLiteral("select 1")));
}

QTEST_MAIN(TestServerBackupFiles)
#include "tst_serverbackupfiles.moc"
