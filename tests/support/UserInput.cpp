/*
 * Sends mouse, key and context-menu events straight to widgets, and reads back what a grid shows
 * and offers. menuTexts() and menuEntry() have the grid fill a menu that is never popped up, so no
 * menu loop waits for a user. A check that fails in here returns from the helper only; the calling
 * test function goes on.
 */
#include "UserInput.h"

#include "widgets/AttrText.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

void showExposed(QWidget& w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

void clickBox(QWidget* box)
{
    // Six pixels from the left edge lies on the indicator; the middle of a wide box may lie past
    // its label.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void rightClick(QWidget* target, QPoint pos)
{
    QContextMenuEvent e(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &e);
}

void doubleClick(QWidget* w, QPoint at)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
}

QStringList menuTexts(ArrayCtrl* grid, bool marked)
{
    QMenu menu;
    grid->buildMenu(menu);
    QStringList out;
    for (QAction* a : menu.actions()) {
        QString t = a->text();
        if (marked && (!a->shortcut().isEmpty() || !a->icon().isNull() || !a->isEnabled()))
            t += QStringLiteral(" [shortcut, icon or disabled]");
        out << t;
    }
    return out;
}

void menuEntry(ArrayCtrl* grid, const QString& text, bool mustBeEnabled)
{
    QMenu menu;
    grid->buildMenu(menu);
    for (QAction* a : menu.actions())
        if (a->text() == text) {
            if (mustBeEnabled)
                QVERIFY(a->isEnabled());
            a->trigger();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no menu entry ") + text));
}

QStringList shownColumn(const ArrayCtrl* grid, int col)
{
    QStringList out;
    for (int r = 0; r < grid->count(); ++r)
        out << displayText(grid->shown(r, col));
    return out;
}

QPoint rowPoint(ArrayCtrl* grid, int row, int col)
{
    return grid->visualRect(grid->model()->index(row, col)).center();
}

// Compares the stored value, where shownColumn() reads the shown one: in a column that shows names
// for IDs, the text to look for is the ID.
int rowWith(const ArrayCtrl* grid, const SqlId& column, const QString& text)
{
    for (int r = 0; r < grid->count(); ++r)
        if (grid->get(r, column).toString() == text)
            return r;
    return -1;
}

void keyOnFocus(QWidget* window, Qt::Key key)
{
    window->activateWindow();
    const bool active = QTest::qWaitForWindowActive(window);
    QWidget* focus = QApplication::focusWidget();
    // The application's focus may be in another window, where the key would act on the wrong
    // widget.
    if (!active || !focus || focus->window() != window) {
        QTest::qFail("the window did not take the focus", __FILE__, __LINE__);
        window->close();
        return;
    }
    QTest::keyClick(focus, key);
}

void typeFollowingFocus(QWidget* window, QWidget* field, const QString& keys)
{
    field->setFocus();
    for (QChar ch : keys) {
        // Asked again for each key, since the last one may have moved the focus: "ab\tc" puts "ab"
        // in the field and "c" in the widget after it.
        QWidget* target = window->focusWidget() ? window->focusWidget() : field;
        if (ch == QLatin1Char('\n'))
            QTest::keyClick(target, Qt::Key_Return);
        else if (ch == QLatin1Char('\t'))
            QTest::keyClick(target, Qt::Key_Tab);
        else
            QTest::keyClicks(target, QString(ch));
    }
}
