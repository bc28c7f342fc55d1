#pragma once

#include "reference/OriginsLayout.h"

class QMenu;

// The list of origins ("File" / "Origins"). Rows are created, changed and removed through the
// OriginDlg form; the list is read again after each change.
class OriginsDlg : public WithOriginsLayout<TopWindow> {
    Q_OBJECT
public:
    OriginsDlg();

    void OriginsMenu(QMenu& menu);
    void CreateOrigin();
    void EditOrigin();
    void RemoveOrigin();
};
