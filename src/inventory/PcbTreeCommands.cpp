#include "inventory/PcbDlg.h"

// The commands of the board's tree: adding an analysis, linking an action, editing and removing
// an entry, each written with the renumbering it needs.

#include "db/Ids.h"
#include "db/Rechecks.h"
#include "inventory/ActionDlg.h"
#include "inventory/ActionTree.h"
#include "inventory/InventorySql.h"
#include "widgets/DatabaseErrorDlg.h"
#include "widgets/Prompts.h"

#include <QCoreApplication>
#include <QTreeWidget>

bool PcbDlg::writeTreeChange(RecordId pcbId, const ActionChange& change, const char* failedText)
{
    // The change and the renumbering it needs are written together; a refusal or a failure is
    // shown, and the tree is then read again whatever the entry editor does.
    QString refusal;
    SqlResult failure;
    if (changeActionsChecked(pcbId, change, &refusal, &failure))
        return true;
    treeStale_ = true;
    // Said by what the user did, whichever statement of the change failed (a re-check's select,
    // the commit): adding an entry that fails is not "Can't read records.".
    reportRefusalOrFailure(refusal, QCoreApplication::translate("SqlArray", failedText),
                           DbStep::Change, failure);
    return false;
}

namespace {
// The board must still be there: an entry under a deleted board would be an orphan.
SqlResult boardStillStored(Session* s, RecordId pcbId, QString* refusal)
{
    bool exists = false;
    const SqlResult read = rowExists(PCB, pcbId, &exists, s);
    if (read && !exists)
        *refusal = QCoreApplication::translate("PcbDlg", "This board no longer exists.");
    return read;
}

int positionOf(const QList<ActionLink>& rows, RecordId id)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].id == id)
            return i;
    return -1;
}

QString entryGone()
{
    return QCoreApplication::translate("PcbDlg", "This entry no longer exists.");
}
} // namespace

void PcbDlg::runEntryEditor(ActionDlg& dlg, RecordId pcbId)
{
    treeStale_ = false;
    const bool ok = dlg.run() == IDOK;
    if (ok || treeStale_)
        BuildTree(pcbId);
}

void PcbDlg::AddAnalysis(RecordId pcbId)
{
    ActionDlg dlg(pcbId, 0, 0);
    // Written on the entry editor's OK: a failure keeps it open as typed.
    dlg.setSaveOnOk([this, pcbId, &dlg] {
        return writeTreeChange(pcbId, [pcbId, &dlg](Session* s, const QList<ActionLink>&,
                                                    QList<SqlStatement>* out, QString* refusal) {
            if (const SqlResult read = boardStillStored(s, pcbId, refusal); !read)
                return read;
            *out = {dlg.insertStatement()};
            return SqlResult();
        }, QT_TRANSLATE_NOOP("SqlArray", "Can't insert record."));
    });
    runEntryEditor(dlg, pcbId);
}

void PcbDlg::LinkAction(RecordId pcbId)
{
    const int parent = cursorNumber();
    if (parent < 1)
        return;
    // The parent is the row the user chose; its node number is taken from the rows as stored
    // when the action is written, since another program may have added or removed rows before it.
    const RecordId parentKey = node(parent)->data(0, KeyRole).toLongLong();
    ActionDlg dlg(pcbId, 1, parent);
    dlg.setSaveOnOk([this, pcbId, parentKey, &dlg] {
        return writeTreeChange(pcbId, [pcbId, parentKey,
                                       &dlg](Session* s, const QList<ActionLink>& before,
                                             QList<SqlStatement>* out, QString* refusal) {
            const SqlResult read = boardStillStored(s, pcbId, refusal);
            if (!read || !refusal->isEmpty())
                return read;
            const int at = positionOf(before, parentKey);
            if (at < 0) {
                *refusal = entryGone();
                return SqlResult();
            }
            dlg.E_ParentId->setValue(at + 1);
            *out = {dlg.insertStatement()};
            return SqlResult();
        }, QT_TRANSLATE_NOOP("SqlArray", "Can't insert record."));
    });
    runEntryEditor(dlg, pcbId);
}

void PcbDlg::EditEntry()
{
    const int n = cursorNumber();
    if (n < 1)
        return;
    const RecordId key = node(n)->data(0, KeyRole).toLongLong();
    const RecordId board = boardId();
    ActionDlg dlg(key);
    if (!dlg.isLoaded()) {
        if (dlg.readFailure().failed())
            reportFailure(dlg.readFailure().what, DbStep::Read, dlg.readFailure().error);
        // Gone since the tree was built: show what the table holds now.
        BuildTree(board);
        return;
    }
    dlg.setSaveOnOk([this, board, &dlg] {
        return writeTreeChange(board, [&dlg](Session* s, const QList<ActionLink>&,
                                             QList<SqlStatement>* out, QString* refusal) {
            *out = {dlg.updateStatement()};
            return checkStored(dlg.loadStatement(), dlg.loadedRow(),
                               {entryGone(), tr("This entry was changed by another program since "
                                                "you opened it.")},
                               refusal, s);
        }, QT_TRANSLATE_NOOP("SqlArray", "Can't update record."));
    });
    runEntryEditor(dlg, board);
}

void PcbDlg::RemoveEntry()
{
    const int n = cursorNumber();
    if (n < 1)
        return;
    const RecordId key = node(n)->data(0, KeyRole).toLongLong();
    const RecordId board = boardId();
    if (!PromptYesNo(tr("Delete entry ?")))
        return;
    // Removed only while it is stored and nothing is linked under it, as the rows stand now: an
    // action linked meanwhile by another program would be left without its parent.
    writeTreeChange(board, [key](Session*, const QList<ActionLink>& before,
                                 QList<SqlStatement>* out, QString* refusal) {
        const int at = positionOf(before, key);
        if (at < 0) {
            *refusal = entryGone();
            return SqlResult();
        }
        QVariantList parents;
        for (const ActionLink& r : before)
            parents << r.parentId;
        if (placeActionRows(parents).contains(at)) {
            *refusal = tr("This entry can't be removed: an action is now linked under it.");
            return SqlResult();
        }
        *out = {SqlDelete(PCB_ACTION).where(ID == key)};
        return SqlResult();
    }, QT_TRANSLATE_NOOP("SqlArray", "Can't delete record."));
    BuildTree(board);
}
