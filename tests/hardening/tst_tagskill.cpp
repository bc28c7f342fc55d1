// "Give them tags…" killed at random moments: the boards get their new tags all together or not
// at all, never some of them, and never one tag twice.
#include "KilledChild.h"
#include "RandomRun.h"
#include "TestSupport.h"
#include "exchange/BoardTags.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {
// The program plays both parts: with TESK_TAGS_CHILD set it works on the database named there,
// clearing and giving tags over and over; otherwise it runs the test. The test fills one file with
// untagged boards, then in each round has a child killed while it works on that file and reopens
// it to check the tags. The file is not reset between rounds, so a child starts from whatever the
// previous kill left.
constexpr int boards = 300;

// The child: takes every tag away in one statement, then gives them again, until it is killed.
int runChild(const QString& path)
{
    Session s;
    if (!s.open(path))
        return 2;
    Session::setDefault(&s);
    QList<RecordId> ids;
    for (int id = 1; id <= boards; ++id)
        ids << id;
    TagPattern pattern;
    QString why;
    if (!TagPattern::parse(QStringLiteral("PCB-{n:5}"), &pattern, &why))
        return 3;
    // Comes after the open and the parse, so a child that fails either never reports ready. The
    // flush is needed because piped output is buffered and a kill would discard it.
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (int step = 0; step < 100000; ++step) {
        // Commits by itself, so a kill between this and the giving rightly leaves no board tagged.
        if (!s.execute(QStringLiteral("update PCB set TAG = NULL")))
            continue;
        TagsGiven given;
        SqlResult error;
        (void)giveTags(ids, pattern, &given, &error);
    }
    return 0;
}
} // namespace

class TestTagsKill : public QObject {
    Q_OBJECT
private slots:
    void killedWhileGivingTags();
};

void TestTagsKill::killedWhileGivingTags()
{
    const int kills = countFromEnv(15);
    const quint32 seed = announcedSeed(2424, QStringLiteral(", %1 kills").arg(kills));
    QRandomGenerator rng(seed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.db"));
    {
        TestDb fixture;
        QVERIFY(QFile::copy(fixture.path(), path));
    }
    {
        Session s;
        QVERIFY(s.open(path));
        for (int id = 1; id <= boards; ++id)
            QVERIFY(s.execute(QStringLiteral("insert into PCB(ID, TAG) values (?, NULL)"), {id}));
    }
    int tagged = 0, untagged = 0;
    for (int round = 0; round < kills; ++round) {
        // bounded(300) excludes 300, so the value runs from 20 to 319, and the same seed repeats
        // the same series.
        const KilledChild c =
            runKilledChild({{QStringLiteral("TESK_TAGS_CHILD"), path}}, 20 + int(rng.bounded(300)));
        QVERIFY2(c.ready, "the child did not start");
        QVERIFY(c.crashed);
        Session s;
        QVERIFY(s.open(path));
        Sql q(&s);
        // count(TAG) skips NULL, so it is 0 or 300; an equal distinct count rules out duplicates.
        // Zero padding makes text order match number order, so the largest tag is PCB-00300.
        QVERIFY(q.execute(QStringLiteral("select count(TAG), count(distinct TAG), min(TAG), max(TAG) "
                                         "from PCB")));
        QVERIFY(q.fetch());
        const int withTag = q[0].toInt();
        QVERIFY2(withTag == 0 || withTag == boards,
                 qPrintable(QStringLiteral("round %1: %2 of %3 boards tagged").arg(round).arg(withTag).arg(boards)));
        QCOMPARE(q[1].toInt(), withTag);
        if (withTag) {
            QCOMPARE(q[2].toString(), QStringLiteral("PCB-00001"));
            QCOMPARE(q[3].toString(), QStringLiteral("PCB-%1").arg(boards, 5, 10, QLatin1Char('0')));
        }
        ++(withTag ? tagged : untagged);
    }
    qInfo("%d kills: %d left every board tagged, %d none", kills, tagged, untagged);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("TESK_TAGS_CHILD"))
        return runChild(qEnvironmentVariable("TESK_TAGS_CHILD"));
    TestTagsKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tagskill.moc"
