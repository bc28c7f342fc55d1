#include "DatabaseErrorAnswer.h"

#include "TestSupport.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

void answerDatabaseError(DatabaseErrorSeen* seen)
{
    whenModal([seen](QWidget* w) {
        seen->title = w->windowTitle();
        if (auto* l = w->findChild<QLabel*>(QStringLiteral("message")))
            seen->message = l->text();
        if (auto* d = w->findChild<QPlainTextEdit*>(QStringLiteral("details")))
            seen->details = d->toPlainText();
        const QList<QPushButton*> buttons = w->findChildren<QPushButton*>();
        if (buttons.size() == 1)
            buttons.first()->click();
        else
            w->close();
    });
}
