/*
 * Lists the locations and leaves typing to a separate form. The menu, a double click and Enter
 * lead to the same methods; creating and editing each build a LocationDlg and pass it, with its
 * field bindings, to a shared helper along with the grid and table.
 */
#include "reference/LocationsDlg.h"

#include "db/Ids.h"
#include "reference/LocationDlg.h"
#include "reference/RefChecks.h"
#include "reference/RefWrites.h"

#include <QMenu>

LocationsDlg::LocationsDlg()
{
    applyLayout(516, 200);
    setTitle(tr("Locations list"));
    closeButton(BTN_Close);
    TAB_locations->setMenu([this](QMenu& m) { LocationsMenu(m); });
    TAB_locations->setTable(LOCATION, ID);
    TAB_locations->addColumn(LABEL, tr("Label"));
    TAB_locations->setWhenDoubleClick([this] { EditLocation(); });
    TAB_locations->setWhenEnter([this] { EditLocation(); });
    TAB_locations->query();
    // An empty table has no row 0 to make current.
    if (TAB_locations->count() > 0)
        TAB_locations->setCursor(0);
}

void LocationsDlg::LocationsMenu(QMenu& menu)
{
    connect(menu.addAction(tr("Create")), &QAction::triggered, this, [this] { CreateLocation(); });
    connect(menu.addAction(tr("Edit")), &QAction::triggered, this, [this] { EditLocation(); });
    connect(menu.addAction(tr("Remove")), &QAction::triggered, this, [this] { RemoveLocation(); });
}

void LocationsDlg::CreateLocation()
{
    LocationDlg dlg;
    createThroughForm(TAB_locations, LOCATION, dlg, dlg.ctrls);
}

void LocationsDlg::EditLocation()
{
    // Without a current row there is no record to put into the form.
    if (!TAB_locations->isCursor())
        return;
    LocationDlg dlg;
    // Replaces the title "Location" from the form's constructor, which a new location keeps.
    dlg.setTitle(tr("Edit location"));
    editThroughForm(TAB_locations, LOCATION, dlg, dlg.ctrls);
}

void LocationsDlg::RemoveLocation()
{
    // Boards name their location by ID; removing one still named would leave them pointing
    // at nothing.
    removeAfterAsking(TAB_locations, LOCATION, locationUse, tr("Delete location ?"));
}
