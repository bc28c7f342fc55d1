#pragma once
// Helpers shared by the reference editors' tests: the grid's context menu, what a grid shows and
// what a table holds.

#include "support/TestSupport.h"
#include "toolkit/ArrayCtrl.h"
#include "toolkit/AttrText.h"

#include <QAction>
#include <QMenu>
#include <QTest>

inline QStringList menuTexts(ArrayCtrl* grid)
{
    QMenu menu;
    grid->buildMenu(menu);
    QStringList out;
    for (QAction* a : menu.actions()) {
        QString t = a->text();
        if (!a->shortcut().isEmpty() || !a->icon().isNull() || !a->isEnabled())
            t += QStringLiteral(" [shortcut, icon or disabled]");
        out << t;
    }
    return out;
}

// Runs the context menu's entry as a click on it would.
inline void menuEntry(ArrayCtrl* grid, const QString& text)
{
    QMenu menu;
    grid->buildMenu(menu);
    for (QAction* a : menu.actions())
        if (a->text() == text) {
            a->trigger();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no menu entry ") + text));
}

// The texts the grid shows in a visible column, row by row.
inline QStringList shownColumn(const ArrayCtrl* grid, int col = 0)
{
    QStringList out;
    for (int r = 0; r < grid->count(); ++r)
        out << displayText(grid->shown(r, col));
    return out;
}

// One text column of a query's rows; NULL shows as "<null>".
inline QStringList dbColumn(TestDb& db, const QString& sql)
{
    QStringList out;
    Sql q(&db.session());
    q.execute(sql);
    while (q.fetch())
        out << (q[0].isNull() ? QStringLiteral("<null>") : q[0].toString());
    return out;
}

// The widget's centre of a grid row, in viewport coordinates.
inline QPoint rowPoint(ArrayCtrl* grid, int row, int col = 0)
{
    return grid->visualRect(grid->model()->index(row, col)).center();
}

// A double click as the system delivers it: a click, then the second press as a double click.
inline void doubleClick(QWidget* w, QPoint at)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
}
