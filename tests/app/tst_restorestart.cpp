// A restore cut short by a kill is settled by the next start of the program, before its window
// opens: the start finishes the swap (or undoes it), says so in a box over the main window, and
// the window then works on a pair that belongs together.
//
// The restore runs in a child, this test program started again with TESK_RESTORE_CHILD=<folder>
// and TESK_KILL_AT=<step>.
#include "Answers.h"
#include "TestSupport.h"
#include "app/Startup.h"
#include "app/TESK.h"
#include "attachments/AttachmentFiles.h"
#include "attachments/AttachmentStore.h"
#include "db/Schema.h"
#include "exchange/BackupPair.h"
#include "exchange/Restore.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>

namespace {
// An inventory whose one maker and its one attachment are both called `name`.
void makePair(const QString& path, const QString& name)
{
    {
        Session s;
        QVERIFY(s.open(path));
        QVERIFY(upgradeSchema(&s));
        QVERIFY(s.execute(QStringLiteral("insert into MAKER (ID, MAKER_NAME) values (1, ?)"), {name}));
    }
    AttachmentStore store(AttachmentStore::companionPath(path));
    AttachmentError error;
    const QString file = attachmentFiles::write(QFileInfo(path).absolutePath(), name + ".png",
                                                attachmentFiles::picture("PNG", 8, 8));
    QVERIFY2(store.add({1, std::nullopt}, file, &error), qPrintable(error.message));
    QFile::remove(file);
}

int runChild(const QString& folder, const QString& killAt)
{
    Session s;
    if (!s.open(QDir(folder).filePath(QStringLiteral("TESK.db"))))
        return 2;
    Session::setDefault(&s);
    setRestoreStepHook([killAt](const char* step) {
        if (killAt == QLatin1String(step))
            std::raise(SIGKILL);
    });
    const BackupOutcome out = restorePair(s, QDir(folder).filePath(QStringLiteral("copy.db")), false);
    return out.ok() ? 0 : 3;
}

// The maker and the attachment names that the program's own default session and store see.
QString seenByTheWindow()
{
    Sql q;
    if (!q.execute(QStringLiteral("select MAKER_NAME from MAKER")) || !q.fetch())
        return QStringLiteral("<no maker>");
    const QString maker = q[0].toString();
    AttachmentError error;
    QStringList names;
    for (const Attachment& a : AttachmentStore::instance().list({1, std::nullopt}, &error))
        names << a.name;
    return maker + u'/' + (error.isEmpty() ? names.join(u',') : QStringLiteral("<error>"));
}

QString g_seen;
QString g_said;

void lookThenClose(TESK& w)
{
    answerBox(QMessageBox::Ok, &g_said);
    QTimer::singleShot(0, &w, [&w] {
        modalAnswersUsed(10000);
        g_seen = seenByTheWindow();
        w.close();
    });
}
} // namespace

class TestRestoreStart : public QObject {
    Q_OBJECT
private slots:
    void startSettlesACutRestore_data();
    void startSettlesACutRestore();
};

void TestRestoreStart::startSettlesACutRestore_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("pair");
    QTest::newRow("cut before the swap") << "swapping" << "Old/Old.png";
    QTest::newRow("cut between inventory and attachments") << "replaced" << "New/New.png";
}

void TestRestoreStart::startSettlesACutRestore()
{
    QFETCH(QString, step);
    QFETCH(QString, pair);
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    makePair(dir.filePath(QStringLiteral("copy.db")), QStringLiteral("New"));
    makePair(db, QStringLiteral("Old"));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TESK_RESTORE_CHILD"), dir.path());
    env.insert(QStringLiteral("TESK_KILL_AT"), step);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY(QFileInfo::exists(pendingRestorePath(db)));

    g_seen.clear();
    g_said.clear();
    QVERIFY(runTesk(db, lookThenClose));
    QCOMPARE(g_seen, pair);
    QVERIFY2(g_said.contains(QStringLiteral("copy.db")), qPrintable(g_said));
    QVERIFY(!QFileInfo::exists(pendingRestorePath(db)));
}

int main(int argc, char** argv)
{
    const QString childFolder = qEnvironmentVariable("TESK_RESTORE_CHILD");
    if (!childFolder.isEmpty()) {
        QCoreApplication app(argc, argv);
        return runChild(childFolder, qEnvironmentVariable("TESK_KILL_AT"));
    }
    QApplication app(argc, argv);
    TestRestoreStart t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_restorestart.moc"
