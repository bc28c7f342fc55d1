#pragma once
// The painting helpers of the grid's view: the delegate that paints every cell through its
// display, the outline of the cursor row, and the header style that draws the sort mark.

#include <QStyledItemDelegate>
#include <QWidget>
#include <functional>

class GridDisplay;
class QStyle;

// What the view tells the delegate about a cell.
struct GridCellLook {
    QVariant value;                 // as the column shows it
    const GridDisplay* display;     // never null
    bool margin = true;             // false: the standard display paints up to the cell's edges
};

class GridDelegate : public QStyledItemDelegate {
public:
    using Look = std::function<GridCellLook(int row, int col)>;
    GridDelegate(QWidget* view, Look look);
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QWidget* view_;
    Look look_;
};

// The outline of the cursor row: a dark and a light line, so that it shows on any colour the
// cells are painted in. It stands above the cell controls and lets the mouse through.
class CursorFrame : public QWidget {
public:
    explicit CursorFrame(QWidget* viewport);

protected:
    void paintEvent(QPaintEvent*) override;
};

// The style every grid's header draws with: Qt's header hands the style "sort down" for an
// ascending order, which Fusion draws as an arrow pointing down; this one draws the mark as a
// file manager does, ascending pointing up. One for all grids; it goes with the application.
QStyle* sortMarkStyle();
