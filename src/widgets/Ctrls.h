#pragma once
// The record binding: an ordered list of (column, control) pairs held by a form. It loads one
// row into the controls and builds the insert and the update of the row from them, with the
// columns in pair order and every value bound as a parameter (see ValueCtrl.h for the
// controls it can read and write).

#include "sql/Session.h"

#include <QList>
#include <QPair>

class QWidget;

class Ctrls {
public:
    Ctrls& add(const SqlId& column, QWidget* ctrl);
    Ctrls& operator()(const SqlId& column, QWidget* ctrl) { return add(column, ctrl); }
    void clear() { pairs_.clear(); }

    int count() const { return int(pairs_.size()); }
    SqlId column(int i) const { return pairs_.at(i).first; }
    QWidget* control(int i) const { return pairs_.at(i).second; }
    QList<SqlId> columns() const;

    // The controls' values, in pair order (ctrlValue()).
    QVariantList values() const;
    // Puts the values, in pair order, into the controls (missing ones become null).
    void setValues(const QVariantList& values);

    // The select of the bound columns from the table.
    SqlStatement select(const SqlId& table, const SqlCond& where) const;
    // Selects the bound columns of the first row matching the condition and puts them into the
    // controls. Returns whether a row came back; the controls are untouched otherwise.
    bool load(const SqlId& table, const SqlCond& where, Session* session = nullptr);
    bool load(const SqlId& table, const SqlId& keyColumn, const QVariant& key,
              Session* session = nullptr)
    {
        return load(table, keyColumn == key, session);
    }
    // Fills the controls from the current row of a query whose columns are the bound columns.
    void fetch(const Sql& query);

    SqlStatement insert(const SqlId& table) const;
    SqlStatement update(const SqlId& table, const SqlCond& where) const;
    SqlStatement update(const SqlId& table, const SqlId& keyColumn, const QVariant& key) const
    {
        return update(table, keyColumn == key);
    }

private:
    QList<QPair<SqlId, QWidget*>> pairs_;
};
