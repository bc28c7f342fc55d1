/*
 * Sets up the main window and ties each menu command to the dialog, prompt or function that
 * carries it out. Some commands go through open(), which runs a dialog to its end; the others call
 * functions that are handed the window or the default session. The start-up must therefore have
 * made its session the default one before the window is built, and must keep it open while the
 * window runs. Two commands end the run through breakLoop(): Exit and Shared inventory.
 */
#include "app/TESK.h"

#include "app/AboutDlg.h"
#include "app/Modules.h"
#include "app/SharedInventoryDlg.h"
#include "app/Startup.h"
#include "db/Seed.h"
#include "exchange/BackupCommands.h"
#include "exchange/ExchangeCommands.h"
#include "inventory/FindBoardDlg.h"
#include "inventory/PcbsDlg.h"
#include "inventory/StocktakeDlg.h"
#include "reference/GameDlg.h"
#include "reference/LocationsDlg.h"
#include "reference/MakerDlg.h"
#include "reference/MakerNameLookup.h"
#include "reference/OriginsDlg.h"
#include "reference/PcbFaultDlg.h"
#include "reference/PcbStateDlg.h"
#include "reference/PcbTypeDlg.h"
#include "search/SearchNotesDlg.h"
#include "sql/DateFormat.h"
#include "sql/Session.h"
#include "tesk/Version.h"
#include "widgets/FileWatch.h"
#include "widgets/Prompts.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

TESK::TESK() : menu_(new QMenuBar(this)), title_(QStringLiteral("TESK " TESK_VERSION))
{
    // The numbers are placed by position, the third first: 2024, 3 and 7 give "07/03/2024". The
    // scan order below has to match, so that a date typed as it is shown is read back the same.
    setDateFormat(QStringLiteral("%3:02d/%2:02d/%1:4d"));
    setDateScan(QStringLiteral("dmy"));

    // The layout's height leaves no room for the menu bar, so it is added: a layout 200 high under
    // a bar of 22 makes a window of 222.
    const int menuHeight = menu_->sizeHint().height();
    applyLayout(320, 200);
    setFixedSize(width(), height() + menuHeight);
    setTitle(title_);
    setMainWindow();

    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setMenuBar(menu_);
    frame->addStretch();
    buildMenu();

    // Runs on the default session, whose tables upgradeSchema() has brought up to date by now.
    seedDefaults();
}

// The dialog lives on the stack until run() returns, and the result is dropped. A command that
// must act on the outcome, as the restore does, calls its own function instead.
template <class Dlg, class... Args>
void TESK::open(Args&&... args)
{
    Dlg dlg(std::forward<Args>(args)...);
    dlg.run();
}

void TESK::buildMenu()
{
    QMenu* file = menu_->addMenu(tr("File"));
    connect(file->addAction(tr("Manufacturers")), &QAction::triggered, this,
            [this] { open<MakerDlg>(); });
    connect(file->addAction(tr("Games")), &QAction::triggered, this, [this] { open<GameDlg>(); });
    connect(file->addAction(tr("Locations")), &QAction::triggered, this,
            [this] { open<LocationsDlg>(); });
    connect(file->addAction(tr("Origins")), &QAction::triggered, this,
            [this] { open<OriginsDlg>(); });
    file->addSeparator();
    // What a restore or an import wrote is checked as the file was at start.
    connect(file->addAction(tr("Import games…")), &QAction::triggered, this, [this] {
        importGames(this);
        checkFileIfWritten(this);
    });
    connect(file->addAction(tr("Export inventory…")), &QAction::triggered, this,
            [this] { exportInventory(this); });
    connect(file->addAction(tr("Back up database…")), &QAction::triggered, this,
            [this] { BackUpDatabase(*Session::defaultSession(), this); });
    connect(file->addAction(tr("Restore from backup…")), &QAction::triggered, this, [this] {
        // Only a restore that returns true drops the cached names and starts a new check.
        if (RestoreFromBackup(*Session::defaultSession(), this)) {
            LookupMAKERIDMAKER_NAME::instance().clear(); // the names may be others now
            checkFileAgain(this);
        }
    });
    connect(file->addAction(tr("Shared inventory…")), &QAction::triggered, this, [this] {
        if (SharedInventoryDlg::edit(currentIniPath()))
            breakLoop(IDOK); // the start-up starts the new copy once this one has closed
    });
    file->addSeparator();
    connect(file->addAction(tr("Exit")), &QAction::triggered, this, &TESK::exitPrompt);

    QMenu* pcb = menu_->addMenu(tr("PCB"));
    connect(pcb->addAction(tr("PCB list")), &QAction::triggered, this, [this] { open<PcbsDlg>(); });
    QAction* find = pcb->addAction(tr("Find board…"));
    // Belongs to the action, so Ctrl+F works without opening the menu.
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(find, &QAction::triggered, this, [this] { FindBoard(this); });
    connect(pcb->addAction(tr("Stocktake…")), &QAction::triggered, this, [this] { Stocktake(this); });
    connect(pcb->addAction(tr("Search notes…")), &QAction::triggered, this,
            [this] { open<SearchNotesDlg>(); });
    connect(pcb->addAction(tr("Statistics")), &QAction::triggered, this,
            [] { runModule(statisticsModulePath(), "teskRunStatistics", tr("Statistics")); });

    QMenu* options = menu_->addMenu(tr("Options"));
    QMenu* defaults = options->addMenu(tr("Default values"));
    connect(defaults->addAction(tr("PCB Faults")), &QAction::triggered, this,
            [this] { open<PcbFaultDlg>(); });
    connect(defaults->addAction(tr("PCB States")), &QAction::triggered, this,
            [this] { open<PcbStateDlg>(); });
    connect(defaults->addAction(tr("PCB Types")), &QAction::triggered, this,
            [this] { open<PcbTypeDlg>(); });

    // An action placed on the bar itself, with no menu under it: one click opens the dialog.
    connect(menu_->addAction(tr("?")), &QAction::triggered, this,
            [this] { open<AboutDlg>(title_); });
}

void TESK::exitPrompt()
{
    // Shared inventory ends the loop with the same IDOK; the start-up tells the two apart by
    // takeRestartRequest(), not by this value.
    if (PromptOKCancel(tr("Exit TESK ?")))
        breakLoop(IDOK);
}

bool TESK::event(QEvent* e)
{
    // Tab does not move the focus inside the main window; Shift+Tab and the arrows do.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Returning true uses the key up before the base class can move the focus. Ctrl+Tab is
        // swallowed too, as only Shift is let through.
        if (k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier))
            return true;
    }
    return WithTESKLayout<TopWindow>::event(e);
}
