// One program per database file: a second start on the same file hands over to the running copy
// and ends; a copy that was killed does not stop the next start.
#include "DbLock.h"
#include "TestSupport.h"
#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {
// A copy of the program beside a complete database, in a folder of its own.
QString installCopy(const QTemporaryDir& dir)
{
    const QString exe = dir.filePath(QStringLiteral("tesk"));
    QFile::copy(QDir(qEnvironmentVariable("TESK_TEST_BINARY_DIR")).filePath(QStringLiteral("tesk")),
                exe);
    QFile::setPermissions(exe, QFile::Permissions(0x7500));
    TestDb complete;
    QFile::copy(complete.path(), dir.filePath(QStringLiteral("TESK.db")));
    return exe;
}

// Removes the socket that a killed copy left, so that the test leaves nothing behind itself.
struct SocketCleanup {
    QString path;
    ~SocketCleanup() { QFile::remove(path); }
};
} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void sameFileSameName();
    void secondStartBringsTheRunningCopyToTheFront();
    void killedCopyDoesNotStopTheNextStart();
};

void TestSingleInstance::sameFileSameName()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    const QString name = SingleInstance::serverName(db);
    // Spelled another way, reached through a link, before and after the file exists.
    QCOMPARE(SingleInstance::serverName(dir.filePath(QStringLiteral("sub/../TESK.db"))), name);
    QVERIFY(QFile::link(dir.path(), dir.filePath(QStringLiteral("sub/link"))));
    QCOMPARE(SingleInstance::serverName(dir.filePath(QStringLiteral("sub/link/TESK.db"))), name);
    QFile f(db);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(SingleInstance::serverName(db), name);
    QVERIFY(SingleInstance::serverName(dir.filePath(QStringLiteral("sub/TESK.db"))) != name);
}

void TestSingleInstance::secondStartBringsTheRunningCopyToTheFront()
{
    QTemporaryDir dir;
    const QString exe = installCopy(dir);
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    SingleInstance running(db);
    QVERIFY(!running.otherIsRunning());
    QWidget window;
    window.showMinimized();
    running.setWindow(&window);
    // A start that opened the file under this lock would give the start-up message.
    DbLock lock(db, DbLock::Exclusive);
    QVERIFY(lock.isHeld());

    QProcess second;
    second.start(exe, QStringList());
    QVERIFY(second.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput(), QByteArray());
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
}

void TestSingleInstance::killedCopyDoesNotStopTheNextStart()
{
    QTemporaryDir dir;
    const QString exe = installCopy(dir);
    SocketCleanup cleanup{SingleInstance::socketPath(dir.filePath(QStringLiteral("TESK.db")))};

    QProcess first;
    first.start(exe, QStringList());
    QVERIFY(first.waitForStarted());
    QVERIFY(!first.waitForFinished(2000));
    first.kill(); // no chance to remove its socket
    QVERIFY(first.waitForFinished());
    QVERIFY(QFile::exists(cleanup.path));

    QProcess next;
    next.start(exe, QStringList());
    QVERIFY(next.waitForStarted());
    QVERIFY2(!next.waitForFinished(3000), "the start after a killed copy did not come up");
    // It answers for the file now: a further start hands over to it and ends.
    QProcess further;
    further.start(exe, QStringList());
    QVERIFY(further.waitForFinished(20000));
    QCOMPARE(further.exitCode(), 0);
    QCOMPARE(further.readAllStandardOutput(), QByteArray());
    QCOMPARE(next.state(), QProcess::Running);
    next.kill();
    next.waitForFinished();
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
