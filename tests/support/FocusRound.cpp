#include "FocusRound.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollArea>
#include <QTest>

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
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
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
    for (QWidget* p = stop->parentWidget(); p && p != window; p = p->parentWidget()) {
        const QRect shown(p->mapTo(window, QPoint(0, 0)), p->size());
        r &= shown;
    }
    if (r.size() != stop->size())
        return name + QStringLiteral(" is scrolled out of sight");
    return {};
}
