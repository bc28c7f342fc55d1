#include "db/Rechecks.h"

#include "db/Ids.h"

bool readRows(const SqlStatement& st, const QString& what, ReadFailure* failure,
              const std::function<void(const Sql&)>& row, Session* session)
{
    Session* s = session ? session : Session::defaultSession();
    if (s)
        s->clearError();
    Sql q(s);
    if (q.execute(st))
        while (q.fetch())
            row(q);
    if (s && !s->wasError())
        return true;
    if (failure && !failure->failed())
        *failure = ReadFailure{what, s ? s->error() : Session::Error{0, 0, QString(), st.text}};
    if (s)
        s->clearError();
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
    if (q.session())
        q.session()->clearError(); // a failure is told by this select alone
    if (!q.execute(holding(select, q.session(), " for update")))
        return Stored::Failed;
    if (!q.fetch())
        return q.session() && q.session()->wasError() ? Stored::Failed : Stored::Gone;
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
    if (q.session())
        q.session()->clearError(); // a failure is told by this select alone
    if (!q.execute(holding(SqlSelect({ID}).from(table).where(ID == key), q.session(),
                           " for key share")))
        return false;
    *exists = q.fetch();
    return !(q.session() && q.session()->wasError());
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
    s->clearError();
    auto fail = [&] {
        *error = s->error();
        (void)s->rollback();
        // The session keeps the failure, not the rollback's outcome.
        s->restoreError(*error);
        return false;
    };
    if (!s->begin())
        return fail();
    if (!check(s, refusal) || !refusal->isEmpty())
        return fail();
    for (const SqlStatement& st : statements) {
        Sql q(s);
        if (!q.execute(st))
            return fail();
    }
    if (insertedId)
        *insertedId = s->lastInsertId();
    if (!s->commit())
        return fail();
    return true;
}
