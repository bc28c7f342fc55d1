#include "widgets/BusyCursor.h"

#include <QApplication>
#include <QCursor>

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
