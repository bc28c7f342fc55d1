#include "widgets/SqlArray.h"

#include "sql/ValueKind.h"
#include "widgets/AttrText.h"
#include "widgets/DatabaseErrorDlg.h"
#include "widgets/Prompts.h"

namespace {
bool isNullish(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return true;
    return v.typeId() == QMetaType::QString && v.toString().isEmpty();
}

bool isNumeric(const QVariant& v)
{
    return isNumberKind(v.typeId());
}

// Whether writing b where a is stored would store the same thing.
bool sameValue(const QVariant& a, const QVariant& b)
{
    const bool na = isNullish(a), nb = isNullish(b);
    if (na || nb)
        return na == nb;
    if (isNumeric(a) && isNumeric(b))
        return compareNumbers(a, b) == 0;
    if (a.typeId() == b.typeId())
        return a == b;
    return a.toString() == b.toString();
}

QVariant storable(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<AttrText>())
        return v.value<AttrText>().text;
    return v;
}

} // namespace

QList<ColumnValue> changedColumns(const QVariantList& before, const QVariantList& after,
                                  const QList<SqlId>& ids)
{
    QList<ColumnValue> changed;
    for (int p = 0; p < ids.size(); ++p) {
        if (ids[p].isEmpty() || sameValue(before.value(p), after.value(p)))
            continue;
        changed.append({ids[p], storable(after.value(p))});
    }
    return changed;
}

SqlArray::SqlArray(QWidget* parent) : ArrayCtrl(parent)
{
    setRowName(tr("record"));
}

QString SqlArray::appendText() const
{
    return tr("Insert %s");
}

Session* SqlArray::session() const
{
    return Session::defaultSession();
}

void SqlArray::setTable(const SqlId& table, const SqlId& key)
{
    table_ = table;
    if (findPosition(key) < 0)
        addKey(key);
}

void SqlArray::setOrderBy(const SqlId& col, bool descending)
{
    orderBy_ = col;
    orderDesc_ = descending;
}

QList<SqlId> SqlArray::updatableIds() const
{
    QList<SqlId> ids;
    for (int p = 0; p < positions(); ++p)
        ids.append(p == keyPosition() ? SqlId() : positionId(p));
    return ids;
}

bool SqlArray::query()
{
    QList<int> pos;
    QList<SqlId> ids;
    for (int p = 0; p < positions(); ++p)
        if (!positionId(p).isEmpty()) {
            pos.append(p);
            ids.append(positionId(p));
        }
    if (ids.isEmpty() || table_.isEmpty()) {
        clear();
        return false;
    }
    SqlSelect select(ids);
    select.from(table_);
    Session* s = session();
    // A server sorts NULLs after every value, the file before: on a server they are put first.
    // A list without an order comes from the file in key order; a server has no order of its
    // own (an updated row moves), so there it is read by key.
    const bool server = s && s->kind() == SessionKind::Postgres;
    if (!orderBy_.isEmpty() && server)
        select.orderBy(SqlId(orderBy_.toString() + (orderDesc_ ? QStringLiteral(" desc nulls last")
                                                               : QStringLiteral(" nulls first"))));
    else if (!orderBy_.isEmpty())
        select.orderBy(orderBy_, orderDesc_);
    else if (server && keyPosition() >= 0 && !positionId(keyPosition()).isEmpty())
        select.orderBy(positionId(keyPosition()));
    Sql q(s);
    std::vector<QVariantList> rows;
    const int n = positions();
    if (q.execute(select)) {
        while (q.fetch()) {
            QVariantList r;
            r.reserve(n);
            for (int p = 0; p < n; ++p)
                r.append(QVariant());
            for (int i = 0; i < pos.size(); ++i)
                r[pos[i]] = q[i];
            rows.push_back(std::move(r));
        }
    }
    // A table that cannot be read (locked by another program, or damaged) is not shown as an
    // empty one without a word, and a reload that fails does not take away the rows the grid
    // showed: they stay (on a first load, the rows read so far are shown), and the error is.
    const bool failed = q.failed();
    if (!failed || count() == 0) {
        clear();
        addRows(std::move(rows));
    }
    if (failed) {
        reportFailure(tr("Can't read records."), DbStep::Read, q.error(), s);
        return false;
    }
    return true;
}

void SqlArray::addReference(const SqlId& column, const SqlId& table, const QString& goneText)
{
    references_.append({column, table, goneText});
}

bool SqlArray::writeChecked(const SqlStatement& st, const std::function<SqlResult(QString*)>& check,
                            const QString& message, bool serializable)
{
    Session* s = session();
    if (!s) {
        reportFailure(message, DbStep::Change, SqlError{0, 0, QString(), st.text});
        return false;
    }
    QString refusal;
    SqlResult outcome = s->begin();
    if (outcome && serializable && s->kind() == SessionKind::Postgres)
        outcome = s->execute(QStringLiteral("set transaction isolation level serializable"));
    if (outcome)
        outcome = check(&refusal);
    if (outcome && refusal.isEmpty()) {
        Sql q(s);
        outcome = q.execute(st);
        if (outcome)
            outcome = s->commit();
        if (outcome)
            return true;
    }
    (void)s->rollback(); // the failure told is the one before it
    if (!refusal.isEmpty()) {
        Exclamation(refusal);
        return false;
    }
    // The window shows the write, also when a select of its check is what failed.
    SqlError error = outcome.error();
    error.statement = st.text;
    reportFailure(message, DbStep::Change, error, s);
    return false;
}

SqlResult SqlArray::referencesExist(int row, bool changedOnly, QString* refusal)
{
    for (const Reference& r : references_) {
        const int p = findPosition(r.column);
        if (p < 0)
            continue;
        const QVariant v = storable(get(row, p));
        if (changedOnly && sameValue(editValueBefore(p), v))
            continue;
        bool ok = false;
        if (isNullish(v) || (v.toLongLong(&ok) == 0 && ok))
            continue; // names nothing
        Sql q(session());
        if (SqlResult read =
                q.execute(SqlSelect({SqlId("ID")}).from(r.table).where(SqlId("ID") == v));
            !read)
            return read;
        const bool exists = q.fetch();
        if (q.failed())
            return q.error();
        if (!exists) {
            *refusal = r.goneText;
            return SqlResult();
        }
    }
    return SqlResult();
}

SqlResult SqlArray::acceptChecks(int row, bool changedOnly, QString* refusal)
{
    if (SqlResult r = referencesExist(row, changedOnly, refusal); !r || !refusal->isEmpty())
        return r;
    return acceptCheck_ ? acceptCheck_(row, refusal) : SqlResult();
}

bool SqlArray::acceptRow(int row)
{
    const int keyPos = keyPosition();
    if (isInsert()) {
        SqlInsert ins(table_);
        bool any = false;
        for (int p = 0; p < positions(); ++p) {
            if (p == keyPos || positionId(p).isEmpty())
                continue;
            ins(positionId(p), storable(get(row, p)));
            any = true;
        }
        if (!any)
            return ArrayCtrl::acceptRow(row);
        if (!writeChecked(
                ins.statement(),
                [this, row](QString* refusal) { return acceptChecks(row, false, refusal); },
                tr("Can't insert record."), bool(acceptCheck_)))
            return false;
        set(row, keyPos, session()->lastInsertId());
        return ArrayCtrl::acceptRow(row);
    }

    // Only the bound columns that differ from the row as it was when the edit started.
    const QList<SqlId> ids = updatableIds();
    const QList<ColumnValue> changed = changedColumns(editValuesBefore(), this->row(row), ids);
    if (changed.isEmpty())
        return ArrayCtrl::acceptRow(row);
    SqlUpdate upd(table_);
    for (const ColumnValue& c : changed)
        upd(c.column, c.value);
    QList<SqlId> bound;
    QVariantList before;
    for (int p = 0; p < ids.size(); ++p)
        if (!ids[p].isEmpty()) {
            bound << ids[p];
            before << editValueBefore(p);
        }
    const SqlCond byKey = SqlId(positionId(keyPos)) == key(row);
    upd.where(byKey);
    // The row must still be stored as it was read: otherwise the update would undo another
    // program's change, or write nothing for a row that is gone, without a word.
    const SqlStatement reread = SqlSelect(bound).from(table_).where(byKey).statement();
    auto check = [&](QString* refusal) {
        Sql q(session());
        if (SqlResult read = q.execute(reread); !read)
            return read;
        if (!q.fetch()) {
            if (q.failed())
                return SqlResult(q.error());
            *refusal = tr("This record no longer exists.");
            return SqlResult();
        }
        for (int i = 0; i < before.size(); ++i)
            if (!sameValue(before[i], q[i])) {
                *refusal = tr("This record was changed by another program since you opened it.");
                return SqlResult();
            }
        return acceptChecks(row, true, refusal);
    };
    if (!writeChecked(upd.statement(), check, tr("Can't update record."), bool(acceptCheck_)))
        return false;
    return ArrayCtrl::acceptRow(row);
}

bool SqlArray::removeRowData(int row)
{
    const SqlStatement del =
        SqlDelete(table_).where(SqlId(positionId(keyPosition())) == key(row)).statement();
    return writeChecked(
        del,
        [this, row](QString* refusal) {
            return removeCheck_ ? removeCheck_(row, refusal) : SqlResult();
        },
        tr("Can't delete record."));
}
