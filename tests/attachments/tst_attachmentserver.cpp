// What only a server's attachments have: the store's writes inside a transaction of the caller's on
// the same session, a role that may only read; and a companion file's attachments copied into a
// server database: the same links with their keys (64-bit ones among them) and contents, the
// server's keys moved past them, progress, a value the server's columns do not take, a cancelled
// copy, and a copy inside a transaction of the caller's.
#include "AttachmentBackends.h"
#include "AttachmentFiles.h"
#include "DbLock.h"
#include "TestSupport.h"
#include "attachments/AttachmentStore.h"
#include "attachments/AttachmentsServerCopy.h"

#include <QTemporaryDir>

using namespace attachmentFiles;
using attachmentBackends::ServerInventory;

class TestAttachmentServer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void writesJoinTheCallersTransaction();
    void contentLinkedMeanwhileIsKept();
    void roleThatMayOnlyRead_data();
    void roleThatMayOnlyRead();
    void sameLinksAndContentsOnTheServer();
    void refusedValueStopsTheCopy_data();
    void refusedValueStopsTheCopy();
    void cancelledCopyLeavesNothing();
    void insideTheCallersTransaction();
    void noCompanionFileCopiesNothing();
    void lockHeldByAnotherIsReported_data();
    void lockHeldByAnotherIsReported();

private:
    std::unique_ptr<TestDb> db;
    std::unique_ptr<QTemporaryDir> files;
    std::unique_ptr<AttachmentStore> file;
    PgServer pgServer;
    std::unique_ptr<ServerInventory> server;
    // The server database and the file's store; false (and the test skipped or failed) when not.
    bool setUp();
    // Board 1's photo and notes, an entry's copy of the photo, an empty file on a 64-bit board.
    void addFiles();
    bool fileExecute(const QString& sql);
    int serverCount(const QString& sql) { return server->value(sql).toInt(); }
    int attachmentTables()
    {
        return serverCount("select count(*) from information_schema.tables where table_name like "
                           "'attachment%'");
    }
};

void TestAttachmentServer::init()
{
    db = std::make_unique<TestDb>();
    files = std::make_unique<QTemporaryDir>();
    AttachmentStore::resetInstance();
    file = std::make_unique<AttachmentStore>(AttachmentStore::companionPath(db->path()));
}

void TestAttachmentServer::cleanup()
{
    AttachmentStore::resetInstance();
    file.reset();
    server.reset();
    files.reset();
    db.reset();
}

bool TestAttachmentServer::setUp()
{
    server = std::make_unique<ServerInventory>();
    QString why;
    if (!server->open(pgServer, &why)) {
        QTest::qSkip(qPrintable(why), __FILE__, __LINE__);
        return false;
    }
    return true;
}

void TestAttachmentServer::addFiles()
{
    const QString photo = write(files->path(), "front.jpg", picture("JPEG", 64, 48));
    QVERIFY(file->add({1, {}}, photo) > 0);
    QVERIFY(file->add({1, {}}, write(files->path(), "notes.txt", "RAM at 6H\n")) > 0);
    QVERIFY(file->add({1, 10}, photo) > 0);
    const RecordId big = file->add({(qint64(1) << 40) + 3, std::numeric_limits<qint64>::max()},
                                   write(files->path(), "empty.log", {}));
    QVERIFY(big > 0);
    QVERIFY(file->setCaption(big, QStringLiteral("it's empty")));
    // A link whose key another program gave beyond 32 bits.
    QVERIFY(fileExecute(QStringLiteral("update FILE_LINK set ID = 9007199254740993 where ID = 2")));
}

bool TestAttachmentServer::fileExecute(const QString& sql)
{
    Session s;
    return s.open(file->path()) && s.execute(sql);
}

void TestAttachmentServer::writesJoinTheCallersTransaction()
{
    if (!setUp())
        return;
    Session& s = server->session();
    AttachmentStore& store = AttachmentStore::instance();
    const QString f = write(files->path(), QStringLiteral("a.txt"), "a");
    // The first file, its tables with it, undone by the caller: the store does not count on them.
    QVERIFY(s.begin());
    QVERIFY(store.add({1, {}}, f) > 0);
    QVERIFY(s.rollback());
    QCOMPARE(attachmentTables(), 0);
    AttachmentError error;
    QVERIFY(store.list({1, {}}, &error).isEmpty());
    QVERIFY2(error.isEmpty(), qPrintable(error.message + u' ' + error.detail));
    // A board and its first file in one transaction of the caller's: neither is stored before
    // the caller commits.
    QVERIFY(s.begin());
    QVERIFY(s.execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID) values (1, 0, 1, 1)"));
    const RecordId link = store.add({1, {}}, f);
    QVERIFY(link > 0);
    QVERIFY(s.inTransaction());
    QCOMPARE(server->value("select count(*) from PCB").toInt(), 0);
    QCOMPARE(attachmentTables(), 0);
    QVERIFY(s.commit());
    QCOMPARE(serverCount("select count(*) from ATTACHMENT_LINK"), 1);
    // Rolled back by the caller: the link's removal goes with it.
    QVERIFY(s.begin());
    QVERIFY(s.execute("delete from PCB where ID = 1"));
    QVERIFY(store.removeBoardLinks(1));
    QVERIFY(s.rollback());
    QCOMPARE(store.list({1, {}}).size(), 1);
    QVERIFY(!s.inTransaction());
}

void TestAttachmentServer::contentLinkedMeanwhileIsKept()
{
    if (!setUp())
        return;
    const QByteArray photo = picture("PNG", 40, 30);
    const QString f = write(files->path(), QStringLiteral("front.png"), photo);
    AttachmentStore& mine = AttachmentStore::instance();
    const RecordId first = mine.add({1, {}}, f);
    QVERIFY(first > 0);
    // This user links the same photo to another board, in a transaction not yet committed,
    // while another user removes the photo's only stored link.
    Session& s = server->session();
    QVERIFY(s.begin());
    QVERIFY(mine.add({2, {}}, f) > 0);
    Session other;
    QVERIFY(other.openServer(server->conninfo()));
    AttachmentStore theirs(other);
    AttachmentError error;
    QVERIFY2(theirs.remove(first, &error), qPrintable(error.message + u' ' + error.detail));
    QVERIFY(s.commit());
    // The photo stays for the link that names it now; the other link is gone.
    const QList<Attachment> now = mine.list({2, {}}, &error);
    QCOMPARE(now.size(), 1);
    QCOMPARE(mine.content(now[0].sha256, &error), photo);
    QVERIFY2(error.isEmpty(), qPrintable(error.message));
    QVERIFY(theirs.list({1, {}}).isEmpty());
}

void TestAttachmentServer::roleThatMayOnlyRead_data()
{
    QTest::addColumn<bool>("tablesThere");
    QTest::newRow("first attachment") << false;
    QTest::newRow("tables there") << true;
}

void TestAttachmentServer::roleThatMayOnlyRead()
{
    QFETCH(bool, tablesThere);
    if (!setUp())
        return;
    const QString f = write(files->path(), QStringLiteral("a.txt"), "a");
    if (tablesThere)
        QVERIFY(AttachmentStore::instance().add({1, {}}, f) > 0);
    // Roles belong to the whole server: one of its own for each database.
    const QString role = QStringLiteral("r_") + server->database();
    QVERIFY2(pgServer.psql(server->database(),
                           QStringLiteral("create role %1 login; grant select on all tables in "
                                          "schema public to %1")
                               .arg(role)),
             qPrintable(pgServer.reason()));
    Session reader;
    const SqlResult opened = reader.openServer(pgServer.conninfo(server->database(), role));
    QVERIFY2(opened, qPrintable(opened.text()));
    Session::setDefault(&reader);
    AttachmentStore::resetInstance();
    AttachmentStore& store = AttachmentStore::instance();
    AttachmentError error;
    QCOMPARE(store.add({1, {}}, f, &error), 0);
    QCOMPARE(error.message, QStringLiteral("You may read this inventory but not change it."));
    QVERIFY(!error.detail.isEmpty());
    // What is there can still be read, and nothing was half-written.
    QCOMPARE(store.list({1, {}}, &error).size(), tablesThere ? 1 : 0);
    QVERIFY(error.isEmpty());
    QCOMPARE(attachmentTables(), tablesThere ? 2 : 0);
    QCOMPARE(serverCount("select count(*) from ATTACHMENT_LINK"), tablesThere ? 1 : 0);
    QVERIFY(reader.execute("select 1"));
    AttachmentStore::resetInstance();
    Session::setDefault(&server->session());
}

void TestAttachmentServer::sameLinksAndContentsOnTheServer()
{
    if (!setUp())
        return;
    addFiles();
    QList<std::pair<qint64, qint64>> told;
    AttachmentError error;
    QVERIFY2(copyAttachmentsToServer(*file, server->session(),
                                     [&](qint64 done, qint64 total) {
                                         told << std::pair(done, total);
                                         return true;
                                     },
                                     &error),
             qPrintable(error.message + u' ' + error.detail));
    // Three contents and four links, each told once.
    QCOMPARE(told.size(), 8);
    QCOMPARE(told.first(), std::pair(qint64(0), qint64(7)));
    QCOMPARE(told.last(), std::pair(qint64(7), qint64(7)));

    AttachmentStore& onServer = AttachmentStore::instance();
    QVERIFY(onServer.path().isEmpty());
    const AttachmentOwner owners[] = {
        {1, {}}, {1, 10}, {(qint64(1) << 40) + 3, std::numeric_limits<qint64>::max()}};
    for (const AttachmentOwner& o : owners) {
        const QList<Attachment> was = file->list(o);
        const QList<Attachment> now = onServer.list(o, &error);
        QVERIFY(error.isEmpty());
        QCOMPARE(now.size(), was.size());
        for (int i = 0; i < was.size(); ++i) {
            QCOMPARE(now[i].link, was[i].link);
            QCOMPARE(now[i].name, was[i].name);
            QCOMPARE(now[i].type, was[i].type);
            QCOMPARE(now[i].size, was[i].size);
            QCOMPARE(now[i].added, was[i].added);
            QCOMPARE(now[i].caption, was[i].caption);
            QCOMPARE(now[i].thumbnailPng, was[i].thumbnailPng);
            QCOMPARE(onServer.content(now[i].sha256, &error), file->content(was[i].sha256));
            QVERIFY(error.isEmpty());
        }
    }
    QCOMPARE(onServer.list({1, {}}).at(1).link, qint64(9007199254740993));
    QCOMPARE(serverCount("select count(*) from ATTACHMENT_BLOB"), 3);
    // The next link the server gives comes after the largest copied.
    const RecordId next = onServer.add({1, {}}, write(files->path(), "later.txt", "later"), &error);
    QCOMPARE(next, qint64(9007199254740994));
}

void TestAttachmentServer::refusedValueStopsTheCopy_data()
{
    // The file's own tables take anything: another program wrote them.
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("named");
    QTest::newRow("text in a board's key")
        << QStringList{"update FILE_LINK set PCB_ID = 'S1' where ID = 3"}
        << "row 3 of FILE_LINK|PCB_ID";
    QTest::newRow("a real as an entry's key")
        << QStringList{"update FILE_LINK set ENTRY_ID = 2.5 where ID = 3"}
        << "row 3 of FILE_LINK|ENTRY_ID";
    QTest::newRow("a date that is none")
        << QStringList{"update FILE_LINK set ADDED = 'last Tuesday' where ID = 4"}
        << "row 4 of FILE_LINK|ADDED";
    QTest::newRow("a link to no content")
        << QStringList{"update FILE_LINK set SHA256 = 'gone' where ID = 3"}
        << "row 3 of FILE_LINK|SHA256";
    QTest::newRow("a content that is missing")
        << QStringList{"create table T as select * from FILE_BLOB", "drop table FILE_BLOB",
                       "alter table T rename to FILE_BLOB",
                       "update FILE_BLOB set CONTENT = null where BYTES = 0"}
        << "FILE_BLOB|CONTENT";
}

void TestAttachmentServer::refusedValueStopsTheCopy()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, named);
    if (!setUp())
        return;
    addFiles();
    for (const QString& change : changes)
        QVERIFY2(fileExecute(change), qPrintable(change));
    AttachmentError error;
    QVERIFY(!copyAttachmentsToServer(*file, server->session(), {}, &error));
    for (const QString& part : named.split(u'|'))
        QVERIFY2(error.message.contains(part), qPrintable(error.message + u' ' + error.detail));
    QCOMPARE(attachmentTables(), 0);
    // The session goes on working.
    QVERIFY(server->session().execute("update PCB_TYPE set LABEL = LABEL"));
}

void TestAttachmentServer::cancelledCopyLeavesNothing()
{
    if (!setUp())
        return;
    addFiles();
    AttachmentError error;
    QVERIFY(!copyAttachmentsToServer(
        *file, server->session(), [](qint64 done, qint64) { return done < 5; }, &error));
    QVERIFY(error.message.contains(QLatin1String("cancelled")));
    QCOMPARE(attachmentTables(), 0);
}

void TestAttachmentServer::insideTheCallersTransaction()
{
    if (!setUp())
        return;
    addFiles();
    Session& s = server->session();
    // A failed copy leaves the caller's transaction usable; its rows stay the caller's to commit.
    QVERIFY(s.begin());
    QVERIFY(s.execute("insert into LOCATION(ID, LABEL) values (5, 'Bench 2')"));
    QVERIFY(!copyAttachmentsToServer(*file, s, [](qint64 d, qint64) { return d < 2; }));
    QVERIFY(s.execute("insert into LOCATION(ID, LABEL) values (6, 'Bench 3')"));
    // Not committed by the copy: another connection sees nothing yet.
    AttachmentError error;
    QVERIFY2(copyAttachmentsToServer(*file, s, {}, &error), qPrintable(error.detail));
    QCOMPARE(serverCount("select count(*) from LOCATION where ID in (5, 6)"), 0);
    QCOMPARE(attachmentTables(), 0);
    QVERIFY(s.rollback());
    QCOMPARE(attachmentTables(), 0);
    QVERIFY(s.begin());
    QVERIFY(s.execute("insert into LOCATION(ID, LABEL) values (5, 'Bench 2')"));
    QVERIFY(copyAttachmentsToServer(*file, s, {}, &error));
    QVERIFY(s.commit());
    QCOMPARE(serverCount("select count(*) from LOCATION where ID = 5"), 1);
    QCOMPARE(serverCount("select count(*) from ATTACHMENT_LINK"), 4);
}

void TestAttachmentServer::noCompanionFileCopiesNothing()
{
    if (!setUp())
        return;
    AttachmentError error;
    QVERIFY(copyAttachmentsToServer(*file, server->session(), {}, &error));
    QVERIFY(error.isEmpty());
    QVERIFY(!file->exists());
    QCOMPARE(attachmentTables(), 0);
}

void TestAttachmentServer::lockHeldByAnotherIsReported_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("message");
    QTest::newRow("asked whether there are any") << "ask" << QString();
    QTest::newRow("removed as a whole")
        << "remove"
        << "The attachments can't be removed from the server's database.";
    QTest::newRow("copied from a file") << "to server"
                                        << "The attachments can't be copied to the server.";
    QTest::newRow("copied into a file that another program holds")
        << "to file"
        << "The copy of the attachments \"%1\" can't be written.";
}

// Another user holds the server's attachment tables (or another program the file a copy goes
// to): the step fails with the database's reason, nothing is half-written, and it works once
// the other lets go.
void TestAttachmentServer::lockHeldByAnotherIsReported()
{
    QFETCH(QString, step);
    QFETCH(QString, message);
    if (!setUp())
        return;
    addFiles();
    Session& s = server->session();
    QVERIFY(AttachmentStore::instance().add({1, {}}, write(files->path(), "a.txt", "a")) > 0);
    const QString target = files->filePath(QStringLiteral("copy-files.db"));
    const bool intoFile = step == QLatin1String("to file");
    Session other;
    std::unique_ptr<DbLock> fileLock;
    if (intoFile) {
        {
            Session made; // an empty database, as a copy may be written into
            QVERIFY(made.open(target));
        }
        fileLock = std::make_unique<DbLock>(target, DbLock::Exclusive);
        QVERIFY(fileLock->isHeld());
    } else {
        QVERIFY(other.openServer(server->conninfo()));
        QVERIFY(other.begin());
        QVERIFY(other.execute("lock table ATTACHMENT_BLOB, ATTACHMENT_LINK in access exclusive "
                              "mode"));
    }

    AttachmentError error;
    SqlError failure;
    if (step == QLatin1String("ask")) {
        QVERIFY(!serverHasAttachments(s, &failure));
        QVERIFY(failure.failed());
        error = {QString(), failure.text};
    } else if (step == QLatin1String("remove")) {
        QVERIFY(!removeServerAttachments(s, &error));
    } else if (step == QLatin1String("to server")) {
        QVERIFY(!copyAttachmentsToServer(*file, s, {}, &error));
    } else {
        QVERIFY(!copyAttachmentsFromServer(s, target, {}, &error));
        message = message.arg(QDir::toNativeSeparators(target));
    }
    QCOMPARE(error.message, message);
    QVERIFY2(error.detail.contains(QLatin1String("lock")), qPrintable(error.detail));

    if (!intoFile)
        QVERIFY(other.rollback());
    fileLock.reset();
    QCOMPARE(serverCount("select count(*) from ATTACHMENT_LINK"), 1);
    QVERIFY(serverHasAttachments(s, &failure));
    QVERIFY2(!failure.failed(), qPrintable(failure.text));
    QFile::remove(target);
    bool written = false;
    QVERIFY2(copyAttachmentsFromServer(s, target, {}, &error, &written),
             qPrintable(error.message + u' ' + error.detail));
    QVERIFY(written);
}

QTEST_MAIN(TestAttachmentServer)
#include "tst_attachmentserver.moc"
