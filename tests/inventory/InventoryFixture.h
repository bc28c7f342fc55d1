#pragma once
// A small inventory for the board list and the board editor, and helpers to drive their windows.
//
// Manufacturers: 1 Capcom, 2 Atari, 3 SNK. Games: 1 Capcom - Strider, 2 Capcom - Forgotten Worlds,
// 3 Atari - Gauntlet, 4 SNK - Metal Slug, 5 a game whose manufacturer row is missing.
// Locations 1 Shelf, 2 Attic; origins 1 Bought (origin text "eBay"), 2 Gift ("Friend").
// The seed gives types 1 Original, 2 Bootleg, 3 Conversion, eight states (1 Fully working ...
// 8 Untested) and six fault kinds: 1 Other, 2 Controls, 3 Graphics, 4 Logical, 5 Doesn't boot,
// 6 Sound (label order: Controls, Doesn't boot, Graphics, Logical, Other, Sound).

#include "DatabaseErrorAnswer.h"
#include "DbLock.h"
#include "TestSupport.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <optional>

inline void addInventoryFixture(TestDb& db)
{
    Session& s = db.session();
    s.execute("insert into MAKER(ID, MAKER_NAME) values (1, 'Capcom'), (2, 'Atari'), (3, 'SNK')");
    s.execute("insert into GAME(ID, MAKER_ID, GAME_NAME) values (1, 1, 'Strider'), "
              "(2, 1, 'Forgotten Worlds'), (3, 2, 'Gauntlet'), (4, 3, 'Metal Slug'), (5, 9, 'Lost')");
    s.execute("insert into LOCATION(ID, LABEL) values (1, 'Shelf'), (2, 'Attic')");
    s.execute("insert into ORIGIN(ID, NAME, ORIGIN) values (1, 'Bought', 'eBay'), (2, 'Gift', 'Friend')");
}

// Runs the handler on the next modal window, cast to its class.
template <class W>
void whenWindow(std::function<void(W*)> handler)
{
    whenModal([handler](QWidget* w) {
        auto* win = qobject_cast<W*>(w);
        if (!win) {
            qWarning("expected a %s, got a %s", W::staticMetaObject.className(),
                     w->metaObject()->className());
            w->close();
            return;
        }
        handler(win);
    });
}

// Queues the answer to the error that a save under the lock brings: keeps the message box's text
// (for the "Database error" window its message, advice and details) in *error, frees the lock
// and closes the window.
inline void answerErrorFreeing(std::optional<DbLock>& lock, QString* error)
{
    whenModal([&lock, error](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            *error = box->text();
        } else {
            *error = databaseErrorText(w);
        }
        lock.reset();
        w->close();
    });
}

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

// Clicks a check box on its indicator, as a user would.
inline void clickBox(QWidget* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// A right click at `pos` (in the target's coordinates), as the window system reports it.
inline void rightClick(QWidget* target, QPoint pos)
{
    QContextMenuEvent e(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &e);
}

// While it lives, closes every modal window that opens and is not one of the allowed classes
// (a message box counts by its text, "QMessageBox:<text>"; the database error window by its
// title, "Database error"), and records it, so a test fails
// at once instead of hanging on a window nobody answers.
class NoOtherWindow {
public:
    explicit NoOtherWindow(QStringList allowed)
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
            if (allowed.contains(name))
                return;
            seen << name;
            w->close();
        });
        timer_.start();
    }
    QStringList seen;

private:
    QTimer timer_;
};

// Triggers the entry `text` of the next pop-up menu, and tells which entries were enabled.
inline void whenMenu(const QString& text, QStringList* enabled = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, text, enabled] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer->stop();
        timer->deleteLater();
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            if (enabled && a->isEnabled())
                *enabled << a->text();
            if (a->text() == text)
                chosen = a;
        }
        if (chosen && chosen->isEnabled()) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    timer->start();
}
