#pragma once

#include "layouts/OriginLayout.h"

// The form of one origin: name, origin text and comment.
class OriginDlg : public WithOriginLayout<TopWindow> {
    Q_OBJECT
public:
    OriginDlg();

    // Makes Tab in the three fields move the focus on instead of typing a tab character.
    void tabMovesFocus();
};
