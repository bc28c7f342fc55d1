/*
 * Guards a write against rows that changed or vanished after they were read. writeChecked drives
 * it: it opens a transaction, runs the caller's check, then the statements, then commits.
 * checkStored and referencesExist fit inside such a check, resting on storedRow and rowExists. On
 * Postgres those two lock the rows they read, so their answers hold until the transaction ends;
 * called outside one, the lock would lapse with the select.
 */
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
    // An earlier failure is kept, so one ReadFailure can be passed through several reads and still
    // name the first that went wrong.
    if (failure && !failure->failed())
        *failure = ReadFailure{what, q.error()};
    return false;
}

bool sameStored(const QVariant& a, const QVariant& b)
{
    const bool na = !a.isValid() || a.isNull(), nb = !b.isValid() || b.isNull();
    if (na || nb)
        return na == nb;
    // Values of unlike type are compared as text: the integer 5 equals the text "5", but not "05".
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

Stored storedRow(const SqlStatement& select, const QVariantList& before, SqlError* error,
                 Session* session, QVariantList* now)
{
    Sql q(session);
    // The session comes from q because the parameter may be null, and holding adds no lock for a
    // null session.
    const bool found = q.execute(holding(select, q.session(), " for update")) && q.fetch();
    if (q.failed()) {
        if (error)
            *error = q.error();
        return Stored::Failed;
    }
    if (!found)
        return Stored::Gone;
    const QVariantList row = q.row();
    if (now)
        *now = row;
    // Comparing the sizes first keeps before[i] within range in the loop below.
    if (row.size() != before.size())
        return Stored::Changed;
    for (int i = 0; i < row.size(); ++i)
        if (!sameStored(row[i], before[i]))
            return Stored::Changed;
    return Stored::Same;
}

SqlResult checkStored(const SqlStatement& select, const QVariantList& before,
                      const StoredRefusals& refusals, QString* refusal, Session* session,
                      Stored* stored)
{
    SqlError failed;
    const Stored found = storedRow(select, before, &failed, session);
    if (stored)
        *stored = found;
    if (found == Stored::Gone)
        *refusal = refusals.gone;
    else if (found == Stored::Changed)
        *refusal = refusals.changed;
    return found == Stored::Failed ? SqlResult(failed) : SqlResult();
}

bool namesARow(const QVariant& key)
{
    if (!key.isValid() || key.isNull())
        return false;
    bool ok = false;
    const qlonglong n = key.toLongLong(&ok);
    // A key that does not convert to a number still names a row: 0 gives false, while 7 and "abc"
    // give true.
    return !ok || n != 0;
}

SqlResult rowExists(const SqlId& table, const QVariant& key, bool* exists, Session* session)
{
    Sql q(session);
    // The key share lock blocks removal of the row but lets other sessions change its non-key
    // columns.
    if (SqlResult read = q.execute(
            holding(SqlSelect({ID}).from(table).where(ID == key), q.session(), " for key share"));
        !read)
        return read;
    *exists = q.fetch();
    return q.failed() ? SqlResult(q.error()) : SqlResult();
}

SqlResult referencesExist(const QList<Reference>& refs, QString* gone, Session* session)
{
    gone->clear();
    for (const Reference& r : refs) {
        if (!namesARow(r.key))
            continue;
        bool exists = false;
        if (SqlResult read = rowExists(r.table, r.key, &exists, session); !read)
            return read;
        if (!exists) {
            *gone = r.goneText;
            // Later references are not read, so *gone keeps the text of the first missing row.
            break;
        }
    }
    return SqlResult();
}

bool writeChecked(const WriteCheck& check, const QList<SqlStatement>& statements, QString* refusal,
                  SqlError* error, RecordId* insertedId, Session* session)
{
    Session* s = session ? session : Session::defaultSession();
    refusal->clear();
    *error = SqlError();
    if (!s)
        return false;
    auto fail = [&](const SqlResult& outcome) {
        *error = outcome.error();
        (void)s->rollback(); // the failure told is the one before it
        return false;
    };
    if (const SqlResult begun = s->begin(); !begun)
        return fail(begun);
    if (const SqlResult checked = check(s, refusal); !checked)
        return fail(checked);
    // A refusal rolls back with an empty *error, which lets the caller tell it from a failure.
    if (!refusal->isEmpty())
        return fail(SqlResult());
    for (const SqlStatement& st : statements) {
        Sql q(s);
        if (const SqlResult written = q.execute(st); !written)
            return fail(written);
    }
    // This is set before the commit, so the ID counts only when the function returns true.
    if (insertedId)
        *insertedId = s->lastInsertId();
    if (const SqlResult committed = s->commit(); !committed)
        return fail(committed);
    return true;
}
