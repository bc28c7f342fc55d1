#pragma once
// Telling the user that the database refused or failed a step: the "Database error" window and
// the one way the windows report a failure through it.

#include "sql/DbFailure.h"
#include "sql/Session.h"
#include "widgets/TopWindow.h"

#include <memory>

namespace Ui {
class DatabaseErrorLayout;
}

// The modal "Database error" window: the message, one line on what failed and what to do, then
// the database's error text and the statement. Its one button "Close" ends it.
class DatabaseErrorDlg : public TopWindow {
    Q_OBJECT
public:
    DatabaseErrorDlg(const QString& message, const QString& advice, const QString& details);
    ~DatabaseErrorDlg() override;

private:
    std::unique_ptr<Ui::DatabaseErrorLayout> ui_;
};

// Shows the "Database error" window for a failed step: the message, the advice judged from the
// outcome the step got (with the file of the session it ran on) and the step, the error's text
// and its statement. The focus then goes back where it was (an edit left open, a form's field),
// so that the user can try again at once. The session is the default one when none is given.
void reportFailure(const QString& message, DbStep step, const SqlResult& outcome,
                   Session* session = nullptr);

// A write its check refused tells the refusal in a box of its own; a failed one is reported as
// above.
void reportRefusalOrFailure(const QString& refusal, const QString& message, DbStep step,
                            const SqlResult& outcome);
