// A restore of an inventory and its attachments killed on its way: a child process restores the
// pair and is killed at each step of the restore, and at random moments; the next start's
// settlePendingRestore then leaves the old pair or the new pair, never a mix, and nothing of the
// restore's own files behind.
//
// The child is this test program started again with TESK_RESTORE_CHILD=<folder>. The seed of
// the random kills is printed; TESK_SEED=<n> replays a run, TESK_RANDOM_COUNT=<n> sets their
// number.
#include "RandomRun.h"
#include "RestoreChild.h"
#include "TestSupport.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {
// What the pair at `path` holds: "<maker>/<attachment>" when both read, else what went wrong.
QString pairOf(const QString& path)
{
    Session s;
    if (!s.open(path))
        return QStringLiteral("<cannot open>");
    Sql q(&s);
    if (!q.execute(QStringLiteral("pragma integrity_check")) || !q.fetch() ||
        q[0].toString() != QLatin1String("ok"))
        return QStringLiteral("<damaged>");
    if (!q.execute(QStringLiteral("select MAKER_NAME from MAKER")) || !q.fetch())
        return QStringLiteral("<no maker>");
    const QString maker = q[0].toString();
    AttachmentStore store(AttachmentStore::companionPath(path));
    AttachmentError error;
    const QList<Attachment> files = store.list({1, std::nullopt}, &error);
    QStringList names;
    for (const Attachment& a : files)
        names << a.name;
    return maker + u'/' + (error.isEmpty() ? names.join(u',') : QStringLiteral("<error>"));
}

// The restore's own files, which must all be gone once the start settled it.
QStringList leftovers(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.restore-*"), QStringLiteral("*-restore.pending"),
                                   QStringLiteral("*.part-*"), QStringLiteral("*.pair-*")},
                                  QDir::Files);
}
} // namespace

class TestBackupKill : public QObject {
    Q_OBJECT
private slots:
    void killedAtEachStep_data();
    void killedAtEachStep();
    void killedAtRandomMoments();
    void unreadableRecordIsSaid();
};

void TestBackupKill::killedAtEachStep_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("pair"); // what the next start leaves
    QTest::newRow("record written") << "recorded" << "Old/Old.png";
    QTest::newRow("new files made") << "prepared" << "Old/Old.png";
    QTest::newRow("safety copies made") << "kept" << "Old/Old.png";
    QTest::newRow("swap recorded") << "swapping" << "Old/Old.png";
    QTest::newRow("inventory replaced, companion not") << "replaced" << "New/New.png";
    QTest::newRow("companion in place") << "placed" << "New/New.png";
}

void TestBackupKill::killedAtEachStep()
{
    QFETCH(QString, step);
    QFETCH(QString, pair);
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    makePair(dir.filePath(QStringLiteral("copy.db")), QStringLiteral("New"), 10);
    makePair(db, QStringLiteral("Old"), 20);

    restoreAndKill(dir.path(), step, 0);
    QVERIFY(QFileInfo::exists(pendingRestorePath(db)));
    const QString said = settlePendingRestore(db);
    QVERIFY2(!said.isEmpty(), "the start says nothing of the restore it settled");
    QVERIFY2(said.contains(QStringLiteral("copy.db")), qPrintable(said));
    QCOMPARE(pairOf(db), pair);
    QCOMPARE(leftovers(dir.path()), QStringList());
    // A second start has nothing more to do.
    QCOMPARE(settlePendingRestore(db), QString());
}

void TestBackupKill::killedAtRandomMoments()
{
    const int kills = countFromEnv(12);
    const quint32 seed = announcedSeed(2027, QStringLiteral(", %1 kills").arg(kills));
    QRandomGenerator rng(seed);
    int old = 0, restored = 0;
    for (int round = 0; round < kills; ++round) {
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("TESK.db"));
        // Enough boards that the copy and the swap take a while.
        makePair(dir.filePath(QStringLiteral("copy.db")), QStringLiteral("New"), 4000);
        makePair(db, QStringLiteral("Old"), 3000);
        restoreAndKill(dir.path(), QString(), int(rng.bounded(250)));
        settlePendingRestore(db);
        const QString now = pairOf(db);
        QVERIFY2(now == u"Old/Old.png" || now == u"New/New.png",
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(now)));
        QCOMPARE(leftovers(dir.path()), QStringList());
        (now.startsWith(u"Old") ? old : restored)++;
    }
    qInfo("%d kills: %d left the old pair, %d the new one", kills, old, restored);
    QVERIFY2(old > 0, "no kill came before the restore was done");
}

void TestBackupKill::unreadableRecordIsSaid()
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("TESK.db"));
    makePair(db, QStringLiteral("Old"), 1);
    {
        // A record that names a file outside the restore's own is not followed.
        QFile f(pendingRestorePath(db));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("phase=1\ninventory=..%2F..%2Fetc%2Fpasswd\nstamp=1 2 3\n");
    }
    const QString said = settlePendingRestore(db);
    QVERIFY2(said.contains(QStringLiteral("cannot be read")) &&
                 said.contains(QStringLiteral("TESK-before-restore-")),
             qPrintable(said));
    QCOMPARE(pairOf(db), QStringLiteral("Old/Old.png"));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("TESK_RESTORE_CHILD")) {
        QApplication app(argc, argv);
        return runRestoreChild(qEnvironmentVariable("TESK_RESTORE_CHILD"),
                        qEnvironmentVariable("TESK_KILL_AT"));
    }
    QApplication app(argc, argv);
    TestBackupKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_backupkill.moc"
