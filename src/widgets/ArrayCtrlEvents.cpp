// The grid's input: keys, mouse and the context menu (the editing takes what concerns an edit,
// appending and removing first), and the placed widgets kept over their cells.
#include "widgets/ArrayCtrl.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

bool ArrayCtrl::moveCursorBy(QKeyEvent* e)
{
    const int n = count();
    if (n == 0)
        return true;
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(0)) - 1);
    int row = cursor();
    switch (e->key()) {
    case Qt::Key_Up: row = row < 0 ? n - 1 : row - 1; break;
    case Qt::Key_Down: row = row < 0 ? 0 : row + 1; break;
    case Qt::Key_PageUp: row = row < 0 ? 0 : row - page; break;
    case Qt::Key_PageDown: row = row < 0 ? 0 : row + page; break;
    case Qt::Key_Home: row = 0; break;
    case Qt::Key_End: row = n - 1; break;
    default: return false;
    }
    setCursor(std::clamp(row, 0, n - 1));
    return true;
}

void ArrayCtrl::keyPressEvent(QKeyEvent* e)
{
    if (editing_.keyPress(e))
        return;
    const int key = e->key();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Opens the selected row where the window says so; never the window's default button.
        if (whenEnter_ && cursor() >= 0)
            whenEnter_();
        e->accept();
        return;
    }
    if (!ctrl && moveCursorBy(e)) {
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void ArrayCtrl::mousePressEvent(QMouseEvent* e)
{
    const int row = rowAt(e->position().toPoint().y());
    if (!editing_.mousePress(row) || row < 0) {
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

void ArrayCtrl::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (isEdit()) {
        e->accept();
        return;
    }
    // The first click of a double click made its row current; make sure of it.
    const int row = rowAt(e->position().toPoint().y());
    if (row >= 0 && row != cursor())
        setCursor(row);
    if (whenDoubleClick_)
        whenDoubleClick_();
    e->accept();
}

void ArrayCtrl::contextMenuEvent(QContextMenuEvent* e)
{
    if (e->reason() == QContextMenuEvent::Mouse) {
        const int row = rowAt(e->pos().y()); // viewport coordinates
        if (row >= 0 && row != cursor())
            setCursor(row);
    }
    QMenu menu(this);
    buildMenu(menu);
    if (!menu.isEmpty())
        menu.exec(e->globalPos());
    e->accept();
}

bool ArrayCtrl::viewportEvent(QEvent* e)
{
    const bool r = QTableView::viewportEvent(e);
    if (e->type() == QEvent::Resize) {
        applyWidths();
        editing_.placeEditors();
        placeCtrls();
    }
    return r;
}

void ArrayCtrl::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    editing_.placeEditors();
    placeCtrls();
}

void ArrayCtrl::updateGeometries()
{
    QTableView::updateGeometries();
    editing_.placeEditors();
    placeCtrls();
}
