#pragma once

#include "reference/PcbTypesLayout.h"

#include <QLineEdit>

// The board types editor: the SQL-bound grid over PCB_TYPE, which adds, renames and deletes rows
// as the user goes. A row that boards still use is not deleted.
class PcbTypeDlg : public WithPcbTypesLayout<TopWindow> {
    Q_OBJECT
public:
    PcbTypeDlg();

    QLineEdit labelEdit;
};
