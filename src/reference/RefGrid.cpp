#include "reference/RefGrid.h"

#include "db/Ids.h"
#include "toolkit/Prompts.h"
#include "toolkit/SqlArray.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>

bool removeUnusedRow(SqlArray& grid, const std::function<RefUse(qint64 id)>& use)
{
    if (grid.isEdit() || !grid.isCursor())
        return false;
    const QVariant key = grid.key(grid.cursor());
    if (!key.isNull()) {
        Session* s = Session::defaultSession();
        if (s)
            s->clearError();
        switch (use(key.toLongLong())) {
        case RefUse::Used:
            PromptOK(QCoreApplication::translate(
                "RefGrid", "Entry can't be deleted, at least one record is using it."));
            return false;
        case RefUse::Unknown:
            // Whether boards use it cannot be told, so it stays.
            showDatabaseError(QCoreApplication::translate("SqlArray", "Can't delete record."),
                              s ? s->errorText() : QString(),
                              s ? s->errorStatement() : QString());
            return false;
        case RefUse::Unused:
            break;
        }
    }
    return grid.doRemove();
}

void setUpLabelGrid(SqlArray& grid, const SqlId& table, QLineEdit& labelEdit,
                    std::function<RefUse(qint64 id)> use)
{
    grid.setTable(table, ID);
    grid.addColumn(LABEL, QCoreApplication::translate("RefGrid", "Label")).edit(&labelEdit);
    grid.setOrderBy(LABEL);
    grid.appending();
    // The grid's own removal would ask before the check could run: removing goes through
    // removeUnusedRow instead, from the menu and from the Delete key.
    grid.removing(false);

    SqlArray* g = &grid;
    grid.setMenu([g, use](QMenu& menu) {
        g->standardMenu(menu);
        QAction* a = menu.addAction(QCoreApplication::translate("ArrayCtrl", "Delete %s\tDelete")
                                        .replace(QLatin1String("%s"), g->rowName()));
        a->setEnabled(!g->isEdit() && g->isCursor());
        QObject::connect(a, &QAction::triggered, g, [g, use] { removeUnusedRow(*g, use); });
    });
    // Only while the grid itself has the focus, so Delete keeps its meaning in the label editor.
    auto* del = new QAction(g);
    del->setShortcut(QKeySequence(Qt::Key_Delete));
    del->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(del, &QAction::triggered, g, [g, use] { removeUnusedRow(*g, use); });
    grid.addAction(del);
}
