// The attachment store on a real companion file beside a test inventory, and in a database of a
// test server where that holds the inventory: contents stored once, 64-bit keys, orphan links,
// an empty file, the size limit, damaged and locked files, exact names.
#include "AttachmentBackends.h"
#include "AttachmentFiles.h"
#include "DbLock.h"
#include "FileFault.h"
#include "TestSupport.h"
#include "attachments/AttachmentStore.h"

#include <QFile>
#include <QTemporaryDir>

using namespace attachmentFiles;
using attachmentBackends::ServerInventory;

// Most tests run once for each place that backendTable() lists, and the helpers below decide
// between companion file and server by onServer alone. The tests that damage, lock or break a
// file, and the one that traces the inventory's session, have no server rows, because they are
// about the companion file itself.
class TestAttachmentStore : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around every data row, not just around every test
    // function, so no row sees the links or files of the one before.
    void init();
    void cleanup();

    void absentFileIsNoAttachmentsAndStaysAbsent_data() { backendTable(); }
    void absentFileIsNoAttachmentsAndStaysAbsent();
    void sameContentStoredOnce_data() { backendTable(); }
    void sameContentStoredOnce();
    void emptyFileKeptAsEmpty_data() { backendTable(); }
    void emptyFileKeptAsEmpty();
    void bigKeys_data() { backendTable(); }
    void bigKeys();
    void linksFollowTheirBoardAndEntries_data() { backendTable(); }
    void linksFollowTheirBoardAndEntries();
    void orphansFoundAndRemoved_data() { backendTable(); }
    void orphansFoundAndRemoved();
    void sizeLimit_data() { backendTable(); }
    void sizeLimit();
    void damagedCompanion();
    void lockedCompanion();
    void writeFaultsLeaveEverythingWhole_data();
    void writeFaultsLeaveEverythingWhole();
    void namesAndCaptionsKeptExactly_data();
    void namesAndCaptionsKeptExactly();
    void inventoryNotTouched();

private:
    std::unique_ptr<TestDb> db;
    std::unique_ptr<QTemporaryDir> files;
    PgServer pgServer;
    // Null means that the attachments live in the companion file. It has to be set before a test
    // first asks for AttachmentStore::instance(), so each test calls useBackend() first.
    std::unique_ptr<ServerInventory> onServer; // set in the "server" rows
    QString companion() const { return AttachmentStore::companionPath(db->path()); }
    // The session that holds the boards and entries the store compares its links with. Rows meant
    // to be seen by orphans() have to be inserted here.
    Session& inventory() { return onServer ? onServer->session() : db->session(); }
    static void backendTable();
    // Gives -1 when the rows can't be counted, so a missing table is not mistaken for an empty
    // one.
    int rowsOf(const QString& table);
    int blobRows() { return rowsOf(onServer ? "ATTACHMENT_BLOB" : "FILE_BLOB"); }
    int linkRows() { return rowsOf(onServer ? "ATTACHMENT_LINK" : "FILE_LINK"); }
    // Whether anything was made to hold attachments: the companion file, or the server's tables.
    bool storeMade();
};

// Stands outside the private slots, so Qt Test doesn't run it as a test. The column has to be
// added before the first row is filled.
void TestAttachmentStore::backendTable()
{
    attachmentBackends::addBackendColumn();
    for (const auto& [name, server] : attachmentBackends::backends())
        QTest::newRow(name.constData()) << server;
}

void TestAttachmentStore::init()
{
    db = std::make_unique<TestDb>();
    files = std::make_unique<QTemporaryDir>();
    // The store is a single shared instance tied to the inventory it was made for. Without this
    // reset a test could go on using the session or path of the previous one.
    AttachmentStore::resetInstance();
}

void TestAttachmentStore::cleanup()
{
    // The store goes first, since it may be working on the session that onServer owns or on the
    // file beside db.
    AttachmentStore::resetInstance();
    onServer.reset();
    files.reset();
    db.reset();
}

int TestAttachmentStore::rowsOf(const QString& table)
{
    if (onServer) {
        const QVariant n = onServer->value(QStringLiteral("select count(*) from %1").arg(table));
        // An invalid QVariant turns into 0 with toInt(), which would read as an empty table, hence
        // the separate test.
        return n.isValid() ? n.toInt() : -1;
    }
    // A connection of its own sees only what the store has committed. Opening a path without a
    // file can make an empty database there, so a test that expects nothing to exist must ask
    // storeMade() and not count rows.
    Session s;
    if (!s.open(companion()))
        return -1;
    // The table name is put into the text because SQL takes no bound parameter for a name;
    // blobRows() and linkRows() pass fixed names. A count always yields one row, so a failed fetch
    // is an error and not a zero.
    Sql q(&s);
    if (!q.execute(QStringLiteral("select count(*) from %1").arg(table)) || !q.fetch())
        return -1;
    return q[0].toInt();
}

bool TestAttachmentStore::storeMade()
{
    // PostgreSQL folds unquoted names to lower case, so ATTACHMENT_LINK is listed as
    // attachment_link and the pattern must be in lower case too.
    if (onServer)
        return onServer->value("select count(*) from information_schema.tables where table_name "
                               "like 'attachment%'")
                   .toInt() != 0;
    return QFile::exists(companion());
}

void TestAttachmentStore::absentFileIsNoAttachmentsAndStaysAbsent()
{
    // A skip called inside a helper leaves only that helper, so the test function has to return by
    // itself when the place can't be used.
    if (!attachmentBackends::useBackend(pgServer, onServer))
        return;
    // The path is worked out from the text alone: "-files" goes before the extension, and neither
    // folder nor file needs to exist.
    QCOMPARE(AttachmentStore::companionPath(QStringLiteral("/a/b/TESK.db")),
             QStringLiteral("/a/b/TESK-files.db"));
    AttachmentStore& store = AttachmentStore::instance();
    QCOMPARE(store.path(), onServer ? QString() : companion());
    AttachmentError error;
    QVERIFY(store.list({1, {}}, &error).isEmpty());
    QVERIFY(error.isEmpty());
    // Starts as true so that the check below proves the call wrote false, even with nothing there
    // to read.
    bool boardHas = true;
    QVERIFY(store.entriesWithAttachments(1, &boardHas, &error).isEmpty());
    QVERIFY(!boardHas);
    // Removing links where no store exists counts as success: deleting a board without attachments
    // must neither fail nor make a store.
    QVERIFY(store.removeBoardLinks(1, &error));
    QVERIFY(store.removeEntryLinks(1, {2}, &error));
    QVERIFY(store.orphans(nullptr, &error).isEmpty());
    QVERIFY(error.isEmpty());
    // Asked only after all the calls above, so that a read or a removal that creates the store as
    // a side effect is caught.
    QVERIFY(!store.exists());
    QVERIFY(!storeMade());
    // Holds in the server rows as well: no companion file may appear beside the test inventory
    // while the server is in use.
    QVERIFY(!QFile::exists(companion()));
}

void TestAttachmentStore::sameContentStoredOnce()
{
    if (!attachmentBackends::useBackend(pgServer, onServer))
        return;
    // Bytes that are no text: a zero byte and invalid UTF-8 must come back exactly.
    QByteArray bytes = picture("PNG", 30, 20);
    // The length 4 has to be given, as the literal would otherwise end at its leading zero byte.
    // The picture still decodes with these bytes behind it, which the thumbnail check below relies
    // on.
    bytes += QByteArray("\0\xff\xfe\x80", 4);
    const QString a = write(files->path(), QStringLiteral("before.png"), bytes);
    const QString b = write(files->path(), QStringLiteral("copy of before.png"), bytes);
    AttachmentStore& store = AttachmentStore::instance();
    AttachmentError error;
    const RecordId l1 = store.add({1, {}}, a, &error);
    QVERIFY2(l1 > 0, qPrintable(error.message + error.detail));
    const RecordId l2 = store.add({1, 7}, b, &error);
    const RecordId l3 = store.add({2, {}}, a, &error);
    QVERIFY(l2 > 0 && l3 > 0);
    QCOMPARE(blobRows(), 1);
    QCOMPARE(linkRows(), 3);

    // Board 1 has two links by now, but the one on entry 7 is not the board's own: an owner
    // without an entry matches only links without an entry.
    const QList<Attachment> own = store.list({1, {}}, &error);
    QCOMPARE(own.size(), 1);
    QCOMPARE(own[0].link, l1);
    QCOMPARE(own[0].name, QStringLiteral("before.png"));
    QCOMPARE(own[0].size, bytes.size());
    QCOMPARE(own[0].type, QStringLiteral("image/png"));
    QVERIFY(!own[0].thumbnail.isNull());
    QVERIFY(qAbs(own[0].added.secsTo(QDateTime::currentDateTime())) < 60);
    QCOMPARE(store.list({1, 7}).at(0).name, QStringLiteral("copy of before.png"));
    QCOMPARE(store.content(own[0].sha256, &error), bytes);

    // The content goes with the last link that uses it.
    QVERIFY(store.remove(l1, &error));
    QVERIFY(store.remove(l2, &error));
    // The link on board 2 still uses the content, so it must outlive both links of board 1.
    QCOMPARE(blobRows(), 1);
    QVERIFY(store.remove(l3, &error));
    QCOMPARE(blobRows(), 0);
    // Empty bytes alone don't tell a missing content from an empty file; the error does. The hash
    // comes from the list read earlier, which outlives the rows.
    QVERIFY(store.content(own[0].sha256, &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

void TestAttachmentStore::emptyFileKeptAsEmpty()
{
    if (!attachmentBackends::useBackend(pgServer, onServer))
        return;
    const QString f = write(files->path(), QStringLiteral("empty.log"), QByteArray());
    AttachmentStore& store = AttachmentStore::instance();
    AttachmentError error;
    const RecordId link = store.add({4, {}}, f, &error);
    QVERIFY2(link > 0, qPrintable(error.message + u' ' + error.detail));
    const QList<Attachment> got = store.list({4, {}}, &error);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].size, 0);
    QVERIFY(got[0].thumbnail.isNull());
    // Its content is there, empty: not reported as missing.
    QVERIFY(store.content(got[0].sha256, &error).isEmpty());
    QVERIFY2(error.isEmpty(), qPrintable(error.message));
    // A second empty file is the same content.
    QVERIFY(store.add({4, 1}, write(files->path(), QStringLiteral("also empty"), {})) > 0);
    QCOMPARE(blobRows(), 1);
}

void TestAttachmentStore::bigKeys()
{
    if (!attachmentBackends::useBackend(pgServer, onServer))
        return;
    // The shift is done in RecordId because shifting an int by 40 is undefined. The key is
    // 1099511627779, whose low 32 bits are 3; those of the entry's key are 4294967295. A store
    // that cut its keys would therefore find the link under board 3, entry 4294967295, which the
    // first list() below asks for.
    const RecordId board = (RecordId(1) << 40) + 3;
    const RecordId entry = std::numeric_limits<RecordId>::max();
    const QString f = write(files->path(), QStringLiteral("notes.txt"), "RAM at 6H\n");
    AttachmentStore& store = AttachmentStore::instance();
    QVERIFY(store.add({board, entry}, f) > 0);
    QVERIFY(store.add({board, {}}, f) > 0);
    // The same low 32 bits name another board and entry.
    QVERIFY(store.list({board & 0xFFFFFFFF, entry & 0xFFFFFFFF}).isEmpty());
    QCOMPARE(store.list({board, entry}).size(), 1);
    bool boardHas = false;
    // The board's own link is not in the set, which names entries only; it is told through
    // boardHas.
    QCOMPARE(store.entriesWithAttachments(board, &boardHas), QSet<RecordId>{entry});
    QVERIFY(boardHas);
}

void TestAttachmentStore::linksFollowTheirBoardAndEntries()
{
    if (!attachmentBackends::useBackend(pgServer, onServer))
        return;
    const QString f = write(files->path(), QStringLiteral("a.txt"), "a");
    const QString g = write(files->path(), QStringLiteral("b.txt"), "b");
    AttachmentStore& store = AttachmentStore::instance();
    for (const AttachmentOwner& o : {AttachmentOwner{1, {}}, AttachmentOwner{1, 10},
                                     AttachmentOwner{1, 11}, AttachmentOwner{1, 12},
                                     AttachmentOwner{2, 10}})
        QVERIFY(store.add(o, f) > 0);
    QVERIFY(store.add({1, 12}, g) > 0);
    // Takes three links: "a" on entry 10, and both "a" and "b" on entry 12. Left are board 1
    // itself, its entry 11, and entry 10 of board 2, all with content "a".
    QVERIFY(store.removeEntryLinks(1, {10, 12}));
    QCOMPARE(store.entriesWithAttachments(1), QSet<RecordId>{11});
    QCOMPARE(store.list({2, 10}).size(), 1); // another board's entry of the same key stays
    QCOMPARE(blobRows(), 1); // "b" had no other link
    // Goes further than the board's own link: entry 11's link is removed too, while board 2 keeps
    // its own.
    QVERIFY(store.removeBoardLinks(1));
    QVERIFY(store.list({1, {}}).isEmpty());
    QVERIFY(store.list({1, 11}).isEmpty());
    QCOMPARE(store.list({2, 10}).size(), 1);
}

void TestAttachmentStore::orphansFoundAndRemoved()
{
    if (!attachmentBackends::useBackend(pgServer, onServer))
        return;
    Session& s = inventory();
    QVERIFY(s.execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG) values "
                      "(1, 0, 1, 1, 'A'), (2, 0, 1, 1, 'B')"));
    // Entry 21's board is written as text by another program.
    QVERIFY(s.execute("insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, COMMENTARY, FINISHED, "
                      "ACTION_TYPE) values (10, 1, 0, 'x', '0', 0), (21, '2', 0, 'y', '0', 0)"));
    const QString f = write(files->path(), QStringLiteral("x.txt"), "x");
    AttachmentStore& store = AttachmentStore::instance();
    // Boards 1 and 2 exist, with entry 10 on board 1 and entry 21 on board 2, so the three links
    // to keep each name a pair that is really there.
    const RecordId keep1 = store.add({1, {}}, f);
    const RecordId keep2 = store.add({1, 10}, f);
    // Must not be reported although entry 21 names its board as the text '2': the comparison has
    // to treat it as the number 2.
    const RecordId keep3 = store.add({2, 21}, f);
    const RecordId goneBoard = store.add({3, {}}, f);
    const RecordId goneEntry = store.add({1, 99}, f);
    // Board 1 and entry 21 both exist, but the entry belongs to board 2. Checking the two keys
    // separately would miss this orphan; they have to be checked as a pair.
    const RecordId otherBoardsEntry = store.add({1, 21}, f);
    AttachmentError error;
    QList<RecordId> found;
    for (const OrphanLink& o : store.orphans(nullptr, &error))
        found << o.link;
    QVERIFY(error.isEmpty());
    // The comparison includes the order: orphans come back in the order in which their links were
    // added.
    QCOMPARE(found, (QList<RecordId>{goneBoard, goneEntry, otherBoardsEntry}));
    // Handing over the inventory's session gives the same three orphans as passing null, where the
    // store finds the inventory by itself.
    QCOMPARE(store.orphans(&s).size(), 3);
    QVERIFY(store.removeLinks(found, &error));
    QVERIFY(store.orphans().isEmpty());
    QCOMPARE(linkRows(), 3);
    // Comparing keys, not just the count of 3, shows that the surviving links are the very ones
    // that were to be kept.
    QCOMPARE(store.list({1, 10}).at(0).link, keep2);
    QCOMPARE(store.list({1, {}}).at(0).link, keep1);
    QCOMPARE(store.list({2, 21}).at(0).link, keep3);
}

void TestAttachmentStore::sizeLimit()
{
    if (!attachmentBackends::useBackend(pgServer, onServer))
        return;
    AttachmentStore& store = AttachmentStore::instance();
    const QString big = files->filePath(QStringLiteral("scan.pdf"));
    QFile f(big);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // One byte over 50 MB (50 x 1024 x 1024) is refused, and nothing is made for it.
    QVERIFY(f.resize(52428801));
    // Closed before the store reads the file, so that it is no longer open for writing here.
    f.close();
    AttachmentError error;
    QCOMPARE(store.add({1, {}}, big, &error), 0);
    QVERIFY2(error.message.contains(QLatin1String("50 MB")), qPrintable(error.message));
    QVERIFY(error.message.contains(QLatin1String("scan.pdf")));
    // The size is refused before the store makes its file or tables, so a refused first attachment
    // leaves no empty store behind.
    QVERIFY(!storeMade());

    // Exactly 50 MB is taken, every byte of it.
    QVERIFY(f.resize(52428800));
    // ReadWrite keeps the contents, whereas WriteOnly alone would cut the file to nothing on
    // opening.
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Offset 52428799 is the last byte of 52428800, so writing one byte there leaves the size as
    // it is. Being the only byte that isn't zero, it shows whether the end of the content was
    // lost.
    QVERIFY(f.seek(52428799));
    QVERIFY(f.write("\x7f", 1) == 1);
    f.close();
    QVERIFY2(store.add({1, {}}, big, &error) > 0, qPrintable(error.message + error.detail));
    const QList<Attachment> got = store.list({1, {}});
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].size, qint64(52428800));
    const QByteArray back = store.content(got[0].sha256, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error.message));
    QCOMPARE(back.size(), qsizetype(52428800));
    QCOMPARE(back.back(), '\x7f');

    QCOMPARE(store.add({1, {}}, files->filePath(QStringLiteral("missing.jpg")), &error), 0);
    QVERIFY(error.message.contains(QLatin1String("missing.jpg")));
}

void TestAttachmentStore::damagedCompanion()
{
    {
        // Written before the store is first used, and in a block of its own so that the bytes are
        // on disk and the file closed by then. 4096 times 'x' has no SQLite header.
        QFile f(companion());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    const QStringList before = db->contents();
    const QString file = write(files->path(), QStringLiteral("a.txt"), "a");
    AttachmentStore& store = AttachmentStore::instance();
    AttachmentError error;
    QVERIFY(store.list({1, {}}, &error).isEmpty());
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.message.contains(QLatin1String("TESK-files.db")), qPrintable(error.message));
    // The database's own words say why it could not be opened.
    QVERIFY2(error.detail.contains(QLatin1String("not a database")), qPrintable(error.detail));
    QCOMPARE(store.add({1, {}}, file, &error), 0);
    QVERIFY(!error.isEmpty());
    QVERIFY(!store.setCaption(1, QStringLiteral("c"), &error));
    // With no companion file this call succeeds; with an unreadable one it must fail, or links
    // would be left behind unnoticed.
    QVERIFY(!store.removeBoardLinks(1, &error));
    QVERIFY(!error.isEmpty());
    // Neither file changed, and the inventory's session works as before.
    QFile f(companion());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The store must not replace a damaged file with a new one, since something may still be
    // recovered from it.
    QCOMPARE(f.readAll(), QByteArray(4096, 'x'));
    QCOMPARE(db->contents(), before);
    // Sets each label to itself: a real write that changes no data, and one that would fail if the
    // session were left locked.
    QVERIFY(db->session().execute("update PCB_TYPE set LABEL = LABEL"));
}

void TestAttachmentStore::lockedCompanion()
{
    const QString file = write(files->path(), QStringLiteral("a.txt"), "a");
    AttachmentStore& store = AttachmentStore::instance();
    // Added before the lock is taken, so that the file and its tables exist and the failures below
    // come from the lock alone.
    const RecordId link = store.add({1, {}}, file);
    QVERIFY(link > 0);
    AttachmentError error;
    {
        DbLock lock(companion(), DbLock::Exclusive);
        QVERIFY(lock.isHeld());
        QCOMPARE(store.add({1, {}}, file, &error), 0);
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.detail.contains(QLatin1String("locked")), qPrintable(error.detail));
        // An empty list by itself would look like a board without attachments, so the caller must
        // be able to tell from the error that it could not be read.
        QVERIFY(store.list({1, {}}, &error).isEmpty());
        QVERIFY(!error.isEmpty());
        QVERIFY(!store.remove(link, &error));
    }
    // Once the other program lets go, everything works again and nothing was half-written.
    QCOMPARE(store.list({1, {}}, &error).size(), 1);
    QVERIFY(error.isEmpty());
    QVERIFY(store.add({1, {}}, file, &error) > 0);
    // One link from before the lock and one from after it; the add refused in between left no row.
    QCOMPARE(linkRows(), 2);
}

void TestAttachmentStore::writeFaultsLeaveEverythingWhole_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("reason");
    // Parts of SQLite's own messages, looked for inside the error's detail and not compared with
    // the whole of it.
    const QString io = QStringLiteral("disk I/O error");
    const QString readOnly = QStringLiteral("readonly database");
    QTest::newRow("disk full: add") << int(FileFault::DiskFull) << "add" << io;
    QTest::newRow("disk full: caption") << int(FileFault::DiskFull) << "caption" << io;
    QTest::newRow("read-only folder: caption")
        << int(FileFault::ReadOnlyFolder) << "caption" << readOnly;
    QTest::newRow("read-only folder: remove")
        << int(FileFault::ReadOnlyFolder) << "remove" << readOnly;
}

void TestAttachmentStore::writeFaultsLeaveEverythingWhole()
{
    QFETCH(int, fault);
    QFETCH(QString, step);
    QFETCH(QString, reason);
    AttachmentStore& store = AttachmentStore::instance();
    const QString first = write(files->path(), QStringLiteral("first.png"), picture("PNG", 40, 40));
    const RecordId link = store.add({1, {}}, first);
    QVERIFY(link > 0);
    QVERIFY(store.setCaption(link, QStringLiteral("before")));
    // Larger than what the full disk takes, and different from the first.
    const QString second = write(files->path(), QStringLiteral("second.bmp"),
                                 picture("BMP", 200, 200, Qt::cyan, Qt::magenta));
    AttachmentError error;
    bool done = true;
    {
        // The fault lasts until the end of this block, so the checks after it read the file under
        // normal conditions.
        FileFault f(FileFault::Kind(fault), companion());
        QVERIFY(f.isApplied());
        // Any step other than "add" and "caption" falls through to the removal, so a new row with
        // another step needs its own branch here.
        if (step == QLatin1String("add"))
            done = store.add({1, {}}, second, &error) > 0;
        else if (step == QLatin1String("caption"))
            done = store.setCaption(link, QString(4000, QLatin1Char('c')), &error);
        else
            done = store.remove(link, &error);
    }
    QVERIFY(!done);
    QVERIFY2(error.message.contains(QLatin1String("TESK-files.db")), qPrintable(error.message));
    // The database's words are those of the write that failed, not of the rollback after it.
    QVERIFY2(error.detail.contains(reason), qPrintable(error.detail));
    // Nothing was half-written, and the store works again once the fault is gone.
    const QList<Attachment> now = store.list({1, {}}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error.message + error.detail));
    // The same state is expected after every step: a failed add leaves no second link or content,
    // a failed caption keeps "before", and a failed removal keeps the link.
    QCOMPARE(now.size(), 1);
    QCOMPARE(now[0].caption, QStringLiteral("before"));
    QCOMPARE(blobRows(), 1);
    QVERIFY(store.add({1, {}}, second, &error) > 0);
}

void TestAttachmentStore::namesAndCaptionsKeptExactly_data()
{
    // backendTable() can't be used here, because its rows would leave the name and caption columns
    // unfilled.
    attachmentBackends::addBackendColumn();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Each text means something to a layer it passes through: quotes end an SQL string, % and _
    // are wildcards of LIKE, %1 is filled by QString::arg, and ? and $1 mark parameters. The
    // right-to-left caption also holds two invisible direction characters, U+202B and U+202C,
    // which must not be dropped.
    const struct {
        const char* tag;
        QString name;
        QString caption;
    } cases[] = {
        {"quotes", QStringLiteral("O'Brien \"final\" ' or 1=1 --.txt"),
         QStringLiteral("it's \"done\"; drop table FILE_LINK")},
        {"backslashes", QStringLiteral("C:\\boards\\6H.txt"),
         QStringLiteral("before/after \\ side A/B")},
        {"right to left", QStringLiteral("לוח ראשי (צד א).txt"),
         QStringLiteral("\u202Bمخطط اللوحة\u202C 6H")},
        {"percent and underscore", QStringLiteral("100%_ok.txt"), QStringLiteral("%1 %s _")},
        {"question mark and dollar", QStringLiteral("$1 ?.txt"), QStringLiteral("? $$ $2")},
    };
    // Every text is tried in every place. The values must follow the order in which the columns
    // were added: server, name, caption.
    for (const auto& [place, server] : attachmentBackends::backends())
        for (const auto& c : cases)
            QTest::addRow("%s: %s", place.constData(), c.tag) << server << c.name << c.caption;
}

void TestAttachmentStore::namesAndCaptionsKeptExactly()
{
    if (!attachmentBackends::useBackend(pgServer, onServer))
        return;
    QFETCH(QString, name);
    QFETCH(QString, caption);
    const QString f = write(files->path(), name, "x");
    AttachmentStore& store = AttachmentStore::instance();
    const RecordId link = store.add({5, 6}, f);
    QVERIFY(link > 0);
    QVERIFY(store.setCaption(link, caption));
    const QList<Attachment> got = store.list({5, 6});
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].name, name);
    QCOMPARE(got[0].caption, caption);
    // A null string clears the caption, and it reads back as empty.
    QVERIFY(store.setCaption(link, QString()));
    QVERIFY(store.list({5, 6}).at(0).caption.isEmpty());
}

// Holds for the companion file only. On a server the store shares the inventory's session, so that
// its writes can join the caller's transaction.
void TestAttachmentStore::inventoryNotTouched()
{
    // The store works on its own connection: the inventory's session sees none of it.
    db->startTrace();
    const QString f = write(files->path(), QStringLiteral("a.png"), picture("PNG", 10, 10));
    AttachmentStore& store = AttachmentStore::instance();
    const RecordId link = store.add({1, {}}, f);
    QVERIFY(link > 0);
    store.list({1, {}});
    store.setCaption(link, QStringLiteral("c"));
    store.remove(link);
    // The trace began before the store was first used, so it covers its opening and table creation
    // as well as the add, list, caption and removal.
    QCOMPARE(db->trace(), QStringList());
}

// The moc output is included below because the Q_OBJECT class is declared in this .cpp and not in
// a header; without it the class's meta-object would be undefined at link time.
QTEST_MAIN(TestAttachmentStore)
#include "tst_attachmentstore.moc"
