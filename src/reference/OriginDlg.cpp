#include "reference/OriginDlg.h"

#include "db/Ids.h"

#include <QTextDocument>

OriginDlg::OriginDlg()
{
    applyLayout(400, 200);
    setTitle(tr("Origin"));
    okCancel(ok, cancel);
    // The one-line fields show their line without the editor's wide inner margin.
    LE_Name->document()->setDocumentMargin(1);
    LE_Origin->document()->setDocumentMargin(1);
    ctrls(NAME, LE_Name)(ORIGIN, LE_Origin)(COMMENTARY, DE_Comment);
}

void OriginDlg::tabMovesFocus()
{
    LE_Name->setTabChangesFocus(true);
    LE_Origin->setTabChangesFocus(true);
    DE_Comment->setTabChangesFocus(true);
}
