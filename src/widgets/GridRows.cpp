/*
 * Keeps the rows of a grid and serves them to Qt's views as a flat table. Declaring a key, hidden
 * value or column adds a position; a row then either owns a list of values, one per position, or
 * is just an index into the shared store. Reads go through valueOf(), which hides the difference,
 * and the first write turns a stored row into an owned one with the same tag. Inserts and removals
 * are announced to the view one by one or, during a load, by the single reset that endLoad()
 * closes.
 */
#include "widgets/GridRows.h"

#include "sql/DateFormat.h"
#include "widgets/AttrText.h"
#include "widgets/ValueOrder.h"

#include <algorithm>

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

GridRows::GridRows(QObject* parent) : QAbstractTableModel(parent) {}

// ---- declaration

int GridRows::declare(const SqlId& id)
{
    ids_.push_back(id);
    columnAtPos_.push_back(-1);
    // Rows that own their values grow with the declaration; a stored row needs nothing, as the
    // store reads as null at positions it does not know.
    for (Row& r : rows_)
        if (r.stored < 0)
            r.own->values.append(QVariant());
    return int(ids_.size()) - 1;
}

int GridRows::addKey(const SqlId& id)
{
    const int p = declare(id);
    if (keyPos_ < 0)
        keyPos_ = p;
    return p;
}

int GridRows::addIndex(const SqlId& id)
{
    return declare(id);
}

int GridRows::addColumn(const SqlId& id, const QString& header)
{
    const int c = columns();
    beginInsertColumns({}, c, c);
    // After one key, the first column gets position 1 and number 0, and columnAtPos_ reads {-1,
    // 0}.
    const int p = declare(id);
    columns_.push_back({p, header, {}});
    columnAtPos_[p] = c;
    endInsertColumns();
    return c;
}

int GridRows::findPosition(const SqlId& id) const
{
    if (id.isEmpty())
        return -1;
    const auto it = std::find(ids_.begin(), ids_.end(), id);
    return it == ids_.end() ? -1 : int(it - ids_.begin());
}

int GridRows::columnAt(int pos) const
{
    return pos >= 0 && pos < positions() ? columnAtPos_[pos] : -1;
}

// ---- rows

GridRows::Row GridRows::makeRow(QVariantList values)
{
    while (values.size() < positions())
        values.append(QVariant());
    if (values.size() > positions())
        values.resize(positions());
    Row r;
    r.own = std::make_unique<Owned>(Owned{std::move(values), nextTag_++});
    return r;
}

void GridRows::insert(int row, QVariantList values)
{
    row = std::clamp(row, 0, count());
    if (loading_) {
        rows_.insert(rows_.begin() + row, makeRow(std::move(values)));
        return;
    }
    beginInsertRows({}, row, row);
    rows_.insert(rows_.begin() + row, makeRow(std::move(values)));
    endInsertRows();
}

void GridRows::beginLoad()
{
    // Loads do not nest: a second call does nothing and the first endLoad() closes the load, so
    // appendRows() and setStore() end only a load they began.
    if (loading_)
        return;
    beginResetModel();
    loading_ = true;
}

void GridRows::endLoad()
{
    if (!loading_)
        return;
    loading_ = false;
    endResetModel();
}

void GridRows::appendRows(std::vector<QVariantList> rows)
{
    const bool wasLoading = loading_;
    beginLoad();
    rows_.reserve(rows_.size() + rows.size());
    for (QVariantList& v : rows)
        rows_.push_back(makeRow(std::move(v)));
    if (!wasLoading)
        endLoad();
}

void GridRows::remove(int row)
{
    if (!isRow(row))
        return;
    if (loading_) {
        rows_.erase(rows_.begin() + row);
        return;
    }
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void GridRows::clear()
{
    // The reset begun by beginLoad() is still open, so no second one is started. nextTag_ runs on
    // in either case, so a tag from before finds no later row.
    if (loading_) {
        rows_.clear();
        store_.reset();
        return;
    }
    beginResetModel();
    rows_.clear();
    store_.reset();
    endResetModel();
}

void GridRows::setStore(std::shared_ptr<const RowStore> store)
{
    const bool wasLoading = loading_;
    beginLoad();
    rows_.clear();
    store_ = std::move(store);
    const int n = store_ ? store_->count() : 0;
    rows_.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        rows_[size_t(i)].stored = i;
    // The store's rows take a block of tags without storing them: with nextTag_ at 5 and three
    // rows they get 5, 6 and 7, and the next new row gets 8.
    storeTags_ = nextTag_;
    nextTag_ += Tag(n);
    if (!wasLoading)
        endLoad();
}

QVariantList GridRows::valuesOf(const Row& r) const
{
    if (r.stored < 0)
        return r.own->values;
    QVariantList values;
    values.reserve(positions());
    for (int p = 0; p < positions(); ++p)
        values.append(store_->value(r.stored, p));
    return values;
}

void GridRows::ownValues(Row& r) const
{
    if (r.stored < 0)
        return;
    // Values and tag are both read while stored still points into the store; setting it to -1
    // first would make both read the missing own.
    r.own = std::make_unique<Owned>(Owned{valuesOf(r), tagOf(r)});
    r.stored = -1;
}

QVariant GridRows::value(int row, int pos) const
{
    if (!isRow(row) || pos < 0 || pos >= positions())
        return {};
    return valueOf(rows_[row], pos);
}

void GridRows::setValue(int row, int pos, const QVariant& v)
{
    if (!isRow(row) || pos < 0 || pos >= positions())
        return;
    ownValues(rows_[row]);
    rows_[row].own->values[pos] = v;
    rowChanged(row);
}

QVariantList GridRows::values(int row) const
{
    if (!isRow(row))
        return {};
    return valuesOf(rows_[row]);
}

void GridRows::setValues(int row, QVariantList values)
{
    if (!isRow(row))
        return;
    // makeRow() hands out a fresh tag; the old one is put back so that rowOfTag() still finds the
    // row.
    const Tag tag = tagOf(rows_[row]);
    rows_[row] = makeRow(std::move(values));
    rows_[row].own->tag = tag;
    rowChanged(row);
}

QVariant GridRows::shown(int row, int col) const
{
    if (!isRow(row) || col < 0 || col >= columns())
        return {};
    return shownValue(col, valueOf(rows_[row], columns_[col].pos));
}

QVariant GridRows::shownValue(int col, const QVariant& v) const
{
    if (col < 0 || col >= columns())
        return {};
    const Convert& convert = columns_[col].convert;
    return convert ? convert(v) : v;
}

int GridRows::find(const QVariant& v, int pos) const
{
    if (pos < 0)
        pos = keyPosition();
    if (pos >= positions())
        pos = -1; // every row reads as an invalid value there
    for (int i = 0; i < count(); ++i) {
        const QVariant x = pos < 0 ? QVariant() : valueOf(rows_[i], pos);
        if (x.isNull() || v.isNull() ? x.isNull() == v.isNull() && x.isValid() == v.isValid()
                                     : x == v)
            return i;
    }
    return -1;
}

// A column of texts that every row still reads from the store, shown as they stand: sorted from
// the store's own texts, without a value per row.
bool GridRows::storeTextOrder(int col, bool descending, std::vector<int>& order) const
{
    const int pos = columns_[col].pos;
    bool isText = true;
    std::string_view t;
    if (!store_ || columns_[col].convert || count() == 0)
        return false;
    // One row written to since the store was set is enough to fall back on sorting by values, as
    // its text may differ from the store's.
    for (const Row& r : rows_)
        if (r.stored < 0)
            return false;
    // The first row answers for the whole position; isText counts here and not the return value,
    // as a NULL text also returns false.
    store_->text(rows_[0].stored, pos, t, &isText);
    return isText && stdTextOrder(
                         count(),
                         [&](int row, std::string_view& text) {
                             bool unused = true;
                             return store_->text(rows_[size_t(row)].stored, pos, text, &unused);
                         },
                         descending, order);
}

void GridRows::sort(int col, bool descending)
{
    if (col < 0 || col >= columns())
        return;
    std::vector<int> order;
    if (!storeTextOrder(col, descending, order)) {
        std::vector<QVariant> keys(rows_.size());
        for (int i = 0; i < count(); ++i)
            keys[i] = shown(i, col);
        order = stdValueOrder(keys, descending);
    }
    // order lists old row numbers in their new sequence: {2, 0, 1} puts old row 2 first. Each row
    // moves whole, so its tag goes with it.
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    for (int i : order)
        sorted.push_back(std::move(rows_[i]));
    beginResetModel();
    rows_ = std::move(sorted);
    endResetModel();
}

int GridRows::rowOfTag(Tag tag) const
{
    for (int i = 0; i < count(); ++i)
        if (tagOf(rows_[i]) == tag)
            return i;
    return -1;
}

void GridRows::rowChanged(int row)
{
    // Without columns there is no valid index to report, and during a load the closing reset tells
    // the view.
    if (!loading_ && !columns_.empty())
        emit dataChanged(index(row, 0), index(row, columns() - 1));
}

// ---- QAbstractTableModel

int GridRows::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a table.
    return parent.isValid() ? 0 : count();
}

int GridRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns();
}

QVariant GridRows::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return cellText(shown(index.row(), index.column()));
}

QVariant GridRows::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns())
        return columns_[section].header;
    return {};
}

Qt::ItemFlags GridRows::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
