#include "widgets/BusyCursor.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QTimer>

namespace {

// Holds a busy cursor until its window's first paint has reached the screen.
class CursorUntilPainted : public QObject {
public:
    explicit CursorUntilPainted(QWidget* window) : QObject(window)
    {
        window->installEventFilter(this);
    }
    ~CursorUntilPainted() override { restore(); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The window's children paint in the same pass: the cursor goes once it is done.
        if (e->type() == QEvent::Paint && on_)
            QTimer::singleShot(0, this, [this] { restore(); });
        return false;
    }

private:
    void restore()
    {
        if (!on_)
            return;
        on_ = false;
        QApplication::restoreOverrideCursor();
    }
    bool on_ = true;
};

} // namespace

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    on_ = true;
}

BusyCursor::~BusyCursor()
{
    end();
}

void BusyCursor::paint(QWidget* w)
{
    if (on_ && w && w->isVisible())
        w->repaint();
    end();
}

void BusyCursor::end()
{
    if (!on_)
        return;
    on_ = false;
    QApplication::restoreOverrideCursor();
}

void BusyCursor::untilPainted(QWidget* window)
{
    if (!on_)
        return;
    if (!window) {
        end();
        return;
    }
    on_ = false; // the window's helper restores it
    new CursorUntilPainted(window);
}
