/*
 * Binds the label grid to PCB_FAULT with the fault-text use check, then loads the rows.
 */
#include "reference/PcbFaultDlg.h"

#include "db/Ids.h"
#include "reference/RefGrid.h"
#include "widgets/SqlArray.h"

PcbFaultDlg::PcbFaultDlg()
{
    applyLayout(244, 200);
    setTitle(tr("PCB Fault"));
    closeButton(BTN_Close);
    setUpLabelGrid(*TAB_pcbFault, PCB_FAULT, labelEdit, pcbFaultUse);
    TAB_pcbFault->query();
}
