#pragma once

#include "reference/PcbFaultsLayout.h"

#include <QLineEdit>

// The fault kinds editor: the SQL-bound grid over PCB_FAULT, which adds, renames and deletes rows
// as the user goes. A row that boards still use is not deleted.
class PcbFaultDlg : public WithPcbFaultsLayout<TopWindow> {
    Q_OBJECT
public:
    PcbFaultDlg();

    QLineEdit labelEdit;
};
