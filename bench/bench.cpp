// The benchmark: builds a synthetic inventory and times the program's heavy paths on it against
// the floor that SQLite itself sets. Prints one figure a line as `name: value`, then the ratios.
//
//   tesk_bench [--boards N] [--games N] [--makers N] [--faults N] [--entries N] [--runs N]
//              [--file PATH] [--keep] [--pairs] [--scale]
//
// --keep reuses the file when it exists; --pairs also prints the floor runs taken beside each
// figure that is compared with a floor. --scale prints only floor, load and rss_list at
// 10,000, 100,000 and 1,000,000 boards (files bench-scale-N.db beside the benchmark), then the
// commands beside the list (export_inventory, statistics_open, search_ready, sort_tag, report_big) on each, with the
// cost per board.
//
// Times are medians over the runs, with the fastest and the slowest run. Every window figure is
// taken on the real window, offscreen, and ends once the window has painted what changed.
#include "attachmentsbench.h"
#include "commandsbench.h"
#include "figures.h"
#include "generator.h"
#include "importbench.h"
#include "labelsbench.h"
#include "serverbench.h"
#include "windowbench.h"

#include "app/TESK.h"
#include "db/Ids.h"
#include "inventory/FaultBoxes.h"
#include "inventory/InventorySql.h"
#include "inventory/MyImages.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbsDlg.h"
#include "reference/GameDlg.h"
#include "search/SearchNotesDlg.h"
#include "sql/DateFormat.h"
#include "sql/Session.h"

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

// The mode in which the benchmark runs itself as a child: opens the list window on the file, the
// first open in a fresh process as a user meets it right after start, and writes the peak
// resident memory that this added, in kB, the number of rows it shows and the milliseconds the
// open took until the window had painted.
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
    QElapsedTimer t;
    t.start();
    PcbsDlg dlg;
    dlg.show();
    settle(&dlg);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    const long after = peakRssKb();
    std::printf("%ld %d %.3f\n", after - before, dlg.TAB_pcbs->count(), ms);
    return 0;
}

// What a fresh child process measured on opening the list.
struct ChildOpen {
    double rssMb = -1;
    int rows = 0;
    double ms = -1;
};

ChildOpen openInChild(const QString& file)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--rss-child"), file});
    child.waitForFinished(600000);
    const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split(' ');
    if (out.size() != 3)
        return {};
    return {out[0].toDouble() / 1024.0, out[1].toInt(), out[2].toDouble()};
}

// Makes the file anew, unless keep is given and it exists. False with a message on failure.
bool makeFile(const QString& file, const InventorySize& size, bool keep)
{
    if (keep && QFile::exists(file))
        return true;
    QFile::remove(file);
    QElapsedTimer t;
    t.start();
    QString error;
    if (!generateInventory(file, size, &error)) {
        std::fprintf(stderr, "generator: %s\n", qPrintable(error));
        return false;
    }
    std::printf("generate: %.1f ms (%d boards, %d games, %d makers, %d fault kinds)\n",
                double(t.elapsed()), size.boards, size.games, size.makers, size.faults);
    std::fflush(stdout);
    return true;
}

// The board of 2,000 entries that the report figure prints, added once.
int bigBoard(const QString& file)
{
    {
        Sql q;
        if (q.execute(QStringLiteral("select max(ID) from PCB where TAG = 'BENCH-BIG'")) &&
            q.fetch() && !q[0].isNull())
            return q[0].toInt();
    } // the query ends here: the board is written through a connection of its own
    const int id = addBoardWithEntries(file, 2000, 20121207);
    Sql tag;
    if (!tag.execute(QStringLiteral("update PCB set TAG = 'BENCH-BIG' where ID = ?"), {id}))
        std::fprintf(stderr, "cannot mark the board of 2,000 entries\n");
    return id;
}

// The commands beside the list on each file of the scale table, each over its floor; the notes'
// memory as reading them adds it, the sort's as the first click adds it.
void printScaleCommands(const std::vector<std::pair<int, CommandMemory>>& lines)
{
    std::printf("\n%10s %12s %8s %12s %8s %12s %8s %9s %10s %8s %8s %11s\n", "boards",
                "export ms", "/floor", "stats ms", "/floor", "search ms", "/floor", "search MB",
                "sort_tag ms", "/floor", "sort MB", "report ms");
    for (const auto& [boards, memory] : lines) {
        const QString n = QStringLiteral(" %1").arg(boards);
        auto ms = [&](const char* name) { return figure(QLatin1String(name) + n).median; };
        auto over = [&](const char* name, const char* floorName) {
            return ms(name) / ms(floorName);
        };
        std::printf("%10d %12.1f %8.2f %12.1f %8.2f %12.1f %8.2f %9.1f %10.1f %8.2f %8.1f %11.1f\n",
                    boards, ms("export_inventory"),
                    over("export_inventory", "floor_export_inventory"), ms("statistics_open"),
                    over("statistics_open", "floor_statistics"), ms("search_ready"),
                    over("search_ready", "floor_search_ready"), memory.searchMb, ms("sort_tag"),
                    over("sort_tag", "floor"), memory.sortTagMb, ms("report_big"));
    }
}

// floor, load and rss_list at 10,000, 100,000 and 1,000,000 boards, one file each beside the
// benchmark, as a table with the cost per board, so that growth shows; then the commands beside
// the list on each file.
int scaleTable(InventorySize size, int runs, bool keep)
{
    struct Line {
        int boards;
        double floor, load;
        ChildOpen open;
    };
    std::vector<std::pair<int, CommandMemory>> commands;
    std::vector<Line> lines;
    for (const int boards : {10000, 100000, 1000000}) {
        size.boards = boards;
        const QString file = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral("bench-scale-%1.db").arg(boards));
        if (!makeFile(file, size, keep))
            return 1;
        Session session;
        if (!session.open(file)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(file));
            return 1;
        }
        Session::setDefault(&session);
        const QString listSql = pcbListQuery(0, {}, true);
        const Floor floor{QStringLiteral("floor %1").arg(boards), [&] { floorOnce(session, listSql); }};
        floor.run();
        const QString load = QStringLiteral("load %1").arg(boards);
        {
            PcbsDlg list;
            list.show();
            settle(&list);
            measure(
                load, runs,
                [&] {
                    list.LoadPcbs(true);
                    settle(&list);
                },
                {}, &floor);
        }
        commands.push_back(
            {boards, timeCommands(session, runs, QStringLiteral(" %1").arg(boards), bigBoard(file))});
        Session::setDefault(nullptr);
        lines.push_back({boards, figure(floor.name).median, figure(load).median, openInChild(file)});
    }
    std::printf("%10s %10s %10s %10s %14s %14s %10s %18s\n", "boards", "floor ms", "load ms",
                "load/floor", "floor us/board", "load us/board", "rss MB", "rss kB/board");
    for (const Line& l : lines)
        std::printf("%10d %10.1f %10.1f %10.2f %14.3f %14.3f %10.1f %18.3f\n", l.boards, l.floor,
                    l.load, l.load / l.floor, l.floor * 1000.0 / l.boards,
                    l.load * 1000.0 / l.boards, l.open.rssMb,
                    l.open.rows > 0 ? l.open.rssMb * 1024.0 / l.open.rows : -1.0);
    printScaleCommands(commands);
    return 0;
}

int benchBoard(const QString& file, int entries)
{
    {
        Sql q;
        if (q.execute(QStringLiteral("select max(ID) from PCB where TAG = 'BENCH'")) && q.fetch() &&
            !q[0].isNull())
            return q[0].toInt();
    } // the query ends here: the board is written through a connection of its own
    return addBoardWithEntries(file, entries, 20121206);
}

// What the command line asks for.
struct Options {
    InventorySize size;
    int runs = 11;
    bool keep = false;
    bool showPairs = false;
    bool scale = false;
    bool fileGiven = false;
    QString file;
};

// Reads the options; false (with a message) for one that is unknown or a size that is not one.
bool readOptions(const QStringList& args, Options* o)
{
    o->file =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-inventory.db"));
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto next = [&] { return i + 1 < args.size() ? args[++i].toInt() : 0; };
        if (a == QLatin1String("--boards"))
            o->size.boards = next();
        else if (a == QLatin1String("--games"))
            o->size.games = next();
        else if (a == QLatin1String("--makers"))
            o->size.makers = next();
        else if (a == QLatin1String("--faults"))
            o->size.faults = next();
        else if (a == QLatin1String("--entries"))
            o->size.entriesPerBoard = next();
        else if (a == QLatin1String("--runs"))
            o->runs = std::max(1, next());
        else if (a == QLatin1String("--file") && i + 1 < args.size()) {
            o->file = args[++i];
            o->fileGiven = true;
        } else if (a == QLatin1String("--keep"))
            o->keep = true;
        else if (a == QLatin1String("--pairs"))
            o->showPairs = true;
        else if (a == QLatin1String("--scale"))
            o->scale = true;
        else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(a));
            return false;
        }
    }
    if (QFileInfo(o->file).fileName().compare(QLatin1String("TESK.db"), Qt::CaseInsensitive) == 0) {
        std::fprintf(stderr, "the benchmark's file is never named TESK.db\n");
        return false;
    }
    const InventorySize& size = o->size;
    if (size.boards < 1 || size.games < 1 || size.makers < 1 || size.faults < 6) {
        std::fprintf(stderr, "sizes: at least one board, game and maker, and six fault kinds\n");
        return false;
    }
    // A file named on the command line is never replaced: it is made when it does not exist,
    // and used as it is with --keep.
    if (o->fileGiven && !o->keep && QFile::exists(o->file)) {
        std::fprintf(stderr, "%s exists: remove it, or give --keep to use it as it is\n",
                     qPrintable(o->file));
        return false;
    }
    return true;
}

// start, first, while this process is still small: the programs take turns, so that a change
// in the machine's load falls on all alike.
void timeStart(const QString& file, int runs)
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString probe = dir + QStringLiteral("/tesk_start_probe");
    const QString empty = dir + QStringLiteral("/empty_qt");
    const QString menus = dir + QStringLiteral("/menus_qt");
    runProcess(probe, {file});
    runProcess(empty, {});
    runProcess(menus, {});
    for (int i = 0; i < 5 * runs; ++i) {
        record(QStringLiteral("start"), runProcess(probe, {file}));
        record(QStringLiteral("menus_qt"), runProcess(menus, {}));
        record(QStringLiteral("empty_qt"), runProcess(empty, {}));
    }
}

// import: a list of the emulator's full list's shape and size read, compared and written into a
// fresh file, beside a read of the same file by QXmlStreamReader alone.
void timeFullImport(int runs)
{
    std::vector<double> xml;
    for (double ms :
         timeImport(QCoreApplication::applicationDirPath(), std::min(runs, 3), 45000, true, &xml))
        record(QStringLiteral("import"), ms);
    for (double ms : xml) {
        record(QStringLiteral("floor_import"), ms);
        record(QStringLiteral("floor beside import"), ms);
    }
}

// open_cold and rss_list, each run in a child process of its own, a floor run beside it.
struct ColdOpen {
    double rssMb = -1; // the median
    int rows = 0;
};

ColdOpen timeColdOpen(const QString& file, int runs, const Floor& floor)
{
    std::vector<double> rss;
    ColdOpen out;
    for (int i = 0; i < runs; ++i) {
        const double f = timed(floor.run);
        record(floor.name, f);
        record(QStringLiteral("floor beside open_cold"), f);
        const ChildOpen c = openInChild(file);
        if (c.rows <= 0)
            continue;
        record(QStringLiteral("open_cold"), c.ms);
        rss.push_back(c.rssMb);
        out.rows = c.rows;
    }
    std::sort(rss.begin(), rss.end());
    if (!rss.empty())
        out.rssMb = rss[rss.size() / 2];
    return out;
}

void printFigures(bool showPairs, const ListRows& list, int searchRows, const ColdOpen& cold,
                  const CommandMemory& commands, int labelPages)
{
    for (const char* name : {"floor", "load", "open", "open_cold", "floor_state", "filter_state",
                             "floor_faults", "filter_faults", "sort_type", "sort_type_warm",
                             "editor", "games", "search_open", "search", "search_none", "start",
                             "menus_qt", "empty_qt", "floor_import", "import", "attachments",
                             "labels", "labels_preview", "labels_option"})
        print(QString::fromLatin1(name));
    if (showPairs)
        for (const char* name : {"load", "open", "open_cold", "filter_state", "filter_faults",
                                 "sort_type", "sort_type_warm"})
            print(QStringLiteral("floor beside ") + QLatin1String(name));
    std::printf("rss_list: %.1f MB (%d boards listed)\n", cold.rssMb, cold.rows);
    std::printf("boards_listed: %d (%d re-sorted by sort_type, %d by the state filter, %d by the "
                "fault filter)\n",
                list.listed, list.sorted, list.state, list.faults);
    std::printf("search_rows: %d\n", searchRows);
    std::printf("labels_pages: %d (1,000 boards on A4 3×8)\n", labelPages);
    printCommandFigures(commands);
    std::printf("\n");
}

void printRatios(const ColdOpen& cold, const CommandMemory& commands)
{
    ratio(QStringLiteral("load/floor"), overFloor(QStringLiteral("load")), "<= 1.10");
    ratio(QStringLiteral("open/floor"), overFloor(QStringLiteral("open")), "<= 1.25");
    ratio(QStringLiteral("open_cold/floor"), overFloor(QStringLiteral("open_cold")), "<= 1.25");
    ratio(QStringLiteral("filter_state/floor_state"), overFloor(QStringLiteral("filter_state")),
          "<= 1.30");
    ratio(QStringLiteral("filter_faults/floor_faults"), overFloor(QStringLiteral("filter_faults")),
          "<= 1.30");
    ratio(QStringLiteral("sort_type/floor"), overFloor(QStringLiteral("sort_type")), "<= 0.15");
    ratio(QStringLiteral("sort_type_warm/floor"), overFloor(QStringLiteral("sort_type_warm")),
          "<= 0.15");
    ratio(QStringLiteral("start/menus_qt"),
          figure(QStringLiteral("start")).median / figure(QStringLiteral("menus_qt")).median,
          "<= 1.05");
    std::printf("start/empty_qt: %.2f (for comparison)\n",
                figure(QStringLiteral("start")).median / figure(QStringLiteral("empty_qt")).median);
    for (const char* name : {"search", "search_none", "attachments"})
        std::printf("goal %s: %.1f ms (goal: <= 150 ms)\n", name,
                    figure(QString::fromLatin1(name)).median);
    std::printf("goal labels: %.1f ms (goal: <= 2000 ms)\n", figure(QStringLiteral("labels")).median);
    std::printf("goal labels_preview: %.1f ms (goal: <= 150 ms)\n",
                figure(QStringLiteral("labels_preview")).median);
    ratio(QStringLiteral("rss_list"), cold.rows > 0 ? cold.rssMb * 100000.0 / cold.rows : -1,
          "<= 15 MB per 100,000 boards");
    ratio(QStringLiteral("import/floor_import"), overFloor(QStringLiteral("import")), "<= 1.10");
    printCommandRatios(commands);
}
} // namespace

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--rss-child"))
        return rssChild(args[2]);
    Options o;
    if (!readOptions(args, &o))
        return 2;
    if (o.scale)
        return scaleTable(o.size, o.runs, o.keep);
    // The benchmark's own file: made anew unless --keep is given and it exists.
    if (!makeFile(o.file, o.size, o.keep))
        return 1;

    timeStart(o.file, o.runs);

    Session session;
    if (const SqlResult opened = session.open(o.file); !opened) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(o.file), qPrintable(opened.text()));
        return 1;
    }
    Session::setDefault(&session);
    registerImages();
    setDateFormat(QStringLiteral("%3:02d/%2:02d/%1:4d"));
    setDateScan(QStringLiteral("dmy"));
    const int editorBoard = benchBoard(o.file, 200);

    const QString listSql = pcbListQuery(0, {}, true);
    const Floor floor{QStringLiteral("floor"), [&] { floorOnce(session, listSql); }};
    floor.run();
    measure(floor.name, o.runs, floor.run);

    const ListRows list = timeBoardList(session, o.runs, floor);
    timeWindows(o.runs, floor, editorBoard);
    const int searchRows = timeSearchNotes(o.runs);
    // the commands beside the list, each against its floor
    const CommandMemory commands = timeCommands(session, o.runs, QString(), bigBoard(o.file));
    timeFullImport(o.runs);
    // attachments: the window opened on an entry with 200 photos
    for (double ms : timeAttachmentsWindow(QCoreApplication::applicationDirPath(), o.runs))
        record(QStringLiteral("attachments"), ms);
    // labels: "Labels for the list…" for 1,000 boards to a PDF, and the preview's first page
    const LabelsTimes labels = timeLabels(QCoreApplication::applicationDirPath(), o.runs);
    for (double ms : labels.pdf)
        record(QStringLiteral("labels"), ms);
    for (double ms : labels.preview)
        record(QStringLiteral("labels_preview"), ms);
    for (double ms : labels.option)
        record(QStringLiteral("labels_option"), ms);
    const ColdOpen cold = timeColdOpen(o.file, o.runs, floor);

    printFigures(o.showPairs, list, searchRows, cold, commands, labels.pages);
    printRatios(cold, commands);
    printServerFigures(session, o.runs);
    return 0;
}
