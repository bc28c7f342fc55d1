#pragma once
// The grid: a QTableView over a row model of our own.
//
// Every row holds a list of values by position. Keys, hidden values and visible columns share
// one position numbering, in the order they were declared:
//
//     grid.addIndex(ID);                           // position 0, hidden
//     grid.addColumn(LABEL, tr("Label"));          // position 1, visible column 0
//     grid.addIndex();                             // position 2, hidden
//     grid.addColumn(PAPER, tr("Background"));     // position 3, visible column 1
//
// get()/set() take positions; the functions that speak of columns (widths, sort, header clicks,
// cell displays) take visible column numbers, counted from 0.
//
// The rows live in a GridRows model (keys, hidden and visible values, sort and find); the grid is
// the view: it paints the rows through a delegate, so large lists cost no widget per cell. Only
// columns with per-cell controls (ctrls()) create a widget for each row; use them for short lists.
//
// In-row editing: the column editors are the window's own widgets. startEdit() places them over
// the cells of the row, fills them from the row and focuses the first one; accept() writes their
// values back into the row and asks acceptRow() (and the accept hook) whether the row may be
// kept; reject() drops the edit (and a row being appended). Enter accepts, Escape rejects,
// moving to another row (keys, mouse) or clicking a header accepts by itself. An editor that
// handles Enter itself (see whenEnter()) keeps the key from the grid. The editing, with adding
// and removing rows and the context menu, is the grid's GridEditing; the grid forwards to it.
//
// The cursor is the selected row, the one drawn highlighted and framed; nothing else. Qt makes
// a row current (without drawing it) when the view gets the focus; that row is not the cursor.
// Loading, clearing and sorting leave no cursor; only setCursor(), a click, the cursor keys and
// a right click on a row make one. Enter never leaves the grid: it accepts an open edit, else
// runs the Enter hook on the cursor row (when there is one), else does nothing.

#include "widgets/GridCells.h"
#include "widgets/GridDisplay.h"
#include "widgets/GridEditing.h"
#include "widgets/GridRows.h"

#include <QPointer>
#include <QTableView>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class QMenu;
struct GridCellLook;

class ArrayCtrl : public QTableView {
    Q_OBJECT
public:
    class Column {
    public:
        Column(ArrayCtrl& grid, int index) : grid_(grid), index_(index) {}
        // The editor stays the window's (make it a member of the window); the grid shows it
        // over the cell while a row is edited.
        Column& edit(QWidget* editor);
        // Display converter: the column shows (and sorts by) the converted value.
        Column& setConvert(std::function<QVariant(const QVariant&)> convert);
        // Per-cell controls: the factory is called with the row number for every row added;
        // the grid owns the control, places it over the cell, sets it from the cell's value and
        // takes the control's value as the cell's value (at once when it is one of the kinds
        // followCtrl() knows, else when set() writes the cell).
        Column& ctrls(std::function<QWidget*(int row)> factory);
        Column& noMargin();
        // A header click sorts by this column (when the grid has no header hook).
        Column& sorting();

        int pos() const;
        QString header() const;
        QWidget* editor() const { return grid_.editing_.editor(index_); }
        bool hasMargin() const { return margin_; }
        bool isSorting() const { return sorting_; }
        bool hasCtrls() const { return bool(factory_); }
        QWidget* makeCtrl(int row) const { return factory_ ? factory_(row) : nullptr; }

    private:
        ArrayCtrl& grid_;
        int index_;
        std::function<QWidget*(int)> factory_;
        bool margin_ = true;
        bool sorting_ = false;
    };

    explicit ArrayCtrl(QWidget* parent = nullptr);
    ~ArrayCtrl() override;

    // ---- declaration
    int addKey(const SqlId& id = SqlId());   // returns the position
    int addIndex(const SqlId& id = SqlId()); // returns the position
    Column& addColumn(const SqlId& id, const QString& header);
    Column& addColumn(const QString& header);
    int positions() const { return rows_->positions(); }
    SqlId positionId(int pos) const { return rows_->positionId(pos); }
    int findPosition(const SqlId& id) const { return rows_->findPosition(id); }
    int keyPosition() const { return rows_->keyPosition(); }
    int columnCount() const { return int(columns_.size()); }
    Column& column(int col) { return *columns_.at(col); }
    const Column& column(int col) const { return *columns_.at(col); }
    // The visible column at a position, or -1.
    int columnAt(int pos) const { return rows_->columnAt(pos); }

    // Relative widths of the visible columns, e.g. "346 82 81 82".
    void setColumnWidths(const QString& widths);

    // ---- rows
    int count() const { return rows_->count(); }
    void add(const QVariantList& values); // missing positions are null
    // Bulk loading: between beginLoad() and endLoad() add() only stores; endLoad() resets the
    // view once.
    void beginLoad();
    void endLoad();
    void addRows(std::vector<QVariantList> rows);
    // Replaces every row with the store's (a list that is loaded whole and only shown); a row
    // takes values of its own once it is written to.
    void setStore(std::shared_ptr<const RowStore> store);
    void remove(int row); // removes the row from the grid only
    void clear();         // all rows, the cursor and an open edit

    // A cell with a per-cell control reads as the control's value.
    QVariant get(int row, int pos) const;
    QVariant get(int row, const SqlId& id) const { return get(row, findPosition(id)); }
    void set(int row, int pos, const QVariant& v);
    void set(int row, const QVariantList& values);
    QVariantList row(int row) const;
    QVariant key(int row) const { return get(row, keyPosition()); }
    // The value shown in the cell (after the column's converter).
    QVariant shown(int row, int col) const;
    // The first row whose value at the position equals v (the key position by default); -1.
    int find(const QVariant& v, int pos = -1) const { return rows_->find(v, pos); }

    // Per-cell display (visible column number); nullptr goes back to the standard one.
    void setCellDisplay(int row, int col, const GridDisplay* display);
    // The display the cell is painted with.
    const GridDisplay& cellDisplay(int row, int col) const;
    // The per-cell control of a row, or nullptr; the row a control now stands in, or -1 (rows
    // move when sorted or removed, so a control's handler should look its row up).
    QWidget* cellCtrl(int row, int col) const { return cells_.ctrl(row, col); }
    int ctrlRow(const QWidget* ctrl) const { return cells_.rowOf(ctrl); }

    // ---- cursor and scrolling
    // The selected row, or -1.
    int cursor() const;
    bool isCursor() const { return cursor() >= 0; }
    // Makes the row current (accepting an edit open on another row first; false when refused).
    bool setCursor(int row);
    void clearCursor();
    int scrollPos() const;
    void setScrollPos(int pos);

    // ---- sorting
    // Toggles the direction when col is the column sorted last, else sorts col ascending.
    void columnSort(int col);
    void doColumnSort(int col, bool descending = false);
    // Sorts again by the last sort column and direction (no effect when nothing was sorted).
    void reSort();
    int sortColumn() const { return sortColumn_; }
    bool isSortDescending() const { return sortDescending_; }
    // Tells the grid that its rows stand in the order of the column (as a query returned them),
    // so the header marks it and a click on it reverses that order; -1 for no order.
    void setSortMark(int col, bool descending = false);

    // ---- hooks
    void setWhenHeaderClick(std::function<void(int col)> f) { whenHeaderClick_ = std::move(f); }
    // Replaces the standard context menu.
    void setMenu(std::function<void(QMenu&)> f) { editing_.setMenu(std::move(f)); }
    void setWhenDoubleClick(std::function<void()> f) { whenDoubleClick_ = std::move(f); }
    // Runs on Enter (without Ctrl) when a row is selected and no edit is open; the key never
    // goes on to the window either way.
    void setWhenEnter(std::function<void()> f) { whenEnter_ = std::move(f); }
    // Runs after the editor values were written into the row; false keeps the edit open.
    void setWhenAcceptRow(std::function<bool()> f) { editing_.setWhenAcceptRow(std::move(f)); }
    void setWhenRejectRow(std::function<void()> f) { editing_.setWhenRejectRow(std::move(f)); }
    // Runs when an edit starts, before the editors are filled from the row.
    void setWhenStartEdit(std::function<void(int row)> f)
    {
        editing_.setWhenStartEdit(std::move(f));
    }
    // Runs before a removal asks its question (menu entry or Delete key); false stops the
    // removal there.
    void setWhenRemove(std::function<bool(int row)> f) { editing_.setWhenRemove(std::move(f)); }

    // ---- editing
    bool startEdit(int row) { return editing_.startEdit(row); }
    bool accept() { return editing_.accept(); }
    void reject() { editing_.reject(); }
    bool isEdit() const { return editing_.isEdit(); }
    bool isInsert() const { return editing_.isInsert(); }
    int editRow() const { return editing_.editRow(); }

    // ---- modes and the standard menu
    void appending(bool on = true) { editing_.setAppending(on); }
    void removing(bool on = true) { editing_.setRemoving(on); }
    void setRowName(const QString& name) { editing_.setRowName(name); }
    QString rowName() const { return editing_.rowName(); }

    // Appends an empty row, makes it current and starts editing it.
    bool startAppend() { return editing_.startAppend(); }
    // Starts editing the current row.
    bool doEdit() { return editing_.doEdit(); }
    // Asks and removes the current row.
    bool doRemove() { return editing_.doRemove(); }

    void standardMenu(QMenu& menu) { editing_.standardMenu(menu); }
    // Fills the context menu as a right click would (the hook, else the standard menu).
    void buildMenu(QMenu& menu) { editing_.buildMenu(menu); }

protected:
    // The row was accepted with its new values in place. The default runs the accept hook.
    virtual bool acceptRow(int row);
    // The row is about to be removed by doRemove(); false keeps it.
    virtual bool removeRowData(int row);
    virtual QString appendText() const;
    // The row as it was when the open edit started (empty when no edit is open).
    const QVariantList& editValuesBefore() const { return editing_.valuesBefore(); }
    // The value a position held when the open edit started.
    QVariant editValueBefore(int pos) const { return editing_.valuesBefore().value(pos); }

    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    // The editing runs the row hooks above, and moves the cursor when an arrow key closes an
    // edit.
    friend class GridEditing;

    GridCellLook cellLook(int row, int col) const;
    void makeCtrls(int row);
    void ctrlChanged(QWidget* ctrl);
    void placeCtrls();
    void applyWidths();
    void applySortMark();
    void placeFrame();
    void headerClicked(int col);
    bool moveCursorBy(QKeyEvent* e);
    void afterLoad();

    GridRows* rows_;
    GridCells cells_;
    GridEditing editing_;
    std::vector<std::unique_ptr<Column>> columns_;
    bool hasCtrls_ = false;
    std::vector<QPointer<QWidget>> shownCtrls_;
    std::vector<int> widths_;

    int sortColumn_ = -1;
    bool sortDescending_ = false;
    bool sortShown_ = false; // whether the rows still stand in that order

    QWidget* frame_ = nullptr; // the outline of the cursor row, above the cell controls

    std::function<void(int)> whenHeaderClick_;
    std::function<void()> whenDoubleClick_;
    std::function<void()> whenEnter_;
};
