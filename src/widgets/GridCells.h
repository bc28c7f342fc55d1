#pragma once
// What a grid keeps beside some of its rows: cells painted by a display of their own, and
// per-cell controls (widgets the grid owns). They are found by the row's tag, so they go with
// their row when the rows are sorted and when other rows come or go.

#include "widgets/GridRows.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <unordered_map>
#include <vector>

class GridDisplay;

class GridCells {
public:
    explicit GridCells(const GridRows& rows) : rows_(rows) {}
    GridCells(const GridCells&) = delete;
    GridCells& operator=(const GridCells&) = delete;

    bool isEmpty() const { return cells_.empty(); }
    // The cell's own display, or nullptr.
    const GridDisplay* display(int row, int col) const;
    void setDisplay(int row, int col, const GridDisplay* display);
    // The cell's control, or nullptr.
    QWidget* ctrl(int row, int col) const;
    void setCtrl(int row, int col, QWidget* ctrl);
    // The row a control stands in, or -1; the column goes to *col.
    int rowOf(const QWidget* ctrl, int* col = nullptr) const;
    // Deletes the row's controls (later: one of them may be sending the signal that led here)
    // and forgets what the row had.
    void dropRow(int row);
    void dropAll();

private:
    struct Cells {
        std::vector<const GridDisplay*> displays; // by visible column
        std::vector<QPointer<QWidget>> ctrls;     // by visible column
    };
    const Cells* find(int row) const;
    Cells& at(int row, int col);
    static void drop(Cells& cells);

    const GridRows& rows_;
    std::unordered_map<GridRows::Tag, Cells> cells_;
};

// Runs changed() whenever the user changes the control's value: a colour chooser's pick, a line
// edit's text, a checkable button's state, a combo box's entry. False for a control of any other
// kind, whose changes then reach the grid only through set().
bool followCtrl(QWidget* ctrl, QObject* context, std::function<void()> changed);
