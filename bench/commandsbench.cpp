/*
 * Runs two exports, two windows, a sort and a report, sending their times to the sample store
 * behind measure while the memory numbers travel back in a CommandMemory. timeCommands calls the
 * helpers in turn, and all but the report give measure a floor that reads bare SQL before each
 * run. The suffix keeps the samples of several files apart. The two print functions look names up
 * without a suffix, so they need an earlier timeCommands call with an empty one.
 */
#include "commandsbench.h"

#include "figures.h"

#include "exchange/InventoryExport.h"
#include "exchange/Report.h"
#include "exchange/ReportDlg.h"
#include "inventory/InventorySql.h"
#include "inventory/PcbsDlg.h"
#include "search/NoteIndex.h"
#include "search/SearchNotesDlg.h"
#include "statistics/CollectionFigures.h"
#include "statistics/StatisticsDlg.h"
#include "widgets/ArrayCtrl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdio>

namespace {

// The column of the board list that holds the tag.
constexpr int kTagColumn = 2;

// Takes the peak, not the present size, so memory already freed again still counts. The start must
// be read right after resetPeakRss: 51,200 kB then and a peak of 71,680 kB now give 20.0 MB.
double mbSince(long startKb)
{
    return double(peakRssKb() - startKb) / 1024.0;
}

void exportFigures(Session& session, int runs, const QString& suffix, const QString& dir)
{
    const QStringList reads = inventoryExportQueries();
    // The floor runs the queries of inventoryExportQueries and only sums their cells, so the ratio
    // shows what the export costs beyond reading.
    const Floor floor{QStringLiteral("floor_export_inventory") + suffix, [&] {
                          for (const QString& sql : reads)
                              floorOnce(session, sql);
                      }};
    const QString path = QDir(dir).filePath(QStringLiteral("inventory.csv"));
    measure(QStringLiteral("export_inventory") + suffix, runs, [&] {
        QString error;
        if (exportInventoryFile(path, QStringLiteral("TESK inventory"), &session, {}, &error) !=
            ExportOutcome::Written)
            std::fprintf(stderr, "export_inventory: %s\n", qPrintable(error));
    }, {}, &floor);
}

void statisticsFigure(Session& session, int runs, const QString& suffix)
{
    // One date serves both the floor's queries and the window, so the two still ask about the same
    // day when a run passes midnight.
    const QDate today = QDate::currentDate();
    const CollectionQueries q = collectionQueries(today, session.dialect());
    const Floor floor{QStringLiteral("floor_statistics") + suffix, [&, q] {
                          for (const SqlStatement* st :
                               {&q.states, &q.byState, &q.types, &q.makers, &q.openActions,
                                &q.months})
                              floorOnce(session, st->text, st->params);
                      }};
    measure(QStringLiteral("statistics_open") + suffix, runs, [&] {
        StatisticsDlg dlg(today);
        dlg.show();
        settle(&dlg);
    }, {}, &floor);
}

// The window until its texts are in and its first words can be searched.
double searchFigure(Session& session, int runs, const QString& suffix, CommandMemory& memory)
{
    const QStringList reads = noteIndexQueries();
    const Floor floor{QStringLiteral("floor_search_ready") + suffix, [&] {
                          for (const QString& sql : reads)
                              floorOnce(session, sql);
                      }};
    std::vector<double> mb;
    measure(QStringLiteral("search_ready") + suffix, runs, [&] {
        resetPeakRss();
        const long start = peakRssKb();
        SearchNotesDlg notes;
        notes.show();
        settle(&notes);
        // The window counts as ready only when isSearching turns false, so this wait belongs to
        // the timed run. Waiting for events instead of spinning keeps the loop from burning
        // processor time beside the work it measures.
        while (notes.isSearching())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        mb.push_back(mbSince(start));
    }, {}, &floor);
    // The median is the middle sample after sorting, the upper of the two middle ones for an even
    // count: 5 runs take index 2, 4 runs also index 2. With no runs the result is -1.
    std::sort(mb.begin(), mb.end());
    memory.searchMb = mb.empty() ? -1 : mb[mb.size() / 2];
    return memory.searchMb;
}

void listFigures(Session& session, int runs, const QString& suffix, const QString& dir,
                 CommandMemory& memory)
{
    const QString listSql = pcbListQuery(0, {}, true);
    // Without a suffix these samples join the others recorded as "floor". The ratio of sort_tag is
    // not affected, because overFloor reads the separate "floor beside sort_tag" samples.
    const Floor floor{QStringLiteral("floor") + suffix, [&] { floorOnce(session, listSql); }};
    PcbsDlg list;
    list.show();
    settle(&list);
    std::vector<double> mb;
    measure(
        QStringLiteral("sort_tag") + suffix, runs,
        [&] {
            resetPeakRss();
            const long start = peakRssKb();
            // Emitting the header's signal reaches whatever is connected to it as a click would,
            // without a mouse event to place.
            emit list.TAB_pcbs->horizontalHeader()->sectionClicked(kTagColumn);
            settle(&list);
            mb.push_back(mbSince(start));
        },
        [&] {
            // Reloading before each run makes every click the first one on a fresh list, so no run
            // profits from an earlier sort. measure calls this outside the timed part.
            list.LoadPcbs(true);
            settle(&list);
        },
        &floor);
    std::sort(mb.begin(), mb.end());
    memory.sortTagMb = mb.empty() ? -1 : mb[mb.size() / 2];
    // The list export is measured only without a suffix; in the scale table exportListMb and
    // exportListFileMb stay at -1.
    if (!suffix.isEmpty())
        return;
    const QString path = QDir(dir).filePath(QStringLiteral("list.csv"));
    mb.clear();
    measure(QStringLiteral("export_list"), runs, [&] {
        resetPeakRss();
        const long start = peakRssKb();
        QString error;
        if (!exportGrid(path, *list.TAB_pcbs, QStringLiteral("Pcbs list"), &error))
            std::fprintf(stderr, "export_list: %s\n", qPrintable(error));
        mb.push_back(mbSince(start));
    }, {}, &floor);
    std::sort(mb.begin(), mb.end());
    memory.exportListMb = mb.empty() ? -1 : mb[mb.size() / 2];
    // Each run writes the same path, so this is the size of the last export. It has to be read
    // here, before timeCommands drops its temporary folder.
    memory.exportListFileMb = double(QFile(path).size()) / (1024.0 * 1024.0);
}

// There is no floor here, so report_big has a time but no ratio. When boardReport returns null,
// the reason is printed and that run shows no window.
void reportFigure(int runs, const QString& suffix, int board)
{
    measure(QStringLiteral("report_big") + suffix, runs, [&] {
        QString error;
        QTextDocument* doc = boardReport(board, ReportIcons{}, &error);
        if (!doc) {
            std::fprintf(stderr, "report_big: %s\n", qPrintable(error));
            return;
        }
        ReportDlg dlg(doc);
        dlg.show();
        settle(&dlg);
    });
}

} // namespace

CommandMemory timeCommands(Session& session, int runs, const QString& suffix, int reportBoard)
{
    CommandMemory memory;
    QTemporaryDir dir;
    // The slower steps get fewer runs: with 11 asked for, the inventory export runs 3 times, the
    // search 5 times and the others 11. The folder and the exported files vanish when this
    // function returns.
    exportFigures(session, std::min(runs, 3), suffix, dir.path());
    statisticsFigure(session, runs, suffix);
    searchFigure(session, std::min(runs, 5), suffix, memory);
    listFigures(session, runs, suffix, dir.path(), memory);
    if (reportBoard > 0)
        reportFigure(runs, suffix, reportBoard);
    return memory;
}

void printCommandFigures(const CommandMemory& memory)
{
    for (const char* name :
         {"floor_export_inventory", "export_inventory", "export_list", "floor_statistics",
          "statistics_open", "floor_search_ready", "search_ready", "sort_tag", "report_big"})
        print(QString::fromLatin1(name));
    std::printf("search_ready_rss: %.1f MB\n", memory.searchMb);
    std::printf("sort_tag_rss: %.1f MB\n", memory.sortTagMb);
    std::printf("export_list_rss: %.1f MB for a file of %.1f MB\n", memory.exportListMb,
                memory.exportListFileMb);
}

void printCommandRatios(const CommandMemory& memory)
{
    // This local lambda hides the ratio of figures.h and takes plain character names; the printed
    // form is the same.
    auto ratio = [](const char* name, double value, const char* goal) {
        std::printf("ratio %s: %.2f (goal: %s)\n", name, value, goal);
    };
    ratio("export_inventory/floor_export_inventory", overFloor(QStringLiteral("export_inventory")),
          "none; at 1,000,000 boards <= 15 s");
    ratio("statistics_open/floor_statistics", overFloor(QStringLiteral("statistics_open")),
          "<= 1.30");
    ratio("search_ready/floor_search_ready", overFloor(QStringLiteral("search_ready")), "<= 2.00");
    ratio("sort_tag/floor", overFloor(QStringLiteral("sort_tag")), "<= 0.15");
    // Memory added per megabyte written: 30 MB for a file of 25 MB prints 1.20.
    ratio("export_list_rss/file", memory.exportListMb / memory.exportListFileMb, "<= 1.50");
    std::printf("goal search_ready_rss: %.1f MB (goal: <= 300 MB at 1,000,000 boards)\n",
                memory.searchMb);
}
