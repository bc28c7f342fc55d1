// Start-up against files that other programs hold or that are not what they should be, beyond
// the cases of the start-up suite: an empty file (a new database to SQLite), random bytes of a
// fixed seed, a file another program holds locked, and the seeding of the reference tables when
// a write fails half-way.
#include "DbLock.h"
#include "TestSupport.h"
#include "app/SingleInstance.h"
#include "db/Schema.h"
#include "db/Seed.h"
#include "sql/SqlConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A copy of the program in a folder of its own that anyone may write to.
QString installCopy(const QTemporaryDir& dir)
{
    const QString exe = dir.filePath(QStringLiteral("tesk"));
    QFile::copy(QDir(qEnvironmentVariable("TESK_TEST_BINARY_DIR")).filePath(QStringLiteral("tesk")), exe);
    QFile::setPermissions(exe, QFile::Permissions(0x7555) | QFile::WriteOwner);
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
    return exe;
}

// Permissions mean nothing to root, so as root the program runs as "nobody".
void startProgram(QProcess& p, const QString& exe)
{
    if (geteuid() == 0)
        p.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                            QStringLiteral("--clear-groups"), exe});
    else
        p.start(exe, QStringList());
}

// Counts rows without taking a lock, so that the poll cannot disturb the running program.
int countRows(const QString& db, const char* sql)
{
    SqlConnection c;
    if (!c.openImmutable(db))
        return -1;
    return int(c.integer(sql).value_or(-1));
}

const QByteArray startMessage("Can't create or open database file\n");

// A file of an older version of the program, which the start completes after copying it: the
// boards' last test day is missing. About 60 kB.
bool makeOlderFile(const QString& path)
{
    Session s;
    if (!s.open(path) || !upgradeSchema(&s) || !s.begin())
        return false;
    for (int i = 0; i < 300; ++i)
        if (!s.execute(QStringLiteral("insert into PCB (TAG) values (?)"),
                       {QStringLiteral("board %1 ").arg(i).repeated(20)}))
            return false;
    return s.commit() && s.execute(QStringLiteral("drop index IDX_PCB$LAST_TEST_DATE")) &&
           s.execute(QStringLiteral("alter table PCB drop column LAST_TEST_DATE"));
}

QStringList sortedEntries(const QString& dir)
{
    QStringList files = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    files.sort();
    return files;
}
} // namespace

class TestStartupFaults : public QObject {
    Q_OBJECT
private slots:
    void emptyFileBecomesTheDatabase();
    void randomBytesAreRefused();
    void lockedFile_data();
    void lockedFile();
    void seedingIsAllOrNothing_data();
    void seedingIsAllOrNothing();
    void fullDiskAtFirstStart_data();
    void fullDiskAtFirstStart();
    void olderFileWithoutRoomForItsCopy_data();
    void olderFileWithoutRoomForItsCopy();
};

void TestStartupFaults::emptyFileBecomesTheDatabase()
{
    // SQLite takes an empty file for an empty database, so it is brought up like a new one.
    QTemporaryDir dir;
    const QString exe = installCopy(dir);
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    {
        QFile f(db);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(db, QFile::Permissions(0x6666));
    QProcess p;
    startProgram(p, exe);
    QVERIFY(p.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(countRows(db, "select count(*) from PCB_FAULT"), 6, 20000);
    p.kill();
    QVERIFY(p.waitForFinished());
    QFile::remove(SingleInstance::socketPath(db)); // left by the killed copy
    QCOMPARE(p.readAllStandardOutput(), QByteArray());
    QCOMPARE(countRows(db, "select count(*) from sqlite_master where type = 'table'"), 9);
}

void TestStartupFaults::randomBytesAreRefused()
{
    QRandomGenerator rng(2024);
    for (int round = 0; round < 3; ++round) {
        QTemporaryDir dir;
        const QString exe = installCopy(dir);
        const QString db = dir.filePath(QStringLiteral("TESK.db"));
        QByteArray bytes(4096 * (1 + round * 3), Qt::Uninitialized);
        for (char& c : bytes)
            c = char(rng.bounded(256));
        {
            QFile f(db);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        QFile::setPermissions(db, QFile::Permissions(0x6666));
        QProcess p;
        startProgram(p, exe);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput(), startMessage);
        QCOMPARE(readAll(db), bytes);
        QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        files.sort();
        // No journal left behind.
        QCOMPARE(files, QStringList({".TESK.db.lock", "TESK.db", "tesk"}));
    }
}

void TestStartupFaults::lockedFile_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("write lock: the program runs") << int(DbLock::Immediate);
    QTest::newRow("exclusive lock: the start-up message") << int(DbLock::Exclusive);
}

void TestStartupFaults::lockedFile()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString exe = installCopy(dir);
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    {
        TestDb complete;
        QVERIFY(QFile::copy(complete.path(), db));
    }
    QFile::setPermissions(db, QFile::Permissions(0x6666));
    const QByteArray before = readAll(db);
    DbLock lock(db, DbLock::Mode(mode));
    QVERIFY(lock.isHeld());
    QProcess p;
    startProgram(p, exe);
    if (mode == DbLock::Exclusive) {
        // Not even the schema can be read: the one message, and nothing written.
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput(), startMessage);
    } else {
        // A complete file needs no write at start: the main window comes up and stays.
        QVERIFY(p.waitForStarted());
        QVERIFY(!p.waitForFinished(3000));
        p.kill();
        QVERIFY(p.waitForFinished());
        QFile::remove(SingleInstance::socketPath(db)); // left by the killed copy
        QCOMPARE(p.readAllStandardOutput(), QByteArray());
    }
    lock.release();
    QCOMPARE(readAll(db), before);
}

void TestStartupFaults::seedingIsAllOrNothing_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("refused"); // the seed row the database refuses
    QTest::addColumn<int>("rows");
    QTest::newRow("types") << "PCB_TYPE" << "Bootleg" << 3;
    QTest::newRow("states") << "PCB_STATE" << "Incomplete" << 8;
    QTest::newRow("faults") << "PCB_FAULT" << "Graphics" << 6;
}

void TestStartupFaults::seedingIsAllOrNothing()
{
    // A table left half seeded would stay so: seeding only fills empty tables.
    QFETCH(QString, table);
    QFETCH(QString, refused);
    QFETCH(int, rows);
    TestDb db(false);
    QVERIFY(db.session().execute(
        QStringLiteral("create trigger REFUSE before insert on %1 when new.LABEL = '%2' "
                       "begin select raise(abort, 'refused'); end")
            .arg(table, refused)));
    seedDefaults();
    QCOMPARE(db.count(table), 0);
    for (const char* other : {"PCB_TYPE", "PCB_STATE", "PCB_FAULT"})
        if (table != QLatin1String(other))
            QVERIFY(db.count(QLatin1String(other)) > 0);
    // The next start completes it.
    QVERIFY(db.session().execute(QStringLiteral("drop trigger REFUSE")));
    seedDefaults();
    QCOMPARE(db.count(table), rows);

    // Another program holding the file locked during the seeding: nothing, then everything.
    TestDb locked(false);
    {
        DbLock lock(locked.path(), DbLock::Immediate);
        seedDefaults();
        QCOMPARE(locked.count(table), 0);
    }
    seedDefaults();
    QCOMPARE(locked.count(table), rows);
}

void TestStartupFaults::fullDiskAtFirstStart_data()
{
    // The most the program may write to any file, and whether the user's own empty TESK.db lies
    // there before the start.
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("emptyFileBefore");
    QTest::newRow("no room at all") << 0 << false;
    QTest::newRow("room for the first page") << 4096 << false;
    QTest::newRow("room for a few tables") << 20480 << false;
    QTest::newRow("no room, the user's empty file") << 0 << true;
}

void TestStartupFaults::fullDiskAtFirstStart()
{
    // A start whose tables cannot be made is one whose file cannot be opened: without it every
    // window would fail later on a file with no tables.
    QFETCH(int, limit);
    QFETCH(bool, emptyFileBefore);
    QTemporaryDir dir;
    const QString exe = installCopy(dir);
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    if (emptyFileBefore) {
        QFile f(db);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QFile::setPermissions(db, QFile::Permissions(0x6666));
    }
    QProcess p;
    // The program itself ignores the signal a write past the limit brings, so that the write
    // fails as on a full disk instead of killing it.
    p.setChildProcessModifier([limit] {
        std::signal(SIGXFSZ, SIG_DFL); // as a shell gives it, whatever this test was given
        const rlimit r{rlim_t(limit), rlim_t(limit)};
        setrlimit(RLIMIT_FSIZE, &r);
    });
    startProgram(p, exe);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(p.readAllStandardOutput(), startMessage);
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    // The file this start made is gone again, with its journal; the user's file stays, and the
    // lock file beside it.
    QCOMPARE(files, emptyFileBefore ? QStringList({".TESK.db.lock", "TESK.db", "tesk"})
                                    : QStringList({".TESK.db.lock", "tesk"}));
    if (emptyFileBefore)
        QCOMPARE(QFileInfo(db).size(), 0);
}

void TestStartupFaults::olderFileWithoutRoomForItsCopy_data()
{
    QTest::addColumn<bool>("readOnlyFolder"); // else a file-size limit below the file's size
    QTest::newRow("file-size limit") << false;
    QTest::newRow("read-only folder") << true;
}

void TestStartupFaults::olderFileWithoutRoomForItsCopy()
{
    // Without its copy an older file is not completed: the start says why and leaves it as it was.
    QFETCH(bool, readOnlyFolder);
    QTemporaryDir dir;
    const QString exe = installCopy(dir);
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    QVERIFY(makeOlderFile(db));
    QFile::setPermissions(db, QFile::Permissions(0x6666));
    const QByteArray before = readAll(db);
    QVERIFY(before.size() > 40000);
    QStringList expected = sortedEntries(dir.path());
    if (!readOnlyFolder) {
        expected << QStringLiteral(".TESK.db.lock");
        expected.sort();
    } else {
        QFile::setPermissions(dir.path(), QFile::Permissions(0x5555));
    }
    QProcess p;
    const int limit = readOnlyFolder ? -1 : int(before.size() / 2);
    p.setChildProcessModifier([limit] {
        std::signal(SIGXFSZ, SIG_DFL);
        if (limit >= 0) {
            const rlimit r{rlim_t(limit), rlim_t(limit)};
            setrlimit(RLIMIT_FSIZE, &r);
        }
    });
    startProgram(p, exe);
    QVERIFY(p.waitForFinished(20000));
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QByteArray out = p.readAllStandardOutput();
    // The message, then the reason (with what to do, it may take two lines).
    QVERIFY2(out.startsWith(startMessage) && out.endsWith('\n') &&
                 out.mid(startMessage.size()).trimmed().size() > 10,
             out.constData());
    QVERIFY2(!out.contains("TESK-before-upgrade"), out.constData()); // no copy was made
    QCOMPARE(readAll(db), before);
    QCOMPARE(sortedEntries(dir.path()), expected);
}

QTEST_MAIN(TestStartupFaults)
#include "tst_startupfaults.moc"
