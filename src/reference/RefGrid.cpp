#include "reference/RefGrid.h"

#include "db/Ids.h"
#include "reference/RefChecks.h"
#include "toolkit/DatabaseErrorDlg.h"
#include "toolkit/Prompts.h"
#include "toolkit/SqlArray.h"

#include <QCoreApplication>
#include <QLineEdit>

bool isRowUnused(SqlArray& grid, int row, const std::function<RefUse(qint64 id)>& use)
{
    const QVariant key = grid.key(row);
    if (key.isNull())
        return true;
    if (Session* s = Session::defaultSession())
        s->clearError();
    switch (use(key.toLongLong())) {
    case RefUse::Used:
        PromptOK(QCoreApplication::translate(
            "RefGrid", "Entry can't be deleted, at least one record is using it."));
        return false;
    case RefUse::Unknown:
        // Whether boards use it cannot be told, so it stays.
        reportFailure(QCoreApplication::translate("SqlArray", "Can't delete record."),
                      DbStep::Change);
        return false;
    case RefUse::Unused:
        break;
    }
    return true;
}

void setUpLabelGrid(SqlArray& grid, const SqlId& table, QLineEdit& labelEdit,
                    std::function<RefUse(qint64 id)> use)
{
    grid.setTable(table, ID);
    grid.addColumn(LABEL, QCoreApplication::translate("RefGrid", "Label")).edit(&labelEdit);
    grid.setOrderBy(LABEL);
    grid.appending();
    grid.removing();
    SqlArray* g = &grid;
    grid.setWhenRemove([g, use](int row) { return isRowUnused(*g, row, use); });
    grid.setRemoveCheck(inUseRecheck(grid, use));
}

void removeUnusedRow(SqlArray& grid, const std::function<RefUse(qint64 id)>& use)
{
    if (!grid.isCursor())
        return;
    if (!isRowUnused(grid, grid.cursor(), use))
        return;
    grid.doRemove();
}

bool acceptUnlessTaken(SqlArray& grid, bool taken, const QString& refusal)
{
    if (taken) {
        PromptOK(refusal);
        grid.reject();
        return true;
    }
    return grid.accept();
}
