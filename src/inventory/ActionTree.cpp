#include "inventory/ActionTree.h"

#include "db/Ids.h"
#include "inventory/AttachmentLinks.h"
#include "inventory/InventorySql.h"

namespace {
// Entries of `a` that `b` lacks.
QList<qint64> missingFrom(const QList<ActionLink>& a, const QList<ActionLink>& b)
{
    QSet<qint64> kept;
    for (const ActionLink& r : b)
        kept.insert(r.id);
    QList<qint64> out;
    for (const ActionLink& r : a)
        if (!kept.contains(r.id))
            out << r.id;
    return out;
}
} // namespace

bool readActionLinks(RecordId pcbId, QList<ActionLink>& out, Session* session)
{
    out.clear();
    Sql q(session);
    if (!q.execute(actionTreeQuery(pcbId)))
        return false;
    while (q.fetch())
        out << ActionLink{q[ActionTreeColumn::Id].toLongLong(), q[ActionTreeColumn::ParentId]};
    return true;
}

bool changeActionsChecked(RecordId pcbId, const ActionChange& build, QString* refusal, QString* error,
                          RecordId* insertedId, Session* session)
{
    Session* s = session ? session : Session::defaultSession();
    refusal->clear();
    auto fail = [&](bool rollback) {
        const Session::Error failure = s ? s->error() : Session::Error();
        if (error)
            *error = failure.text;
        if (rollback) {
            (void)s->rollback();
            s->restoreError(failure); // the caller's box tells the failure, not the rollback
        }
        return false;
    };
    if (s)
        s->clearError();
    if (!s || !s->begin())
        return s ? fail(false) : false;
    QList<ActionLink> before, after;
    if (!readActionLinks(pcbId, before, s))
        return fail(true);
    QList<SqlStatement> change;
    if (!build(s, before, &change, refusal) || !refusal->isEmpty())
        return fail(true);
    for (const SqlStatement& st : change) {
        Sql q(s);
        if (!q.execute(st))
            return fail(true);
    }
    if (insertedId)
        *insertedId = s->lastInsertId();
    if (!readActionLinks(pcbId, after, s))
        return fail(true);
    for (const ParentRewrite& r : renumberParents(before, after)) {
        Sql q(s);
        if (!q.execute(SqlUpdate(PCB_ACTION)(PARENT_ID, r.parentId).where(ID == r.id)))
            return fail(true);
    }
    if (!s->commit())
        return fail(true);
    // The links of removed entries go with them, and a new entry (perhaps with the key of one
    // removed before) starts without any.
    dropEntryLinks(pcbId, missingFrom(before, after) + missingFrom(after, before), s);
    return true;
}

bool changeActions(RecordId pcbId, const QList<SqlStatement>& change, QString* error,
                   RecordId* insertedId, Session* session)
{
    QString refusal;
    return changeActionsChecked(
        pcbId,
        [&change](Session*, const QList<ActionLink>&, QList<SqlStatement>* out, QString*) {
            *out = change;
            return true;
        },
        &refusal, error, insertedId, session);
}
