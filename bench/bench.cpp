// The benchmark: builds a synthetic inventory and times the program's heavy paths on it against
// the floor that SQLite itself sets. Prints one figure a line as `name: value`, then the ratios.
//
//   tesk_bench [--boards N] [--games N] [--makers N] [--faults N] [--entries N] [--runs N]
//              [--file PATH] [--keep] [--pairs]
//
// --keep reuses the file when it exists; --pairs also prints the floor runs taken beside each
// figure that is compared with the floor.
//
// Times are medians over the runs, with the fastest and the slowest run. Every window figure is
// taken on the real window, offscreen, and ends once the window has painted what changed.
#include "generator.h"
#include "importbench.h"

#include "app/TESK.h"
#include "db/Ids.h"
#include "inventory/FaultBoxes.h"
#include "inventory/PcbDlg.h"
#include "inventory/InventorySql.h"
#include "inventory/PcbsDlg.h"
#include "layouts/MyImages.h"
#include "reference/GameDlg.h"
#include "search/SearchNotesDlg.h"
#include "toolkit/DateFormat.h"
#include "toolkit/Session.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
struct Figure {
    double median = 0, min = 0, max = 0;
};

std::map<QString, std::vector<double>> g_samples;
std::function<void()> g_floorRun; // one run of the floor, once the file is open

void record(const QString& name, double ms)
{
    g_samples[name].push_back(ms);
}

double timed(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// Runs `prepare` (not timed) and then `once` (timed) the given number of times. With
// `withFloor`, a run of the floor goes before each run, so that a figure and the floor it is
// compared with are taken side by side, under the same load of the machine.
void measure(const QString& name, int runs, const std::function<void()>& once,
             const std::function<void()>& prepare = {}, bool withFloor = false)
{
    for (int i = 0; i < runs; ++i) {
        if (withFloor) {
            const double floor = timed(g_floorRun);
            record(QStringLiteral("floor"), floor);
            record(QStringLiteral("floor beside ") + name, floor);
        }
        if (prepare)
            prepare();
        record(name, timed(once));
    }
}

Figure figure(const QString& name)
{
    std::vector<double> ms = g_samples[name];
    if (ms.empty())
        return {};
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

void print(const QString& name)
{
    const Figure f = figure(name);
    std::printf("%s: %.1f ms (min %.1f, max %.1f)\n", qPrintable(name), f.median, f.min, f.max);
}

// Lets the window finish what the last change started (deferred layouts, updates), then paints
// it at once.
void settle(QWidget* w)
{
    QCoreApplication::processEvents();
    w->repaint();
}

// A whole process from exec to exit, its output thrown away; returns the milliseconds.
double runProcess(const QString& program, const QStringList& args)
{
    const QByteArray path = program.toLocal8Bit();
    std::vector<QByteArray> bytes{path};
    for (const QString& a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    posix_spawn_file_actions_destroy(&actions);
    return ms;
}

// The list query as the list window sends it, prepared and stepped through the toolkit's thin
// statement class (SQLite's own calls, one per cell, nothing kept), every column of every row
// read. Returns a sum of what was read so that nothing is skipped.
qint64 floorOnce(Session& session, const QString& sql)
{
    qint64 sum = 0;
    SqlCursor st(&session);
    if (!st.prepare(sql))
        return -1;
    const int cols = st.columnCount();
    while (st.step()) {
        for (int i = 0; i < cols; ++i) {
            switch (st.columnType(i)) {
            case SqlColumnType::Integer:
                sum += st.int64(i);
                break;
            case SqlColumnType::Real:
                sum += qint64(st.real(i));
                break;
            case SqlColumnType::Null:
                break;
            case SqlColumnType::Text:
            case SqlColumnType::Blob:
                sum += qint64(st.utf8(i).size());
            }
        }
    }
    return sum;
}

// Peak resident memory of this process so far, in kB.
long peakRssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The mode in which the benchmark runs itself as a child: opens the list window on the file and
// writes the peak resident memory that this added, in kB, and the number of rows it shows.
int rssChild(const QString& file)
{
    Session session;
    if (!session.open(file))
        return 1;
    Session::setDefault(&session);
    registerImages();
    // The program as it stands before the list opens: its main window shown (which also sets
    // the date format), so that what every window needs once in a process (fonts, style) is
    // already there.
    TESK mainWindow;
    mainWindow.show();
    settle(&mainWindow);
    const long before = peakRssKb();
    PcbsDlg dlg;
    dlg.show();
    settle(&dlg);
    const long after = peakRssKb();
    std::printf("%ld %d\n", after - before, dlg.TAB_pcbs->count());
    return 0;
}

void ratio(const QString& name, double value, const char* goal)
{
    std::printf("ratio %s: %.2f (goal: %s)\n", qPrintable(name), value, goal);
}

// A figure against the floor runs taken beside it.
double overFloor(const QString& name)
{
    return figure(name).median / figure(QStringLiteral("floor beside ") + name).median;
}

int benchBoard(const QString& file, int entries)
{
    {
        Sql q;
        q.execute(QStringLiteral("select max(ID) from PCB where TAG = 'BENCH'"));
        if (q.fetch() && !q[0].isNull())
            return q[0].toInt();
    } // the query ends here: the board is written through a connection of its own
    return addBoardWithEntries(file, entries, 20121206);
}
} // namespace

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InventorySize size;
    int runs = 11;
    bool keep = false;
    bool showPairs = false;
    bool fileGiven = false;
    QString file = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-inventory.db"));
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--rss-child"))
        return rssChild(args[2]);
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto next = [&] { return i + 1 < args.size() ? args[++i].toInt() : 0; };
        if (a == QLatin1String("--boards")) size.boards = next();
        else if (a == QLatin1String("--games")) size.games = next();
        else if (a == QLatin1String("--makers")) size.makers = next();
        else if (a == QLatin1String("--faults")) size.faults = next();
        else if (a == QLatin1String("--entries")) size.entriesPerBoard = next();
        else if (a == QLatin1String("--runs")) runs = std::max(1, next());
        else if (a == QLatin1String("--file") && i + 1 < args.size()) {
            file = args[++i];
            fileGiven = true;
        }
        else if (a == QLatin1String("--keep")) keep = true;
        else if (a == QLatin1String("--pairs")) showPairs = true;
        else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(a));
            return 2;
        }
    }
    if (QFileInfo(file).fileName().compare(QLatin1String("TESK.db"), Qt::CaseInsensitive) == 0) {
        std::fprintf(stderr, "the benchmark's file is never named TESK.db\n");
        return 2;
    }
    if (size.boards < 1 || size.games < 1 || size.makers < 1 || size.faults < 6) {
        std::fprintf(stderr, "sizes: at least one board, game and maker, and six fault kinds\n");
        return 2;
    }

    // A file named on the command line is never replaced: it is made when it does not exist,
    // and used as it is with --keep.
    if (fileGiven && !keep && QFile::exists(file)) {
        std::fprintf(stderr, "%s exists: remove it, or give --keep to use it as it is\n",
                     qPrintable(file));
        return 2;
    }
    // The benchmark's own file: made anew unless --keep is given and it exists.
    if (!(keep && QFile::exists(file))) {
        QFile::remove(file);
        QElapsedTimer t;
        t.start();
        QString error;
        if (!generateInventory(file, size, &error)) {
            std::fprintf(stderr, "generator: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("generate: %.1f ms (%d boards, %d games, %d makers, %d fault kinds)\n",
                    double(t.elapsed()), size.boards, size.games, size.makers, size.faults);
        std::fflush(stdout);
    }

    // 8. start, first, while this process is still small: the two programs take turns, so
    // that a change in the machine's load falls on both alike.
    {
        const QString dir = QCoreApplication::applicationDirPath();
        const QString probe = dir + QStringLiteral("/tesk_start_probe");
        const QString empty = dir + QStringLiteral("/empty_qt");
        runProcess(probe, {file});
        runProcess(empty, {});
        for (int i = 0; i < 5 * runs; ++i) {
            record(QStringLiteral("start"), runProcess(probe, {file}));
            record(QStringLiteral("empty_qt"), runProcess(empty, {}));
        }
    }

    Session session;
    if (!session.open(file)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(file));
        return 1;
    }
    Session::setDefault(&session);
    registerImages();
    setDateFormat(QStringLiteral("%3:02d/%2:02d/%1:4d"));
    setDateScan(QStringLiteral("dmy"));
    const int editorBoard = benchBoard(file, 200);

    // 1. floor
    const QString listSql = pcbListQuery(0, {}, true);
    g_floorRun = [&] { floorOnce(session, listSql); };
    g_floorRun();
    measure(QStringLiteral("floor"), runs, g_floorRun);

    int boardsListed = 0, sortedRows = 0;
    {
        PcbsDlg list;
        list.show();
        settle(&list);

        // 2. load
        measure(
            QStringLiteral("load"), runs,
            [&] {
                list.LoadPcbs(true);
                settle(&list);
            },
            {}, true);
        const int rows = list.TAB_pcbs->count();

        // 4. filters, from the list as it opens
        auto reset = [&] {
            for (int i = 0; i < list.faultFilters()->count(); ++i)
                list.faultFilters()->box(i)->setChecked(false);
            list.DL_State->setValue(0); // "All"
            list.FilterChanged();
            settle(&list);
        };
        measure(
            QStringLiteral("filter_state"), runs,
            [&] {
                list.DL_State->setCurrentIndex(1);
                emit list.DL_State->activated(1);
                settle(&list);
            },
            reset, true);
        measure(
            QStringLiteral("filter_faults"), runs,
            [&] {
                list.faultFilters()->box(0)->click();
                list.faultFilters()->box(1)->click();
                settle(&list);
            },
            reset);

        // 5. sort_type: a click on the "Type" header re-sorts the rows on screen
        reset();
        sortedRows = list.TAB_pcbs->count();
        measure(
            QStringLiteral("sort_type"), runs,
            [&] {
                emit list.TAB_pcbs->horizontalHeader()->sectionClicked(1);
                settle(&list);
            },
            {}, true);
        boardsListed = rows;
    }

    // 3. open
    std::unique_ptr<PcbsDlg> opened;
    measure(
        QStringLiteral("open"), runs,
        [&] {
            opened = std::make_unique<PcbsDlg>();
            opened->show();
            settle(opened.get());
        },
        [&] { opened.reset(); }, true);
    opened.reset();

    // 6. editor: "Edit PCB" on the board with 200 entries, until its window has painted
    measure(QStringLiteral("editor"), runs, [&] {
        PcbDlg dlg;
        QTimer::singleShot(0, &dlg, [&dlg] {
            settle(&dlg);
            dlg.breakLoop(TopWindow::IDCANCEL);
        });
        dlg.RunEdit(editorBoard);
    });

    // 7. games: the games editor opened and its "Manufacturer" header clicked once
    measure(QStringLiteral("games"), runs, [&] {
        GameDlg dlg;
        dlg.show();
        settle(&dlg);
        emit dlg.TAB_game->horizontalHeader()->sectionClicked(0);
        settle(&dlg);
    });

    // 9. search: the notes window's search for a word in a few hundred tags ("999": TAG-999,
    // TAG-1999, ...) and for one found nowhere, from the typed text to the rows painted; and
    // opening that window, which reads every text into memory.
    int searchRows = 0;
    {
        std::unique_ptr<SearchNotesDlg> notes;
        measure(
            QStringLiteral("search_open"), runs,
            [&] {
                notes = std::make_unique<SearchNotesDlg>();
                notes->show();
                settle(notes.get());
            },
            [&] { notes.reset(); });
        notes = std::make_unique<SearchNotesDlg>();
        notes->show();
        settle(notes.get());
        auto search = [&](const char* word) {
            notes->ES_Search->setText(QString::fromLatin1(word));
            notes->Search();
            while (notes->isSearching())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            settle(notes.get());
        };
        measure(QStringLiteral("search"), runs, [&] { search("999"); });
        searchRows = notes->TAB_results->count();
        measure(QStringLiteral("search_none"), runs, [&] { search("zylog"); });
    }
    // 10. import: a 40,000-machine list read, compared and written into a fresh file
    for (double ms : timeImport(QCoreApplication::applicationDirPath(), std::min(runs, 5)))
        record(QStringLiteral("import"), ms);

    // 9. rss_list, in a child process of its own
    double rssMb = -1;
    int rssRows = 0;
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--rss-child"), file});
        child.waitForFinished(120000);
        const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split(' ');
        if (out.size() == 2) {
            rssMb = out[0].toDouble() / 1024.0;
            rssRows = out[1].toInt();
        }
    }

    for (const char* name : {"floor", "load", "open", "filter_state", "filter_faults", "sort_type",
                             "editor", "games", "search_open", "search", "search_none", "start",
                             "empty_qt", "import"})
        print(QString::fromLatin1(name));
    if (showPairs)
        for (const char* name : {"load", "open", "filter_state", "sort_type"})
            print(QStringLiteral("floor beside ") + QLatin1String(name));
    std::printf("rss_list: %.1f MB (%d boards listed)\n", rssMb, rssRows);
    std::printf("boards_listed: %d (%d re-sorted by sort_type)\n", boardsListed, sortedRows);
    std::printf("search_rows: %d\n", searchRows);
    std::printf("\n");
    ratio(QStringLiteral("load/floor"), overFloor(QStringLiteral("load")), "<= 1.3");
    ratio(QStringLiteral("open/floor"), overFloor(QStringLiteral("open")), "<= 1.5");
    ratio(QStringLiteral("filter_state/floor"), overFloor(QStringLiteral("filter_state")), "<= 1.3");
    ratio(QStringLiteral("sort_type/floor"), overFloor(QStringLiteral("sort_type")), "<= 1.0");
    ratio(QStringLiteral("start/empty_qt"),
          figure(QStringLiteral("start")).median / figure(QStringLiteral("empty_qt")).median,
          "<= 1.3");
    for (const char* name : {"search", "search_none"})
        std::printf("goal %s: %.1f ms (goal: <= 150 ms)\n", name,
                    figure(QString::fromLatin1(name)).median);
    ratio(QStringLiteral("rss_list"), rssRows > 0 ? rssMb * 100000.0 / rssRows : -1,
          "<= 40 MB per 100,000 boards");
    return 0;
}
