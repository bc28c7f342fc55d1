/*
 * Writes changes to a board's entries so that their PARENT_ID values still name the right nodes
 * afterwards. changeActionsChecked reads the links, lets a callback build the statements from
 * them, runs these, reads the links again and writes the rewrites renumberParents finds, all
 * between one begin and commit. changeActions wraps it for statements fixed beforehand. Attachment
 * links are dropped only once the commit has succeeded.
 */
#include "inventory/ActionTree.h"

#include "db/Ids.h"
#include "inventory/AttachmentLinks.h"
#include "inventory/InventorySql.h"

namespace {
// Entries of `a` that `b` lacks.
QList<RecordId> missingFrom(const QList<ActionLink>& a, const QList<ActionLink>& b)
{
    QSet<RecordId> kept;
    for (const ActionLink& r : b)
        kept.insert(r.id);
    QList<RecordId> out;
    for (const ActionLink& r : a)
        if (!kept.contains(r.id))
            out << r.id;
    return out;
}
} // namespace

bool readActionLinks(RecordId pcbId, QList<ActionLink>& out, Session* session, SqlResult* outcome)
{
    out.clear();
    Sql q(session);
    if (q.execute(actionTreeQuery(pcbId, q.dialect())))
        while (q.fetch())
            out << ActionLink{q[ActionTreeColumn::Id].toLongLong(), q[ActionTreeColumn::ParentId]};
    if (outcome)
        *outcome = q.error();
    // The fetch loop also ends on an error, so failure is asked for after it; rows read until then
    // stay in `out`.
    return !q.failed();
}

bool changeActionsChecked(RecordId pcbId, const ActionChange& build, QString* refusal,
                          SqlResult* failure, RecordId* insertedId, Session* session)
{
    Session* s = session ? session : Session::defaultSession();
    refusal->clear();
    // The caller's box tells the failure, not the rollback's outcome.
    auto fail = [&](const SqlResult& outcome, bool rollback) {
        if (failure)
            *failure = outcome;
        if (rollback)
            (void)s->rollback();
        return false;
    };
    if (!s)
        return false;
    const SqlResult begun = s->begin();
    // No transaction was opened, so there is none to roll back.
    if (!begun)
        return fail(begun, false);
    QList<ActionLink> before, after;
    SqlResult read;
    if (!readActionLinks(pcbId, before, s, &read))
        return fail(read, true);
    QList<SqlStatement> change;
    if (const SqlResult built = build(s, before, &change, refusal); !built)
        return fail(built, true);
    // A refusal puts an empty SqlResult in *failure; the refusal text is what tells the two apart.
    if (!refusal->isEmpty())
        return fail(SqlResult(), true);
    for (const SqlStatement& st : change) {
        Sql q(s);
        if (const SqlResult written = q.execute(st); !written)
            return fail(written, true);
    }
    if (insertedId)
        *insertedId = s->lastInsertId();
    // PARENT_ID holds node numbers, not IDs, so an insert or a delete can shift the numbers that
    // untouched rows refer to; the second read gives the order to renumber against.
    if (!readActionLinks(pcbId, after, s, &read))
        return fail(read, true);
    for (const ParentRewrite& r : renumberParents(before, after)) {
        Sql q(s);
        if (const SqlResult renumbered =
                q.execute(SqlUpdate(PCB_ACTION)(PARENT_ID, r.parentId).where(ID == r.id));
            !renumbered)
            return fail(renumbered, true);
    }
    if (const SqlResult committed = s->commit(); !committed)
        return fail(committed, true);
    // The links of removed entries go with them, and a new entry (perhaps with the key of one
    // removed before) starts without any.
    dropEntryLinks(pcbId, missingFrom(before, after) + missingFrom(after, before), s);
    return true;
}

bool changeActions(RecordId pcbId, const QList<SqlStatement>& change, QString* error,
                   RecordId* insertedId, Session* session)
{
    QString refusal;
    SqlResult failure;
    // This callback sets no refusal, so the text is not looked at afterwards.
    const bool changed = changeActionsChecked(
        pcbId,
        [&change](Session*, const QList<ActionLink>&, QList<SqlStatement>* out, QString*) {
            *out = change;
            return SqlResult();
        },
        &refusal, &failure, insertedId, session);
    if (error)
        *error = failure.text();
    return changed;
}
