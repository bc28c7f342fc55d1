#pragma once

#include "reference/LocationsLayout.h"

class QMenu;

// The list of locations ("File" / "Locations"). Rows are created, changed and removed through
// the LocationDlg form; the list is read again after each change.
class LocationsDlg : public WithLocationsLayout<TopWindow> {
    Q_OBJECT
public:
    LocationsDlg();

    void LocationsMenu(QMenu& menu);
    void CreateLocation();
    void EditLocation();
    void RemoveLocation();
};
