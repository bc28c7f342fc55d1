#include "reference/LocationDlg.h"

#include "db/Ids.h"

#include <QTextDocument>

LocationDlg::LocationDlg()
{
    applyLayout(400, 56);
    setTitle(tr("Location"));
    okCancel(ok, cancel);
    // The one-line field shows its line without the editor's wide inner margin.
    LE_Label->document()->setDocumentMargin(1);
    LE_Label->setFocus();
    ctrls(LABEL, LE_Label);
}
