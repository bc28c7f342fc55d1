#include "reference/RefWrites.h"

#include "toolkit/Prompts.h"
#include "toolkit/SqlArray.h"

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
