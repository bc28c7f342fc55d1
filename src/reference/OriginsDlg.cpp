/*
 * Lists the origins and leaves typing to a separate form. The menu, a double click and Enter lead
 * to the same methods; creating and editing each prepare an OriginDlg and pass it, with its field
 * bindings, to a shared helper along with the grid and table.
 */
#include "reference/OriginsDlg.h"

#include "db/Ids.h"
#include "reference/OriginDlg.h"
#include "reference/RefChecks.h"
#include "reference/RefWrites.h"

#include <QMenu>

OriginsDlg::OriginsDlg()
{
    applyLayout(512, 300);
    setTitle(tr("Origins list"));
    closeButton(BTN_Close);
    TAB_origins->setMenu([this](QMenu& m) { OriginsMenu(m); });
    TAB_origins->setTable(ORIGIN, ID);
    TAB_origins->addColumn(NAME, tr("Name"));
    // ORIGIN names this text column as well as the table set above.
    TAB_origins->addColumn(ORIGIN, tr("Origin"));
    TAB_origins->addColumn(COMMENTARY, tr("Comment"));
    TAB_origins->setWhenDoubleClick([this] { EditOrigin(); });
    TAB_origins->setWhenEnter([this] { EditOrigin(); });
    TAB_origins->query();
    // Row 0 exists only if the query brought a row.
    if (TAB_origins->count() > 0)
        TAB_origins->setCursor(0);
}

void OriginsDlg::OriginsMenu(QMenu& menu)
{
    connect(menu.addAction(tr("Create")), &QAction::triggered, this, [this] { CreateOrigin(); });
    connect(menu.addAction(tr("Edit")), &QAction::triggered, this, [this] { EditOrigin(); });
    connect(menu.addAction(tr("Remove")), &QAction::triggered, this, [this] { RemoveOrigin(); });
}

void OriginsDlg::CreateOrigin()
{
    OriginDlg dlg;
    dlg.setTitle(tr("New origin"));
    // The form's constructor leaves Tab typing a tab character, so each caller has to ask for
    // this.
    dlg.tabMovesFocus();
    createThroughForm(TAB_origins, ORIGIN, dlg, dlg.ctrls);
}

void OriginsDlg::EditOrigin()
{
    // Without a current row there is no record to edit.
    if (!TAB_origins->isCursor())
        return;
    OriginDlg dlg;
    dlg.setTitle(tr("Edit origin"));
    dlg.tabMovesFocus();
    editThroughForm(TAB_origins, ORIGIN, dlg, dlg.ctrls);
}

void OriginsDlg::RemoveOrigin()
{
    // Boards name their origin by ID; removing one still named would leave them pointing at
    // nothing.
    removeAfterAsking(TAB_origins, ORIGIN, originUse, tr("Delete origin ?"));
}
