/*
 * Implements a grid on QTableView that keeps its rows itself in rows_ and lets ArrayModel read
 * them from there. A row holds one value per declared position; some positions have a column,
 * others are keys or indexes without one. ArrayDelegate paints the cells, while cell controls,
 * editors and the cursor frame are child widgets of the viewport, which placeCtrls() and
 * placeEditors() move after a scroll or a resize. An edit runs from startEdit() to accept() or
 * reject(), and endEdit() closes it. Rows are added, removed and reordered between the model's
 * begin and end calls.
 */
#include "toolkit/ArrayCtrl.h"

#include "toolkit/AttrText.h"
#include "toolkit/DateFormat.h"
#include "toolkit/Prompts.h"
#include "toolkit/ValueCtrl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <algorithm>
#include <numeric>

// ---------------------------------------------------------------------------------------------
// GridDisplay

namespace {
// Both ArrayModel and the standard display take their text from here, so a date reads the same in
// either.
QString cellText(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return formatDate(v.toDate());
    case QMetaType::QDateTime:
        return formatDateTime(v.toDateTime());
    default:
        return displayText(v);
    }
}

// Runs the action on Enter and keeps the key from the widget, even when no action is set.
// Ctrl+Enter passes through as a key press.
class EnterFilter : public QObject {
public:
    EnterFilter(QObject* parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                !(k->modifiers() & Qt::ControlModifier)) {
                if (action_)
                    action_();
                return true;
            }
        }
        // Accepting the override makes Qt deliver the key as a normal key press, so that a
        // shortcut on Enter does not take it first.
        if (e->type() == QEvent::ShortcutOverride) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                e->accept();
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> action_;
};

// The outline of the cursor row: a dark and a light line, so that it shows on any colour the
// cells are painted in. It stands above the cell controls and lets the mouse through.
class CursorFrame : public QWidget {
public:
    explicit CursorFrame(QWidget* viewport) : QWidget(viewport)
    {
        setObjectName(QStringLiteral("cursorFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect outer = rect();
        ring(p, outer, QColor(0, 0, 0));
        ring(p, outer.adjusted(1, 1, -1, -1), QColor(255, 255, 255));
    }

private:
    static void ring(QPainter& p, const QRect& r, const QColor& c)
    {
        // A row 2 pixels high leaves the inner ring a height of 0; then only the outer ring is
        // drawn.
        if (r.width() < 1 || r.height() < 1)
            return;
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
    }
};

// Qt's header hands the style "sort down" for an ascending order, which Fusion draws as an
// arrow pointing down. The mark here reads as in a file manager: ascending points up.
class SortMarkStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* option, QPainter* p,
                       const QWidget* w) const override
    {
        const auto* header = qobject_cast<const QHeaderView*>(w);
        if (pe == PE_IndicatorHeaderArrow && header) {
            QStyleOption o(*option);
            const bool up = header->sortIndicatorOrder() == Qt::AscendingOrder;
            QProxyStyle::drawPrimitive(up ? PE_IndicatorArrowUp : PE_IndicatorArrowDown, &o, p,
                                       w);
            return;
        }
        QProxyStyle::drawPrimitive(pe, option, p, w);
    }

    static QStyle* instance()
    {
        // One for every grid; it goes with the application, after the last widget.
        static QPointer<QStyle> style;
        if (!style) {
            // A widget does not take ownership of a style set on it, hence the application as
            // parent.
            style = new SortMarkStyle;
            style->setParent(qApp);
        }
        return style;
    }
};
} // namespace

void GridDisplay::paint(QPainter& p, const QRect& r, const QVariant& value, const QColor& ink,
                    const QColor& paper, int) const
{
    if (paper.isValid())
        p.fillRect(r, paper);
    const QString text = cellText(value);
    if (text.isEmpty())
        return;
    p.setPen(ink);
    const QRect tr = r.adjusted(2, 0, -2, 0);
    // Line breaks become a visible arrow, so that a text of several lines stays on one. The copy
    // is needed because replace() changes the string it is called on. A cell 100 pixels wide
    // leaves 96 for the text; what is longer ends in an ellipsis.
    const QString shown = p.fontMetrics().elidedText(
        QString(text).replace(QLatin1Char('\n'), QChar(0x21B5)), Qt::ElideRight, tr.width());
    p.drawText(tr, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

const GridDisplay& GridDisplay::standard()
{
    static const GridDisplay d;
    return d;
}

void whenEnter(QWidget* w, std::function<void()> action)
{
    // The filter is a child of the widget and goes with it.
    w->installEventFilter(new EnterFilter(w, std::move(action)));
}

// ---------------------------------------------------------------------------------------------
// Model and delegate

class ArrayModel : public QAbstractTableModel {
public:
    // Holds no data: counts, texts and headers are read from the grid at the moment of the call.
    // Whoever changes rows_ or columns_ therefore has to announce it with the begin and end calls
    // below, or the view goes on with stale counts.
    explicit ArrayModel(ArrayCtrl* grid) : QAbstractTableModel(grid), g(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(g->rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(g->columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(g->rows_.size()))
            return {};
        // Only the text is offered here; ArrayDelegate takes the colours from the value itself.
        if (role == Qt::DisplayRole)
            return cellText(g->shownAt(g->rows_[index.row()], index.column()));
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < int(g->columns_.size()))
            return g->columns_[section]->header_;
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // These open the protected notifications of the base class to the grid. The begin call has to
    // come before the change and the end call after it.
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void beginInsert(int first, int last) { beginInsertRows({}, first, last); }
    void endInsert() { endInsertRows(); }
    void beginRemove(int first, int last) { beginRemoveRows({}, first, last); }
    void endRemove() { endRemoveRows(); }
    void beginColumns(int first, int last) { beginInsertColumns({}, first, last); }
    void endColumns() { endInsertColumns(); }
    void changedRow(int row)
    {
        // Without columns there is no index that could name the row.
        if (!g->columns_.empty())
            emit dataChanged(index(row, 0), index(row, int(g->columns_.size()) - 1));
    }

private:
    ArrayCtrl* g;
};

class ArrayDelegate : public QStyledItemDelegate {
public:
    explicit ArrayDelegate(ArrayCtrl* grid) : QStyledItemDelegate(grid), g(grid) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const int row = index.row(), col = index.column();
        if (row < 0 || row >= int(g->rows_.size()) || col < 0 || col >= int(g->columns_.size()))
            return;
        const ArrayCtrl::Row& r = g->rows_[row];
        const ArrayCtrl::Column& c = *g->columns_[col];
        const QVariant value = g->shownAt(r, col);

        int state = 0;
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            state |= GridDisplay::SELECT;
        // The selection is a single row and is what cursor() reads, so a selected cell carries
        // both flags.
        if (selected)
            state |= GridDisplay::CURSOR;
        if (g->hasFocus())
            state |= GridDisplay::FOCUS;

        // The pale inactive colours are used only when the window is active and another widget in
        // it has the focus. With a second window in front, the grid keeps its full colours.
        const QPalette::ColorGroup cg =
            g->hasFocus() || !g->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        QColor ink = option.palette.color(cg, selected ? QPalette::HighlightedText : QPalette::Text);
        QColor paper = option.palette.color(cg, selected ? QPalette::Highlight : QPalette::Base);
        // A value's own colours win over those of the selection too. A selected row may thus look
        // like any other, and the cursor frame is what still shows it.
        if (value.metaType() == QMetaType::fromType<AttrText>()) {
            const AttrText a = value.value<AttrText>();
            const QColor i = colorFromValue(a.ink), pp = colorFromValue(a.paper);
            if (i.isValid())
                ink = i;
            if (pp.isValid())
                paper = pp;
        }

        // The cell's own display comes first, then the column's, then the standard one. A null
        // entry means that the next in line decides.
        const GridDisplay* d = nullptr;
        if (r.x && col < int(r.x->displays.size()))
            d = r.x->displays[col];
        if (!d)
            d = c.display_;
        if (!d)
            d = &GridDisplay::standard();

        p->save();
        p->setClipRect(option.rect);
        p->setFont(option.font);
        QRect rect = option.rect;
        // GridDisplay::paint() takes 2 pixels off each side, so widening the cell by the same 2
        // cancels that: a cell 100 pixels wide becomes 104 and its text gets the full 100. The
        // clip set above keeps the paper inside the cell.
        if (!c.margin_ && d == &GridDisplay::standard())
            rect.adjust(-2, 0, 2, 0); // the standard display's own margin
        d->paint(*p, rect, value, ink, paper, state);
        p->restore();
    }

private:
    ArrayCtrl* g;
};

// ---------------------------------------------------------------------------------------------
// Columns

ArrayCtrl::Column& ArrayCtrl::Column::edit(QWidget* editor)
{
    // The column has one editor for all its rows. It becomes a child of the viewport, so that a
    // cell's rectangle can be used as its geometry, and it stays hidden until startEdit() shows
    // it. home_ keeps the parent it came from for the destructor.
    editor_ = editor;
    home_ = editor ? editor->parentWidget() : nullptr;
    if (editor) {
        editor->hide();
        editor->setParent(grid_->viewport());
        editor->hide();
        acceptLongTexts(editor);
    }
    return *this;
}

// The conversion applies in shownAt() only: painting, the model's text and sorting see the
// converted value, while get() and row() return the one that is stored.
ArrayCtrl::Column& ArrayCtrl::Column::setConvert(std::function<QVariant(const QVariant&)> convert)
{
    convert_ = std::move(convert);
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::ctrls(std::function<QWidget*(int row)> factory)
{
    factory_ = std::move(factory);
    // Set before the loop, as makeCtrls() returns at once without it. The loop gives rows that are
    // already there their controls; later rows get theirs when they are inserted or when a load
    // ends.
    grid_->hasCtrls_ = true;
    for (int i = 0; i < grid_->count(); ++i)
        grid_->makeCtrls(i);
    grid_->placeCtrls();
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::setDisplay(const GridDisplay* display)
{
    display_ = display;
    grid_->viewport()->update();
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::noMargin()
{
    margin_ = false;
    return *this;
}

// Concerns clicks on the header when no whenHeaderClick_ is set. columnSort() and doColumnSort()
// called from code do not look at it.
ArrayCtrl::Column& ArrayCtrl::Column::sorting()
{
    sorting_ = true;
    return *this;
}

// ---------------------------------------------------------------------------------------------
// The grid

ArrayCtrl::ArrayCtrl(QWidget* parent) : QTableView(parent)
{
    rowName_ = tr("row");
    model_ = new ArrayModel(this);
    delegate_ = new ArrayDelegate(this);
    // The overridden scroll and geometry handlers reach placeFrame(), which uses frame_ without a
    // test, so the frame has to exist before the view is set up.
    frame_ = new CursorFrame(viewport());
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next widget; it does not go from cell to cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // applyWidths() fits the columns to the viewport, so there is normally nothing to scroll
    // sideways.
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
    h->setStyle(SortMarkStyle::instance());
    connect(h, &QHeaderView::sectionClicked, this, &ArrayCtrl::headerClicked);
    // Editors and controls are widgets placed by hand, not part of the view's painting; when a
    // column edge is dragged they have to be moved along.
    connect(h, &QHeaderView::sectionResized, this, [this] {
        placeEditors();
        placeCtrls();
    });
    // The selection model drops the selection on these without a word.
    connect(model_, &QAbstractItemModel::modelReset, this, &ArrayCtrl::cursorMoved);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &ArrayCtrl::cursorMoved);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &ArrayCtrl::cursorMoved);
}

ArrayCtrl::~ArrayCtrl()
{
    // The editors belong to the window; give them back to the widget they came from (which
    // deletes them when it goes) before the viewport goes.
    for (auto& c : columns_)
        if (c->editor_ && c->editor_->parentWidget() == viewport()) {
            c->editor_->hide();
            c->editor_->setParent(c->home_);
        }
}

// Keys, indexes and columns share one numbering in the order they are declared. A key, a column,
// an index and another column get the positions 0 to 3, and colAtPos_ becomes -1, 0, -1, 1. Rows
// that exist already get an empty value, so each keeps a value for every position.
int ArrayCtrl::declare(const SqlId& id)
{
    ids_.push_back(id);
    colAtPos_.push_back(-1);
    for (Row& r : rows_)
        r.v.append(QVariant());
    return int(ids_.size()) - 1;
}

int ArrayCtrl::addKey(const SqlId& id)
{
    const int p = declare(id);
    // Only the first key becomes the position that find() searches by default.
    if (keyPos_ < 0)
        keyPos_ = p;
    return p;
}

int ArrayCtrl::addIndex(const SqlId& id)
{
    return declare(id);
}

ArrayCtrl::Column& ArrayCtrl::addColumn(const SqlId& id, const QString& header)
{
    const int p = declare(id);
    const int c = int(columns_.size());
    auto col = std::make_unique<Column>();
    col->grid_ = this;
    col->pos_ = p;
    col->index_ = c;
    col->header_ = header;
    // The model is told before columns_ grows, since columnCount() reads its size.
    model_->beginColumns(c, c);
    columns_.push_back(std::move(col));
    colAtPos_[p] = c;
    // The lists in a row's extra part are indexed by column, in several places without a test of
    // their length, so they have to grow with columns_.
    for (Row& r : rows_)
        if (r.x) {
            r.x->displays.resize(columns_.size(), nullptr);
            r.x->ctrls.resize(columns_.size());
        }
    model_->endColumns();
    applyWidths();
    return *columns_.back();
}

ArrayCtrl::Column& ArrayCtrl::addColumn(const QString& header)
{
    return addColumn(SqlId(), header);
}

int ArrayCtrl::findPosition(const SqlId& id) const
{
    // A column declared with a header alone has an empty id. An empty id matches nothing, not even
    // such a column, and gives -1.
    for (int i = 0; i < int(ids_.size()); ++i)
        if (!id.isEmpty() && ids_[i] == id)
            return i;
    return -1;
}

int ArrayCtrl::columnAt(int pos) const
{
    return pos >= 0 && pos < int(colAtPos_.size()) ? colAtPos_[pos] : -1;
}

void ArrayCtrl::setColumnWidths(const QString& widths)
{
    widths_.clear();
    // A part that is no number, or is below 1, counts as 1: "10 x 0" gives 10, 1 and 1. The widths
    // are shares, which applyWidths() scales to the viewport.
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
    // Columns beyond the given widths get the average of those given. With "10 20" and three
    // columns the third gets 15, and the total is 45. Widths beyond the last column are ignored.
    const int fill = given ? std::max(1, sumGiven / given) : 1;
    for (int i = given; i < n; ++i)
        w[i] = fill;
    const int total = std::accumulate(w.begin(), w.end(), 0);
    const int avail = viewport()->width();
    // The viewport has no width yet; its resize event calls this again through viewportEvent().
    if (avail <= 0 || total <= 0)
        return;
    // Rounded at the running sum, so the columns fill the width exactly.
    qint64 sum = 0;
    int left = 0;
    for (int i = 0; i < n; ++i) {
        sum += w[i];
        // Half of total is added before the division, which rounds to the nearest pixel. With
        // shares 10, 20 and 15 in 300 pixels the right edges are 67, 200 and 300, so the columns
        // are 67, 133 and 100 wide.
        const int right = int((qint64(avail) * sum * 2 + total) / (2 * total));
        horizontalHeader()->resizeSection(i, std::max(1, right - left));
        left = right;
    }
}

// ---- rows

QVariant ArrayCtrl::rawAt(const Row& r, int pos) const
{
    // A position out of range gives an invalid value, so the -1 from findPosition() can be passed
    // on as it is.
    if (pos < 0 || pos >= r.v.size())
        return {};
    const int col = columnAt(pos);
    // A cell with a control takes its value from the control, which may be ahead of the stored one
    // when its changes are not signalled.
    if (col >= 0 && r.x && col < int(r.x->ctrls.size()) && r.x->ctrls[col])
        return ctrlValue(r.x->ctrls[col]);
    return r.v.at(pos);
}

QVariant ArrayCtrl::shownAt(const Row& r, int col) const
{
    const Column& c = *columns_[col];
    const QVariant v = rawAt(r, c.pos_);
    return c.convert_ ? c.convert_(v) : v;
}

// Made on first need: a row that has no display and no control of its own carries no Extra, which
// is why other code tests for it first.
ArrayCtrl::Extra& ArrayCtrl::extra(Row& r)
{
    if (!r.x) {
        r.x = std::make_unique<Extra>();
        r.x->displays.resize(columns_.size(), nullptr);
        r.x->ctrls.resize(columns_.size());
    }
    return *r.x;
}

void ArrayCtrl::makeCtrls(int row)
{
    if (!hasCtrls_)
        return;
    for (int c = 0; c < int(columns_.size()); ++c) {
        Column& col = *columns_[c];
        if (!col.factory_)
            continue;
        // A cell that has its control keeps it, so this may be called again for the same row.
        // Where the factory returned null, it is asked again on the next call.
        if (rows_[row].x && rows_[row].x->ctrls[c])
            continue;
        QWidget* w = col.factory_(row);
        if (!w)
            continue;
        // The factory may have touched the row (a cell display): look it up again.
        Extra& x = extra(rows_[row]);
        w->setParent(viewport());
        w->hide();
        // The value is set before any signal is connected, so filling the control does not come
        // back through ctrlChanged().
        setCtrlValue(w, rows_[row].v.value(col.pos_));
        x.ctrls[c] = w;
        const QMetaObject* mo = w->metaObject();
        auto hook = [this, w] { ctrlChanged(w); };
        // A control with a changed() signal is connected by name, and ctrlSignal() finds it again
        // through sender(). The others are told apart by their Qt class. A control that fits none
        // of these is not connected; rawAt() still reads its value, but no change of it repaints
        // the row.
        if (const int sig = mo->indexOfSignal("changed()"); sig >= 0)
            connect(w, mo->method(sig), this,
                    metaObject()->method(metaObject()->indexOfSlot("ctrlSignal()")));
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            connect(e, &QLineEdit::textChanged, this, hook);
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            connect(b, &QAbstractButton::toggled, this, hook);
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            connect(cb, &QComboBox::currentIndexChanged, this, hook);
    }
}

void ArrayCtrl::dropCtrls(Row& r)
{
    if (!r.x)
        return;
    for (auto& w : r.x->ctrls)
        if (w) {
            w->hide();
            // Deleted later and not at once, because a handler of the control's own signal may be
            // what removes the row. The entry is cleared right away, so rawAt() no longer reads
            // the control.
            w->deleteLater();
            w = nullptr;
        }
}

// Searches by the widget, since inserting, removing and sorting change a control's row. The number
// given to the factory holds only for the moment the control was made.
int ArrayCtrl::rowOfCtrl(const QWidget* w) const
{
    for (int i = 0; i < int(rows_.size()); ++i)
        if (rows_[i].x)
            for (const auto& c : rows_[i].x->ctrls)
                if (c == w)
                    return i;
    return -1;
}

void ArrayCtrl::ctrlChanged(QWidget* w)
{
    const int row = rowOfCtrl(w);
    if (row < 0)
        return;
    // Brings the stored value up to date, which startEdit() reads directly.
    for (int c = 0; c < int(columns_.size()); ++c)
        if (rows_[row].x->ctrls[c] == w)
            rows_[row].v[columns_[c]->pos_] = ctrlValue(w);
    model_->changedRow(row);
}

void ArrayCtrl::ctrlSignal()
{
    if (auto* w = qobject_cast<QWidget*>(sender()))
        ctrlChanged(w);
}

void ArrayCtrl::add(const QVariantList& values)
{
    insert(count(), values);
}

void ArrayCtrl::insert(int row, const QVariantList& values)
{
    row = std::clamp(row, 0, count());
    Row r;
    r.v = values;
    // A short list is filled up with empty values: accept(), set() and ctrlChanged() index the
    // list by position without looking at its length.
    while (r.v.size() < int(ids_.size()))
        r.v.append(QVariant());
    // The row being edited moves down when a row is inserted above it or in its place: with row 3
    // in edit, an insert at 1 makes it row 4.
    if (editRow_ >= row && !loading_)
        ++editRow_;
    // The model is in the middle of a reset here and must not announce single rows. endLoad()
    // makes the controls for all of them.
    if (loading_) {
        rows_.insert(rows_.begin() + row, std::move(r));
        return;
    }
    model_->beginInsert(row, row);
    rows_.insert(rows_.begin() + row, std::move(r));
    model_->endInsert();
    makeCtrls(row);
    placeCtrls();
}

void ArrayCtrl::beginLoad()
{
    // Calls are not counted: a second beginLoad() does nothing, and the first endLoad() ends the
    // load.
    if (loading_)
        return;
    model_->beginReset();
    loading_ = true;
}

void ArrayCtrl::endLoad()
{
    if (!loading_)
        return;
    // Cleared before the reset ends, because the reset leads to cursorMoved(), and placeFrame()
    // and placeCtrls() hold still while a load is on.
    loading_ = false;
    model_->endReset();
    if (hasCtrls_)
        for (int i = 0; i < count(); ++i)
            makeCtrls(i);
    placeCtrls();
}

void ArrayCtrl::addRows(std::vector<QVariantList> rows)
{
    // Leaves a load that the caller began open, so several calls can share one reset.
    const bool wasLoading = loading_;
    beginLoad();
    rows_.reserve(rows_.size() + rows.size());
    for (QVariantList& v : rows) {
        Row r;
        r.v = std::move(v);
        while (r.v.size() < int(ids_.size()))
            r.v.append(QVariant());
        rows_.push_back(std::move(r));
    }
    if (!wasLoading)
        endLoad();
}

void ArrayCtrl::remove(int row)
{
    if (row < 0 || row >= count())
        return;
    // An edit in the removed row is dropped without being accepted. One further down moves up with
    // its row: with row 4 in edit, removing row 2 makes it row 3.
    if (row == editRow_)
        endEdit();
    else if (editRow_ > row)
        --editRow_;
    // The controls are let go while the row still leads to them; after the erase nothing would.
    dropCtrls(rows_[row]);
    model_->beginRemove(row, row);
    rows_.erase(rows_.begin() + row);
    model_->endRemove();
    placeCtrls();
}

void ArrayCtrl::clear()
{
    if (isEdit())
        endEdit();
    // Within a load the reset is already open, and endLoad() closes it.
    const bool wasLoading = loading_;
    if (!wasLoading)
        model_->beginReset();
    for (Row& r : rows_)
        dropCtrls(r);
    rows_.clear();
    shownCtrls_.clear();
    if (!wasLoading)
        model_->endReset();
    // New rows will not stand in the order of the last sort.
    sortShown_ = false;
    // sortColumn_ and sortDescending_ are kept, so reSort() can put the new rows into the same
    // order again.
    applySortMark();
}

QVariant ArrayCtrl::get(int row, int pos) const
{
    if (row < 0 || row >= count())
        return {};
    return rawAt(rows_[row], pos);
}

QVariant ArrayCtrl::get(int row, const SqlId& id) const
{
    return get(row, findPosition(id));
}

void ArrayCtrl::set(int row, int pos, const QVariant& v)
{
    if (row < 0 || row >= count() || pos < 0 || pos >= int(ids_.size()))
        return;
    Row& r = rows_[row];
    r.v[pos] = v;
    const int col = columnAt(pos);
    if (col >= 0 && r.x && r.x->ctrls[col]) {
        QWidget* w = r.x->ctrls[col];
        // Without the blocker the control would report this change as if the user had made it, and
        // ctrlChanged() would write the value back. As its signals are held, it is asked to
        // repaint by hand.
        const QSignalBlocker block(w);
        setCtrlValue(w, v);
        w->update();
    }
    if (!loading_)
        model_->changedRow(row);
}

void ArrayCtrl::set(int row, const QVariantList& values)
{
    // A short list leaves the remaining positions as they are; surplus values are ignored.
    for (int p = 0; p < values.size() && p < int(ids_.size()); ++p)
        set(row, p, values[p]);
}

QVariantList ArrayCtrl::row(int row) const
{
    QVariantList out;
    if (row < 0 || row >= count())
        return out;
    // One value per position in the order of declaration, those of keys and indexes included, and
    // not just the visible columns.
    for (int p = 0; p < int(ids_.size()); ++p)
        out.append(rawAt(rows_[row], p));
    return out;
}

QVariant ArrayCtrl::shown(int row, int col) const
{
    if (row < 0 || row >= count() || col < 0 || col >= columnCount())
        return {};
    return shownAt(rows_[row], col);
}

int ArrayCtrl::find(const QVariant& v, int pos) const
{
    if (pos < 0)
        pos = keyPosition();
    for (int i = 0; i < count(); ++i) {
        const QVariant x = rawAt(rows_[i], pos);
        // A null matches only a null, and an invalid value only an invalid one: a typed null and
        // an empty QVariant are both null but do not match. Two typed nulls match whatever their
        // types. Other values are compared with ==.
        if (x.isNull() || v.isNull() ? x.isNull() == v.isNull() && x.isValid() == v.isValid()
                                     : x == v)
            return i;
    }
    return -1;
}

void ArrayCtrl::setCellDisplay(int row, int col, const GridDisplay* display)
{
    if (row < 0 || row >= count() || col < 0 || col >= columnCount())
        return;
    // The pointer is used at each paint, so the display has to outlive the row. Null goes back to
    // the column's display.
    extra(rows_[row]).displays[col] = display;
    if (!loading_)
        model_->changedRow(row);
}

QWidget* ArrayCtrl::cellCtrl(int row, int col) const
{
    if (row < 0 || row >= count() || col < 0 || col >= columnCount() || !rows_[row].x)
        return nullptr;
    return rows_[row].x->ctrls[col];
}

// ---- cursor and scrolling

int ArrayCtrl::cursor() const
{
    // Not currentIndex(): Qt sets it on focus-in without drawing it.
    const QItemSelectionModel* sm = selectionModel();
    if (!sm)
        return -1;
    for (const QItemSelectionRange& r : sm->selection())
        if (r.isValid() && r.top() >= 0 && r.top() < count())
            return r.top();
    return -1;
}

// Returns false only when an open edit in another row refuses to close; the cursor then stays. A
// row out of range clears the cursor and counts as success.
bool ArrayCtrl::setCursor(int row)
{
    if (row < 0 || row >= count()) {
        clearCursor();
        return true;
    }
    if (isEdit() && row != editRow_ && !accept())
        return false;
    const QModelIndex i = model_->index(row, 0);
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
    // Counts rows and not pixels, as the vertical scroll mode is per item.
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
    cursorMoved();
}

void ArrayCtrl::cursorMoved()
{
    placeFrame();
    const int now = cursor();
    // The callback runs when the row number changes, not on every change of the selection.
    // lastCursor_ is set before the call, so a callback that moves the cursor itself is compared
    // with the new row and not with the old one.
    if (now == lastCursor_)
        return;
    lastCursor_ = now;
    if (whenCursor_)
        whenCursor_();
}

void ArrayCtrl::placeFrame()
{
    // During a load the view does not know the new rows yet, so there is no place for the frame.
    const int row = loading_ ? -1 : cursor();
    if (row < 0) {
        frame_->hide();
        return;
    }
    // The frame ends with the last column, or with the viewport if the columns reach beyond it.
    const int width =
        std::min(viewport()->width(), horizontalHeader()->length() - horizontalOffset());
    const QRect r(0, rowViewportPosition(row), width, rowHeight(row));
    if (width <= 0 || !r.intersects(viewport()->rect())) {
        frame_->hide();
        return;
    }
    frame_->setGeometry(r);
    frame_->show();
    // A control made later stands above its older siblings, so the frame is raised anew each time.
    frame_->raise();
    // An open edit's editors stay on top of everything.
    if (isEdit())
        for (auto& c : columns_)
            if (c->editor_)
                c->editor_->raise();
}

// ---- sorting

void ArrayCtrl::columnSort(int col)
{
    if (col < 0 || col >= columnCount())
        return;
    // The same column again turns the direction round; another one starts ascending.
    doColumnSort(col, col == sortColumn_ ? !sortDescending_ : false);
}

void ArrayCtrl::doColumnSort(int col, bool descending)
{
    if (col < 0 || col >= columnCount())
        return;
    // editRow_ is a row number and would name another row after the sort, so the edit has to be
    // closed first. If it refuses, nothing is sorted.
    if (isEdit() && !accept())
        return;
    sortColumn_ = col;
    sortDescending_ = descending;
    // The keys are worked out once, before any row moves, since shownAt() may run a conversion or
    // read a control. order then holds the old row numbers.
    std::vector<QVariant> keys(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i)
        keys[i] = shownAt(rows_[i], col);
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = stdValueCompare(keys[a], keys[b]);
        // Descending swaps the comparison and does not reverse the result, so equal rows keep
        // their order either way: for B, A, B the order is 1, 0, 2 ascending and 0, 2, 1
        // descending.
        return descending ? c > 0 : c < 0;
    });
    // The reset drops the selection, so there is no cursor after a sort. Controls and cell
    // displays move along with their rows.
    model_->beginReset();
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    for (int i : order)
        sorted.push_back(std::move(rows_[i]));
    rows_ = std::move(sorted);
    model_->endReset();
    sortShown_ = true;
    applySortMark();
    placeCtrls();
}

void ArrayCtrl::reSort()
{
    if (sortColumn_ >= 0)
        doColumnSort(sortColumn_, sortDescending_);
}

void ArrayCtrl::setSortMark(int col, bool descending)
{
    // Sets the mark and leaves the rows as they are; a column out of range takes it away. The next
    // columnSort() on the same column starts from the direction given here.
    sortColumn_ = col >= 0 && col < columnCount() ? col : -1;
    sortDescending_ = descending;
    sortShown_ = sortColumn_ >= 0;
    applySortMark();
}

void ArrayCtrl::applySortMark()
{
    QHeaderView* h = horizontalHeader();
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
    if (whenHeaderClick_)
        whenHeaderClick_(col);
    else if (col >= 0 && col < columnCount() && columns_[col]->sorting_)
        columnSort(col);
    applySortMark();
}

// ---- editing

bool ArrayCtrl::startEdit(int row)
{
    if (row < 0 || row >= count())
        return false;
    if (isEdit()) {
        if (row == editRow_)
            return true;
        if (!accept())
            return false;
    }
    // The cursor goes to the row before whenStartEdit_ runs, so the callback finds it there.
    if (cursor() != row)
        setCursor(row);
    if (whenStartEdit_)
        whenStartEdit_(row);
    // The callback may have removed rows, so the number is tested once more.
    if (row >= count())
        return false;
    editRow_ = row;
    editOriginal_ = this->row(row);
    QWidget* first = nullptr;
    for (auto& c : columns_) {
        if (!c->editor_)
            continue;
        // The editor gets the stored value, not the converted one that the cell shows. Of an
        // AttrText it gets the text without the colours.
        QVariant v = rows_[row].v.value(c->pos_);
        if (v.metaType() == QMetaType::fromType<AttrText>())
            v = v.value<AttrText>().text;
        if (c->editor_->parentWidget() != viewport())
            c->editor_->setParent(viewport());
        setCtrlValue(c->editor_, v);
        if (!first)
            first = c->editor_;
    }
    // Placed before they are shown, so that they do not appear at the previous row first.
    placeEditors();
    for (auto& c : columns_)
        if (c->editor_) {
            c->editor_->show();
            c->editor_->raise();
        }
    if (first) {
        first->setFocus(Qt::OtherFocusReason);
        // With the whole text selected, typing replaces it.
        if (auto* e = qobject_cast<QLineEdit*>(first))
            e->selectAll();
    }
    return true;
}

bool ArrayCtrl::accept()
{
    if (!isEdit())
        return true;
    // All editors are checked before any value is written, so an error in the last one leaves the
    // row untouched. The first one with an error gets the focus.
    for (auto& c : columns_) {
        if (!c->editor_)
            continue;
        const QString err = ctrlError(c->editor_);
        if (!err.isEmpty()) {
            Exclamation(err);
            c->editor_->setFocus();
            return false;
        }
    }
    const int row = editRow_;
    // The editor the user typed in, to give the focus back to after a refusal.
    QWidget* typedIn = nullptr;
    for (auto& c : columns_)
        if (c->editor_ && !typedIn && (c->editor_->hasFocus() ||
                                       c->editor_->isAncestorOf(QApplication::focusWidget())))
            typedIn = c->editor_;
    // When the focus is in none of the editors, the first one stands in.
    for (auto& c : columns_)
        if (c->editor_ && !typedIn)
            typedIn = c->editor_;
    // acceptRow() runs code from outside, which may delete the editor; the pointer is then null.
    QPointer<QWidget> refocus = typedIn;
    const QVariantList before = rows_[row].v;
    // The values go into the row before acceptRow(), because whenAcceptRow_ gets no arguments and
    // has to find them in the grid. before holds what to put back if it refuses.
    for (auto& c : columns_)
        if (c->editor_)
            rows_[row].v[c->pos_] = ctrlValue(c->editor_);
    model_->changedRow(row);
    if (!acceptRow(row)) {
        // Keep the edit open; the row keeps the values it had. The message that told why took
        // the focus: the edit gets it back, so that Enter tries again at once.
        if (editRow_ == row && row < count()) {
            rows_[row].v = before;
            model_->changedRow(row);
            if (refocus && refocus->isVisible())
                refocus->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    // The callback may have ended this edit or begun another one, which must not be closed here.
    if (editRow_ == row)
        endEdit();
    return true;
}

void ArrayCtrl::reject()
{
    if (!isEdit())
        return;
    const int row = editRow_;
    // Read before endEdit(), which clears it. The values of an ordinary edit need no restoring, as
    // they reach the row only in accept(). A row made by startAppend() is removed, and the cursor
    // goes to the last row left.
    const bool inserting = editInsert_;
    endEdit();
    if (inserting) {
        remove(row);
        if (count() > 0)
            setCursor(count() - 1);
    }
    if (whenRejectRow_)
        whenRejectRow_();
}

void ArrayCtrl::endEdit()
{
    // Found out before the editors are hidden, since hiding one moves the focus away. The grid
    // then takes it, so that the arrow keys go on working. Nothing is stored and no callback for
    // the row is run here.
    bool hadFocus = false;
    for (auto& c : columns_)
        if (c->editor_) {
            hadFocus = hadFocus || c->editor_->hasFocus() || c->editor_->isAncestorOf(
                                                                 QApplication::focusWidget());
            c->editor_->hide();
        }
    editRow_ = -1;
    editInsert_ = false;
    editOriginal_.clear();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

bool ArrayCtrl::acceptRow(int)
{
    // Without a callback the row is accepted.
    return whenAcceptRow_ ? whenAcceptRow_() : true;
}

bool ArrayCtrl::removeRowData(int)
{
    return true;
}

QString ArrayCtrl::appendText() const
{
    return tr("Append %s");
}

void ArrayCtrl::placeEditors()
{
    if (!isEdit())
        return;
    for (auto& c : columns_)
        if (c->editor_)
            c->editor_->setGeometry(visualRect(model_->index(editRow_, c->index_)));
}

void ArrayCtrl::placeCtrls()
{
    // The frame is placed first, even in a grid without controls: the callers rely on this method
    // for the outline as well.
    placeFrame();
    if (!hasCtrls_ || loading_)
        return;
    std::vector<QPointer<QWidget>> now;
    const int n = count();
    int first = 0, last = n - 1;
    // In a long grid only the rows in view, and one more, are gone through. With rows 300 to 320
    // in view out of 1000, that is 300 to 321. rowAt() gives -1 when the rows end above the lower
    // edge, and last then stays at the last row.
    if (n > 200) {
        first = std::max(0, rowAt(0));
        const int l = rowAt(viewport()->height() - 1);
        last = l < 0 ? n - 1 : std::min(n - 1, l + 1);
    }
    for (int r = first; r <= last && r < n; ++r) {
        if (!rows_[r].x)
            continue;
        for (int c = 0; c < int(columns_.size()); ++c) {
            QWidget* w = rows_[r].x->ctrls[c];
            if (!w)
                continue;
            QRect rect = visualRect(model_->index(r, c));
            // One pixel is left free on each side, unless the column has no margin.
            if (columns_[c]->margin_)
                rect.adjust(1, 1, -1, -1);
            w->setGeometry(rect);
            if (!isColumnHidden(c) && rect.intersects(viewport()->rect()))
                w->show();
            else
                w->hide();
            now.push_back(w);
        }
    }
    // Controls placed last time but not now belong to rows that have left the range, which the
    // loop above did not reach. Those deleted meanwhile are null and are passed over.
    for (auto& w : shownCtrls_)
        if (w && std::find(now.begin(), now.end(), w) == now.end())
            w->hide();
    shownCtrls_ = std::move(now);
}

bool ArrayCtrl::startAppend()
{
    if (isEdit() && !accept())
        return false;
    add({});
    const int row = count() - 1;
    setCursor(row);
    // Tells reject() that the row was made for this edit and has to go with it.
    editInsert_ = true;
    // The edit did not start, so the empty row is taken out again.
    if (!startEdit(row)) {
        editInsert_ = false;
        remove(row);
        return false;
    }
    return true;
}

bool ArrayCtrl::doEdit()
{
    if (isEdit() || cursor() < 0)
        return false;
    return startEdit(cursor());
}

bool ArrayCtrl::doRemove()
{
    const int row = cursor();
    if (isEdit() || row < 0)
        return false;
    // The callback can forbid the removal before the user is asked. removeRowData() comes after
    // the question, and the row leaves the grid only when it succeeds.
    if (whenRemove_ && !whenRemove_(row))
        return false;
    if (askRemove_ &&
        !PromptOKCancel(tr("Do you really want to delete the selected %s ?")
                            .replace(QLatin1String("%s"), rowName_)))
        return false;
    if (!removeRowData(row))
        return false;
    remove(row);
    // The row that moved up becomes current, or the new last one: of five rows, removing row 2
    // leaves the cursor at 2, removing row 4 puts it at 3.
    if (count() > 0)
        setCursor(std::min(row, count() - 1));
    return true;
}

void ArrayCtrl::standardMenu(QMenu& menu)
{
    const bool anyEditor =
        std::any_of(columns_.begin(), columns_.end(), [](auto& c) { return c->editor_; });
    if (appending_) {
        QAction* a = menu.addAction(QString(appendText()).replace(QLatin1String("%s"), rowName_));
        a->setEnabled(!isEdit());
        connect(a, &QAction::triggered, this, [this] { startAppend(); });
    }
    if (anyEditor) {
        QAction* a = menu.addAction(tr("Edit %s").replace(QLatin1String("%s"), rowName_));
        a->setEnabled(!isEdit() && cursor() >= 0);
        connect(a, &QAction::triggered, this, [this] { doEdit(); });
    }
    if (removing_) {
        // The part after the tab stands in the menu's shortcut column as text only;
        // keyPressEvent() handles the key.
        QAction* a =
            menu.addAction(tr("Delete %s\tDelete").replace(QLatin1String("%s"), rowName_));
        a->setEnabled(!isEdit() && cursor() >= 0);
        connect(a, &QAction::triggered, this, [this] { doRemove(); });
    }
}

void ArrayCtrl::buildMenu(QMenu& menu)
{
    if (menu_)
        menu_(menu);
    else
        standardMenu(menu);
}

// ---- events

bool ArrayCtrl::moveCursorBy(QKeyEvent* e)
{
    const int n = count();
    if (n == 0)
        return true;
    // A page is one row less than fits, so one row stays in sight: 400 pixels with rows of 20 give
    // 19.
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(0)) - 1);
    int row = cursor();
    switch (e->key()) {
    // Without a cursor, Up begins at the last row and Down and the page keys at the first.
    case Qt::Key_Up: row = row < 0 ? n - 1 : row - 1; break;
    case Qt::Key_Down: row = row < 0 ? 0 : row + 1; break;
    case Qt::Key_PageUp: row = row < 0 ? 0 : row - page; break;
    case Qt::Key_PageDown: row = row < 0 ? 0 : row + page; break;
    case Qt::Key_Home: row = 0; break;
    case Qt::Key_End: row = n - 1; break;
    default: return false;
    }
    setCursor(std::clamp(row, 0, n - 1));
    return true;
}

void ArrayCtrl::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // Keys that an editor does not use go up to its parents and so arrive here while the edit is
    // open.
    if (isEdit()) {
        if (enter) {
            accept();
            e->accept();
            return;
        }
        if (key == Qt::Key_Escape) {
            reject();
            e->accept();
            return;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            // Once the row is accepted the cursor moves on, and the new row is not opened for
            // editing. After a refusal the edit stays where it is.
            if (accept())
                moveCursorBy(e);
            e->accept();
            return;
        }
        // Passed on to the window and not to QTableView, whose own keys would move the current
        // cell under the open edit.
        e->ignore();
        return;
    }
    if (key == Qt::Key_Insert && appending_) {
        startAppend();
        e->accept();
        return;
    }
    // Tested before the plain Enter below, which would otherwise take this key too.
    if (enter && ctrl) {
        doEdit();
        e->accept();
        return;
    }
    if (enter) {
        // Opens the selected row where the window says so; never the window's default button.
        if (whenEnter_ && cursor() >= 0)
            whenEnter_();
        e->accept();
        return;
    }
    if (key == Qt::Key_Delete && removing_) {
        doRemove();
        e->accept();
        return;
    }
    // With Ctrl held, the arrow and page keys go to QTableView instead.
    if (!ctrl && moveCursorBy(e)) {
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void ArrayCtrl::mousePressEvent(QMouseEvent* e)
{
    const int row = rowAt(e->position().toPoint().y());
    // A click outside the edited row, also one below the last row, has to close the edit first. If
    // it refuses, the click is swallowed and the cursor stays.
    if (isEdit() && row != editRow_) {
        if (!accept()) {
            e->accept();
            return;
        }
    }
    if (isEdit())
        return; // a click inside the edited row leaves the edit as it is
    // A click below the last row is swallowed, so the cursor stays where it was.
    if (row < 0) {
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

void ArrayCtrl::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (isEdit()) {
        e->accept();
        return;
    }
    // The first click of a double click made its row current; make sure of it.
    const int row = rowAt(e->position().toPoint().y());
    if (row >= 0 && row != cursor())
        setCursor(row);
    if (whenDoubleClick_)
        whenDoubleClick_();
    e->accept();
}

void ArrayCtrl::contextMenuEvent(QContextMenuEvent* e)
{
    // A right click first moves the cursor to the row under the mouse, so the menu acts on that
    // row. Opened from the keyboard, it acts on the cursor as it is. If an edit refuses to close,
    // the entries of standardMenu() are shown disabled.
    if (e->reason() == QContextMenuEvent::Mouse) {
        const int row = rowAt(e->pos().y()); // viewport coordinates
        if (row >= 0 && row != cursor())
            setCursor(row);
    }
    QMenu menu(this);
    buildMenu(menu);
    if (!menu.isEmpty())
        menu.exec(e->globalPos());
    e->accept();
}

bool ArrayCtrl::viewportEvent(QEvent* e)
{
    const bool r = QTableView::viewportEvent(e);
    if (e->type() == QEvent::Resize) {
        // The base class has handled the resize by now. The widths come first, since editors and
        // controls are placed by the cells' new rectangles.
        applyWidths();
        placeEditors();
        placeCtrls();
    }
    return r;
}

void ArrayCtrl::scrollContentsBy(int dx, int dy)
{
    // The base class goes first, as visualRect() depends on the new scroll position.
    QTableView::scrollContentsBy(dx, dy);
    placeEditors();
    placeCtrls();
}

void ArrayCtrl::updateGeometries()
{
    // Here too the base class lays out the headers first, and the child widgets follow.
    QTableView::updateGeometries();
    placeEditors();
    placeCtrls();
}
