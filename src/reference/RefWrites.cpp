#include "reference/RefWrites.h"

#include "db/Ids.h"
#include "reference/RefGrid.h"
#include "toolkit/Ctrls.h"
#include "toolkit/Prompts.h"
#include "toolkit/SqlArray.h"
#include "toolkit/TopWindow.h"

#include <QCoreApplication>

bool writeReported(const SqlStatement& st, qint64* newId)
{
    Session* s = Session::defaultSession();
    if (s)
        s->clearError();
    Sql q;
    if (q.execute(st)) {
        if (newId)
            *newId = q.lastInsertId();
        return true;
    }
    QString text = s ? s->errorText() : QString();
    if (text.isEmpty())
        text = QCoreApplication::translate("RefWrites", "The database did not accept the change.");
    if (s)
        s->clearError();
    Exclamation(text);
    return false;
}

void reloadKeepingPlace(SqlArray* grid, const QVariant& key)
{
    const QVariant keep = key.isValid() ? key : (grid->isCursor() ? grid->key(grid->cursor())
                                                                   : QVariant());
    const int scroll = grid->scrollPos();
    grid->query();
    grid->setScrollPos(scroll);
    const int row = keep.isValid() ? grid->find(keep) : -1;
    if (row >= 0)
        grid->setCursor(row);
    else if (grid->count() > 0)
        grid->setCursor(0);
}

void createThroughForm(SqlArray* grid, const SqlId& table, TopWindow& form, Ctrls& ctrls)
{
    if (form.run() != TopWindow::IDOK)
        return;
    qint64 id = 0;
    if (!writeReported(ctrls.insert(table), &id)) {
        reloadKeepingPlace(grid);
        return;
    }
    reloadKeepingPlace(grid, id);
}

void editThroughForm(SqlArray* grid, const SqlId& table, TopWindow& form, Ctrls& ctrls)
{
    if (!grid->isCursor())
        return;
    const QVariant key = grid->key(grid->cursor());
    if (!ctrls.load(table, ID, key))
        return;
    if (form.run() != TopWindow::IDOK)
        return;
    writeReported(ctrls.update(table, ID, key));
    reloadKeepingPlace(grid, key);
}

void removeAfterAsking(SqlArray* grid, const SqlId& table,
                       const std::function<RefUse(qint64 id)>& use, const QString& question)
{
    if (!grid->isCursor())
        return;
    const QVariant key = grid->key(grid->cursor());
    if (!isRowUnused(*grid, grid->cursor(), use))
        return;
    if (!PromptYesNo(question))
        return;
    writeReported(SqlDelete(table).where(ID == key));
    reloadKeepingPlace(grid);
}
