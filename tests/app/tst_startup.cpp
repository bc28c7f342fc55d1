// The program as a whole process: where its database lives and what happens when it cannot be
// opened.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>
#include <unistd.h>

namespace {
QString programPath()
{
    return QDir(qEnvironmentVariable("TESK_TEST_BINARY_DIR")).filePath(QStringLiteral("tesk"));
}

// A copy of the program in a folder of its own.
QString installCopy(const QTemporaryDir& dir)
{
    const QString exe = dir.filePath(QStringLiteral("tesk"));
    QFile::copy(programPath(), exe);
    QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOwner);
    return exe;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int countRows(const QString& db, const char* sql)
{
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(db.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(h);
        return -1;
    }
    sqlite3_stmt* st = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(h);
    return n;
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
    QTest::addColumn<QByteArray>("content"); // what TESK.db holds; "<dir>" makes it a folder
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("not a database") << QByteArray("hello, not a database\n").repeated(300) << false;
    QTest::newRow("random bytes") << QByteArray(8192, '\x5A') << false;
    QTest::newRow("a folder in its place") << QByteArray("<dir>") << false;
    QTest::newRow("read-only file") << QByteArray() << true;
}

void TestStartup::unusableFileGivesTheMessage()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readOnly);
    QTemporaryDir dir;
    const QString exe = installCopy(dir);
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    if (content == "<dir>") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("TESK.db")));
    } else {
        QFile f(db);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    if (readOnly) {
        if (geteuid() == 0)
            QSKIP("root can write to any file");
        QFile::setPermissions(db, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    const QByteArray before = readAll(db);

    QProcess p;
    p.start(exe, {});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(p.readAllStandardOutput(), QByteArray("Can't create or open database file\n"));
    QCOMPARE(readAll(db), before);
}

void TestStartup::databaseIsBesideTheExecutable()
{
    QTemporaryDir dir, elsewhere;
    const QString exe = installCopy(dir);
    QProcess p;
    p.setWorkingDirectory(elsewhere.path());
    p.start(exe, {QStringLiteral("--ignored"), QStringLiteral("TESK.db")});
    QVERIFY(p.waitForStarted());
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    // The main window runs until it is closed: wait for the seeding, then end the process.
    QTRY_COMPARE_WITH_TIMEOUT(countRows(db, "select count(*) from PCB_FAULT"), 6, 20000);
    p.kill();
    p.waitForFinished();
    QVERIFY(!QFile::exists(QDir(elsewhere.path()).filePath(QStringLiteral("TESK.db"))));
    QCOMPARE(countRows(db, "select count(*) from sqlite_master where type = 'index'"), 14);
    QCOMPARE(countRows(db, "select count(*) from PCB_STATE"), 8);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
