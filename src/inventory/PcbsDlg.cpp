/*
 * Runs the board list: a state drop list and the fault boxes choose the rows, while the context
 * menu, double click, Enter and Ctrl+F act on them. Changes of filter, direction or board end in
 * LoadPcbs(), which builds the query from stateFilter, the checked boxes and the direction and
 * hands the rows to the list. The fault boxes must therefore exist before the first load. On a
 * server a watch reports other users' writes and the reload bar offers to read again; elsewhere
 * both stay null, and LoadPcbs() tests for that.
 */
#include "inventory/PcbsDlg.h"

#include "db/BoardNotify.h"
#include "db/Ids.h"
#include "db/Rechecks.h"
#include "exchange/ExchangeCommands.h"
#include "exchange/LabelsDlg.h"
#include "exchange/ReportDlg.h"
#include "inventory/AttachmentLinks.h"
#include "inventory/FaultBoxes.h"
#include "inventory/FindBoardDlg.h"
#include "inventory/InventorySql.h"
#include "inventory/ListFills.h"
#include "inventory/MyImages.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbRows.h"
#include "inventory/ReloadBar.h"
#include "widgets/AttrText.h"
#include "widgets/BusyCursor.h"
#include "widgets/DatabaseErrorDlg.h"
#include "widgets/Prompts.h"
#include "widgets/SqlArray.h"

#include <QCheckBox>
#include <QMenu>
#include <QShortcut>

PcbsDlg::PcbsDlg(RecordId startState)
{
    applyLayout(816, 368);
    setTitle(tr("Pcbs list"));
    closeButton(BTN_Close);

    TAB_pcbs->setMenu([this](QMenu& menu) { ListMenu(menu); });
    // The key is not counted as a column: column 0 is the game, and key(row) gives the actions
    // below their board ID.
    TAB_pcbs->addKey(ID);
    TAB_pcbs->addColumn(GAME, tr("Game"));
    TAB_pcbs->addColumn(PCB_TYPE, tr("Type"));
    TAB_pcbs->addColumn(TAG, tr("Tag"));
    TAB_pcbs->addColumn(LOCATION, tr("Location"));
    TAB_pcbs->setWhenHeaderClick([this](int col) { HeaderClicked(col); });
    TAB_pcbs->setWhenDoubleClick([this] { EditPcb(0); });
    TAB_pcbs->setWhenEnter([this] { EditPcb(0); });
    TAB_pcbs->setColumnWidths(QStringLiteral("346 82 81 82"));
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this), &QShortcut::activated, this,
            &PcbsDlg::findBoard);

    stateFilter = 0;
    DL_State->add(0, tr("All"));
    // The list's filters are read without a word when they fail: the list itself then fails
    // to load too, and says so.
    fillStateList(DL_State, listStatesSelect(Session::dialectOf(nullptr)), QString(), nullptr);
    connect(DL_State, &DropList::picked, this, [this] { FilterChanged(); });
    DL_State->setValue(startState);
    // Set directly, because the first LoadPcbs() below reads this field and not the drop list.
    stateFilter = startState;

    BuildFaultFilters();
    connect(faultFilters_, &FaultBoxes::changed, this, &PcbsDlg::FilterChanged);

    ascending = true;
    LoadPcbs(ascending);

    // On a server, other users' writes of boards are offered for reloading.
    boardWatch_ = std::make_unique<BoardWatch>([this] { reloadBar_->offer(); });
    if (boardWatch_->isLive())
        reloadBar_ = new ReloadBar(TAB_pcbs, [this] { reloadKeeping(); });
    else
        boardWatch_.reset();
}

// Defaulted here and not in the header, where BoardWatch is only declared and unique_ptr could not
// delete it.
PcbsDlg::~PcbsDlg() = default;

void PcbsDlg::reloadKeeping()
{
    // All of this is read before LoadPcbs(), which replaces the rows and puts the sort mark back
    // on column 0. The board is remembered by key, since its row number may differ after the
    // reload.
    const int row = TAB_pcbs->cursor();
    const QVariant key = row >= 0 ? TAB_pcbs->key(row) : QVariant();
    const int sorted = TAB_pcbs->sortColumn();
    const bool descending = TAB_pcbs->isSortDescending();
    LoadPcbs(ascending);
    // Column 0 needs no second sort, as the query already delivers its order. If column 2 was
    // sorted descending, the rows arrive by game and are then sorted by tag downwards again.
    if (sorted > 0)
        TAB_pcbs->doColumnSort(sorted, descending);
    // A board that was deleted or no longer passes the filters is not found; the cursor is then
    // left alone.
    const int again = key.isValid() ? TAB_pcbs->find(key) : -1;
    if (again >= 0)
        TAB_pcbs->setCursor(again);
    TAB_pcbs->setFocus();
}

void PcbsDlg::BuildFaultFilters()
{
    // Created once and refilled on later calls, so the connection made in the constructor keeps
    // working.
    if (!faultFilters_)
        faultFilters_ = new FaultBoxes(L_Faults);
    fillFaultBoxes(faultFilters_, listFaultKindsSelect(Session::dialectOf(nullptr)), QString(),
                   nullptr);
    faultIds = faultFilters_->faultIds();
}

void PcbsDlg::LoadPcbs(bool up)
{
    Session* s = Session::defaultSession();
    const QString sql =
        pcbListQuery(stateFilter, faultFilters_->checkedIds(), up, Session::dialectOf(s));
    BusyCursor busy;
    // What other users announced until now, this read shows (unless it fails).
    const bool announced = boardWatch_ && boardWatch_->caughtUp();
    SqlResult read;
    std::shared_ptr<const PcbRowStore> rows = readPcbRows(sql, s, &read);
    // A list that cannot be read (the file locked by another program, or damaged) must not look
    // like an inventory without boards: a reload keeps the rows shown (a first load shows the
    // rows read so far), and the error is shown.
    const bool failed = !read;
    if (!failed || TAB_pcbs->count() == 0)
        TAB_pcbs->setStore(std::move(rows));
    // The rows now stand in the query's order: by manufacturer and game, in the direction given.
    TAB_pcbs->setSortMark(0, !up);
    busy.paint(TAB_pcbs);
    // The announcements were counted as seen before the read. A failed read has not shown them, so
    // the reload is offered again; otherwise the user would not learn of those changes.
    if (!failed && reloadBar_) // the list is current again
        reloadBar_->hide();
    else if (failed && announced && reloadBar_)
        reloadBar_->offer();
    if (failed)
        reportFailure(tr("Can't read records."), DbStep::Read, read, s);
}

void PcbsDlg::FilterChanged()
{
    // Changes of the fault boxes arrive here too, but need no copy: LoadPcbs() reads the checks
    // from the boxes.
    const QVariant key = DL_State->value();
    stateFilter = key.isNull() ? 0 : key.toLongLong();
    LoadPcbs(ascending);
}

void PcbsDlg::HeaderClicked(int col)
{
    // Other columns sort the rows already read. Example for column 0: with ascending true a click
    // makes it false, LoadPcbs(false) queries the other way round and passes !up, so true, as the
    // mark's descending flag.
    if (col != 0) {
        TAB_pcbs->columnSort(col);
        return;
    }
    // The rows are replaced by the query in the other direction, which also marks the column;
    // sorting them first would be wasted.
    ascending = !ascending;
    LoadPcbs(ascending);
}

void PcbsDlg::EditPcb(RecordId id)
{
    if (id == 0) {
        const int row = TAB_pcbs->cursor();
        if (row < 0)
            return;
        id = TAB_pcbs->key(row).toLongLong();
    }
    PcbDlg dlg;
    if (dlg.RunEdit(id))
        LoadPcbs(ascending);
}

void PcbsDlg::NewPcb()
{
    RecordId id = 0;
    {
        PcbDlg dlg;
        if (!dlg.RunNew())
            return;
        id = dlg.NewId();
        if (PromptYesNo(tr("Do you want to create an initial analysis ?"))) {
            dlg.AddAnalysis(id);
            // The ID is passed because the new board is not in the list yet, so it cannot be the
            // selected one.
            EditPcb(id);
        }
    }
    LoadPcbs(ascending);
    // With a state or fault filter set, the new board may not be among the rows; the cursor is
    // then not moved.
    const int row = TAB_pcbs->find(qlonglong(id));
    if (row >= 0)
        TAB_pcbs->setCursor(row);
}

void PcbsDlg::RemovePcb()
{
    const int row = TAB_pcbs->cursor();
    if (row < 0)
        return;
    const RecordId id = TAB_pcbs->key(row).toLongLong();
    if (!PromptYesNo(tr("Delete PCB ?")))
        return;
    // The board and its analyses and actions go together, or not at all.
    QString refusal;
    SqlError error;
    // The actions are deleted first because their PCB_ID points at the board. The board's links
    // are dropped only once the delete has succeeded, so a failure leaves them in place.
    if (!writeChecked([](Session* s, QString*) { return notifyBoardsChanged(s); },
                      {SqlDelete(PCB_ACTION).where(PCB_ID == id), SqlDelete(PCB).where(ID == id)},
                      &refusal, &error))
        reportFailure(tr("Can't delete record."), DbStep::Change, error);
    else
        dropBoardLinks(id);
    LoadPcbs(ascending);
}

void PcbsDlg::ListMenu(QMenu& menu)
{
    connect(menu.addAction(tr("Create")), &QAction::triggered, this, &PcbsDlg::NewPcb);
    connect(menu.addAction(tr("Edit")), &QAction::triggered, this, [this] { EditPcb(0); });
    connect(menu.addAction(tr("Remove")), &QAction::triggered, this, &PcbsDlg::RemovePcb);
    menu.addSeparator();
    QAction* report = menu.addAction(tr("Report…"));
    report->setEnabled(TAB_pcbs->cursor() >= 0);
    connect(report, &QAction::triggered, this, [this] {
        // The handlers ask for the cursor again when they run, instead of keeping the row from the
        // time the menu was built.
        const int row = TAB_pcbs->cursor();
        if (row >= 0)
            ShowBoardReport(TAB_pcbs->key(row).toLongLong(),
                            {MyImages::image(MyImages::analysis).toImage(),
                             MyImages::image(MyImages::action).toImage(),
                             MyImages::image(MyImages::actionDone).toImage()},
                            this);
    });
    QAction* labels = menu.addAction(tr("Labels…"));
    labels->setEnabled(TAB_pcbs->cursor() >= 0);
    connect(labels, &QAction::triggered, this, [this] {
        const int row = TAB_pcbs->cursor();
        if (row >= 0)
            ShowLabels({TAB_pcbs->key(row).toLongLong()}, this);
    });
    connect(menu.addAction(tr("Labels for the list…")), &QAction::triggered, this, [this] {
        // Takes the IDs in the order shown: rows with keys 7, 3 and 9 are passed on as 7, 3, 9.
        QList<RecordId> shown;
        shown.reserve(TAB_pcbs->count());
        for (int row = 0; row < TAB_pcbs->count(); ++row)
            shown << TAB_pcbs->key(row).toLongLong();
        ShowLabels(shown, this);
    });
    connect(menu.addAction(tr("Export list…")), &QAction::triggered, this,
            [this] { exportList(this, *TAB_pcbs); });
    QAction* files = menu.addAction(tr("Attachments…"));
    files->setEnabled(TAB_pcbs->cursor() >= 0);
    connect(files, &QAction::triggered, this, [this] {
        const int row = TAB_pcbs->cursor();
        if (row >= 0)
            showAttachments({TAB_pcbs->key(row).toLongLong(), std::nullopt},
                            displayText(TAB_pcbs->shown(row, 0)), this);
    });
    menu.addSeparator();
    connect(menu.addAction(tr("Find board…")), &QAction::triggered, this, &PcbsDlg::findBoard);
}

void PcbsDlg::findBoard()
{
    if (FindBoard(this))
        reloadKeeping();
}
