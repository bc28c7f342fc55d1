#include "db/Rechecks.h"

#include "db/Ids.h"

bool readRows(const SqlStatement& st, const QString& what, ReadFailure* failure,
              const std::function<void(const Sql&)>& row, Session* session)
{
    Sql q(session);
    if (q.execute(st))
        while (q.fetch())
            row(q);
    if (!q.failed())
        return true;
    if (failure && !failure->failed())
        *failure = ReadFailure{what, q.error()};
    return false;
}

bool sameStored(const QVariant& a, const QVariant& b)
{
    const bool na = !a.isValid() || a.isNull(), nb = !b.isValid() || b.isNull();
    if (na || nb)
        return na == nb;
    if (a.typeId() == b.typeId())
        return a == b;
    return a.toString() == b.toString();
}

namespace {
// On a server the row a re-check read stays as read until the write's transaction ends: another
// session's change or removal of it waits for that (as a file's lock makes it wait), instead of
// slipping in between the check and the write. A row that is only named keeps its key.
SqlStatement holding(SqlStatement st, Session* s, const char* lock)
{
    if (s && s->kind() == SessionKind::Postgres)
        st.text += QLatin1String(lock);
    return st;
}
} // namespace

Stored storedRow(const SqlStatement& select, const QVariantList& before, Session* session,
                 QVariantList* now)
{
    Sql q(session);
    if (!q.execute(holding(select, q.session(), " for update")))
        return Stored::Failed;
    if (!q.fetch())
        return q.failed() ? Stored::Failed : Stored::Gone;
    const QVariantList row = q.row();
    if (now)
        *now = row;
    if (row.size() != before.size())
        return Stored::Changed;
    for (int i = 0; i < row.size(); ++i)
        if (!sameStored(row[i], before[i]))
            return Stored::Changed;
    return Stored::Same;
}

bool namesARow(const QVariant& key)
{
    if (!key.isValid() || key.isNull())
        return false;
    bool ok = false;
    const qlonglong n = key.toLongLong(&ok);
    return !ok || n != 0;
}

bool rowExists(const SqlId& table, const QVariant& key, bool* exists, Session* session)
{
    Sql q(session);
    if (!q.execute(holding(SqlSelect({ID}).from(table).where(ID == key), q.session(),
                           " for key share")))
        return false;
    *exists = q.fetch();
    return !q.failed();
}

bool referencesExist(const QList<Reference>& refs, QString* gone, Session* session)
{
    gone->clear();
    for (const Reference& r : refs) {
        if (!namesARow(r.key))
            continue;
        bool exists = false;
        if (!rowExists(r.table, r.key, &exists, session))
            return false;
        if (!exists) {
            *gone = r.goneText;
            return true;
        }
    }
    return true;
}

bool writeChecked(const std::function<bool(Session* s, QString* refusal)>& check,
                  const QList<SqlStatement>& statements, QString* refusal, Session::Error* error,
                  qint64* insertedId, Session* session)
{
    Session* s = session ? session : Session::defaultSession();
    refusal->clear();
    *error = Session::Error();
    if (!s)
        return false;
    s->clearError(); // a select of the check that fails leaves its error there
    auto fail = [&](const SqlResult& outcome) {
        *error = outcome.error();
        (void)s->rollback(); // the failure told is the one before it
        return false;
    };
    if (const SqlResult begun = s->begin(); !begun)
        return fail(begun);
    if (!check(s, refusal))
        return fail(s->error());
    if (!refusal->isEmpty())
        return fail(SqlResult());
    for (const SqlStatement& st : statements) {
        Sql q(s);
        if (const SqlResult written = q.execute(st); !written)
            return fail(written);
    }
    if (insertedId)
        *insertedId = s->lastInsertId();
    if (const SqlResult committed = s->commit(); !committed)
        return fail(committed);
    return true;
}
