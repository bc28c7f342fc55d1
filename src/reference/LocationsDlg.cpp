#include "reference/LocationsDlg.h"

#include "db/Ids.h"
#include "reference/LocationDlg.h"
#include "reference/RefChecks.h"
#include "reference/RefGrid.h"
#include "reference/RefWrites.h"
#include "toolkit/Prompts.h"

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
    TAB_locations->query();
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
    if (dlg.run() != IDOK)
        return;
    qint64 id = 0;
    if (!writeReported(dlg.ctrls.insert(LOCATION), &id)) {
        reloadKeepingPlace(TAB_locations);
        return;
    }
    reloadKeepingPlace(TAB_locations, id);
}

void LocationsDlg::EditLocation()
{
    if (!TAB_locations->isCursor())
        return;
    const QVariant key = TAB_locations->key(TAB_locations->cursor());
    LocationDlg dlg;
    dlg.setTitle(tr("Edit location"));
    if (!dlg.ctrls.load(LOCATION, ID, key))
        return;
    if (dlg.run() != IDOK)
        return;
    writeReported(dlg.ctrls.update(LOCATION, ID, key));
    reloadKeepingPlace(TAB_locations, key);
}

void LocationsDlg::RemoveLocation()
{
    if (!TAB_locations->isCursor())
        return;
    const QVariant key = TAB_locations->key(TAB_locations->cursor());
    // Boards name their location by ID; removing one still named would leave them pointing
    // at nothing.
    if (!isRowUnused(*TAB_locations, TAB_locations->cursor(), locationUse))
        return;
    if (!PromptYesNo(tr("Delete location ?")))
        return;
    writeReported(SqlDelete(LOCATION).where(ID == key));
    reloadKeepingPlace(TAB_locations);
}
