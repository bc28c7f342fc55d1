#pragma once
// Driving a window the way a user does: clicks, double clicks, right clicks, picking from a
// drop-down list with the keyboard, a grid's context menu; and reading what a grid shows.

#include "widgets/ArrayCtrl.h"
#include "widgets/AttrText.h"

#include <QPoint>
#include <QStringList>
#include <QTest>

class SqlId;

// Shows the window and waits until it is on screen.
void showExposed(QWidget& w);

// Types the keys into the window, starting in the field: '\n' is Enter, '\t' is Tab, each sent to
// the widget that has the window's focus then.
void typeFollowingFocus(QWidget* window, QWidget* field, const QString& keys);

// Presses the key where the window, once active, has put the focus: a window that has just
// opened (a modal one, say) may not be active yet on a busy machine. Fails the test, and closes
// the window so that what opened it goes on, when nothing in the window has the focus.
void keyOnFocus(QWidget* window, Qt::Key key);

// Clicks a check box on its indicator, as a user would.
void clickBox(QWidget* box);

// A right click at `pos` (in the target's coordinates), as the window system reports it.
void rightClick(QWidget* target, QPoint pos);

// A double click as the system delivers it: a click, then the second press as a double click.
void doubleClick(QWidget* w, QPoint at);

// Picks the entry whose text is `text` in a drop-down list, with the keyboard as a user would.
template <class List>
bool pickEntry(List* list, const QString& text)
{
    list->setFocus();
    for (int guard = 0; guard < 200; ++guard) {
        if (list->currentText() == text)
            return true;
        const int before = list->currentIndex();
        QTest::keyClick(list, list->findText(text) < before ? Qt::Key_Up : Qt::Key_Down);
        if (list->currentIndex() == before)
            return false;
    }
    return false;
}

// The context menu's entries as they read; with `marked`, each is marked when it has a shortcut
// or an icon or is disabled.
QStringList menuTexts(ArrayCtrl* grid, bool marked = true);

// Runs the context menu's entry as a click on it would; with mustBeEnabled, a disabled entry
// fails the test.
void menuEntry(ArrayCtrl* grid, const QString& text, bool mustBeEnabled = false);

// The texts the grid shows in a visible column, row by row.
QStringList shownColumn(const ArrayCtrl* grid, int col = 0);

// The widget's centre of a grid row, in viewport coordinates.
QPoint rowPoint(ArrayCtrl* grid, int row, int col = 0);

// The first row whose value in the column is the text; -1 when there is none.
int rowWith(const ArrayCtrl* grid, const SqlId& column, const QString& text);
