// One program per database file: a second start on the same file hands over to the running copy
// and ends, a start that cannot reach it (another login, another user) says who runs it and
// ends, two starts at once leave one copy running, and a copy that was killed does not stop the
// next start.
#include "DbLock.h"
#include "FileBytes.h"
#include "TestSupport.h"
#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A start of the program in a login session of its own (its own runtime folder, where its socket
// lies), as the user `uid` (as root the test may be another user).
void startIn(QProcess& p, const QString& exe, const QString& runtimeDir, uid_t uid)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    p.setProcessEnvironment(env);
    if (uid != ::geteuid())
        p.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(uid),
                 QStringLiteral("--clear-groups"), exe});
    else
        p.start(exe, QStringList());
}

QString nameOf(uid_t uid)
{
    const passwd* pw = ::getpwuid(uid);
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(uid);
}

const QByteArray refused("TESK is already running on this file");
} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void sameFileSameName();
    void secondStartBringsTheRunningCopyToTheFront();
    void startThatCannotReachTheCopyIsRefused_data();
    void startThatCannotReachTheCopyIsRefused();
    void startsAtTheSameInstantLeaveOneCopy_data();
    void startsAtTheSameInstantLeaveOneCopy();
    void lockFileThatIsNoFileIsLeftAlone_data();
    void lockFileThatIsNoFileIsLeftAlone();
    void refusalNamesOnlyWhatItCanRead_data();
    void refusalNamesOnlyWhatItCanRead();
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

void TestSingleInstance::startThatCannotReachTheCopyIsRefused_data()
{
    QTest::addColumn<bool>("otherUser"); // the running copy is another user's
    QTest::newRow("another login session") << false;
    QTest::newRow("another user") << true;
}

void TestSingleInstance::startThatCannotReachTheCopyIsRefused()
{
    QFETCH(bool, otherUser);
    if (otherUser && ::geteuid() != 0)
        QSKIP("only root can start the program as another user");
    const uid_t runner = otherUser ? 65534 : ::geteuid(); // "nobody"
    QTemporaryDir dir, firstLogin, secondLogin;
    const QString exe = installCopy(dir);
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    QFile::setPermissions(exe, QFile::Permissions(0x7555));
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
    QFile::setPermissions(db, QFile::Permissions(0x6666));
    QFile::setPermissions(firstLogin.path(), QFile::Permissions(0x7777));
    const QString lock = SingleInstance::lockPath(db);
    QCOMPARE(lock, dir.filePath(QStringLiteral(".TESK.db.lock")));

    QProcess first;
    startIn(first, exe, firstLogin.path(), runner);
    QVERIFY(first.waitForStarted());
    const QByteArray holder =
        QByteArray::number(first.processId()) + '\n' + nameOf(runner).toLocal8Bit() + '\n';
    QTRY_COMPARE_WITH_TIMEOUT(fileBytes(lock), holder, 20000);
    QVERIFY(QFileInfo(lock).permissions() & QFile::ReadOther); // anyone may read who holds it
    const QByteArray before = fileBytes(db);

    QProcess second;
    startIn(second, exe, secondLogin.path(), ::geteuid());
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(second.readAllStandardOutput()),
             QStringLiteral("TESK is already running on this file (by user %1, process %2).\n")
                 .arg(nameOf(runner))
                 .arg(first.processId()));
    QCOMPARE(fileBytes(db), before);
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
    QFile::remove(SingleInstance::socketPath(db)); // left by the killed copy
}

void TestSingleInstance::startsAtTheSameInstantLeaveOneCopy_data()
{
    // Each in a login of its own no socket tells them apart, only the lock does; in one login
    // the copy that got the lock is brought to the front by the others.
    QTest::addColumn<bool>("oneLogin");
    QTest::newRow("each in a login of its own") << false;
    QTest::newRow("all in one login") << true;
}

void TestSingleInstance::startsAtTheSameInstantLeaveOneCopy()
{
    QFETCH(bool, oneLogin);
    QTemporaryDir dir;
    const QString exe = installCopy(dir);
    constexpr int starts = 4;
    std::vector<std::unique_ptr<QTemporaryDir>> logins;
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < starts; ++i) {
        logins.push_back(std::make_unique<QTemporaryDir>());
        copies.push_back(std::make_unique<QProcess>());
    }
    for (int i = 0; i < starts; ++i)
        startIn(*copies[size_t(i)], exe, logins[oneLogin ? 0 : size_t(i)]->path(), ::geteuid());
    const auto runningCopies = [&copies] {
        return std::count_if(copies.begin(), copies.end(),
                             [](const auto& p) { return p->state() != QProcess::NotRunning; });
    };
    // The others end; the one that runs goes on running.
    QTRY_VERIFY_WITH_TIMEOUT(runningCopies() <= 1, 20000);
    QTest::qWait(1000);
    int running = 0;
    for (auto& p : copies) {
        if (p->state() == QProcess::Running) {
            ++running;
            continue;
        }
        QCOMPARE(p->exitCode(), 0);
        const QByteArray out = p->readAllStandardOutput();
        if (oneLogin)
            QCOMPARE(out, QByteArray());
        else
            QVERIFY2(out.startsWith(refused), out.constData());
    }
    QCOMPARE(running, 1);
    for (int i = 0; i < starts; ++i) {
        if (copies[size_t(i)]->state() == QProcess::Running) {
            copies[size_t(i)]->kill();
            copies[size_t(i)]->waitForFinished();
        }
    }
}

void TestSingleInstance::lockFileThatIsNoFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to another file") << "link";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a folder") << "folder";
}

void TestSingleInstance::lockFileThatIsNoFileIsLeftAlone()
{
    // Another program (or user) put it there: the start neither writes through it nor waits on
    // it, and runs as it would where no lock file can be made.
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    const QString lock = SingleInstance::lockPath(db);
    const QString target = dir.filePath(QStringLiteral("notes.txt"));
    QVERIFY(writeBytes(target, "the user's own notes\n"));
    if (kind == u"link")
        QVERIFY(QFile::link(target, lock));
    else if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0644), 0);
    else
        QVERIFY(QDir(dir.path()).mkdir(QFileInfo(lock).fileName()));
    {
        SingleInstance instance(db);
        QVERIFY(!instance.otherIsRunning());
        QVERIFY(!instance.holdsLock());
    }
    QCOMPARE(fileBytes(target), QByteArray("the user's own notes\n"));
}

void TestSingleInstance::refusalNamesOnlyWhatItCanRead_data()
{
    // The lock file's content ("<me>" is this process, "<gone>" one that has ended).
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("named");
    QTest::newRow("process and user") << QByteArray("<me>\nalice\n") << true;
    QTest::newRow("without the last line end") << QByteArray("<me>\nalice") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("no user") << QByteArray("<me>\n") << false;
    QTest::newRow("not a number") << QByteArray("12ab\nalice\n") << false;
    QTest::newRow("a process that has ended") << QByteArray("<gone>\nalice\n") << false;
    QTest::newRow("control characters") << QByteArray("<me>\nal\x1b[2Jice\n") << false;
    QTest::newRow("a long line") << QByteArray("<me>\n") + QByteArray(5000, 'a') << false;
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe\n\x01", 5) << false;
}

void TestSingleInstance::refusalNamesOnlyWhatItCanRead()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, named);
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    QVERIFY(ended.waitForStarted());
    const qint64 gone = ended.processId();
    QVERIFY(ended.waitForFinished());
    content.replace("<me>", QByteArray::number(qint64(::getpid())));
    content.replace("<gone>", QByteArray::number(gone));
    QCOMPARE(SingleInstance::refusalText(content),
             named ? QStringLiteral("TESK is already running on this file (by user alice, "
                                    "process %1).")
                         .arg(::getpid())
                   : QStringLiteral("TESK is already running on this file."));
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
