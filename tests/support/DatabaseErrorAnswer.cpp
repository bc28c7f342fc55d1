/*
 * Reads the error window through the object names of its child widgets, either as one text or
 * field by field before closing it. A child that is not found is skipped, so the joined text has
 * fewer lines and the field in DatabaseErrorSeen stays unchanged.
 */
#include "DatabaseErrorAnswer.h"

#include "TestSupport.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

QString databaseErrorText(QWidget* w)
{
    QStringList parts;
    for (const char* name : {"message", "advice"})
        if (auto* l = w->findChild<QLabel*>(QLatin1String(name)))
            parts << l->text();
    if (auto* d = w->findChild<QPlainTextEdit*>(QStringLiteral("details")))
        parts << d->toPlainText();
    return parts.join(u'\n');
}

void answerDatabaseError(DatabaseErrorSeen* seen)
{
    whenModal([seen](QWidget* w) {
        seen->title = w->windowTitle();
        if (auto* l = w->findChild<QLabel*>(QStringLiteral("message")))
            seen->message = l->text();
        if (auto* l = w->findChild<QLabel*>(QStringLiteral("advice")))
            seen->advice = l->text();
        if (auto* d = w->findChild<QPlainTextEdit*>(QStringLiteral("details")))
            seen->details = d->toPlainText();
        // A click is made only when there is no choice between buttons.
        const QList<QPushButton*> buttons = w->findChildren<QPushButton*>();
        if (buttons.size() == 1)
            buttons.first()->click();
        else
            w->close();
    });
}
