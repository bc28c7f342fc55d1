#include "widgets/KeyboardAccess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

namespace {
QString caption(const QString& text)
{
    QString t = text;
    t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return t.simplified();
}

bool isControl(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) || qobject_cast<const QAbstractButton*>(w);
}

// The label on the control's left on its line, else (when `above`) the one just above it that
// names no other control yet.
QLabel* labelBeside(const QWidget* control, bool above)
{
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return nullptr;
    const QRect c = control->geometry();
    QLabel* left = nullptr;
    QLabel* up = nullptr;
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (caption(label->text()).isEmpty())
            continue;
        const QRect l = label->geometry();
        const bool sameLine = l.center().y() >= c.top() && l.center().y() <= c.bottom();
        if (sameLine && l.right() <= c.left() + 2) {
            if (!left || l.right() > left->geometry().right())
                left = label;
        } else if (above && (!label->buddy() || label->buddy() == control) &&
                   l.bottom() <= c.top() + 2 && l.bottom() >= c.top() - c.height() &&
                   l.left() < c.right() && l.right() > c.left()) {
            if (!up || l.bottom() > up->geometry().bottom())
                up = label;
        }
    }
    return left ? left : (above ? up : nullptr);
}

// Names the control by the label's caption and makes it the label's buddy, so that a screen
// reader that announces a drop-down list by its entry still finds its label.
void nameByLabel(QWidget* control, QLabel* label)
{
    control->setAccessibleName(caption(label->text()));
    if (!label->buddy())
        label->setBuddy(control);
}

// Turns Ctrl+Tab in a text box into the Tab of its window, which moves the focus.
class CtrlTabFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const bool back = k->key() == Qt::Key_Backtab;
        if ((k->key() != Qt::Key_Tab && !back) || !(k->modifiers() & Qt::ControlModifier))
            return false;
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept(); // ours, not a shortcut's
            return true;
        }
        auto* box = static_cast<QWidget*>(watched);
        QKeyEvent tab(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                      back ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::sendEvent(box->window(), &tab);
        return true;
    }
};

QString wordsOfName(const QString& objectName)
{
    QString name = objectName.mid(objectName.indexOf(u'_') + 1);
    name.replace(QRegularExpression(QStringLiteral("([a-z])([A-Z])")), QStringLiteral("\\1 \\2"));
    name.replace(u'_', u' ');
    return name.simplified();
}
} // namespace

void nameControls(QWidget* root)
{
    QList<QWidget*> byLabel;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->accessibleName().isEmpty() || w->isWindow())
            continue;
        QString name;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            name = caption(b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            name = caption(g->title());
        if (!name.isEmpty()) {
            w->setAccessibleName(name);
            continue;
        }
        if (!isControl(w))
            continue;
        // Parts of a compound control (a drop-down list's line, a grid's viewport) are named
        // by the control itself.
        if (w->parentWidget() && w->parentWidget() != root && w->objectName().isEmpty())
            continue;
        byLabel << w;
    }
    // A label names the control on its line first; a label above names a control only when it
    // names none on its own line.
    for (QWidget* w : std::as_const(byLabel))
        if (QLabel* label = labelBeside(w, false))
            nameByLabel(w, label);
    for (QWidget* w : std::as_const(byLabel)) {
        if (!w->accessibleName().isEmpty())
            continue;
        if (QLabel* label = labelBeside(w, true))
            nameByLabel(w, label);
        else if (const QString name = wordsOfName(w->objectName()); !name.isEmpty())
            w->setAccessibleName(name);
    }
}

void letCtrlTabLeaveTextBoxes(QWidget* root)
{
    static const QString filterName = QStringLiteral("ctrlTabFilter");
    QObject* filter = root->findChild<QObject*>(filterName, Qt::FindDirectChildrenOnly);
    if (!filter) {
        filter = new CtrlTabFilter(root);
        filter->setObjectName(filterName);
    }
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
            w->installEventFilter(filter);
    }
}
