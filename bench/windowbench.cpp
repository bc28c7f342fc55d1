#include "windowbench.h"

#include "inventory/FaultBoxes.h"
#include "inventory/InventorySql.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbsDlg.h"
#include "reference/GameDlg.h"
#include "search/SearchNotesDlg.h"
#include "sql/Session.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTimer>
#include <memory>

ListRows timeBoardList(Session& session, int runs, const Floor& floor)
{
    ListRows out;
    PcbsDlg list;
    list.show();
    settle(&list);

    measure(
        QStringLiteral("load"), runs,
        [&] {
            list.LoadPcbs(true);
            settle(&list);
        },
        {}, &floor);
    out.listed = list.TAB_pcbs->count();

    // The filters, from the list as it opens, each against the floor of its own query.
    auto reset = [&] {
        for (int i = 0; i < list.faultFilters()->count(); ++i)
            list.faultFilters()->box(i)->setChecked(false);
        list.DL_State->setValue(0); // "All"
        list.FilterChanged();
        settle(&list);
    };
    auto pickState = [&] {
        list.DL_State->setCurrentIndex(1);
        emit list.DL_State->activated(1);
        settle(&list);
    };
    auto tickFaults = [&] {
        list.faultFilters()->box(0)->click();
        list.faultFilters()->box(1)->click();
        settle(&list);
    };
    // The statements the two filters send, taken from the window itself.
    auto listQuery = [&] {
        return pcbListQuery(list.stateFilter, list.faultFilters()->checkedIds(), list.ascending);
    };
    pickState();
    const QString stateSql = listQuery();
    out.state = list.TAB_pcbs->count();
    // Each of the two ticks reloads the list: the floor is both queries.
    reset();
    list.faultFilters()->box(0)->click();
    const QString oneFaultSql = listQuery();
    list.faultFilters()->box(1)->click();
    const QString twoFaultsSql = listQuery();
    out.faults = list.TAB_pcbs->count();
    reset();
    const Floor floorState{QStringLiteral("floor_state"), [&] { floorOnce(session, stateSql); }};
    const Floor floorFaults{QStringLiteral("floor_faults"), [&] {
                                floorOnce(session, oneFaultSql);
                                floorOnce(session, twoFaultsSql);
                            }};
    measure(QStringLiteral("filter_state"), runs, pickState, reset, &floorState);
    measure(QStringLiteral("filter_faults"), runs, tickFaults, reset, &floorFaults);

    // sort_type: a first click on the "Type" header of a freshly loaded list; and
    // sort_type_warm: clicks on rows already sorted by type, each reversing the last one.
    auto clickType = [&] {
        emit list.TAB_pcbs->horizontalHeader()->sectionClicked(1);
        settle(&list);
    };
    reset();
    out.sorted = list.TAB_pcbs->count();
    measure(QStringLiteral("sort_type"), runs, clickType, reset, &floor);
    measure(QStringLiteral("sort_type_warm"), runs, clickType, {}, &floor);
    return out;
}

void timeWindows(int runs, const Floor& floor, int editorBoard)
{
    // open, after the loads above in this process; open_cold is a fresh process's first.
    std::unique_ptr<PcbsDlg> opened;
    measure(
        QStringLiteral("open"), runs,
        [&] {
            opened = std::make_unique<PcbsDlg>();
            opened->show();
            settle(opened.get());
        },
        [&] { opened.reset(); }, &floor);
    opened.reset();

    measure(QStringLiteral("editor"), runs, [&] {
        PcbDlg dlg;
        QTimer::singleShot(0, &dlg, [&dlg] {
            settle(&dlg);
            dlg.breakLoop(TopWindow::IDCANCEL);
        });
        dlg.RunEdit(editorBoard);
    });

    measure(QStringLiteral("games"), runs, [&] {
        GameDlg dlg;
        dlg.show();
        settle(&dlg);
        emit dlg.TAB_game->horizontalHeader()->sectionClicked(0);
        settle(&dlg);
    });
}

int timeSearchNotes(int runs)
{
    // The notes window's search for a word in a few hundred tags ("999": TAG-999, TAG-1999, ...)
    // and for one found nowhere, from the typed text to the rows painted; and opening that
    // window until it is painted (it reads the texts apart from it).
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
    while (notes->isSearching()) // the texts are read
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    auto search = [&](const char* word) {
        notes->ES_Search->setText(QString::fromLatin1(word));
        notes->Search();
        while (notes->isSearching())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        settle(notes.get());
    };
    measure(QStringLiteral("search"), runs, [&] { search("999"); });
    const int rows = notes->TAB_results->count();
    measure(QStringLiteral("search_none"), runs, [&] { search("zylog"); });
    return rows;
}
