// Crash safety: a child process keeps saving and removing boards and their analyses and actions
// through the program's own code (the action editor's statements, the tree's change function
// with its renumbering, the board list's removal) and is killed with SIGKILL at random moments,
// many times over one file. After every kill the file passes SQLite's integrity check, no entry
// is left without its board, and every action still hangs under the row it was linked to.
//
// The child is this test program started again with TESK_CRASH_CHILD=<database>. The seed is
// printed; TESK_SEED=<n> replays a run, TESK_RANDOM_COUNT=<n> sets the number of kills.
#include "KilledChild.h"
#include "RandomRun.h"
#include "TestSupport.h"
#include "db/Ids.h"
#include "db/Schema.h"
#include "db/Seed.h"
#include "inventory/ActionDlg.h"
#include "inventory/ActionTree.h"
#include "inventory/PcbsDlg.h"
#include "widgets/ArrayCtrl.h"
#include "widgets/EditDate.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QPlainTextEdit>
#include <cstdio>

namespace {

// Each entry's comment names the row it was linked under ("parent=<ID>", 0 for an analysis), so
// that the check can tell whether PARENT_ID still points at that row.
QString commentFor(qint64 parentRow)
{
    return QStringLiteral("parent=%1").arg(parentRow);
}

QDateTime randomTime(QRandomGenerator& rng)
{
    return QDateTime(QDate(2020, 1, 1).addDays(rng.bounded(400)),
                     QTime(rng.bounded(24), rng.bounded(60), rng.bounded(60)));
}

QList<qint64> boards()
{
    QList<qint64> out;
    Sql q;
    if (!q.execute(QStringLiteral("select ID from PCB")))
        return {};
    while (q.fetch())
        out << q[0].toLongLong();
    return out;
}

// The child: saves and removes until it is killed (or has done a great many steps).
int runChild(const QString& path, quint32 seed)
{
    Session s;
    if (!s.open(path))
        return 2;
    Session::setDefault(&s);
    if (!upgradeSchema(&s))
        return 2;
    seedDefaults();
    QRandomGenerator rng(seed);
    PcbsDlg list;
    std::fputs("ready\n", stdout);
    std::fflush(stdout);

    for (int step = 0; step < 200000; ++step) {
        const QList<qint64> ids = boards();
        const int op = int(rng.bounded(100));
        if (ids.isEmpty() || op < 15) {
            // A new board and its initial analysis, as the board list makes them.
            Sql q;
            if (!q.execute(SqlInsert(PCB)(GAME_ID, 1)(PCB_TYPE_ID, 1)(PCB_STATE_ID, 1)(
                    TAG, QStringLiteral("crash board"))))
                continue;
            const int board = int(q.lastInsertId());
            ActionDlg dlg(board, 0, 0);
            dlg.DE_Comment->setPlainText(commentFor(0));
            changeActions(board, {dlg.insertStatement()});
            continue;
        }
        const int board = int(ids.at(rng.bounded(int(ids.size()))));
        QList<ActionLink> links;
        if (!readActionLinks(board, links))
            continue;
        if (op < 35 || links.isEmpty()) { // another analysis
            ActionDlg dlg(board, 0, 0);
            dlg.DE_Comment->setPlainText(commentFor(0));
            dlg.E_Time->setDateTime(randomTime(rng));
            changeActions(board, {dlg.insertStatement()});
        } else if (op < 65) { // an action linked under a row
            const int pos = rng.bounded(int(links.size()));
            ActionDlg dlg(board, 1, pos + 1);
            dlg.DE_Comment->setPlainText(commentFor(links[pos].id));
            dlg.E_Time->setDateTime(randomTime(rng));
            changeActions(board, {dlg.insertStatement()});
        } else if (op < 82) { // a new date moves the row in the numbering
            ActionDlg dlg(int(links.at(rng.bounded(int(links.size()))).id));
            if (!dlg.isLoaded())
                continue;
            dlg.E_Time->setDateTime(randomTime(rng));
            changeActions(board, {dlg.updateStatement()});
        } else if (op < 94) { // a row nothing hangs under
            QList<qint64> leaves;
            for (int i = 0; i < links.size(); ++i) {
                bool parent = false;
                for (const ActionLink& l : links)
                    parent = parent || l.parentId.toInt() == i + 1;
                if (!parent)
                    leaves << links[i].id;
            }
            if (!leaves.isEmpty())
                changeActions(board, {SqlDelete(PCB_ACTION).where(
                                         ID == leaves.at(rng.bounded(int(leaves.size()))))});
        } else { // the board with everything under it, through the board list
            list.LoadPcbs(true);
            const int row = list.TAB_pcbs->find(qlonglong(board));
            if (row < 0 || !list.TAB_pcbs->setCursor(row))
                continue;
            answerBox(QMessageBox::Yes);
            list.RemovePcb();
            clearModalAnswers();
        }
    }
    return 0;
}

// What a fresh connection finds in the file (after SQLite rolled back an interrupted write).
struct Findings {
    QString integrity;
    int boards = 0, entries = 0, orphans = 0, misplaced = 0;
    QString firstMisplaced;
};

Findings inspect(const QString& path)
{
    Findings f;
    Session s;
    if (!s.open(path)) {
        f.integrity = QStringLiteral("cannot open");
        return f;
    }
    Sql q(&s);
    if (!q.execute(QStringLiteral("pragma integrity_check")))
        return {};
    QStringList lines;
    while (q.fetch())
        lines << q[0].toString();
    f.integrity = lines.join(u'\n');
    if (!q.execute(QStringLiteral("select count(*) from PCB")))
        return {};
    f.boards = q.fetch() ? q[0].toInt() : -1;
    if (!q.execute(QStringLiteral("select count(*) from PCB_ACTION")))
        return {};
    f.entries = q.fetch() ? q[0].toInt() : -1;
    if (!q.execute(QStringLiteral(
            "select count(*) from PCB_ACTION where PCB_ID not in (select ID from PCB)")))
        return {};
    f.orphans = q.fetch() ? q[0].toInt() : -1;

    QList<qint64> ids;
    if (!q.execute(QStringLiteral("select ID from PCB")))
        return {};
    while (q.fetch())
        ids << q[0].toLongLong();
    for (const qint64 board : ids) {
        QList<ActionLink> links;
        readActionLinks(board, links, &s);
        QStringList comments;
        Sql c(&s);
        if (!c.execute(actionTreeQuery(board)))
            return {};
        while (c.fetch())
            comments << c[2].toString();
        for (int i = 0; i < links.size() && i < comments.size(); ++i) {
            const qint64 wanted = comments[i].mid(7).toLongLong();
            const int node = links[i].parentId.toInt();
            const qint64 got = node >= 1 && node <= links.size() ? links[node - 1].id : 0;
            if (got != wanted) {
                ++f.misplaced;
                if (f.firstMisplaced.isEmpty())
                    f.firstMisplaced = QStringLiteral("board %1 row %2: under %3, linked under %4")
                                           .arg(board).arg(links[i].id).arg(got).arg(wanted);
            }
        }
    }
    return f;
}

} // namespace

class TestCrashSafety : public QObject {
    Q_OBJECT
private slots:
    void killedAtRandomMoments();
};

void TestCrashSafety::killedAtRandomMoments()
{
    const int kills = countFromEnv(30);
    const quint32 seed = announcedSeed(4242, QStringLiteral(", %1 kills").arg(kills));
    QRandomGenerator rng(seed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.db"));
    {
        TestDb fixture; // a game, a type and a state for the boards
        QVERIFY(QFile::copy(fixture.path(), path));
    }
    {
        Session s;
        QVERIFY(s.open(path));
        QVERIFY(s.execute(QStringLiteral("insert into MAKER(ID, MAKER_NAME) values (1, 'Capcom')")));
        QVERIFY(s.execute(QStringLiteral("insert into GAME(ID, MAKER_ID, GAME_NAME) values (1, 1, 'Strider')")));
    }

    int hotJournals = 0, maxEntries = 0, changes = 0;
    Findings last;
    for (int round = 0; round < kills; ++round) {
        const KilledChild c = runKilledChild({{QStringLiteral("TESK_CRASH_CHILD"), path},
                                              {QStringLiteral("TESK_SEED"), QString::number(seed + round)}},
                                             20 + int(rng.bounded(400)));
        QVERIFY2(c.ready, "the child did not start saving");
        QVERIFY(c.crashed);
        if (QFile(path + QStringLiteral("-journal")).size() > 0)
            ++hotJournals; // killed inside a write

        const Findings f = inspect(path);
        QVERIFY2(f.integrity == u"ok", qPrintable(QStringLiteral("round %1: %2").arg(round).arg(f.integrity)));
        QVERIFY2(f.orphans == 0, qPrintable(QStringLiteral("round %1: %2 entries without their board").arg(round).arg(f.orphans)));
        QVERIFY2(f.misplaced == 0, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(f.firstMisplaced)));
        if (f.boards != last.boards || f.entries != last.entries)
            ++changes;
        maxEntries = std::max(maxEntries, f.entries);
        last = f;
    }
    qInfo("%d kills, %d inside a write, %d left a changed file; at the end %d boards and %d "
          "entries (at most %d)",
          kills, hotJournals, changes, last.boards, last.entries, maxEntries);
    QVERIFY2(changes > kills / 2, "the child hardly saved anything between kills");
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("TESK_CRASH_CHILD")) {
        QApplication app(argc, argv);
        return runChild(qEnvironmentVariable("TESK_CRASH_CHILD"), seedFromEnv(1));
    }
    QApplication app(argc, argv);
    TestCrashSafety test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashsafety.moc"
