#pragma once

#include "layouts/LocationLayout.h"
#include "toolkit/Ctrls.h"

// The form of one location: its label, in which Enter starts a new line and Tab types a tab.
class LocationDlg : public WithLocationLayout<TopWindow> {
    Q_OBJECT
public:
    LocationDlg();

    Ctrls ctrls; // LABEL - LE_Label
};
