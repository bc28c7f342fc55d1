/*
 * Four prompts that differ only in icon, buttons and default button: each goes through runBox,
 * which blocks until the user answers and returns the button pressed.
 */
#include "widgets/Prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
// An open modal dialog comes before the active window, so that a prompt raised while it is open
// stands over it; with neither, the box gets no parent.
QWidget* promptParent()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

int runBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton def)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, buttons, promptParent());
    box.setDefaultButton(def);
    // Left to itself, Qt guesses the format and would render a text that looks like HTML as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    // button() gives null for a button the box was not made with, so the same four steps serve
    // every prompt.
    if (auto* b = box.button(QMessageBox::Yes))
        b->setText(QCoreApplication::translate("Prompts", "Yes"));
    if (auto* b = box.button(QMessageBox::No))
        b->setText(QCoreApplication::translate("Prompts", "No"));
    if (auto* b = box.button(QMessageBox::Ok))
        b->setText(QCoreApplication::translate("Prompts", "OK"));
    if (auto* b = box.button(QMessageBox::Cancel))
        b->setText(QCoreApplication::translate("Prompts", "Cancel"));
    if (icon == QMessageBox::Question)
        QApplication::beep();
    return box.exec();
}
} // namespace

// Escape counts as No here, so it gives false.
bool PromptYesNo(const QString& text)
{
    return runBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                  QMessageBox::Yes) == QMessageBox::Yes;
}

bool PromptOKCancel(const QString& text)
{
    return runBox(QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel,
                  QMessageBox::Ok) == QMessageBox::Ok;
}

void PromptOK(const QString& text)
{
    runBox(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

void Exclamation(const QString& text)
{
    runBox(QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}
