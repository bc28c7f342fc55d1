/*
 * Fills and reads the window that edits one analysis or action of a board. Both constructors call
 * setUp(), which binds the controls to columns, and applyKind(), which shapes the window for the
 * kind; one then sets starting values, the other loads a row. The statements are built from the
 * same bindings, so what is bound is what is read and written.
 */
#include "inventory/ActionDlg.h"

#include "db/Ids.h"

#include <QDateTime>

void ActionDlg::setUp()
{
    // Hidden, yet bound below: they carry the kind and the keys from load to save.
    E_ActionType->hide();
    E_PcbId->hide();
    E_ParentId->hide();
    E_Time->setNotNull(true);
    okCancel(ok, cancel);
    ctrls(PCB_ID, E_PcbId)(PARENT_ID, E_ParentId)(ACTION_DATE, E_Time)(COMMENTARY, DE_Comment)(
        FINISHED, O_Finished)(ACTION_TYPE, E_ActionType);
    setTabOrder(E_Time, O_Finished);
    setTabOrder(O_Finished, DE_Comment);
    setTabOrder(DE_Comment, ok);
    setTabOrder(ok, cancel);
}

void ActionDlg::applyKind(int kind)
{
    applyLayout(492, 188);
    if (kind == 0) {
        setTitle(tr("Analysis"));
        // Also runs after a load, so an analysis is saved with parent 0 whatever its row held.
        E_ParentId->setValue(0);
        O_Finished->hide();
    } else {
        setTitle(tr("Action"));
        O_Finished->show();
    }
    DE_Comment->setFocus();
}

ActionDlg::ActionDlg(RecordId pcbId, int kind, int parent)
{
    setUp();
    applyKind(kind);
    // Cut to whole seconds: 14:03:27.845 becomes 14:03:27.
    const QDateTime now = QDateTime::currentDateTime();
    E_Time->setDateTime(QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(),
                                                    now.time().second())));
    E_PcbId->setValue(qlonglong(pcbId));
    E_ActionType->setValue(kind);
    if (kind != 0)
        E_ParentId->setValue(parent);
    O_Finished->setChecked(false);
}

ActionDlg::ActionDlg(RecordId id) : id_(id)
{
    setUp();
    // The row as read is kept: the save checks that it is still stored so (see Rechecks.h).
    loaded_ = loadKept(ctrls, loadStatement(), tr("Can't read the entry."), &readFailure_,
                       &loadedRow_);
    if (!loaded_)
        return;
    const QVariant kind = E_ActionType->value();
    // A missing kind, or one other than 0, opens as an action.
    applyKind(kind.isNull() || kind.toLongLong() != 0 ? 1 : 0);
}

SqlStatement ActionDlg::insertStatement() const
{
    return ctrls.insert(PCB_ACTION);
}

SqlStatement ActionDlg::loadStatement() const
{
    return ctrls.select(PCB_ACTION, ID == id_);
}

SqlStatement ActionDlg::updateStatement() const
{
    return ctrls.update(PCB_ACTION, ID, id_);
}
