/*
 * Lists the games in a grid whose rows are edited in place, with a manufacturer list and a name
 * field as editors. The constructor reads the manufacturers, sets up the columns and checks, and
 * then queries the games; a failure to read the manufacturers is kept in readFailure_ until exec()
 * reports it. Enter in the name field leads to AcceptGame(), which checks for duplicates, writes
 * and reloads.
 */
#include "reference/GameDlg.h"

#include "db/Ids.h"
#include "reference/MakerNameLookup.h"
#include "reference/RefChecks.h"
#include "reference/RefGrid.h"
#include "reference/ReferenceSql.h"
#include "widgets/DatabaseErrorDlg.h"
#include "widgets/SqlArray.h"

#include <QMenu>

GameDlg::GameDlg()
{
    applyLayout(632, 404);
    setTitle(tr("Games list"));
    closeButton(BTN_Close);
    TAB_game->setMenu([this](QMenu& m) { GameMenu(m); });

    readRows(ReferenceSql::makersByName(Session::dialectOf(nullptr)),
             tr("Can't read the manufacturers."), &readFailure_,
             [this](const Sql& q) { makerList.add(q[0], q[1].toString()); });

    TAB_game->setTable(GAME, ID);
    TAB_game->addColumn(MAKER_ID, tr("Manufacturer"))
        .setConvert([](const QVariant& v) { return LookupMAKERIDMAKER_NAME::instance().format(v); })
        .edit(&makerList);
    TAB_game->addColumn(GAME_NAME, tr("Game name")).edit(&nameEdit);
    TAB_game->setWhenHeaderClick([this](int col) { SortGames(col); });
    TAB_game->setOrderBy(GAME_NAME);
    TAB_game->setRowName(tr("record"));
    TAB_game->addReference(MAKER_ID, MAKER, tr("This manufacturer no longer exists."));
    TAB_game->setRemoveCheck(inUseRecheck(*TAB_game, gameUse));
    makerList.hide();
    nameEdit.hide();
    whenEnter(&nameEdit, [this] { AcceptGame(); });

    if (readFailure_.failed())
        return; // nothing else is read: the window does not open
    TAB_game->query();
    // Column 1 is the game name.
    TAB_game->doColumnSort(1);
    TAB_game->clearCursor();
}

int GameDlg::exec()
{
    // The constructor cannot keep the window from opening, so its failure is reported here and the
    // caller gets the same result as for a cancelled dialog.
    if (readFailure_.failed()) {
        reportFailure(readFailure_.what, DbStep::Read, readFailure_.error);
        return IDCANCEL;
    }
    return TopWindow::exec();
}

void GameDlg::Load()
{
    TAB_game->query();
    // The query brings the rows in its own order, so the column the user sorted by is applied
    // again.
    TAB_game->reSort();
    TAB_game->clearCursor();
}

void GameDlg::GameMenu(QMenu& menu)
{
    connect(menu.addAction(tr("Add")), &QAction::triggered, this, [this] { TAB_game->startInsert(); });
    connect(menu.addAction(tr("Edit")), &QAction::triggered, this, [this] { TAB_game->doEdit(); });
    connect(menu.addAction(tr("Remove")), &QAction::triggered, this, [this] { RemoveGame(); });
}

void GameDlg::RemoveGame()
{
    removeUnusedRow(*TAB_game, gameUse);
}

void GameDlg::AcceptGame()
{
    // Enter means nothing here unless a row is being added or edited.
    if (!TAB_game->isEdit())
        return;
    const QVariant maker = makerList.value();
    // A missing manufacturer stays null; toLongLong() alone would turn it into the ID 0.
    const QVariant makerId = maker.isNull() ? QVariant() : QVariant(maker.toLongLong());
    const QString name = nameEdit.text();
    // The duplicate test is passed twice: as a condition and as a function that can run it again
    // and report an error. The function holds copies of the ID and the name, so it tests the same
    // values even if the editors change.
    const bool over =
        acceptUnlessTaken(*TAB_game, gameTaken(makerId, name),
                          tr("Entry can't be added as it already exists in the database."),
                          [makerId, name](SqlError* error) {
                              return gameTaken(makerId, name, error);
                          });
    // After a failed write the edit stays open with the typed name, so that Enter writes it again;
    // reading the table now would drop it.
    if (over)
        Load();
}

void GameDlg::SortGames(int col)
{
    TAB_game->columnSort(col);
    TAB_game->clearCursor();
}
