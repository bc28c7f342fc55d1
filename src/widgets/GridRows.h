#pragma once
// The rows of a grid: the table model the grid's view shows, usable without any widget.
//
// Every row holds a list of values by position, or reads them from a RowStore until it is
// written to. Keys, hidden values and visible columns share one position numbering, in the order
// they were declared; a visible column shows the value at its position (through the column's
// converter, when it has one) and sorts by what it shows.
//
// Every row also carries a tag that stays its own while rows are sorted, inserted or removed,
// so that what the view keeps beside a row (its cell controls) can find the row again.

#include "sql/Session.h"

#include <QAbstractTableModel>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// Rows kept in a form of their own, for a list that reads many rows at once and only shows them:
// the grid reads a row's values from the store until the row is written to.
class RowStore {
public:
    virtual ~RowStore() = default;
    virtual int count() const = 0;
    // The value at a position of a row; positions the store does not know read as null.
    virtual QVariant value(int row, int pos) const = 0;
    // For a position whose values the store holds as UTF-8 texts: true, with the row's text (a
    // view that stays valid while the store lives), or false for NULL; value() gives the same
    // text as a QString. Other positions: false, with *isText false.
    virtual bool text(int row, int pos, std::string_view& utf8, bool* isText) const
    {
        (void)row, (void)pos, (void)utf8;
        *isText = false;
        return false;
    }
};

class GridRows : public QAbstractTableModel {
    Q_OBJECT
public:
    using Convert = std::function<QVariant(const QVariant&)>;
    using Tag = quint64;

    explicit GridRows(QObject* parent = nullptr);

    // ---- declaration; every declaration gives existing rows a null value at the new position
    int addKey(const SqlId& id = SqlId());   // the first key declared is the key; the position
    int addIndex(const SqlId& id = SqlId()); // a hidden value; the position
    int addColumn(const SqlId& id, const QString& header); // a visible column; its number
    int positions() const { return int(ids_.size()); }
    SqlId positionId(int pos) const { return ids_.at(pos); }
    int findPosition(const SqlId& id) const; // -1 when not declared (or id is empty)
    int keyPosition() const { return keyPos_ < 0 ? 0 : keyPos_; }
    int columns() const { return int(columns_.size()); }
    int columnPosition(int col) const { return columns_.at(col).pos; }
    QString header(int col) const { return columns_.at(col).header; }
    void setConvert(int col, Convert convert) { columns_.at(col).convert = std::move(convert); }
    // The visible column at a position, or -1.
    int columnAt(int pos) const;

    // ---- rows
    int count() const { return int(rows_.size()); }
    // Missing positions are null, extra ones are dropped; row is clamped into 0..count().
    void insert(int row, QVariantList values);
    void append(QVariantList values) { insert(count(), std::move(values)); }
    // Appends many rows with one reset of the view (none while loading).
    void appendRows(std::vector<QVariantList> rows);
    // Between beginLoad() and endLoad() the rows change without a word to the view; endLoad()
    // resets it once. For bulk loading.
    void beginLoad();
    void endLoad();
    bool isLoading() const { return loading_; }
    void remove(int row);
    void clear();
    // Replaces every row with the store's rows, in its order, with one reset of the view.
    void setStore(std::shared_ptr<const RowStore> store);

    // Out-of-range rows and positions read as null and are not written.
    QVariant value(int row, int pos) const;
    void setValue(int row, int pos, const QVariant& v);
    QVariantList values(int row) const;
    // Replaces the values of a row at once (missing positions become null).
    void setValues(int row, QVariantList values);
    // The value the column shows: the position's value through the column's converter.
    QVariant shown(int row, int col) const;
    // What the column shows for a value.
    QVariant shownValue(int col, const QVariant& v) const;
    // The first row whose value at pos equals v (the key position when pos < 0), or -1. A null
    // finds a null (never a zero); an invalid QVariant finds only an invalid one.
    int find(const QVariant& v, int pos = -1) const;
    // Orders the rows by what the column shows (stdValueCompare: nulls first, numbers by value,
    // dates by time, texts in collation order), keeping equal rows in their order.
    void sort(int col, bool descending);

    Tag tag(int row) const { return tagOf(rows_.at(row)); }
    int rowOfTag(Tag tag) const; // -1 when the row is gone

    // ---- QAbstractTableModel; the display role gives the text a cell shows
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Column {
        int pos = 0;
        QString header;
        Convert convert;
    };
    // A row of its own: its values and its tag.
    struct Owned {
        QVariantList values;
        Tag tag = 0;
    };
    // A row read from the store is only its place there (its tag follows from that place); a
    // row written to or added has values of its own.
    struct Row {
        std::unique_ptr<Owned> own; // null while the row is read from the store
        int stored = -1;            // the row in the store, or -1
    };

    int declare(const SqlId& id);
    bool storeTextOrder(int col, bool descending, std::vector<int>& order) const;
    Row makeRow(QVariantList values);
    void rowChanged(int row);
    bool isRow(int row) const { return row >= 0 && row < count(); }
    // The value at a valid position of a row.
    QVariant valueOf(const Row& r, int pos) const
    {
        return r.stored >= 0 ? store_->value(r.stored, pos) : r.own->values.at(pos);
    }
    Tag tagOf(const Row& r) const { return r.stored >= 0 ? storeTags_ + Tag(r.stored) : r.own->tag; }
    // Gives a stored row values of its own, to be written.
    void ownValues(Row& r) const;
    // The values of a row, in a list of their own.
    QVariantList valuesOf(const Row& r) const;

    std::vector<SqlId> ids_;
    std::vector<int> columnAtPos_;
    std::vector<Column> columns_;
    int keyPos_ = -1;
    std::vector<Row> rows_;
    std::shared_ptr<const RowStore> store_;
    Tag storeTags_ = 0; // the tag of the store's first row
    Tag nextTag_ = 1;
    bool loading_ = false;
};

// The text a cell shows for a value (dates in the date format, an AttrText as its text).
QString cellText(const QVariant& v);
