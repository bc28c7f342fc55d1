// The start-up with and without a server named in TESK.ini.
#include "Answers.h"
#include "FileBytes.h"
#include "PgServer.h"
#include "UserInput.h"
#include "app/SharedInventoryDlg.h"
#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "app/TESK.h"
#include "db/Schema.h"
#include "db/Seed.h"
#include "sql/Session.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {
void closeAtOnce(TESK& w)
{
    QTimer::singleShot(0, &w, [&w] { w.close(); });
}

// Closes the window once the answers queued for its start were used (or a moment has passed).
void closeAfterAnswers(TESK& w)
{
    QTimer::singleShot(0, &w, [&w] {
        modalAnswersUsed(3000);
        QTest::qWait(300);
        w.close();
    });
}

// What the start-up ran before the program learnt of servers: the file opened, its schema
// completed, the default rows seeded.
QStringList fileStartTrace()
{
    QTemporaryDir dir;
    QStringList trace;
    Session s;
    s.setTrace([&trace](const QString& t) { trace << t; });
    if (!s.open(dir.filePath(QStringLiteral("TESK.db"))))
        return {};
    Session::setDefault(&s);
    if (!upgradeSchema(&s))
        return {};
    seedDefaults();
    Session::setDefault(nullptr);
    return trace;
}

// What the action writes to standard output (the start-up's messages go there).
QByteArray standardOutputOf(const std::function<void()>& action)
{
    QTemporaryFile capture;
    if (!capture.open())
        return {};
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(capture.handle(), STDOUT_FILENO);
    action();
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    capture.seek(0);
    return capture.readAll();
}

QStringList folderEntries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A fresh database on a server of the test's own, which a session can open: its conninfo.
#define NEW_SERVER_DATABASE_OR_SKIP(server, conninfo)                                              \
    do {                                                                                           \
        PG_SERVER_OR_SKIP(server);                                                                 \
        const QString database = (server).createDatabase();                                        \
        QVERIFY2(!database.isEmpty(), qPrintable((server).reason()));                              \
        (conninfo) = (server).conninfo(database);                                                  \
        Session probe;                                                                             \
        if (const SqlResult opened = probe.openServer(conninfo); !opened)                          \
            QSKIP(qPrintable(QStringLiteral("no server session here yet: ") + opened.text()));     \
    } while (0)

// "File" / "Shared inventory…", chosen from the menu once the window runs.
void openSharedInventory(TESK& w)
{
    QTimer::singleShot(0, &w, [&w] {
        for (QAction* top : w.menuBar()->actions())
            if (top->text() == QStringLiteral("File"))
                for (QAction* a : top->menu()->actions())
                    if (a->text() == QStringLiteral("Shared inventory…"))
                        a->trigger();
    });
}

// The process that holds the file's lock, when it runs the program `exe`; else 0.
qint64 runningCopyOn(const QString& db, const QString& exe)
{
    const qint64 pid = fileBytes(SingleInstance::lockPath(db)).split('\n').value(0).toLongLong();
    if (pid <= 0 || pid == ::getpid())
        return 0;
    const QFileInfo running(QStringLiteral("/proc/%1/exe").arg(pid));
    return running.symLinkTarget() == QFileInfo(exe).canonicalFilePath() ? pid : 0;
}
} // namespace

class TestServerStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The remembered password warnings go to a settings folder of the test's own.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }
    void withoutAServerTheFileStartsAsBefore_data();
    void withoutAServerTheFileStartsAsBefore();
    void unreachableServerIsReported_data();
    void unreachableServerIsReported();
    void formOfferedWhenTheServerFails();
    void cancelledFormEndsTheStart();
    void unreadableIniIsReported();
    void passwordInTheIniWarnsOnce();
    void restartAfterChoosingThisComputersFile();

private:
    QTemporaryDir config_;
};

void TestServerStartup::withoutAServerTheFileStartsAsBefore_data()
{
    QTest::addColumn<QByteArray>("ini"); // "<none>": no TESK.ini
    QTest::newRow("no TESK.ini") << QByteArray("<none>");
    QTest::newRow("no [database] section") << QByteArray("[view]\nserver=host=elsewhere\n");
    QTest::newRow("no server key") << QByteArray("[database]\ntimeout=5\n");
    QTest::newRow("empty server key") << QByteArray("[database]\nserver=\n");
}

void TestServerStartup::withoutAServerTheFileStartsAsBefore()
{
    QFETCH(QByteArray, ini);
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    const QString iniPath = dir.filePath(QStringLiteral("TESK.ini"));
    if (ini != "<none>")
        QVERIFY(writeBytes(iniPath, ini));
    QStringList trace;
    setStartupTrace([&trace](const QString& t) { trace << t; });
    const bool ran = runTesk(db, closeAtOnce);
    setStartupTrace({});
    QVERIFY(ran);
    QVERIFY(QFile::exists(db));
    QCOMPARE(trace, fileStartTrace());
    if (ini == "<none>")
        QVERIFY(!QFile::exists(iniPath)); // nothing written beside the file
    else
        QCOMPARE(fileBytes(iniPath), ini);
}

void TestServerStartup::unreachableServerIsReported_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("shown"); // how the message names the server
    QTest::newRow("keyword form") << "host=/nonexistent/tesk-socket dbname=tesk connect_timeout=2"
                                  << "host=/nonexistent/tesk-socket dbname=tesk connect_timeout=2";
    QTest::newRow("password inside")
        << "host=/nonexistent/tesk-socket password='s3cr3t pw' dbname=tesk"
        << "host=/nonexistent/tesk-socket dbname=tesk";
    QTest::newRow("uri with password")
        << "postgresql://me:s3cr3t@/tesk?host=/nonexistent/tesk-socket"
        << "postgresql://me@/tesk?host=/nonexistent/tesk-socket";
    QTest::newRow("unknown service") << "service=tesk-no-such-service"
                                     << "service=tesk-no-such-service";
}

void TestServerStartup::unreachableServerIsReported()
{
    QFETCH(QString, server);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    const QString ini = dir.filePath(QStringLiteral("TESK.ini"));
    const QByteArray iniText =
        "; the workshop's server\n[database]\nserver=" + server.toUtf8() + "\n";
    QVERIFY(writeBytes(ini, iniText));
    const QStringList before = folderEntries(dir.path());
    const QStringList configBefore = folderEntries(config_.path());
    qputenv("PGSERVICEFILE", dir.filePath(QStringLiteral("no-services.conf")).toLocal8Bit());

    QString question;
    answerBox(QMessageBox::No, &question);
    bool ran = true;
    const QString out =
        QString::fromUtf8(standardOutputOf([&] { ran = runTesk(db, closeAtOnce); }));
    qunsetenv("PGSERVICEFILE");
    QVERIFY(modalAnswersUsed());
    QVERIFY(!ran);
    const QString failure = QStringLiteral("Can't open the database on the server %1: ").arg(shown);
    QVERIFY2(out.startsWith(failure), qPrintable(out));
    // (the test's own log lines come after the message)
    QVERIFY2(out.contains(
                 QStringLiteral("\nTo use this computer's file instead, take the \"server\" "
                                "line out of %1.\n")
                     .arg(ini)),
             qPrintable(out));
    QVERIFY2(question.startsWith(failure), qPrintable(question));
    QVERIFY(question.endsWith(QStringLiteral("Choose another server, or this computer's file?")));
    QVERIFY2(!out.contains(QStringLiteral("s3cr3t")), qPrintable(out));
    QVERIFY(!question.contains(QStringLiteral("s3cr3t")));
    // Nothing written: no TESK.db made in its place, the ini as it was, no warning remembered.
    QCOMPARE(folderEntries(dir.path()), before);
    QCOMPARE(fileBytes(ini), iniText);
    QCOMPARE(folderEntries(config_.path()), configBefore);
    QVERIFY(!Session::defaultSession());
}

void TestServerStartup::formOfferedWhenTheServerFails()
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    const QString ini = dir.filePath(QStringLiteral("TESK.ini"));
    QVERIFY(writeBytes(ini, "[database]\nserver=host=/nonexistent/tesk-socket dbname=tesk\n"));
    answerBox(QMessageBox::Yes);
    // The user goes back to this computer's file: the start carries on with it at once.
    whenWindow<SharedInventoryDlg>(
        [](SharedInventoryDlg* form) { QTest::mouseClick(form->useFile, Qt::LeftButton); });
    bool ran = false;
    standardOutputOf([&] { ran = runTesk(db, closeAtOnce); });
    QVERIFY(modalAnswersUsed());
    QVERIFY(ran);
    QVERIFY(QFile::exists(db));
    QCOMPARE(fileBytes(ini), QByteArray("[database]\n"));
    QVERIFY(!takeRestartRequest()); // nothing was open yet: no second copy to start
}

void TestServerStartup::cancelledFormEndsTheStart()
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    const QString ini = dir.filePath(QStringLiteral("TESK.ini"));
    const QByteArray iniText = "[database]\nserver=host=/nonexistent/tesk-socket dbname=tesk\n";
    QVERIFY(writeBytes(ini, iniText));
    answerBox(QMessageBox::Yes);
    whenWindow<SharedInventoryDlg>([](SharedInventoryDlg* form) {
        keyOnFocus(form, Qt::Key_Escape);
    });
    bool ran = true;
    standardOutputOf([&] { ran = runTesk(db, closeAtOnce); });
    QVERIFY(modalAnswersUsed());
    QVERIFY(!ran);
    QVERIFY(!QFile::exists(db));
    QCOMPARE(fileBytes(ini), iniText);
}

void TestServerStartup::unreadableIniIsReported()
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("TESK.ini"))); // a folder in its place
    // A file the program cannot read might name a server: the program does not guess and opens
    // no file of its own instead.
    QVERIFY(!runTesk(db, closeAtOnce));
    QVERIFY(!QFile::exists(db));
}

void TestServerStartup::passwordInTheIniWarnsOnce()
{
    PgServer server;
    QString conninfo;
    NEW_SERVER_DATABASE_OR_SKIP(server, conninfo);
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    const QString ini = dir.filePath(QStringLiteral("TESK.ini"));
    // The server trusts its socket, so the password is never asked for: it only has to be there.
    const QByteArray iniText = "[database]\nserver=" + conninfo.toUtf8() + " password=s3cr3t\n";
    QVERIFY(writeBytes(ini, iniText));

    QString warning;
    answerBox(QMessageBox::Ok, &warning);
    QVERIFY(runTesk(db, closeAfterAnswers)); // it still connects
    QVERIFY(modalAnswersUsed());
    QVERIFY2(warning.contains(QStringLiteral("holds a password")), qPrintable(warning));
    QVERIFY(!warning.contains(QStringLiteral("s3cr3t")));

    NoOtherWindow none({});
    QVERIFY(runTesk(db, closeAfterAnswers)); // the second start says nothing more
    QCOMPARE(none.seen, QStringList());
    QCOMPARE(fileBytes(ini), iniText);
    QVERIFY(!QFile::exists(db)); // the file beside it is not made
    QVERIFY(!QFile::exists(SingleInstance::lockPath(db))); // nor locked: many copies share a server
}

void TestServerStartup::restartAfterChoosingThisComputersFile()
{
    PgServer server;
    QString conninfo;
    NEW_SERVER_DATABASE_OR_SKIP(server, conninfo);
    // The program beside its TESK.ini, which names the server.
    QTemporaryDir dir;
    const QString exe = dir.filePath(QStringLiteral("tesk"));
    QVERIFY(QFile::copy(
        QDir(qEnvironmentVariable("TESK_TEST_BINARY_DIR")).filePath(QStringLiteral("tesk")), exe));
    QFile::setPermissions(exe, QFile::Permissions(0x7500));
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    const QString ini = dir.filePath(QStringLiteral("TESK.ini"));
    QVERIFY(writeBytes(ini, "[database]\nserver=" + conninfo.toUtf8() + "\n"));

    whenWindow<SharedInventoryDlg>(
        [](SharedInventoryDlg* form) { QTest::mouseClick(form->useFile, Qt::LeftButton); });
    QString question;
    answerBox(QMessageBox::Yes, &question);
    setRestartProgram(exe);
    const bool ran = runTesk(db, openSharedInventory);
    setRestartProgram({});
    QVERIFY(modalAnswersUsed());
    QVERIFY(ran);
    QVERIFY2(question.contains(QStringLiteral("Restart TESK now?")), qPrintable(question));
    QCOMPARE(fileBytes(ini), QByteArray("[database]\n"));

    // The new copy runs, on the file beside it.
    qint64 pid = 0;
    QTRY_VERIFY_WITH_TIMEOUT((pid = runningCopyOn(db, exe)) != 0, 20000);
    QVERIFY(QFile::exists(db));
    ::kill(pid_t(pid), SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/%1/exe").arg(pid)), 10000);
    QFile::remove(SingleInstance::socketPath(db)); // left by the killed copy
}

QTEST_MAIN(TestServerStartup)
#include "tst_serverstartup.moc"
