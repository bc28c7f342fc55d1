/*
 * Runs one in-row edit at a time on top of the grid's model: the open row is editRow_, and -1
 * means that no edit is open. startEdit() copies the row's values into the column editors and lays
 * them over its cells; accept() checks them, writes them to the model and lets the grid refuse,
 * while reject() drops them. Both close through endEdit(), which resets the shared state. Keys,
 * clicks and menu entries lead to these calls, and a change to another row goes through accept()
 * first, so a refused row holds the user in place.
 */
#include "widgets/GridEditing.h"

#include "widgets/ArrayCtrl.h"
#include "widgets/AttrText.h"
#include "widgets/Prompts.h"
#include "widgets/ValueCtrl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>

namespace {
class EnterFilter : public QObject {
public:
    EnterFilter(QObject* parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                !(k->modifiers() & Qt::ControlModifier)) {
                if (action_)
                    action_();
                return true;
            }
        }
        // Qt asks with ShortcutOverride before it tries shortcuts; accepting here makes Enter
        // arrive as a key press instead of firing a shortcut.
        if (e->type() == QEvent::ShortcutOverride) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                e->accept();
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> action_;
};

bool isEnter(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}
} // namespace

void whenEnter(QWidget* w, std::function<void()> action)
{
    // The filter is a child of the widget it watches, so it is destroyed together with it.
    w->installEventFilter(new EnterFilter(w, std::move(action)));
}

GridEditing::GridEditing(ArrayCtrl& grid, GridRows& rows)
    : grid_(grid), rows_(rows), rowName_(tr("row"))
{
}

// ---- the column editors

void GridEditing::setEditor(int col, QWidget* editor)
{
    if (col < 0)
        return;
    // Columns skipped on the way get empty entries: a first call with column 2 makes three, of
    // which 0 and 1 hold no editor.
    if (col >= int(editors_.size()))
        editors_.resize(col + 1);
    editors_[col] = {editor, editor ? editor->parentWidget() : nullptr};
    if (editor) {
        editor->hide();
        editor->setParent(grid_.viewport());
        editor->hide();
        acceptLongTexts(editor);
    }
}

QWidget* GridEditing::editor(int col) const
{
    return col >= 0 && col < int(editors_.size()) ? editors_[col].widget.data() : nullptr;
}

void GridEditing::releaseEditors()
{
    for (Editor& e : editors_)
        if (e.widget && e.widget->parentWidget() == grid_.viewport()) {
            e.widget->hide();
            e.widget->setParent(e.home);
        }
}

bool GridEditing::editorHasFocus(const QWidget* editor)
{
    // An editor made of several widgets has the focus in a child, so the children count too.
    return editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget());
}

QWidget* GridEditing::typedInEditor() const
{
    for (const Editor& e : editors_)
        if (e.widget && editorHasFocus(e.widget))
            return e.widget;
    for (const Editor& e : editors_)
        if (e.widget)
            return e.widget;
    return nullptr;
}

void GridEditing::placeEditors()
{
    if (!isEdit())
        return;
    for (int c = 0; c < int(editors_.size()); ++c)
        if (QWidget* e = editors_[c].widget)
            e->setGeometry(grid_.visualRect(rows_.index(editRow_, c)));
}

void GridEditing::raiseEditors()
{
    if (!isEdit())
        return;
    for (const Editor& e : editors_)
        if (e.widget)
            e.widget->raise();
}

// ---- the edit

bool GridEditing::startEdit(int row)
{
    if (row < 0 || row >= grid_.count())
        return false;
    if (isEdit()) {
        if (row == editRow_)
            return true;
        if (!accept())
            return false;
    }
    if (grid_.cursor() != row)
        grid_.setCursor(row);
    if (whenStartEdit_)
        whenStartEdit_(row);
    // The hook may have removed rows, so the range is checked again before the row is used.
    if (row >= grid_.count())
        return false;
    editRow_ = row;
    before_ = grid_.row(row);
    QWidget* first = nullptr;
    for (int c = 0; c < int(editors_.size()); ++c) {
        QWidget* editor = editors_[c].widget;
        if (!editor)
            continue;
        QVariant v = rows_.value(row, rows_.columnPosition(c));
        if (v.metaType() == QMetaType::fromType<AttrText>())
            v = v.value<AttrText>().text;
        if (editor->parentWidget() != grid_.viewport())
            editor->setParent(grid_.viewport());
        setCtrlValue(editor, v);
        if (!first)
            first = editor;
    }
    placeEditors();
    for (const Editor& e : editors_)
        if (e.widget) {
            e.widget->show();
            e.widget->raise();
        }
    if (first) {
        first->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(first))
            e->selectAll();
    }
    return true;
}

// An editor whose value does not parse says so and gets the focus; false then.
bool GridEditing::editorsValid()
{
    for (const Editor& e : editors_) {
        if (!e.widget)
            continue;
        const QString err = ctrlError(e.widget);
        if (!err.isEmpty()) {
            Exclamation(err);
            e.widget->setFocus();
            return false;
        }
    }
    return true;
}

bool GridEditing::accept()
{
    if (!isEdit())
        return true;
    if (!editorsValid())
        return false;
    const int row = editRow_;
    // acceptRow() below runs code that may destroy the editor, which the QPointer then reports as
    // null.
    const QPointer<QWidget> refocus = typedInEditor();
    const QVariantList before = rows_.values(row);
    QVariantList after = before;
    // Visible columns and positions differ: with one key declared before the columns, editor 0
    // writes to position 1. Positions without an editor keep their values.
    for (int c = 0; c < int(editors_.size()); ++c)
        if (editors_[c].widget)
            after[rows_.columnPosition(c)] = ctrlValue(editors_[c].widget);
    // The new values go in before the grid is asked, so its accept hook can read them from the
    // row.
    rows_.setValues(row, after);
    if (!grid_.acceptRow(row)) {
        // Keep the edit open; the row keeps the values it had. The message that told why took
        // the focus: the edit gets it back, so that Enter tries again at once.
        if (editRow_ == row && row < grid_.count()) {
            rows_.setValues(row, before);
            if (refocus && refocus->isVisible())
                refocus->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    // The edit may already have been ended or moved while the row was being accepted; only one
    // still at this row is closed here.
    if (editRow_ == row)
        endEdit();
    return true;
}

void GridEditing::reject()
{
    if (!isEdit())
        return;
    const int row = editRow_;
    // endEdit() clears insert_, so the flag is read first; a row that was only appended for this
    // edit goes away with it.
    const bool inserting = insert_;
    endEdit();
    if (inserting) {
        grid_.remove(row);
        if (grid_.count() > 0)
            grid_.setCursor(grid_.count() - 1);
    }
    if (whenRejectRow_)
        whenRejectRow_();
}

void GridEditing::endEdit()
{
    if (!isEdit())
        return;
    bool hadFocus = false;
    for (const Editor& e : editors_)
        if (e.widget) {
            // The focus is looked up before hide(), since hiding a widget takes the focus from it.
            hadFocus = hadFocus || editorHasFocus(e.widget);
            e.widget->hide();
        }
    editRow_ = -1;
    insert_ = false;
    before_.clear();
    if (hadFocus)
        grid_.setFocus(Qt::OtherFocusReason);
}

void GridEditing::rowRemoved(int row)
{
    // With row 5 in edit, removing row 3 makes it row 4, and removing row 7 changes nothing.
    if (row == editRow_)
        endEdit();
    else if (editRow_ > row)
        --editRow_;
}

// ---- appending, removing and the menu

bool GridEditing::startAppend()
{
    if (!accept())
        return false;
    grid_.add({});
    const int row = grid_.count() - 1;
    grid_.setCursor(row);
    // isInsert() turns true only once startEdit() has set editRow_; until then the flag just
    // waits. If the start fails, both the flag and the new row are undone.
    insert_ = true;
    if (!startEdit(row)) {
        insert_ = false;
        grid_.remove(row);
        return false;
    }
    return true;
}

bool GridEditing::doEdit()
{
    if (isEdit() || grid_.cursor() < 0)
        return false;
    return startEdit(grid_.cursor());
}

bool GridEditing::doRemove()
{
    const int row = grid_.cursor();
    if (isEdit() || row < 0)
        return false;
    // The hook may veto before the user is asked, and the row leaves the grid only after
    // removeRowData() has agreed.
    if (whenRemove_ && !whenRemove_(row))
        return false;
    if (!PromptOKCancel(tr("Do you really want to delete the selected %s ?")
                            .replace(QLatin1String("%s"), rowName_)))
        return false;
    if (!grid_.removeRowData(row))
        return false;
    grid_.remove(row);
    // The cursor stays at the same place or goes to the new last row: removing index 4 of five
    // rows gives min(4, 3) = 3.
    if (grid_.count() > 0)
        grid_.setCursor(std::min(row, grid_.count() - 1));
    return true;
}

void GridEditing::standardMenu(QMenu& menu)
{
    const bool anyEditor =
        std::any_of(editors_.begin(), editors_.end(), [](const Editor& e) { return e.widget; });
    const bool onRow = !isEdit() && grid_.cursor() >= 0;
    if (appending_) {
        QAction* a =
            menu.addAction(QString(grid_.appendText()).replace(QLatin1String("%s"), rowName_));
        a->setEnabled(!isEdit());
        QObject::connect(a, &QAction::triggered, &grid_, [this] { startAppend(); });
    }
    if (anyEditor) {
        QAction* a = menu.addAction(tr("Edit %s").replace(QLatin1String("%s"), rowName_));
        a->setEnabled(onRow);
        QObject::connect(a, &QAction::triggered, &grid_, [this] { doEdit(); });
    }
    if (removing_) {
        QAction* a =
            menu.addAction(tr("Delete %s\tDelete").replace(QLatin1String("%s"), rowName_));
        a->setEnabled(onRow);
        QObject::connect(a, &QAction::triggered, &grid_, [this] { doRemove(); });
    }
}

void GridEditing::buildMenu(QMenu& menu)
{
    if (menu_)
        menu_(menu);
    else
        standardMenu(menu);
}

// ---- input

bool GridEditing::keyPress(QKeyEvent* e)
{
    const int key = e->key();
    if (isEdit()) {
        if (isEnter(e)) {
            accept();
        } else if (key == Qt::Key_Escape) {
            reject();
        } else if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                   key == Qt::Key_PageDown) {
            // The cursor moves only when the row was accepted; a refused row keeps the edit and
            // the cursor in place.
            if (accept())
                grid_.moveCursorBy(e);
        } else {
            // The editors' keys are theirs; the view does not move or search under them.
            e->ignore();
            // True keeps the view from handling the key, while ignore() leaves the event open for
            // the parent widget.
            return true;
        }
        e->accept();
        return true;
    }
    if (key == Qt::Key_Insert && appending_)
        startAppend();
    else if (isEnter(e) && (e->modifiers() & Qt::ControlModifier))
        doEdit();
    else if (key == Qt::Key_Delete && removing_)
        doRemove();
    else
        return false;
    e->accept();
    return true;
}

bool GridEditing::mousePress(int row)
{
    // A press below the rows comes as -1, differs from the edited row and so accepts the edit too.
    if (isEdit() && row != editRow_ && !accept())
        return false;
    // A click inside the edited row leaves the edit as it is.
    return !isEdit();
}
