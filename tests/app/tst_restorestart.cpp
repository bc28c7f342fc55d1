// A restore cut short by a kill is settled by the next start of the program, before its window
// opens: the start finishes the swap (or undoes it), says so in a box over the main window, and
// the window then works on a pair that belongs together.
//
// The restore runs in a child (exchange/RestoreChild.h).
#include "Answers.h"
#include "TestSupport.h"
#include "app/Startup.h"
#include "app/TESK.h"
#include "exchange/RestoreChild.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

namespace {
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
    makePair(dir.filePath(QStringLiteral("copy.db")), QStringLiteral("New"), 10);
    makePair(db, QStringLiteral("Old"), 20);
    restoreAndKill(dir.path(), step, 0);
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
        return runRestoreChild(childFolder, qEnvironmentVariable("TESK_KILL_AT"));
    }
    QApplication app(argc, argv);
    TestRestoreStart t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_restorestart.moc"
