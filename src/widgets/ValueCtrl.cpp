/*
 * Reads, writes and checks a widget's value when its class is known only at run time, trying the
 * ValueCtrl interface first and Qt's stock editors after it. Reading, writing and recognising go
 * through the same five kinds, so a kind added to one belongs in the others too.
 */
#include "widgets/ValueCtrl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <limits>

QVariant ctrlValue(const QWidget* w)
{
    // Tested first, so that a control which is both a ValueCtrl and, say, a QLineEdit answers with
    // its own value and not its raw text.
    if (auto* v = dynamic_cast<const ValueCtrl*>(w))
        return v->value();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->toPlainText();
    if (auto* e = qobject_cast<const QTextEdit*>(w))
        return e->toPlainText();
    if (auto* c = qobject_cast<const QCheckBox*>(w))
        return c->isChecked() ? 1 : 0;
    // A null pointer fails the casts as well and ends here, as an invalid QVariant.
    return {};
}

void setCtrlValue(QWidget* w, const QVariant& v)
{
    if (auto* c = dynamic_cast<ValueCtrl*>(w)) {
        c->setValue(v);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(v.toString());
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        e->setPlainText(v.toString());
    } else if (auto* e = qobject_cast<QTextEdit*>(w)) {
        e->setPlainText(v.toString());
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        // A check box is ticked by a stored "1" (or any non-zero number), unticked otherwise.
        bool ok = false;
        // " 2 " ticks the box; "0", an empty text and "abc" untick it.
        const int n = v.toString().trimmed().toInt(&ok);
        c->setChecked(ok && n != 0);
    }
}

QString ctrlError(const QWidget* w)
{
    if (auto* v = dynamic_cast<const ValueCtrl*>(w))
        return v->error();
    return {};
}

bool isValueCtrl(const QWidget* w)
{
    return dynamic_cast<const ValueCtrl*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QCheckBox*>(w);
}

void acceptLongTexts(QWidget* root)
{
    if (!root)
        return;
    // findChildren() leaves out the root itself, hence the separate test below.
    QList<QLineEdit*> edits = root->findChildren<QLineEdit*>();
    if (auto* e = qobject_cast<QLineEdit*>(root))
        edits << e;
    for (QLineEdit* e : edits)
        e->setMaxLength(std::numeric_limits<int>::max());
}
