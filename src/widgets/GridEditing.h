#pragma once
// The grid's editing: the column editors, the in-row edit (start, accept, reject), appending
// and removing rows, the grid's context menu and the keys and clicks that drive them. Every
// grid owns one and forwards its editing functions to it (see ArrayCtrl.h for what they do);
// the rows stay in the grid's model, which the editing reads and writes through the grid.

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

class ArrayCtrl;
class GridRows;
class QKeyEvent;
class QMenu;
class QWidget;

// Makes Enter (and Return) in the widget run the action; the key goes no further, so a grid the
// widget is editing in does not accept the row by itself.
void whenEnter(QWidget* w, std::function<void()> action);

class GridEditing {
    // The texts are the grid's.
    Q_DECLARE_TR_FUNCTIONS(ArrayCtrl)
public:
    GridEditing(ArrayCtrl& grid, GridRows& rows);
    GridEditing(const GridEditing&) = delete;
    GridEditing& operator=(const GridEditing&) = delete;

    // ---- the column editors, by visible column
    // Takes the window's editor into the grid's viewport (hidden until a row is edited).
    void setEditor(int col, QWidget* editor);
    QWidget* editor(int col) const;
    // Gives every editor back to the widget it came from (the grid does when it goes).
    void releaseEditors();

    // ---- the edit
    bool startEdit(int row);
    bool accept();
    void reject();
    bool isEdit() const { return editRow_ >= 0; }
    bool isInsert() const { return editRow_ >= 0 && insert_; }
    int editRow() const { return editRow_; }
    const QVariantList& valuesBefore() const { return before_; }
    // Closes the edit without writing anything back (the row stays as it is).
    void endEdit();
    // The grid is about to remove the row: an edit of it ends, an edit below moves up with it.
    void rowRemoved(int row);
    // Keeps the editors over the cells of the edited row and above everything else.
    void placeEditors();
    void raiseEditors();

    // ---- appending, removing and the menu
    void setAppending(bool on) { appending_ = on; }
    void setRemoving(bool on) { removing_ = on; }
    void setRowName(const QString& name) { rowName_ = name; }
    QString rowName() const { return rowName_; }
    bool startAppend();
    bool doEdit();
    bool doRemove();
    void standardMenu(QMenu& menu);
    void buildMenu(QMenu& menu);

    void setMenu(std::function<void(QMenu&)> f) { menu_ = std::move(f); }
    void setWhenAcceptRow(std::function<bool()> f) { whenAcceptRow_ = std::move(f); }
    void setWhenRejectRow(std::function<void()> f) { whenRejectRow_ = std::move(f); }
    void setWhenStartEdit(std::function<void(int row)> f) { whenStartEdit_ = std::move(f); }
    void setWhenRemove(std::function<bool(int row)> f) { whenRemove_ = std::move(f); }
    // The grid's accept hook (the default of its acceptRow()).
    bool runAcceptHook() const { return whenAcceptRow_ ? whenAcceptRow_() : true; }

    // ---- input
    // A key the grid got: true when the editing took it (or an open edit keeps it from the
    // view), false when the view handles it.
    bool keyPress(QKeyEvent* e);
    // A mouse press on the row (-1: below the rows): false when the view must not go on.
    bool mousePress(int row);

private:
    struct Editor {
        QPointer<QWidget> widget; // the window's, which may destroy it first
        QPointer<QWidget> home;   // its parent before the grid took it
    };
    bool editorsValid();
    // The editor the user typed in, else the first one; nullptr without editors.
    QWidget* typedInEditor() const;
    static bool editorHasFocus(const QWidget* editor);

    ArrayCtrl& grid_;
    GridRows& rows_;
    std::vector<Editor> editors_;

    int editRow_ = -1;
    bool insert_ = false;
    QVariantList before_;

    bool appending_ = false;
    bool removing_ = false;
    QString rowName_;

    std::function<void(QMenu&)> menu_;
    std::function<bool()> whenAcceptRow_;
    std::function<void()> whenRejectRow_;
    std::function<void(int)> whenStartEdit_;
    std::function<bool(int)> whenRemove_;
};
