// What a failure box adds under its message: each kind of failure made real on the file (another
// program's lock, a file deleted or replaced while open, a folder made read-only, a full disk,
// damaged pages, a file that is no database any more), and a server's codes for a session it ends,
// judged from the failed statement's outcome and shown in the "Database error" window with the
// database's own text below it.
#include "DatabaseErrorAnswer.h"
#include "DbLock.h"
#include "FileFault.h"
#include "PgServer.h"
#include "TestSupport.h"
#include "widgets/DatabaseErrorDlg.h"

#include <QFile>
#include <QTest>
#include <optional>

namespace {
// These lines come from the failureLine constants, so their wording can change there without
// touching the tests. The connection texts below are written out and must be kept in step by hand.
const QString lockedLine = QString::fromLatin1(failureLine::locked);
const QString readOnlyLine = QString::fromLatin1(failureLine::readOnly);
const QString goneLine = QString::fromLatin1(failureLine::gone);
const QString fullLine = QString::fromLatin1(failureLine::diskFull);
const QString damagedLine = QString::fromLatin1(failureLine::damaged);
const QString otherLine = QString::fromLatin1(failureLine::other);
// The %1 takes the advice from ending(), which depends on what the user was doing.
const QString lostLine = QStringLiteral(
    "The connection to the database server was lost; what failed was not stored. Check that the "
    "server is running and can be reached, then %1");

QString ending(DbStep step)
{
    // Any step other than Save and Change gets the advice for a window that could not be read.
    return step == DbStep::Save     ? QStringLiteral("press OK again.")
           : step == DbStep::Change ? QStringLiteral("try again.")
                                    : QStringLiteral("open the window again.");
}

// Overwrites bytes of the file, as a failing disk or another program would, and changes the
// file's change counter so that the open connection reads the file again.
void scribble(const QString& path, qint64 at, const QByteArray& bytes)
{
    QFile f(path);
    // ReadWrite keeps the existing content; opening with WriteOnly would truncate the file.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(at));
    QVERIFY(f.write(bytes) == bytes.size());
    // SQLite keeps its change counter in the four header bytes 24 to 27 and compares it before
    // trusting cached pages. The value written just has to differ from the one the connection last
    // saw; without it the damage could stay hidden behind the cache.
    QVERIFY(f.seek(24));
    QVERIFY(f.write(QByteArray("\x7f\x7e\x7d\x7c", 4)) == 4);
}
} // namespace

class TestDbFailure : public QObject {
    Q_OBJECT
private slots:
    // Runs after each row, so an answer left over from a failed row does not close a box of the
    // next one.
    void cleanup() { clearModalAnswers(); }
    void failureKinds_data();
    void failureKinds();
    void serverEndsTheSession_data();
    void serverEndsTheSession();

private:
    // Shared by the rows of serverEndsTheSession, each of which creates a database of its own on
    // it.
    PgServer server_;
};

void TestDbFailure::failureKinds_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("dbText"); // how SQLite's own text begins

    // The enums travel as int because the columns are declared that way, and the test casts them
    // back. The advice is filled in only where the line has a %1, as QString::arg() warns when
    // there is no marker to replace.
    const auto row = [](const char* name, const char* fault, DbStep step, DbFailureKind kind,
                        const QString& line, const char* dbText) {
        QTest::newRow(name) << fault << int(step) << int(kind)
                            << (line.contains(QLatin1String("%1")) ? line.arg(ending(step)) : line)
                            << dbText;
    };
    // An immediate lock stops other writers but lets readers through, so the write lock rows use a
    // saving or changing step.
    row("write lock, form saved", "write lock", DbStep::Save, DbFailureKind::Locked, lockedLine,
        "database is locked");
    row("write lock, changed in place", "write lock", DbStep::Change, DbFailureKind::Locked,
        lockedLine, "database is locked");
    // A plain read is refused only under an exclusive lock.
    row("exclusive lock, window read", "exclusive lock", DbStep::Read, DbFailureKind::Locked,
        lockedLine, "database is locked");
    // SQLite gives the same text for a deleted file, a replaced one and a read-only folder. The
    // text alone therefore cannot tell these rows apart, and dbFailureKind is also given the path
    // of the file.
    row("file deleted", "deleted", DbStep::Save, DbFailureKind::FileGone, goneLine,
        "attempt to write a readonly database");
    row("file replaced", "replaced", DbStep::Change, DbFailureKind::FileGone, goneLine,
        "attempt to write a readonly database");
    row("folder made read-only", "read-only folder", DbStep::Save, DbFailureKind::ReadOnly,
        readOnlyLine, "attempt to write a readonly database");
    // The full disk shows up as a general I/O error in SQLite's text, yet it must still be
    // recognised as DiskFull.
    row("disk full", "disk full", DbStep::Save, DbFailureKind::DiskFull, fullLine,
        "disk I/O error");
    row("damaged pages", "damaged", DbStep::Read, DbFailureKind::Damaged, damagedLine,
        "database disk image is malformed");
    row("no database any more", "not a database", DbStep::Read, DbFailureKind::Damaged,
        damagedLine, "file is not a database");
    // A failure that has nothing to do with the state of the file falls into the remaining kind.
    row("refused by the database", "no table", DbStep::Save, DbFailureKind::Other, otherLine,
        "no such table");
}

void TestDbFailure::failureKinds()
{
    QFETCH(QString, fault);
    QFETCH(int, step);
    QFETCH(int, kind);
    QFETCH(QString, line);
    QFETCH(QString, dbText);

    TestDb db;
    Session& s = db.session();
    const QString path = db.path();
    const QString write = QStringLiteral("insert into LOCATION(LABEL) values ('Shelf')");
    const QString read = QStringLiteral("select count(*) from PCB_STATE");
    // Optional so that the lock can be taken in one branch, stay held while the box is shown and
    // then be released explicitly.
    std::optional<DbLock> lock;
    SqlResult outcome;
    if (fault == u"write lock" || fault == u"exclusive lock") {
        lock.emplace(path, fault == u"write lock" ? DbLock::Immediate : DbLock::Exclusive);
        QVERIFY(lock->isHeld());
        outcome = s.execute(DbStep(step) == DbStep::Read ? read : write);
    } else if (fault == u"deleted" || fault == u"replaced" || fault == u"read-only folder"
               || fault == u"disk full") {
        // The statement has to run inside this block, while the fault object exists; its outcome
        // is kept outside for the checks below.
        FileFault f(fault == u"deleted"       ? FileFault::Deleted
                    : fault == u"replaced"    ? FileFault::Replaced
                    : fault == u"disk full"   ? FileFault::DiskFull
                                              : FileFault::ReadOnlyFolder,
                    path);
        QVERIFY(f.isApplied());
        outcome = s.execute(write);
    } else if (fault == u"damaged") {
        // Every page but the first (the header and the schema) is overwritten.
        const qint64 pageSize = db.value("pragma page_size").toLongLong();
        const qint64 size = QFile(path).size();
        // Guards the next step: a file of one page would leave nothing to overwrite. With pages of
        // 4096 bytes and a file of 40960, the last 36864 bytes are replaced.
        QVERIFY(pageSize > 0 && size > pageSize);
        scribble(path, pageSize, QByteArray(int(size - pageSize), '\x55'));
        outcome = s.execute(read);
    } else if (fault == u"not a database") {
        // An SQLite file begins with a 16-byte signature. Overwriting exactly that makes the file
        // unrecognisable and leaves the rest of the header alone.
        scribble(path, 0, QByteArray(16, 'x'));
        outcome = s.execute(read);
    } else if (fault == u"no table") {
        outcome = s.execute(QStringLiteral("insert into NO_SUCH_TABLE(LABEL) values ('Shelf')"));
    }
    // An outcome is true on success, so a fault that had no effect stops the test here and does
    // not lead to checks of an empty error.
    QVERIFY2(!outcome, "the statement did not fail");
    // Refers into outcome, which must stay alive and unchanged until the last check.
    const SqlError& failure = outcome.error();
    QCOMPARE(int(dbFailureKind(failure, s.path())), kind);

    // The box: the message, the added line, then the database's text and the statement.
    DatabaseErrorSeen seen;
    // Queued first, since reportFailure opens a modal window and returns once it is closed.
    answerDatabaseError(&seen);
    reportFailure(QStringLiteral("Can't insert record."), DbStep(step), outcome);
    QVERIFY(modalAnswersUsed());
    lock.reset();
    QCOMPARE(seen.title, QStringLiteral("Database error"));
    QCOMPARE(seen.message, QStringLiteral("Can't insert record."));
    QCOMPARE(seen.advice, line);
    // Compared by its beginning, as SQLite may add details: the missing table's name follows "no
    // such table".
    QVERIFY2(seen.details.startsWith(dbText), qPrintable(seen.details));
    // Every string ends with an empty one, so without this check the next one could pass while
    // proving nothing.
    QVERIFY(!failure.statement.isEmpty());
    QVERIFY2(seen.details.endsWith(failure.statement), qPrintable(seen.details));
}

void TestDbFailure::serverEndsTheSession_data()
{
    // The SQLSTATE code that the test makes the server raise.
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("line");
    QTest::newRow("ended by an administrator")
        << "57P01" << int(DbStep::Save) << lostLine.arg(ending(DbStep::Save));
    QTest::newRow("another server process crashed")
        << "57P02" << int(DbStep::Change) << lostLine.arg(ending(DbStep::Change));
    QTest::newRow("not taking connections now")
        << "57P03" << int(DbStep::Read) << lostLine.arg(ending(DbStep::Read));
    QTest::newRow("connection failure")
        << "08006" << int(DbStep::Save) << lostLine.arg(ending(DbStep::Save));
    // A statement cancelled (a timeout, a user's cancel): nothing of it was stored.
    QTest::newRow("statement cancelled")
        << "57014" << int(DbStep::Save)
        << QStringLiteral("The server did not answer in time or the wait for it was cancelled; "
                          "what failed was not stored. Check that the server is running and can "
                          "be reached, then %1")
               .arg(ending(DbStep::Save));
}

void TestDbFailure::serverEndsTheSession()
{
    QFETCH(QString, state);
    QFETCH(int, step);
    QFETCH(QString, line);
    // Without a usable server the row is skipped and does not count as failed.
    PG_SERVER_OR_SKIP(server_);
    // A fresh database for each row, so table T cannot be left over from an earlier one.
    const QString database = server_.createDatabase();
    QVERIFY2(!database.isEmpty(), qPrintable(server_.reason()));
    Session s;
    QVERIFY_SQL(s.openServer(server_.conninfo(database)));
    // The server's code, as a statement of an open transaction gives it.
    QVERIFY(s.begin());
    // Something the transaction would store. Its absence at the end proves that the failure left
    // nothing behind.
    QVERIFY(s.execute(QStringLiteral("create table T (V bigint)")));
    // The block raises an error carrying the chosen code, while the connection itself stays up.
    // This makes codes such as 57P01 testable without stopping the server.
    const SqlResult raised =
        s.execute(QStringLiteral("do $$ begin raise exception 'session over' using errcode = "
                                 "'%1'; end $$")
                      .arg(state));
    QVERIFY(!raised);
    // Makes sure that the code arrived unchanged, so that the advice checked below is really drawn
    // from it.
    QCOMPARE(raised.sqlState(), state.toLatin1());

    DatabaseErrorSeen seen;
    answerDatabaseError(&seen);
    // The session is passed along here, unlike in failureKinds, where the outcome alone is
    // reported.
    reportFailure(QStringLiteral("Can't update record."), DbStep(step), raised, &s);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.message, QStringLiteral("Can't update record."));
    QCOMPARE(seen.advice, line);
    QVERIFY2(seen.details.contains(QLatin1String("session over")), qPrintable(seen.details));
    // Nothing of the transaction is stored, and the session goes on: its next statements run.
    if (line.startsWith(lostLine.left(20)))
        QVERIFY(!s.commit());
    else
        QVERIFY(s.rollback());
    // By now the transaction is over in either case: a code for a lost connection must make
    // commit() fail, while a cancelled statement leaves a transaction that can be rolled back.
    // This query therefore runs outside it.
    Sql q(&s);
    // The name is given in lower case because PostgreSQL folds the unquoted T of the create
    // statement to t.
    QVERIFY_SQL(q.execute(QStringLiteral("select count(*) from information_schema.tables where "
                                         "table_name = 't'")));
    QVERIFY(q.fetch());
    QCOMPARE(q[0].toInt(), 0);
    // The same table is created again, which would fail if the first one had been stored, and this
    // time the commit has to succeed.
    QVERIFY(s.begin());
    QVERIFY_SQL(s.execute(QStringLiteral("create table T (V bigint)")));
    QVERIFY_SQL(s.commit());
}

QTEST_MAIN(TestDbFailure)
#include "tst_dbfailure.moc"
