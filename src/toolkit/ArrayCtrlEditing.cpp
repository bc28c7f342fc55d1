// The grid's editing and the user's input: in-row edits, appending and removing, the standard
// menu, keys and mouse.
#include "toolkit/ArrayCtrl.h"

#include "toolkit/AttrText.h"
#include "toolkit/Prompts.h"
#include "toolkit/ValueCtrl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>

// ---- editing

bool ArrayCtrl::startEdit(int row)
{
    if (row < 0 || row >= count())
        return false;
    // Starting again on the row already in edit counts as success and leaves the typed values
    // alone. An edit on another row has to be accepted first; if that is refused, it stays open
    // and this call fails.
    if (isEdit()) {
        if (row == editRow_)
            return true;
        if (!accept())
            return false;
    }
    if (cursor() != row)
        setCursor(row);
    if (whenStartEdit_)
        whenStartEdit_(row);
    // The hook may have removed rows, so the number is checked again before it becomes the edit
    // row.
    if (row >= count())
        return false;
    editRow_ = row;
    // The copy is taken after the hook ran, so values the hook wrote into the row count as the
    // values before the edit.
    editOriginal_ = this->row(row);
    QWidget* first = nullptr;
    for (auto& c : columns_) {
        QWidget* editor = c->editor();
        if (!editor)
            continue;
        QVariant v = rows_->value(row, c->pos());
        if (v.metaType() == QMetaType::fromType<AttrText>())
            v = v.value<AttrText>().text;
        // The editor must be a child of the viewport because placeEditors() uses visualRect(),
        // which gives viewport coordinates. Changing the parent hides a widget, hence the show()
        // further down.
        if (editor->parentWidget() != viewport())
            editor->setParent(viewport());
        setCtrlValue(editor, v);
        if (!first)
            first = editor;
    }
    // This needs editRow_ to be set already; without an open edit placeEditors() does nothing.
    placeEditors();
    for (auto& c : columns_)
        if (c->editor()) {
            c->editor()->show();
            c->editor()->raise();
        }
    if (first) {
        first->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(first))
            e->selectAll();
    }
    return true;
}

// Checks every editor before writing any value, so an input error leaves the row untouched and the
// edit open. Only then are the values stored and acceptRow() asked. With no edit open it succeeds
// at once, which lets callers use it as "make sure no edit is in the way".
bool ArrayCtrl::accept()
{
    if (!isEdit())
        return true;
    for (auto& c : columns_) {
        if (!c->editor())
            continue;
        const QString err = ctrlError(c->editor());
        if (!err.isEmpty()) {
            Exclamation(err);
            c->editor()->setFocus();
            return false;
        }
    }
    const int row = editRow_;
    // Remembered before acceptRow() runs, as a message shown there moves the focus. The guarded
    // pointer covers an editor destroyed meanwhile.
    const QPointer<QWidget> refocus = typedInEditor();
    const QVariantList before = rows_->values(row);
    QVariantList after = before;
    for (auto& c : columns_)
        if (c->editor())
            after[c->pos()] = ctrlValue(c->editor());
    // The new values go in before the question is asked, so that acceptRow() and its hook read
    // them through get(). A refusal puts the old ones back.
    rows_->setValues(row, after);
    if (!acceptRow(row)) {
        // Keep the edit open; the row keeps the values it had. The message that told why took
        // the focus: the edit gets it back, so that Enter tries again at once.
        if (editRow_ == row && row < count()) {
            rows_->setValues(row, before);
            if (refocus && refocus->isVisible())
                refocus->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    // acceptRow() may itself have closed this edit or opened one on another row; such an edit must
    // not be ended here.
    if (editRow_ == row)
        endEdit();
    return true;
}

void ArrayCtrl::reject()
{
    if (!isEdit())
        return;
    // Both are copied first because endEdit() resets them, and the row being appended still has to
    // be found and removed afterwards.
    const int row = editRow_;
    const bool inserting = editInsert_;
    endEdit();
    if (inserting) {
        remove(row);
        if (count() > 0)
            setCursor(count() - 1);
    }
    // Runs last, when the edit is closed and an appended row is already gone.
    if (whenRejectRow_)
        whenRejectRow_();
}

bool ArrayCtrl::editorHasFocus(const QWidget* editor)
{
    // An editor may be built of several widgets, in which case the focus sits in one of its
    // children.
    return editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget());
}

QWidget* ArrayCtrl::typedInEditor() const
{
    for (auto& c : columns_)
        if (c->editor() && editorHasFocus(c->editor()))
            return c->editor();
    for (auto& c : columns_)
        if (c->editor())
            return c->editor();
    return nullptr;
}

void ArrayCtrl::endEdit()
{
    bool hadFocus = false;
    for (auto& c : columns_)
        if (c->editor()) {
            // The focus must be looked up before hide(), which takes it away from the editor. The
            // grid then takes it over, so the cursor keys go on working.
            hadFocus = hadFocus || editorHasFocus(c->editor());
            c->editor()->hide();
        }
    editRow_ = -1;
    editInsert_ = false;
    editOriginal_.clear();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

bool ArrayCtrl::acceptRow(int)
{
    return whenAcceptRow_ ? whenAcceptRow_() : true;
}

bool ArrayCtrl::removeRowData(int)
{
    return true;
}

QString ArrayCtrl::appendText() const
{
    return tr("Append %s");
}

void ArrayCtrl::placeEditors()
{
    if (!isEdit())
        return;
    // Called again after each scroll, resize and geometry update, so the editors stay over their
    // cells.
    for (int c = 0; c < columnCount(); ++c)
        if (QWidget* e = columns_[c]->editor())
            e->setGeometry(visualRect(rows_->index(editRow_, c)));
}

// ---- appending, removing, the standard menu

bool ArrayCtrl::startAppend()
{
    if (isEdit() && !accept())
        return false;
    add({});
    const int row = count() - 1;
    setCursor(row);
    // Set only after the earlier edit was accepted, because endEdit() clears the flag. It tells
    // reject() to remove the row again: with 3 rows the new one is row 3, and after Escape the
    // cursor stands on row 2.
    editInsert_ = true;
    if (!startEdit(row)) {
        editInsert_ = false;
        remove(row);
        return false;
    }
    return true;
}

bool ArrayCtrl::doEdit()
{
    if (isEdit() || cursor() < 0)
        return false;
    return startEdit(cursor());
}

bool ArrayCtrl::doRemove()
{
    const int row = cursor();
    if (isEdit() || row < 0)
        return false;
    // The order matters: the hook can stop the removal before the question, removeRowData() after
    // it, and the row leaves the grid only when all have agreed.
    if (whenRemove_ && !whenRemove_(row))
        return false;
    if (!PromptOKCancel(tr("Do you really want to delete the selected %s ?")
                            .replace(QLatin1String("%s"), rowName_)))
        return false;
    if (!removeRowData(row))
        return false;
    remove(row);
    if (count() > 0)
        setCursor(std::min(row, count() - 1));
    return true;
}

void ArrayCtrl::standardMenu(QMenu& menu)
{
    const bool anyEditor =
        std::any_of(columns_.begin(), columns_.end(), [](auto& c) { return c->editor() != nullptr; });
    if (appending_) {
        QAction* a = menu.addAction(QString(appendText()).replace(QLatin1String("%s"), rowName_));
        a->setEnabled(!isEdit());
        connect(a, &QAction::triggered, this, [this] { startAppend(); });
    }
    if (anyEditor) {
        QAction* a = menu.addAction(tr("Edit %s").replace(QLatin1String("%s"), rowName_));
        a->setEnabled(!isEdit() && cursor() >= 0);
        connect(a, &QAction::triggered, this, [this] { doEdit(); });
    }
    if (removing_) {
        QAction* a =
            menu.addAction(tr("Delete %s\tDelete").replace(QLatin1String("%s"), rowName_));
        a->setEnabled(!isEdit() && cursor() >= 0);
        connect(a, &QAction::triggered, this, [this] { doRemove(); });
    }
}

void ArrayCtrl::buildMenu(QMenu& menu)
{
    if (menu_)
        menu_(menu);
    else
        standardMenu(menu);
}

// ---- events

bool ArrayCtrl::moveCursorBy(QKeyEvent* e)
{
    const int n = count();
    if (n == 0)
        return true;
    // A page is one row less than fits, judged by the height of the first row: 300 pixels with
    // rows of 20 give 14. The inner maximum prevents a division by zero, the outer one makes a
    // page at least one row.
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
    // Steps past either end stop there: PageUp from row 3 with a page of 14 gives -11, thus row 0.
    setCursor(std::clamp(row, 0, n - 1));
    return true;
}

void ArrayCtrl::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (isEdit()) {
        if (enter) {
            accept();
            e->accept();
            return;
        }
        if (key == Qt::Key_Escape) {
            reject();
            e->accept();
            return;
        }
        // Home and End are left out here, so they do not close an edit.
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            // A refused row keeps the cursor and the edit where they are.
            if (accept())
                moveCursorBy(e);
            e->accept();
            return;
        }
        e->ignore();
        return;
    }
    if (key == Qt::Key_Insert && appending_) {
        startAppend();
        e->accept();
        return;
    }
    if (enter && ctrl) {
        doEdit();
        e->accept();
        return;
    }
    if (enter) {
        // Opens the selected row where the window says so; never the window's default button.
        if (whenEnter_ && cursor() >= 0)
            whenEnter_();
        e->accept();
        return;
    }
    if (key == Qt::Key_Delete && removing_) {
        doRemove();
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
    // Below the last row this is -1, which differs from every edit row, so a click on the empty
    // area accepts the edit too.
    const int row = rowAt(e->position().toPoint().y());
    if (isEdit() && row != editRow_) {
        if (!accept()) {
            e->accept();
            return;
        }
    }
    if (isEdit())
        return; // a click inside the edited row leaves the edit as it is
    if (row < 0) {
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
    // A menu opened by the keyboard belongs to the cursor row, whatever its position. The cursor
    // moves before the menu is built because standardMenu() enables its entries by cursor().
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
        // Widths come first, since the cell rectangles used by the next two calls depend on them.
        applyWidths();
        placeEditors();
        placeCtrls();
    }
    return r;
}

void ArrayCtrl::scrollContentsBy(int dx, int dy)
{
    // The base class must scroll first; the cell rectangles are then taken at the new offset.
    QTableView::scrollContentsBy(dx, dy);
    placeEditors();
    placeCtrls();
}

void ArrayCtrl::updateGeometries()
{
    QTableView::updateGeometries();
    placeEditors();
    placeCtrls();
}
