/*
 * Shows a row model as a table and keeps three things in step with it: the per-cell controls, the
 * frame round the selected row and the header's sort mark. Plain cells are painted by the delegate
 * from cellLook(); columns with a control factory get real widgets, whose changes go back to the
 * model through ctrlChanged(). Adding, loading, removing and sorting rows lead to placeCtrls(),
 * which also moves the frame; while a bulk load is open, making and placing controls waits for
 * afterLoad(). Sorting, removing and clearing deal with an open edit before they touch the rows,
 * because an edit belongs to a row number.
 */
#include "widgets/ArrayCtrl.h"

#include "widgets/BusyCursor.h"
#include "widgets/GridDelegate.h"
#include "widgets/ValueCtrl.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <numeric>

// ---------------------------------------------------------------------------------------------
// Columns

ArrayCtrl::Column& ArrayCtrl::Column::edit(QWidget* editor)
{
    grid_.editing_.setEditor(index_, editor);
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::setConvert(std::function<QVariant(const QVariant&)> convert)
{
    grid_.rows_->setConvert(index_, std::move(convert));
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::ctrls(std::function<QWidget*(int row)> factory)
{
    factory_ = std::move(factory);
    grid_.hasCtrls_ = true;
    // Rows added before the factory was set get their controls now. makeCtrls() skips cells that
    // already have one, so setting another factory later does not replace existing controls.
    for (int i = 0; i < grid_.count(); ++i)
        grid_.makeCtrls(i);
    grid_.placeCtrls();
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::noMargin()
{
    margin_ = false;
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::sorting()
{
    sorting_ = true;
    return *this;
}

int ArrayCtrl::Column::pos() const
{
    return grid_.rows_->columnPosition(index_);
}

QString ArrayCtrl::Column::header() const
{
    return grid_.rows_->header(index_);
}

// ---------------------------------------------------------------------------------------------
// The grid

ArrayCtrl::ArrayCtrl(QWidget* parent)
    : QTableView(parent), rows_(new GridRows(this)), cells_(*rows_), editing_(*this, *rows_)
{
    // placeFrame() uses frame_ without a null check, so the frame must exist before any signal or
    // selection change can lead there.
    frame_ = new CursorFrame(viewport());
    // Set before the connections below: slots run in the order they were connected, so the view
    // has dealt with a row change before placeFrame() reads the cursor.
    setModel(rows_);
    setItemDelegate(
        new GridDelegate(this, [this](int row, int col) { return cellLook(row, col); }));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setMinimumSectionSize(1);
    QHeaderView* h = horizontalHeader();
    h->setSectionsClickable(true);
    h->setSectionsMovable(false);
    h->setHighlightSections(false);
    h->setSectionResizeMode(QHeaderView::Interactive);
    h->setStretchLastSection(true);
    h->setSortIndicatorShown(false);
    h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    h->setStyle(sortMarkStyle());
    connect(h, &QHeaderView::sectionClicked, this, &ArrayCtrl::headerClicked);
    // Editors and controls are widgets laid over the cells, not painted with them, so a change of
    // column width has to move them by hand.
    connect(h, &QHeaderView::sectionResized, this, [this] {
        editing_.placeEditors();
        placeCtrls();
    });
    // The selection model drops the selection on these without a word.
    connect(rows_, &QAbstractItemModel::modelReset, this, &ArrayCtrl::placeFrame);
    connect(rows_, &QAbstractItemModel::rowsInserted, this, &ArrayCtrl::placeFrame);
    connect(rows_, &QAbstractItemModel::rowsRemoved, this, &ArrayCtrl::placeFrame);
}

ArrayCtrl::~ArrayCtrl()
{
    // The editors belong to the window; give them back to the widget they came from (which
    // deletes them when it goes) before the viewport goes.
    editing_.releaseEditors();
}

int ArrayCtrl::addKey(const SqlId& id)
{
    return rows_->addKey(id);
}

int ArrayCtrl::addIndex(const SqlId& id)
{
    return rows_->addIndex(id);
}

ArrayCtrl::Column& ArrayCtrl::addColumn(const SqlId& id, const QString& header)
{
    const int c = rows_->addColumn(id, header);
    // The number the model gives must equal the column's index in columns_, as the two are used
    // interchangeably. Each column is allocated by itself, so the reference returned here stays
    // good when the vector grows.
    columns_.push_back(std::make_unique<Column>(*this, c));
    applyWidths();
    return *columns_.back();
}

ArrayCtrl::Column& ArrayCtrl::addColumn(const QString& header)
{
    return addColumn(SqlId(), header);
}

void ArrayCtrl::setColumnWidths(const QString& widths)
{
    widths_.clear();
    // Text that is not a number converts to 0 and is raised to 1, so "346 x 81" gives 346, 1 and
    // 81.
    for (const QString& w : widths.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widths_.push_back(std::max(1, w.toInt()));
    applyWidths();
}

void ArrayCtrl::applyWidths()
{
    const int n = int(columns_.size());
    if (n == 0)
        return;
    std::vector<int> w(n, 0);
    int given = 0, sumGiven = 0;
    for (int i = 0; i < n && i < int(widths_.size()); ++i) {
        w[i] = widths_[i];
        sumGiven += widths_[i];
        ++given;
    }
    // Columns without a given width get the average of the given ones: "30 10" with three columns
    // makes the third 20. Widths beyond the last column are ignored until such a column is added.
    const int fill = given ? std::max(1, sumGiven / given) : 1;
    for (int i = given; i < n; ++i)
        w[i] = fill;
    const int total = std::accumulate(w.begin(), w.end(), 0);
    const int avail = viewport()->width();
    // Without a viewport width there is nothing to share out yet; widths_ keeps the request for
    // the next call.
    if (avail <= 0 || total <= 0)
        return;
    // Rounded at the running sum, so the columns fill the width exactly.
    std::vector<int> px(n);
    qint64 sum = 0;
    int left = 0;
    for (int i = 0; i < n; ++i) {
        sum += w[i];
        // Right edge of the column, rounded to the nearest pixel. Three equal columns in 100
        // pixels end at 33, 67 and 100, so they are 33, 34 and 33 wide; rounding each width alone
        // would give 99.
        const int right = int((qint64(avail) * sum * 2 + total) / (2 * total));
        px[i] = std::max(1, right - left);
        left = right;
    }
    // A header that its share of the width cuts (a larger font, a longer translation) takes the
    // room it needs from the columns whose headers need less than they have.
    QHeaderView* header = horizontalHeader();
    std::vector<int> need(n);
    int shortfall = 0, spare = 0;
    for (int i = 0; i < n; ++i) {
        const QString text = model() ? model()->headerData(i, Qt::Horizontal).toString() : QString();
        QStyleOptionHeader opt;
        opt.initFrom(header);
        opt.rect = QRect(0, 0, px[i], std::max(1, header->height()));
        opt.section = i;
        opt.text = text;
        opt.orientation = Qt::Horizontal;
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == i)
            opt.sortIndicator = QStyleOptionHeader::SortDown;
        const int label = style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header).width();
        // px[i] - label is what the style takes from the section for margins and the sort mark, so
        // the need is the text plus that. A column without header text can shrink to 1 pixel.
        need[i] = text.isEmpty() ? 1 : header->fontMetrics().horizontalAdvance(text) + px[i] - label;
        shortfall += std::max(0, need[i] - px[i]);
        spare += std::max(0, px[i] - need[i]);
    }
    // If the other columns cannot cover the whole shortfall, the proportional widths stay as they
    // are.
    if (shortfall > 0 && spare >= shortfall) {
        int taken = 0;
        for (int i = 0; i < n; ++i) {
            if (px[i] < need[i]) {
                px[i] = need[i];
            } else if (px[i] > need[i]) {
                // Each column gives in proportion to its surplus, rounded down. With a shortfall
                // of 10 and three columns that have 10 to spare each, each gives 3. As the
                // shortfall is at most the spare total, no column falls below its need.
                const int t = int(qint64(shortfall) * (px[i] - need[i]) / spare);
                px[i] -= t;
                taken += t;
            }
        }
        // Collects the pixels lost to rounding, from the left: in that example 9 were taken, so
        // the first column with surplus gives 1 more. Columns just widened have px equal to need
        // and give nothing.
        for (int i = 0; i < n && taken < shortfall; ++i) {
            const int t = std::min(shortfall - taken, px[i] - need[i]);
            if (t > 0) {
                px[i] -= t;
                taken += t;
            }
        }
    }
    for (int i = 0; i < n; ++i)
        header->resizeSection(i, px[i]);
}

// ---- rows

void ArrayCtrl::add(const QVariantList& values)
{
    // Taken before the append, the old count is the new row's number.
    const int row = count();
    rows_->append(values);
    if (rows_->isLoading())
        return;
    makeCtrls(row);
    placeCtrls();
}

void ArrayCtrl::beginLoad()
{
    rows_->beginLoad();
}

void ArrayCtrl::endLoad()
{
    // Without an open load this does nothing, so an extra call is harmless.
    if (!rows_->isLoading())
        return;
    rows_->endLoad();
    afterLoad();
}

void ArrayCtrl::addRows(std::vector<QVariantList> rows)
{
    // Inside a caller's beginLoad() the controls wait for the endLoad() that closes it.
    const bool wasLoading = rows_->isLoading();
    rows_->appendRows(std::move(rows));
    if (!wasLoading)
        afterLoad();
}

void ArrayCtrl::setStore(std::shared_ptr<const RowStore> store)
{
    // Ends the edit and drops controls and displays of the old rows, which would otherwise be
    // matched by number to rows of the new store.
    clear();
    rows_->setStore(std::move(store));
    afterLoad();
}

void ArrayCtrl::afterLoad()
{
    // Runs over all rows, not just the new ones; cells that already have a control are passed
    // over.
    if (hasCtrls_)
        for (int i = 0; i < count(); ++i)
            makeCtrls(i);
    placeCtrls();
}

void ArrayCtrl::remove(int row)
{
    if (row < 0 || row >= count())
        return;
    // The edit and the cell data are told while the row number still means this row. After the
    // model drops it, the same number belongs to the row below.
    editing_.rowRemoved(row);
    cells_.dropRow(row);
    rows_->remove(row);
    placeCtrls();
}

void ArrayCtrl::clear()
{
    editing_.endEdit();
    cells_.dropAll();
    rows_->clear();
    shownCtrls_.clear();
    // New rows will not stand in the order of the last sort.
    sortShown_ = false;
    // sortColumn_ and its direction survive a clear, so reSort() can put newly loaded rows in the
    // same order; only the mark goes.
    applySortMark();
}

QVariant ArrayCtrl::get(int row, int pos) const
{
    // The control wins over the stored value, because a control of a kind that followCtrl() does
    // not know may hold a change the model has not received.
    if (QWidget* ctrl = cells_.ctrl(row, columnAt(pos)))
        return ctrlValue(ctrl);
    return rows_->value(row, pos);
}

void ArrayCtrl::set(int row, int pos, const QVariant& v)
{
    if (row < 0 || row >= count() || pos < 0 || pos >= positions())
        return;
    if (QWidget* ctrl = cells_.ctrl(row, columnAt(pos))) {
        // With signals blocked, a write from the program does not run ctrlChanged() or other
        // handlers on the control as if the user had made it. The model is written separately
        // below, and the repaint is asked for explicitly.
        const QSignalBlocker block(ctrl);
        setCtrlValue(ctrl, v);
        ctrl->update();
    }
    rows_->setValue(row, pos, v);
}

void ArrayCtrl::set(int row, const QVariantList& values)
{
    // A shorter list leaves the remaining positions untouched; surplus values are ignored.
    for (int p = 0; p < values.size() && p < positions(); ++p)
        set(row, p, values[p]);
}

QVariantList ArrayCtrl::row(int row) const
{
    QVariantList out;
    if (row < 0 || row >= count())
        return out;
    // Read through get(), so values held by controls are included.
    for (int p = 0; p < positions(); ++p)
        out.append(get(row, p));
    return out;
}

QVariant ArrayCtrl::shown(int row, int col) const
{
    if (QWidget* ctrl = cells_.ctrl(row, col))
        return rows_->shownValue(col, ctrlValue(ctrl));
    return rows_->shown(row, col);
}

void ArrayCtrl::setCellDisplay(int row, int col, const GridDisplay* display)
{
    if (row < 0 || row >= count() || col < 0 || col >= columnCount())
        return;
    cells_.setDisplay(row, col, display);
    // During a load no repaint is asked for; the view is reset when the load ends.
    if (!rows_->isLoading())
        viewport()->update(visualRect(rows_->index(row, col)));
}

const GridDisplay& ArrayCtrl::cellDisplay(int row, int col) const
{
    const GridDisplay* d = cells_.display(row, col);
    return d ? *d : GridDisplay::standard();
}

GridCellLook ArrayCtrl::cellLook(int row, int col) const
{
    // The range test comes first because it guards columns_[col]; a column number out of range
    // counts as having a margin.
    const bool margin = col < 0 || col >= columnCount() || columns_[col]->hasMargin();
    return {shown(row, col), &cellDisplay(row, col), margin};
}

// ---- the row hooks of the editing

bool ArrayCtrl::acceptRow(int)
{
    return editing_.runAcceptHook();
}

bool ArrayCtrl::removeRowData(int)
{
    // By default nothing outside the grid needs removing, so the removal may go on; a subclass
    // returns false to keep the row.
    return true;
}

QString ArrayCtrl::appendText() const
{
    return tr("Append %s");
}

// ---- per-cell controls

void ArrayCtrl::makeCtrls(int row)
{
    if (!hasCtrls_)
        return;
    for (int c = 0; c < columnCount(); ++c) {
        const Column& col = *columns_[c];
        if (!col.hasCtrls() || cells_.ctrl(row, c))
            continue;
        QWidget* w = col.makeCtrl(row);
        // A factory may return null for a row. The cell then stays painted from the model, and the
        // factory is asked again whenever makeCtrls() next visits the row.
        if (!w)
            continue;
        w->setParent(viewport());
        w->hide();
        // Filled before followCtrl() is attached, so this first value does not come back through
        // ctrlChanged() as an edit.
        setCtrlValue(w, rows_->value(row, col.pos()));
        cells_.setCtrl(row, c, w);
        // The handler captures the widget, not the row number, since sorting and removing rows
        // change the number.
        followCtrl(w, this, [this, w] { ctrlChanged(w); });
    }
}

void ArrayCtrl::ctrlChanged(QWidget* ctrl)
{
    int col = -1;
    const int row = cells_.rowOf(ctrl, &col);
    // The row is looked up at the moment of the change; a control that no longer stands in the
    // grid gives a negative row and is ignored.
    if (row >= 0)
        rows_->setValue(row, columns_[col]->pos(), ctrlValue(ctrl));
}

void ArrayCtrl::placeCtrls()
{
    placeFrame();
    if (!hasCtrls_ || rows_->isLoading())
        return;
    // Only the rows in sight: the controls of the others stay hidden until they scroll in.
    std::vector<QPointer<QWidget>> now;
    const int n = count();
    // rowAt() gives -1 where no row lies. At the top that becomes row 0; at the bottom it means
    // the rows end inside the viewport, so the last row is taken. With no rows, last is -1 and the
    // loop does not run. If rows 3 to 7 are in sight, rows 3 to 8 are visited, and the
    // intersection test below hides those outside the viewport.
    const int first = std::max(0, rowAt(0));
    const int below = rowAt(viewport()->height() - 1);
    const int last = below < 0 ? n - 1 : std::min(n - 1, below + 1);
    for (int r = first; r <= last; ++r)
        for (int c = 0; c < columnCount(); ++c) {
            QWidget* w = cells_.ctrl(r, c);
            if (!w)
                continue;
            QRect rect = visualRect(rows_->index(r, c));
            // Leaves one pixel free on each side: an 80 by 20 cell gets a 78 by 18 control.
            if (columns_[c]->hasMargin())
                rect.adjust(1, 1, -1, -1);
            w->setGeometry(rect);
            w->setVisible(!isColumnHidden(c) && rect.intersects(viewport()->rect()));
            now.push_back(w);
        }
    // Hides only controls placed last time and not this time, which saves a walk over every row.
    // The guarded pointers turn null when a control has been deleted meanwhile.
    for (auto& w : shownCtrls_)
        if (w && std::find(now.begin(), now.end(), w) == now.end())
            w->hide();
    shownCtrls_ = std::move(now);
}

// ---- cursor and scrolling

int ArrayCtrl::cursor() const
{
    // Not currentIndex(): Qt sets it on focus-in without drawing it.
    const QItemSelectionModel* sm = selectionModel();
    if (!sm)
        return -1;
    // Whole rows and single selection are set in the constructor, so the first valid range is the
    // cursor row. The check against count() rejects a range that lies beyond the present rows.
    for (const QItemSelectionRange& r : sm->selection())
        if (r.isValid() && r.top() >= 0 && r.top() < count())
            return r.top();
    return -1;
}

bool ArrayCtrl::setCursor(int row)
{
    if (row < 0 || row >= count()) {
        clearCursor();
        return true;
    }
    // Moving within the edited row leaves the edit open. Moving to another row must first get the
    // edit accepted; a refusal keeps the cursor where it is.
    if (isEdit() && row != editRow() && !accept())
        return false;
    const QModelIndex i = rows_->index(row, 0);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect |
                                             QItemSelectionModel::Rows);
    scrollTo(i);
    return true;
}

void ArrayCtrl::clearCursor()
{
    selectionModel()->clear();
    // Marks the empty current index as chosen, so that the view does not make its first row
    // current when it next gets the focus.
    setCurrentIndex(QModelIndex());
}

int ArrayCtrl::scrollPos() const
{
    // Vertical scrolling goes by item, so this position counts rows, not pixels.
    return verticalScrollBar()->value();
}

void ArrayCtrl::setScrollPos(int pos)
{
    verticalScrollBar()->setValue(pos);
}

void ArrayCtrl::selectionChanged(const QItemSelection& selected,
                                 const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    placeFrame();
}

void ArrayCtrl::placeFrame()
{
    const int row = rows_->isLoading() ? -1 : cursor();
    if (row < 0) {
        frame_->hide();
        return;
    }
    // The frame ends at the last column or at the viewport's edge, whichever comes first: with 300
    // pixels of columns in a 400 pixel viewport, unscrolled, it is 300 wide.
    const int width =
        std::min(viewport()->width(), horizontalHeader()->length() - horizontalOffset());
    const QRect r(0, rowViewportPosition(row), width, rowHeight(row));
    if (width <= 0 || !r.intersects(viewport()->rect())) {
        frame_->hide();
        return;
    }
    frame_->setGeometry(r);
    frame_->show();
    frame_->raise();
    // An open edit's editors stay on top of everything.
    editing_.raiseEditors();
}

// ---- sorting

void ArrayCtrl::columnSort(int col)
{
    if (col < 0 || col >= columnCount())
        return;
    // Repeated calls for one column go ascending, descending, ascending; another column starts
    // ascending again.
    doColumnSort(col, col == sortColumn_ ? !sortDescending_ : false);
}

void ArrayCtrl::doColumnSort(int col, bool descending)
{
    if (col < 0 || col >= columnCount())
        return;
    // Asked before any sort state changes, so a refused edit leaves the row order, the remembered
    // column and the mark as they were.
    if (isEdit() && !accept())
        return;
    BusyCursor busy;
    sortColumn_ = col;
    sortDescending_ = descending;
    rows_->sort(col, descending);
    sortShown_ = true;
    applySortMark();
    // Controls go with their rows, so after the sort other ones may be in sight and the rest must
    // be hidden.
    placeCtrls();
    busy.paint(this);
}

void ArrayCtrl::reSort()
{
    // Calls doColumnSort() directly, because columnSort() would reverse the direction.
    if (sortColumn_ >= 0)
        doColumnSort(sortColumn_, sortDescending_);
}

void ArrayCtrl::setSortMark(int col, bool descending)
{
    // Only records the order and does not sort. A column out of range becomes -1, which removes
    // the mark and leaves reSort() nothing to do.
    sortColumn_ = col >= 0 && col < columnCount() ? col : -1;
    sortDescending_ = descending;
    sortShown_ = sortColumn_ >= 0;
    applySortMark();
}

void ArrayCtrl::applySortMark()
{
    QHeaderView* h = horizontalHeader();
    // A remembered column is not enough for a mark: sortShown_ is false after clear(), when
    // sortColumn_ still holds the last choice.
    if (sortColumn_ < 0 || !sortShown_) {
        h->setSortIndicatorShown(false);
        return;
    }
    h->setSortIndicatorShown(true);
    h->setSortIndicator(sortColumn_, sortDescending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void ArrayCtrl::headerClicked(int col)
{
    applySortMark(); // the header flips its mark on a click by itself; ours decides
    if (isEdit() && !accept())
        return;
    // A header hook replaces sorting altogether, even on columns declared with sorting(); the hook
    // has to sort by itself if it wants to.
    if (whenHeaderClick_)
        whenHeaderClick_(col);
    else if (col >= 0 && col < columnCount() && columns_[col]->isSorting())
        columnSort(col);
    // Applied again because the hook or the sort may have changed the order the mark should show.
    applySortMark();
}
