#pragma once
// The grid bound to one table. The key and every position declared with an identifier (addKey,
// addIndex, addColumn with an SqlId) are bound columns: query() selects them, an accepted new
// row is inserted with the bound columns other than the key (the key then comes from the last
// insert), an accepted changed row updates only the columns that changed, by key, and doRemove()
// asks and deletes by key. Each write runs in a transaction of its own; on failure it is rolled
// back and the "Database error" window shows what went wrong. A failed insert or update leaves
// the edit open, a failed delete leaves the row.

#include "widgets/ArrayCtrl.h"

#include <functional>

class Session;

// One column an update writes, with the value to store.
struct ColumnValue {
    SqlId column;
    QVariant value;
    bool operator==(const ColumnValue& o) const { return column == o.column && value == o.value; }
};

// The columns an edit changed: for every position that has a name in ids (by position; an
// empty name is not stored), the value after when storing it would change what before holds.
// Null and an empty text are the same, numbers compare by value (integers over all 64 bits),
// values of one type by that type, others by their text; an AttrText is stored as its text.
QList<ColumnValue> changedColumns(const QVariantList& before, const QVariantList& after,
                                  const QList<SqlId>& ids);

class SqlArray : public ArrayCtrl {
    Q_OBJECT
public:
    explicit SqlArray(QWidget* parent = nullptr);

    // The table and its key column; the key becomes a hidden position when none is declared yet
    // (call it before declaring the columns so that the key is position 0).
    void setTable(const SqlId& table, const SqlId& key = SqlId("ID"));
    SqlId table() const { return table_; }
    void setOrderBy(const SqlId& col, bool descending = false);

    // Empties the grid and fills it from the table.
    bool query();

    // Appends an empty row and opens it for editing; nothing is written before it is accepted.
    bool startInsert() { return startAppend(); }

    // Another program may change the table while the grid shows it, so every write checks again,
    // inside its transaction, what it depends on; a refused write is rolled back and the user is
    // told why. An update is written only while the row is stored as the grid read it ("This
    // record no longer exists.", or changed by another program).
    //
    // A bound column naming a row of another table: an insert, or an update that changes the
    // column, is refused with goneText when the value names a row (not NULL, not 0) that is gone.
    void addReference(const SqlId& column, const SqlId& table, const QString& goneText);
    // Run inside the transaction of a removal, before the delete: hands back the outcome of a
    // select of its own that failed, or sets *refusal when the row must not be deleted.
    using RowCheck = std::function<SqlResult(int row, QString* refusal)>;
    void setRemoveCheck(RowCheck check) { removeCheck_ = std::move(check); }
    // Run inside the transaction of an insert or an update, before the statement, in the same
    // way; empty: none. On a server the transaction is then serializable, so that two users whose
    // checks both pass at the same time cannot both write (the second is refused as a row
    // another user holds).
    void setAcceptCheck(RowCheck check) { acceptCheck_ = std::move(check); }

protected:
    bool acceptRow(int row) override;
    bool removeRowData(int row) override;
    QString appendText() const override;

private:
    struct Reference {
        SqlId column, table;
        QString goneText;
    };
    // begin; check; the statement; commit. Shows a refusal or the database's error (with the
    // message) and returns false; everything is rolled back then.
    bool writeChecked(const SqlStatement& st, const std::function<SqlResult(QString*)>& check,
                      const QString& message, bool serializable = false);
    // The references' check and the accept check of the row.
    SqlResult acceptChecks(int row, bool changedOnly, QString* refusal);
    SqlResult referencesExist(int row, bool changedOnly, QString* refusal);
    // The name of every position an update may write, by position: empty for the key and for
    // the positions that are not bound.
    QList<SqlId> updatableIds() const;
    Session* session() const; // the default session

    SqlId table_;
    SqlId orderBy_;
    bool orderDesc_ = false;
    QList<Reference> references_;
    RowCheck removeCheck_;
    RowCheck acceptCheck_;
};
