/*
 * Puts checks in front of what the reference grids write. A removal looks for users of the row
 * before the grid asks its question, and a label grid also repeats that look through its remove
 * check. A name already taken ends the edit unwritten; otherwise the grid writes the row, on
 * Postgres with a second check during the write.
 */
#include "reference/RefGrid.h"

#include "db/Ids.h"
#include "reference/RefChecks.h"
#include "widgets/DatabaseErrorDlg.h"
#include "widgets/Prompts.h"
#include "widgets/SqlArray.h"

#include <QCoreApplication>
#include <QLineEdit>

bool isRowUnused(SqlArray& grid, int row, const UseCheck& use)
{
    const QVariant key = grid.key(row);
    // A row without a key has no ID that another table could name.
    if (key.isNull())
        return true;
    SqlError failed;
    switch (use(key.toLongLong(), &failed)) {
    case RefUse::Used:
        PromptOK(QCoreApplication::translate(
            "RefGrid", "Entry can't be deleted, at least one record is using it."));
        return false;
    case RefUse::Unknown:
        // Whether boards use it cannot be told, so it stays.
        reportFailure(QCoreApplication::translate("SqlArray", "Can't delete record."),
                      DbStep::Change, failed);
        return false;
    case RefUse::Unused:
        break;
    }
    return true;
}

void setUpLabelGrid(SqlArray& grid, const SqlId& table, QLineEdit& labelEdit, UseCheck use)
{
    grid.setTable(table, ID);
    grid.addColumn(LABEL, QCoreApplication::translate("RefGrid", "Label")).edit(&labelEdit);
    grid.setOrderBy(LABEL);
    grid.appending();
    grid.removing();
    SqlArray* g = &grid;
    // Both callbacks run after this function has returned, so each holds its own copy of the use
    // check.
    grid.setWhenRemove([g, use](int row) { return isRowUnused(*g, row, use); });
    grid.setRemoveCheck(inUseRecheck(grid, use));
}

void removeUnusedRow(SqlArray& grid, const UseCheck& use)
{
    if (!grid.isCursor())
        return;
    if (!isRowUnused(grid, grid.cursor(), use))
        return;
    grid.doRemove();
}

bool acceptUnlessTaken(SqlArray& grid, bool taken, const QString& refusal,
                       const std::function<bool(SqlError* error)>& takenNow)
{
    if (taken) {
        PromptOK(refusal);
        grid.reject();
        return true;
    }
    // On a file the question was asked as the specified statements ask it; on a server other
    // users write at the same time, and the write asks once more.
    Session* s = Session::defaultSession();
    if (takenNow && s && s->kind() == SessionKind::Postgres)
        grid.setAcceptCheck([takenNow, refusal](int, QString* why) {
            SqlError failed;
            if (takenNow(&failed))
                *why = refusal;
            // When the select fails, takenNow returns false, so no refusal is set and the result
            // carries the error.
            return SqlResult(failed);
        });
    const bool over = grid.accept();
    // The check holds this one name, so it is taken off whether or not the write succeeded.
    grid.setAcceptCheck({});
    return over;
}
