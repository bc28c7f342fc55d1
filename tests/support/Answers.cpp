/*
 * Answers windows while the test's own call is still blocked inside them: a modal window runs an
 * event loop, and timers keep firing in it. whenModal() puts handlers in one shared queue, and a
 * single polling timer hands the active modal window to the first of them; the box, file and error
 * helpers build on this. Menus and NoOtherWindow use timers of their own and leave the queue
 * alone.
 */
#include "Answers.h"

#include "DatabaseErrorAnswer.h"
#include "DbLock.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <deque>

namespace {
struct Answer {
    // Runs after the queueing function has returned, so whatever it captures by reference or
    // pointer must live until the answer is used or dropped.
    std::function<void(QWidget*)> handler;
    // The window already open at queueing time, which this answer must not take. QPointer turns
    // null when that window is destroyed.
    QPointer<QWidget> before;
};
std::deque<Answer>& answers()
{
    static std::deque<Answer> a;
    return a;
}
// Makes the timer on first use as a child of qApp, so the QApplication must exist by then. It
// keeps ticking afterwards; with an empty queue a tick does nothing.
QTimer* poller()
{
    static QTimer* t = [] {
        auto* timer = new QTimer(qApp);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer] {
            auto& q = answers();
            if (q.empty())
                return;
            // Keeps a window that is still closing from taking the next answer too. Once another
            // window has been answered in between, it can be answered again.
            static QPointer<QWidget> lastHandled;
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == q.front().before || !w->isVisible() || w == lastHandled)
                return;
            lastHandled = w;
            // The answer leaves the queue before it runs, because the handler may open a window
            // and the nested tick must find the next answer in front.
            auto handler = std::move(q.front().handler);
            q.pop_front();
            // A timer does not fire again while its own timeout runs; started afresh, it also
            // answers the windows the handler's clicks open (an error box over a form).
            timer->start();
            handler(w);
        });
        return timer;
    }();
    return t;
}
} // namespace

void whenModal(std::function<void(QWidget*)> handler)
{
    // Only the first answer in the queue records the open window. One queued behind others may go
    // to that window once its turn comes.
    QWidget* before = answers().empty() ? QApplication::activeModalWidget() : nullptr;
    answers().push_back({std::move(handler), before});
    poller()->start();
}

bool modalAnswersUsed(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // qWait() runs the event loop, which the polling timer needs to fire.
    while (!answers().empty() && !deadline.hasExpired())
        QTest::qWait(10);
    return answers().empty();
}

void clearModalAnswers()
{
    answers().clear();
}

int pendingModalAnswers()
{
    return int(answers().size());
}

void answerBox(QMessageBox::StandardButton button, QString* text)
{
    whenWindow<QMessageBox>([button, text](QMessageBox* box) {
        if (text)
            *text = box->text();
        // A box without this button is closed, so the test does not hang on it.
        if (QAbstractButton* b = box->button(button))
            b->click();
        else
            box->close();
    });
}

// Needs an empty queue: an answer queued earlier would take the window, and shown would stay
// false.
bool opensNoModal(const std::function<void()>& action)
{
    bool shown = false;
    whenModal([&](QWidget* m) {
        shown = true;
        m->close();
    });
    action();
    QTest::qWait(50);
    // The unused answer refers to the local variable shown, so it must be gone before this
    // function returns.
    clearModalAnswers();
    return !shown;
}

void answerErrorReleasing(std::optional<DbLock>& lock, QString* error)
{
    whenModal([&lock, error](QWidget* w) {
        const auto* box = qobject_cast<QMessageBox*>(w);
        const QString title = w->windowTitle();
        *error = box ? box->text() : databaseErrorText(w);
        // The lock goes before the window closes, so the code waiting behind the window carries on
        // with the database free.
        lock.reset();
        w->close();
        // QCOMPARE returns from the handler on failure, so it comes last, after the lock and the
        // window are gone.
        if (!box)
            QCOMPARE(title, QStringLiteral("Database error"));
    });
}

void whenMenu(const QString& text, QStringList* enabled)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, text, enabled] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before the menu is used, as the chosen entry may run an event loop in which the
        // timer would fire again.
        timer->stop();
        timer->deleteLater();
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            if (enabled && a->isEnabled())
                *enabled << a->text();
            if (a->text() == text)
                chosen = a;
        }
        // An entry that is missing or disabled triggers nothing; the menu is just closed.
        if (chosen && chosen->isEnabled()) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    timer->start();
}

NoOtherWindow::NoOtherWindow(QStringList allowed)
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this, allowed] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        QString name = QString::fromLatin1(w->metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(w))
            name += u':' + box->text();
        else if (w->windowTitle() == QLatin1String("Database error"))
            name = w->windowTitle();
        // Allowed windows stay open for the queued answers.
        if (allowed.contains(name))
            return;
        seen << name;
        w->close();
    });
    timer_.start();
}

void typeIntoFileDialog(QFileDialog* dialog, const QString& text)
{
    dialog->selectFile(text);
    // The name of the field in Qt's own file dialog; without such a field only selectFile()
    // applies.
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(text);
}

void answerFileDialog(const QString& path)
{
    whenWindow<QFileDialog>([path](QFileDialog* f) {
        typeIntoFileDialog(f, path);
        // Called by name because accept() is protected in QFileDialog.
        QMetaObject::invokeMethod(f, "accept");
    });
}
