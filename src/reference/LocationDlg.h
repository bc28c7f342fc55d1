#pragma once

#include "layouts/LocationLayout.h"

// The form of one location: its label, Enter and Tab typed into it as text.
class LocationDlg : public WithLocationLayout<TopWindow> {
    Q_OBJECT
public:
    LocationDlg();
};
