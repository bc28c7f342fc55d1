/*
 * Walks a window's Tab order with simulated key presses and judges each widget that receives the
 * focus. tabRound() asks the application for the focused widget after each press and passes it to
 * badTabStop(), which returns the first thing wrong that it finds. Something must have the focus
 * before the call: otherwise the list comes back empty and no problem is noted.
 */
#include "FocusRound.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>
#include <QTextEdit>

namespace {
// A text box in which Tab types a tab character: there Ctrl+Tab moves on.
bool takesTab(const QWidget* w)
{
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return !t->tabChangesFocus() && !t->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return !t->tabChangesFocus() && !t->isReadOnly();
    return false;
}
} // namespace

QList<QWidget*> tabRound(QWidget* window, QStringList* problems, int limit)
{
    QList<QWidget*> stops;
    QWidget* first = QApplication::focusWidget();
    if (!first)
        return stops;
    const auto judge = [&](QWidget* w) {
        const QString bad = badTabStop(window, w);
        if (!bad.isEmpty())
            *problems << bad;
    };
    judge(first);
    stops << first;
    for (int i = 0; i < limit; ++i) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused, Qt::Key_Tab, takesTab(focused) ? Qt::ControlModifier : Qt::NoModifier);
        QWidget* now = QApplication::focusWidget();
        // The starting widget is not listed twice: in a round of A, B and C the third Tab leads
        // back to A and ends the loop with three stops. A later widget that never gives up the
        // focus is listed again and again until the limit runs out.
        if (!now || now == first || now->window() != window)
            break;
        judge(now);
        stops << now;
    }
    return stops;
}

QString badTabStop(QWidget* window, QWidget* stop)
{
    const QString name = QStringLiteral("%1 \"%2\"").arg(
        QString::fromLatin1(stop->metaObject()->className()), stop->objectName());
    if (stop->window() != window)
        return name + QStringLiteral(" is in another window");
    if (!stop->isVisible() || !stop->isEnabled())
        return name + QStringLiteral(" is hidden or disabled");
    if (qobject_cast<QScrollArea*>(stop))
        return name + QStringLiteral(" is a bare scrolling area");
    if (auto* area = qobject_cast<QAbstractScrollArea*>(stop->parentWidget()))
        if (area->viewport() == stop)
            return name + QStringLiteral(" is the viewport of a scrolling area");
    // On screen: inside the visible part of every parent up to the window.
    QRect r(stop->mapTo(window, QPoint(0, 0)), stop->size());
    // Each parent cuts away what it does not show, in window coordinates. A field of 100 by 20
    // whose lowest 5 pixels lie below a viewport's edge shrinks to 100 by 15, and the changed size
    // gives it away.
    for (QWidget* p = stop->parentWidget(); p && p != window; p = p->parentWidget()) {
        const QRect shown(p->mapTo(window, QPoint(0, 0)), p->size());
        r &= shown;
    }
    if (r.size() != stop->size())
        return name + QStringLiteral(" is scrolled out of sight");
    return {};
}
