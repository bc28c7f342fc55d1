#pragma once

#include "reference/LocationLayout.h"
#include "widgets/Ctrls.h"

// The form of one location: its label, in which Enter starts a new line and Tab types a tab.
class LocationDlg : public WithLocationLayout<TopWindow> {
    Q_OBJECT
public:
    LocationDlg();

    Ctrls ctrls; // LABEL - LE_Label
};
