// An inventory moved from its file onto a PostgreSQL server: every row with its key, there and
// back again, the values the server refuses and the databases the copy refuses.
#include "BigKeys.h"
#include "PgServer.h"
#include "ServerRowsUtil.h"
#include "attachments/AttachmentStore.h"
#include "db/PgDialect.h"
#include "exchange/Backup.h"
#include "exchange/ServerBackup.h"
#include "exchange/ServerCopy.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <limits>

// Copies an inventory from its database file to a PostgreSQL server and checks both what arrives
// and what a refused or stopped copy leaves behind. A test fills a file, opens a session on a new
// server database through openServer and runs copyRowsToServer on the two. The round trip then
// saves the server to a second file and compares the dumps, while the refused and cancelled cases
// check that the server holds what it held before. The running server is shared by the tests, but
// each data row gets a database of its own, so they need no order among them.
class TestServerCopy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void copyThereAndBackKeepsEveryRow_data();
    void copyThereAndBackKeepsEveryRow();
    void refusedValueCopiesNothing_data();
    void refusedValueCopiesNothing();
    void serverThatHoldsRowsIsRefused_data();
    void serverThatHoldsRowsIsRefused();
    void cancelledCopyCopiesNothing();
    void attachmentsGoWithTheRows();

private:
    // A new server database with a session on it; false (the test skips or fails) otherwise.
    SqlResult openServer(Session& server);
    PgServer pg_;
};

void TestServerCopy::initTestCase()
{
    pg_.start(); // the tests skip with its reason when it did not start
}

SqlResult TestServerCopy::openServer(Session& server)
{
    // A server that is not running and a database that could not be made both give an empty name,
    // so the check below turns either into one error that the caller prints.
    const QString db = pg_.isRunning() ? pg_.createDatabase() : QString();
    if (db.isEmpty())
        return SqlError(1, 1, QStringLiteral("no database on the test server"), {});
    return server.openServer(pg_.conninfo(db));
}

void TestServerCopy::copyThereAndBackKeepsEveryRow_data()
{
    // The keys of one inventory: a row with each in every table.
    QTest::addColumn<QList<RecordId>>("keys");
    QTest::addColumn<QString>("text"); // a board's tag and comment, when given
    QList<RecordId> big;
    // The largest key is left out here because no key can follow it: with it in the list, the
    // check of the next key at the end of the test would be skipped for this row.
    for (const auto& [name, key] : bigKeys())
        if (key != std::numeric_limits<RecordId>::max())
            big << key;
    QTest::newRow("small and negative keys") << QList<RecordId>{5000, -3} << QString();
    QTest::newRow("keys beyond 32 bits") << big << QString();
    QTest::newRow("the largest key") << QList<RecordId>{-3, std::numeric_limits<RecordId>::max()}
                                     << QString();
    // Text with what the copy's line form must escape, and one that reads like its NULL.
    QTest::newRow("tabs, line ends, backslashes")
        << QList<RecordId>{5000} << QStringLiteral("a\tb\nc\\d\re \\N");
    // The tag becomes exactly the two characters that stand for NULL in the line form, so a copy
    // that did not escape the backslash would bring back a NULL.
    QTest::newRow("a backslash N") << QList<RecordId>{5000} << QStringLiteral("\\N");
}

void TestServerCopy::copyThereAndBackKeepsEveryRow()
{
    QFETCH(QList<RecordId>, keys);
    QFETCH(QString, text);
    PG_SERVER_OR_SKIP(pg_);
    TestDb db;
    addBoards(db.session(), 2500); // more than one batch's worth
    for (RecordId key : keys)
        fillInventory(db.session(), key);
    // The comment gets 'end' appended and the tag does not, so one row tests the text both as the
    // start of a value and as a whole one: \N gives the comment \Nend and the tag \N.
    if (!text.isEmpty())
        QVERIFY(db.session().execute(QStringLiteral("update PCB_ACTION set COMMENTARY = ? || "
                                                     "'end' where PCB_ID = ?"),
                                     {text, keys.first()}) &&
                db.session().execute(QStringLiteral("update PCB set TAG = ? where ID = ?"),
                                     {text, keys.first()}));
    // Taken over all the keys because their order in the row is free: 5000 and -3 give 5000. The
    // list must not be empty, as the iterator is read at once.
    const RecordId largest = *std::max_element(keys.begin(), keys.end());
    Session server;
    const SqlResult opened = openServer(server);
    QVERIFY2(opened, qPrintable(opened.text()));

    const ServerCopyOutcome out = copyRowsToServer(db.session(), server);
    QVERIFY2(out.ok(), qPrintable(out.error));
    // The reported count is compared with the file's own, so rows skipped without an error would
    // show here. The cast gives QCOMPARE the same type on both sides.
    QCOMPARE(out.rows, qint64(allRows(db.session())));

    // The way back goes through the server's backup, which writes an ordinary database file.
    // Comparing that file's dump with the first one's tests both directions at once.
    const QString back = QDir(db.dir()).filePath(QStringLiteral("back.db"));
    const BackupOutcome saved = backupServer(server, back);
    QVERIFY2(saved.ok(), qPrintable(saved.error));
    QCOMPARE(checkDatabaseFile(back), QString());
    Session copy;
    QVERIFY(copy.open(back));
    const QStringList before = dump(db.session());
    QCOMPARE(dump(copy), before);
    // The backup must leave no file with a .part- name beside the finished one.
    QCOMPARE(QDir(db.dir()).entryList({QStringLiteral("*.part-*")}), QStringList());

    // A new row on the server gets a key past the copied ones.
    if (largest != std::numeric_limits<RecordId>::max()) {
        Sql q(&server);
        // "returning ID" makes the insert yield a row, so the key is read with a fetch as after a
        // select. A failure can come from either step, hence the two sources of the message below.
        const SqlResult r =
            q.execute(QStringLiteral("insert into LOCATION (LABEL) values ('New') returning ID"));
        QVERIFY2(r && q.fetch(), qPrintable(r ? q.error().text : r.text()));
        // With the keys 5000 and -3 the new row must get 5001. The lower bound of 0 makes the
        // expected key 1 should a data row ever hold negative keys alone.
        QCOMPARE(q[0].toLongLong(), qMax<RecordId>(largest, 0) + 1);
    }
}

// Each value must be one that the file accepts, since the update that plants it has to succeed,
// but that the server's column cannot hold. The date row, for instance, names a 30th of February.
void TestServerCopy::refusedValueCopiesNothing_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value"); // an SQL expression, written by another program
    QTest::addColumn<QString>("said");  // what the message says of the value
    QTest::newRow("text in a whole number") << "PCB"
                                            << "GAME_ID"
                                            << "'abc'"
                                            << "\"abc\"";
    QTest::newRow("real in a whole number") << "PCB"
                                            << "LOCATION_ID"
                                            << "2.5"
                                            << "2.5";
    QTest::newRow("no date") << "PCB"
                             << "LAST_TEST_DATE"
                             << "'2024-02-30'"
                             << "2024-02-30";
    QTest::newRow("no date-time") << "PCB_ACTION"
                                  << "ACTION_DATE"
                                  << "'soon'"
                                  << "soon";
    QTest::newRow("bytes in text") << "MAKER"
                                   << "MAKER_NAME"
                                   << "x'00ff'"
                                   << "binary";
    // The cast makes this text rather than bytes, unlike the row above, so it gets past a check of
    // the value's type and must be refused for its encoding: the byte FF occurs in no UTF-8 text.
    QTest::newRow("bad UTF-8") << "LOCATION"
                               << "LABEL"
                               << "cast(x'41ff' as text)"
                               << "UTF-8";
    QTest::newRow("NUL in text") << "ORIGIN"
                                 << "NAME"
                                 << "'a' || char(0) || 'b'"
                                 << "NUL";
}

void TestServerCopy::refusedValueCopiesNothing()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QString, said);
    PG_SERVER_OR_SKIP(pg_);
    TestDb db;
    addBoards(db.session(), 600); // the bad row comes after a first insert of boards was sent
    fillInventory(db.session(), 700);
    // Table and column names cannot be bound as parameters, and the value is an expression to be
    // evaluated, so all three are put into the statement's text.
    QVERIFY(db.session().execute(
        QStringLiteral("update %1 set %2 = %3 where ID = 700").arg(table, column, value)));
    Session server;
    const SqlResult opened = openServer(server);
    QVERIFY2(opened, qPrintable(opened.text()));

    const ServerCopyOutcome out = copyRowsToServer(db.session(), server);
    QVERIFY(!out.ok());
    QVERIFY(!out.cancelled);
    // The message must let the user find the value: for the first data row it has to contain "PCB
    // with ID 700", "GAME_ID" and the quoted abc.
    for (const QString& part : {table + QStringLiteral(" with ID 700"), column, said})
        QVERIFY2(out.error.contains(part), qPrintable(out.error + " lacks " + part));
    // Boards sent before the bad row was reached must be gone as well, so the copy has to be
    // undone as a whole.
    QCOMPARE(allRows(server), 0);
}

void TestServerCopy::serverThatHoldsRowsIsRefused_data()
{
    QTest::addColumn<QString>("held"); // run on the server before the copy
    QTest::addColumn<QString>("said"); // empty: the copy goes ahead
    QTest::newRow("a board") << "insert into PCB (ID, TAG) values (9, 'theirs')"
                             << "already holds 1 board";
    QTest::newRow("a manufacturer") << "insert into MAKER (ID, MAKER_NAME) values (9, 'theirs')"
                                    << "already holds rows in MAKER";
    QTest::newRow("only the seeded lists")
        << "insert into PCB_STATE (ID, LABEL) values (9, 'theirs')"
        << "";
}

void TestServerCopy::serverThatHoldsRowsIsRefused()
{
    QFETCH(QString, held);
    QFETCH(QString, said);
    PG_SERVER_OR_SKIP(pg_);
    TestDb db(false);
    fillInventory(db.session(), 1);
    Session server;
    const SqlResult opened = openServer(server);
    QVERIFY2(opened, qPrintable(opened.text()));
    // The tables must exist before the row to be held can be inserted.
    QVERIFY(PgDialect::completeSchema(&server));
    const SqlResult holding = server.execute(held);
    QVERIFY2(holding, qPrintable(holding.text()));
    const QStringList before = dump(server);

    const ServerCopyOutcome out = copyRowsToServer(db.session(), server);
    if (said.isEmpty()) {
        QVERIFY2(out.ok(), qPrintable(out.error));
        // A state left over beside the copied ones would make the server's count larger than the
        // file's.
        QCOMPARE(allRows(server), allRows(db.session()));
        return;
    }
    QVERIFY2(out.error.contains(said), qPrintable(out.error));
    QCOMPARE(dump(server), before);
}

void TestServerCopy::cancelledCopyCopiesNothing()
{
    PG_SERVER_OR_SKIP(pg_);
    TestDb db;
    addBoards(db.session(), 600);
    Session server;
    const SqlResult opened = openServer(server);
    QVERIFY2(opened, qPrintable(opened.text()));
    qint64 sent = 0;
    // The callback answers true to go on and false to stop. It goes on while nothing is sent and
    // stops at the first report of sent rows, keeping that number in sent.
    const ServerCopyOutcome out =
        copyRowsToServer(db.session(), server, ServerRows::IntoEmpty, [&](qint64 done, qint64) {
            sent = done;
            return done == 0; // cancelled once a first insert was sent
        });
    QVERIFY(out.cancelled);
    // Without this check an empty server would prove little, as a copy stopped before its first
    // insert leaves none either.
    QVERIFY(sent > 0);
    QCOMPARE(allRows(server), 0);
}

void TestServerCopy::attachmentsGoWithTheRows()
{
    PG_SERVER_OR_SKIP(pg_);
    TestDb db;
    addBoards(db.session(), 2);
    const QString path = db.dir() + QStringLiteral("/schematic.txt");
    {
        // The block closes the file before the store reads it; until then its bytes may still sit
        // in the buffer.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("pinout of the board");
    }
    AttachmentError error;
    QVERIFY2(AttachmentStore::instance().add({2, {}}, path, &error) > 0, qPrintable(error.message));
    // Drops the shared store that took the file in, so the copy does not lean on that object.
    AttachmentStore::resetInstance();

    Session server;
    const SqlResult opened = openServer(server);
    QVERIFY2(opened, qPrintable(opened.text()));
    const ServerCopyOutcome out = copyRowsToServer(db.session(), server);
    QVERIFY2(out.ok(), qPrintable(out.error));
    AttachmentStore there(server);
    const QList<Attachment> got = there.list({2, {}}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error.message));
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].name, QStringLiteral("schematic.txt"));
    // The content is fetched by the hash in the listed link, so link and content must both have
    // arrived and still belong together.
    QCOMPARE(there.content(got[0].sha256), QByteArray("pinout of the board"));
}

QTEST_MAIN(TestServerCopy)
#include "tst_servercopy.moc"
