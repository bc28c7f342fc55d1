/*
 * Shows the MAKER rows by name and guards each change to them. The menu starts inserts and edits
 * in the grid itself, Enter in the name field passes through a duplicate check, and removal passes
 * through a use check. Once an edit is over the table is read again, which puts the cursor on the
 * first row.
 */
#include "reference/MakerDlg.h"

#include "db/Ids.h"
#include "reference/RefChecks.h"
#include "reference/RefGrid.h"
#include "widgets/SqlArray.h"

#include <QMenu>

MakerDlg::MakerDlg()
{
    applyLayout(276, 216);
    setTitle(tr("Manufacturers list"));
    closeButton(BTN_Close);
    TAB_maker->setMenu([this](QMenu& m) { MakerMenu(m); });
    TAB_maker->setTable(MAKER, ID);
    TAB_maker->addColumn(MAKER_NAME, tr("NAME")).edit(&nameEdit);
    TAB_maker->setOrderBy(MAKER_NAME);
    TAB_maker->setRowName(tr("record"));
    // RemoveMaker checks before the grid asks its question; this check runs again inside the
    // removal's transaction.
    TAB_maker->setRemoveCheck(inUseRecheck(*TAB_maker, makerUse));
    nameEdit.hide();
    whenEnter(&nameEdit, [this] { AcceptMaker(); });
    Load();
}

void MakerDlg::Load()
{
    TAB_maker->query();
    if (TAB_maker->count() > 0)
        TAB_maker->setCursor(0);
}

void MakerDlg::MakerMenu(QMenu& menu)
{
    connect(menu.addAction(tr("Add")), &QAction::triggered, this, [this] { TAB_maker->startInsert(); });
    connect(menu.addAction(tr("Edit")), &QAction::triggered, this, [this] { TAB_maker->doEdit(); });
    connect(menu.addAction(tr("Remove")), &QAction::triggered, this, [this] { RemoveMaker(); });
}

void MakerDlg::RemoveMaker()
{
    removeUnusedRow(*TAB_maker, makerUse);
}

void MakerDlg::AcceptMaker()
{
    if (!TAB_maker->isEdit())
        return;
    const QString name = nameEdit.text();
    // Also true for a refused duplicate, whose edit has been dropped without a write.
    const bool over =
        acceptUnlessTaken(*TAB_maker, makerNameTaken(name),
                          tr("Entry can't be added as it already exists in the database."),
                          [name](SqlError* error) { return makerNameTaken(name, error); });
    // After a failed write the edit stays open with the typed name, so that Enter writes it again;
    // reading the table now would drop it.
    if (over)
        Load();
}
