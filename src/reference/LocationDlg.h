#pragma once

#include "layouts/LocationLayout.h"
#include "toolkit/Ctrls.h"

#include <functional>

// The form of one location: its label, in which Enter starts a new line and Tab types a tab.
class LocationDlg : public WithLocationLayout<TopWindow> {
    Q_OBJECT
public:
    LocationDlg();

    // Run when OK is pressed, after the value checks: the form closes only when it returns true
    // (the caller's write of what was typed succeeded), else it stays open as it is. Unset, OK
    // closes the form after the checks.
    std::function<bool()> whenOk;
    bool acceptCheck() override;

    Ctrls ctrls; // LABEL - LE_Label
};
