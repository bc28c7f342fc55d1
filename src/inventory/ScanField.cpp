/*
 * Filters the key presses of a line edit and turns those that end a scan into a call of the given
 * function.
 */
#include "inventory/ScanField.h"

#include <QKeyEvent>
#include <QLineEdit>

ScanField::ScanField(QLineEdit* field, std::function<void()> scanned)
    : QObject(field), field_(field), scanned_(std::move(scanned))
{
    field->installEventFilter(this);
}

bool ScanField::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == field_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool tab = k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier &&
                         !field_->text().isEmpty();
        if (enter || tab) {
            scanned_();
            // The key is swallowed, so Enter does not reach the dialog's default button and Tab
            // does not move the focus.
            return true;
        }
    }
    return QObject::eventFilter(watched, e);
}
