#pragma once

#include "layouts/OriginLayout.h"
#include "toolkit/Ctrls.h"

#include <functional>

// The form of one origin: name, origin text and comment. Enter starts a new line in each field.
class OriginDlg : public WithOriginLayout<TopWindow> {
    Q_OBJECT
public:
    OriginDlg();

    // Makes Tab in the three fields move the focus on instead of typing a tab character.
    void tabMovesFocus();

    // Run when OK is pressed, after the value checks: the form closes only when it returns true
    // (the caller's write of what was typed succeeded), else it stays open as it is. Unset, OK
    // closes the form after the checks.
    std::function<bool()> whenOk;
    bool acceptCheck() override;

    Ctrls ctrls; // NAME - LE_Name, ORIGIN - LE_Origin, COMMENTARY - DE_Comment
};
