/*
 * Moves a row between the database and a form's controls through one ordered list of pairs.
 * Statements and value lists are built by walking that list, so fetch() can match query columns to
 * controls by position alone.
 */
#include "widgets/Ctrls.h"

#include "widgets/ValueCtrl.h"

Ctrls& Ctrls::add(const SqlId& column, QWidget* ctrl)
{
    // Keeps the bare pointer and never deletes the control, which must therefore outlive its use
    // here.
    pairs_.append({column, ctrl});
    return *this;
}

QList<SqlId> Ctrls::columns() const
{
    QList<SqlId> cols;
    cols.reserve(pairs_.size());
    for (const auto& p : pairs_)
        cols << p.first;
    return cols;
}

QVariantList Ctrls::values() const
{
    QVariantList v;
    v.reserve(pairs_.size());
    for (const auto& p : pairs_)
        v << ctrlValue(p.second);
    return v;
}

void Ctrls::setValues(const QVariantList& values)
{
    for (int i = 0; i < pairs_.size(); ++i)
        setCtrlValue(pairs_[i].second, i < values.size() ? values.at(i) : QVariant());
}

SqlStatement Ctrls::select(const SqlId& table, const SqlCond& where) const
{
    return SqlSelect(columns()).from(table).where(where).statement();
}

bool Ctrls::load(const SqlId& table, const SqlCond& where, Session* session)
{
    if (pairs_.isEmpty())
        return false;
    Sql q(session);
    // The controls are written only after a row has been fetched, so a failed or empty select
    // leaves them as they were.
    if (!q.execute(select(table, where)) || !q.fetch())
        return false;
    fetch(q);
    return true;
}

void Ctrls::fetch(const Sql& query)
{
    // Column names are not checked: with three pairs and a query of two columns, the third control
    // gets a null value.
    for (int i = 0; i < pairs_.size(); ++i)
        setCtrlValue(pairs_[i].second, i < query.columns() ? query[i] : QVariant());
}

SqlStatement Ctrls::insert(const SqlId& table) const
{
    SqlInsert ins(table);
    for (const auto& p : pairs_)
        ins(p.first, ctrlValue(p.second));
    return ins.statement();
}

SqlStatement Ctrls::update(const SqlId& table, const SqlCond& where) const
{
    SqlUpdate upd(table);
    for (const auto& p : pairs_)
        upd(p.first, ctrlValue(p.second));
    return upd.where(where).statement();
}
