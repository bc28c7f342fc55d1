#pragma once

#include "reference/OriginLayout.h"
#include "widgets/Ctrls.h"

// The form of one origin: name, origin text and comment. Enter starts a new line in each field.
class OriginDlg : public WithOriginLayout<TopWindow> {
    Q_OBJECT
public:
    OriginDlg();

    // Makes Tab in the three fields move the focus on instead of typing a tab character.
    void tabMovesFocus();

    Ctrls ctrls; // NAME - LE_Name, ORIGIN - LE_Origin, COMMENTARY - DE_Comment
};
