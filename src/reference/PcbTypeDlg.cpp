/*
 * Binds the label grid to PCB_TYPE with the board-type use check, then loads the rows.
 */
#include "reference/PcbTypeDlg.h"

#include "db/Ids.h"
#include "reference/RefGrid.h"
#include "widgets/SqlArray.h"

PcbTypeDlg::PcbTypeDlg()
{
    applyLayout(244, 200);
    setTitle(tr("PCB Type"));
    closeButton(BTN_Close);
    setUpLabelGrid(*TAB_pcbType, PCB_TYPE, labelEdit, pcbTypeUse);
    TAB_pcbType->query();
}
