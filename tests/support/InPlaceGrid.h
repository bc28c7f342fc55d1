#pragma once
// A reference window whose grid is edited in place, for the tests that drive several of them.

#include "widgets/SqlArray.h"
#include "widgets/TopWindow.h"

#include <QLineEdit>
#include <QString>
#include <memory>

class GameDlg;

// The window of the table (PCB_TYPE, PCB_FAULT, MAKER or GAME; any other name gives the fault
// kinds' window), its grid and the grid's text editor. The window is not shown yet.
struct InPlaceGrid {
    std::unique_ptr<TopWindow> dlg;
    SqlArray* grid = nullptr;
    QLineEdit* edit = nullptr;

    explicit InPlaceGrid(const QString& table);
    ~InPlaceGrid();
    InPlaceGrid(InPlaceGrid&&) noexcept;
    InPlaceGrid& operator=(InPlaceGrid&&) noexcept;
};

// Chooses the manufacturer with that name in the games window's open row ("" or an unknown name:
// none).
void pickMaker(GameDlg& w, const QString& maker);
