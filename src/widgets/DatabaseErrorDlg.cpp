/*
 * Builds the error window and reports failed database steps through it, choosing the advice from
 * the kind of failure, the step and the session.
 */
#include "widgets/DatabaseErrorDlg.h"

#include "ui_DatabaseErrorLayout.h"
#include "widgets/Prompts.h"

#include <QApplication>
#include <QPointer>

DatabaseErrorDlg::DatabaseErrorDlg(const QString& message, const QString& advice,
                                   const QString& details)
    : ui_(std::make_unique<Ui::DatabaseErrorLayout>())
{
    ui_->setupUi(this);
    setTitle(tr("Database error"));
    ui_->message->setText(message);
    ui_->advice->setText(advice);
    ui_->details->setPlainText(details);
    ui_->close->setDefault(true);
    ui_->close->setFocus();
    closeButton(ui_->close, IDOK);
    applyLayout(400, 244);
}

DatabaseErrorDlg::~DatabaseErrorDlg() = default;

void reportFailure(const QString& message, DbStep step, const SqlResult& outcome, Session* session)
{
    const SqlError& error = outcome.error();
    // Even the default session may be absent; the failure is then judged with an empty path and
    // the advice given as for Sqlite.
    Session* s = session ? session : Session::defaultSession();
    const DbFailureKind kind = dbFailureKind(error, s ? s->path() : QString());
    // Taken before the window opens and moves the focus. The QPointer becomes null if that widget
    // is destroyed meanwhile.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    DatabaseErrorDlg w(message, dbFailureAdvice(kind, step, s ? s->kind() : SessionKind::Sqlite),
                       error.text + QStringLiteral("\n\n") + error.statement);
    w.run();
    if (focus && focus->isVisible()) {
        focus->activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    }
}

void reportRefusalOrFailure(const QString& refusal, const QString& message, DbStep step,
                            const SqlResult& outcome)
{
    // An empty refusal means the check did not object, so the outcome is reported as a failure, on
    // the default session.
    if (refusal.isEmpty()) {
        reportFailure(message, step, outcome);
        return;
    }
    Exclamation(refusal);
}
