#pragma once
// Answering the modal windows and pop-up menus that a test's action opens, as a user would:
// each answer is queued before the action and used when its window comes.

#include <QAbstractButton>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

class DbLock;
class QFileDialog;

// Queues an answer for the next modal window that opens (a window that is not the one active
// when the answer was queued). Answers are used in the order they were queued. The handler gets
// the modal widget; it must close it (or leave it for a later answer).
void whenModal(std::function<void(QWidget*)> handler);

// Waits until every queued answer was used (or the time runs out); returns whether all were used.
bool modalAnswersUsed(int timeoutMs = 5000);
// Drops answers that were not used.
void clearModalAnswers();
// The answers queued and not used yet.
int pendingModalAnswers();

// Presses the button with the given role of the next message box and, if asked, keeps its text.
void answerBox(QMessageBox::StandardButton button, QString* text = nullptr);

// Runs the handler on the next modal window, cast to its class; a window of another class is
// closed and reported.
template <class W>
void whenWindow(std::function<void(W*)> handler)
{
    whenModal([handler](QWidget* w) {
        if (auto* win = qobject_cast<W*>(w)) {
            handler(win);
            return;
        }
        qWarning("expected a %s, got a %s", W::staticMetaObject.className(),
                 w->metaObject()->className());
        w->close();
    });
}

// Answers the next modal window, which must be a Form (with buttons ok and cancel): fill gets
// it first, then OK (or Cancel) is pressed.
template <class Form>
void answerFormWith(std::function<void(Form*)> fill, bool ok = true)
{
    whenWindow<Form>([fill, ok](Form* dlg) {
        if (fill)
            fill(dlg);
        (ok ? dlg->ok : dlg->cancel)->click();
    });
}

// Puts `text` (a path, or quoted names) into a file window's name field as a user types it. A
// window whose field already has the focus (it takes it when it is activated, which on a loaded
// machine can come before the answer runs) keeps its own text on selectFile(), and the window's
// folder may not be read yet, so the field is filled as well.
void typeIntoFileDialog(QFileDialog* dialog, const QString& text);

// Chooses the file `path` in the next file window and accepts it.
void answerFileDialog(const QString& path);

// Runs the action and tells whether it left every modal window unopened for a moment.
bool opensNoModal(const std::function<void()>& action);

// Queues the answer to the failure window a save under another program's lock brings (a
// message box, or the "Database error" window): keeps its texts in *error (the box's text, or
// the window's message, advice and details, one per line), lets the other program go (the lock
// is reset) and closes the window.
void answerErrorReleasing(std::optional<DbLock>& lock, QString* error);

// Triggers the entry `text` of the next pop-up menu, and tells which entries were enabled.
void whenMenu(const QString& text, QStringList* enabled = nullptr);

// While it lives, closes every modal window that opens and is not one of the allowed classes
// (a message box counts by its text, "QMessageBox:<text>"; the database error window by its
// title, "Database error"), and records it, so a test fails at once instead of hanging on a
// window nobody answers.
class NoOtherWindow {
public:
    explicit NoOtherWindow(QStringList allowed);
    QStringList seen;

private:
    QTimer timer_;
};
