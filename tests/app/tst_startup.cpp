// The program as a whole process: where its database lives and what happens when it cannot be
// opened.
#include "app/SingleInstance.h"
#include "db/Schema.h"
#include "sql/Session.h"
#include "sql/SqlConnection.h"

#include <QDir>
#include <QFile>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString programPath()
{
    return QDir(qEnvironmentVariable("TESK_TEST_BINARY_DIR")).filePath(QStringLiteral("tesk"));
}

// A copy of the program in a folder of its own that anyone may write to.
QString installCopy(const QTemporaryDir& dir)
{
    const QString exe = dir.filePath(QStringLiteral("tesk"));
    QFile::copy(programPath(), exe);
    QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                   QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                   QFile::ExeGroup);
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
    return exe;
}

// Starts the program. Permissions mean nothing to root, so as root it runs as "nobody".
void startProgram(QProcess& p, const QString& exe, const QStringList& args = {})
{
    if (geteuid() == 0)
        p.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"),
                                                       QStringLiteral("--regid=65534"),
                                                       QStringLiteral("--clear-groups"), exe} +
                                               args);
    else
        p.start(exe, args);
}

// A small but complete database, made by the program's own start-up code.
QByteArray validDatabase()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.db"));
    {
        Session s;
        if (!s.open(path) || !upgradeSchema(&s))
            return {};
        for (int i = 0; i < 300; ++i)
            if (!s.execute(QStringLiteral("insert into PCB(TAG) values (?)"),
                           {QStringLiteral("board %1 ").arg(i).repeated(20)}))
                return {};
    }
    return readAll(path);
}


int countRows(const QString& db, const char* sql)
{
    // Read without taking any lock: a reader's lock would make the running program's own
    // statements fail at once. A read that catches the file mid-write fails and is tried again.
    SqlConnection c;
    if (!c.openImmutable(db))
        return -1;
    return int(c.integer(sql).value_or(-1));
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void unusableFileGivesTheMessage_data();
    void unusableFileGivesTheMessage();
    void databaseIsBesideTheExecutable();
};

void TestStartup::unusableFileGivesTheMessage_data()
{
    // What TESK.db holds ("<dir>" makes it a folder, "<none>" leaves it out), whether the file
    // and whether the folder are read-only.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readOnlyFile");
    QTest::addColumn<bool>("readOnlyFolder");
    const QByteArray valid = validDatabase();
    QVERIFY(valid.size() > 8192);
    QTest::newRow("not a database") << QByteArray("hello, not a database\n").repeated(300) << false << false;
    QTest::newRow("random bytes") << QByteArray(8192, '\x5A') << false << false;
    QTest::newRow("truncated database") << valid.left(valid.size() / 2) << false << false;
    QTest::newRow("header only") << valid.left(100) << false << false;
    QTest::newRow("a folder in its place") << QByteArray("<dir>") << false << false;
    QTest::newRow("read-only file") << valid << true << false;
    QTest::newRow("read-only folder, no file") << QByteArray("<none>") << false << true;
    QTest::newRow("read-only folder with a file") << valid << false << true;
}

void TestStartup::unusableFileGivesTheMessage()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readOnlyFile);
    QFETCH(bool, readOnlyFolder);
    QTemporaryDir dir;
    const QString exe = installCopy(dir);
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    if (content == "<dir>") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("TESK.db")));
    } else if (content != "<none>") {
        QFile f(db);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        QFile::setPermissions(db, readOnlyFile ? QFile::Permissions(0x4444) : QFile::Permissions(0x6666));
    }
    if (readOnlyFolder)
        QFile::setPermissions(dir.path(), QFile::Permissions(0x5555));
    const QByteArray before = readAll(db);
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

    QProcess p;
    startProgram(p, exe);
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(p.readAllStandardOutput(), QByteArray("Can't create or open database file\n"));
    QCOMPARE(readAll(db), before);
    // Nothing else is left but the lock file, where the folder takes one.
    QStringList expected = filesBefore;
    if (!readOnlyFolder)
        expected << QStringLiteral(".TESK.db.lock");
    expected.sort();
    QStringList files = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
    files.sort();
    QCOMPARE(files, expected);
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
}

void TestStartup::databaseIsBesideTheExecutable()
{
    QTemporaryDir dir, elsewhere;
    const QString exe = installCopy(dir);
    QFile::setPermissions(elsewhere.path(), QFile::Permissions(0x7777));
    QProcess p;
    p.setWorkingDirectory(elsewhere.path());
    startProgram(p, exe, {QStringLiteral("--ignored"), QStringLiteral("TESK.db")});
    QVERIFY(p.waitForStarted());
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    // The main window runs until it is closed: wait for the seeding, then end the process.
    QTRY_COMPARE_WITH_TIMEOUT(countRows(db, "select count(*) from PCB_FAULT"), 6, 20000);
    p.kill();
    p.waitForFinished();
    QFile::remove(SingleInstance::socketPath(db)); // left by the killed copy
    QVERIFY(!QFile::exists(QDir(elsewhere.path()).filePath(QStringLiteral("TESK.db"))));
    QCOMPARE(countRows(db, "select count(*) from sqlite_master where type = 'index'"), 14);
    QCOMPARE(countRows(db, "select count(*) from PCB_STATE"), 8);
    QCOMPARE(countRows(db, "select count(*) from PCB_TYPE"), 3);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
