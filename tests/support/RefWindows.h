#pragma once
// What the tests of the reference windows share: the texts of their boxes, removing through the
// grid's menu, the in-place edit and its Enter, a write the database refuses and a write that
// meets another program's lock, and the cases those tests are run with.

#include "Answers.h"
#include "DatabaseErrorAnswer.h"
#include "DbLock.h"
#include "TestSupport.h"
#include "UserInput.h"

#include <QPushButton>

// The texts of the boxes the reference windows share.
inline const QString existsText =
    QStringLiteral("Entry can't be added as it already exists in the database.");
inline const QString inUseText =
    QStringLiteral("Entry can't be deleted, at least one record is using it.");
inline const QString deleteQuestion =
    QStringLiteral("Do you really want to delete the selected record ?");
// The line under the message when a form's OK met another program's lock.
inline const QString lockedSaveAdvice =
    QStringLiteral("Another program is using the database file. Close it, then press OK again.");
// The line under "Can't read records." when another program keeps the list from being read.
inline const QString lockedReadAdvice = QStringLiteral(
    "Another program is using the database file. Close it, then open the window again.");

// One text column of a query's rows; NULL shows as "<null>".
QStringList dbColumn(TestDb& db, const QString& sql);

// Runs the grid's "Remove" and answers the one box it opens with the button, keeping the box's
// text; fails when no box came.
void removeAnswering(ArrayCtrl* grid, QMessageBox::StandardButton button, QString* text = nullptr);

// Runs the grid's "Remove" on a row that something uses: the box must say so, and the table
// must still hold its rows.
void removeRefusedInUse(TestDb& db, ArrayCtrl* grid, const QString& table, int rows);

// Runs the grid's "Remove" whose check of the row's use cannot run, for its table `table` is
// gone: the one window it opens is the "Database error" window for "Can't delete record." with
// the database's words on that table and the check's statement, `statement` (its "?" numbered
// on a server).
void removeRefusedByFailedCheck(ArrayCtrl* grid, const QString& table, QString statement);

// Presses Enter in an in-place editor; refused, the edit must bring the "already exists" box
// (answered with OK), else no box at all.
void enterInPlace(QWidget* editor, bool refused);

// Opens the grid's in-place edit: "Add" for an empty name, else "Edit" on the first row whose
// column holds the name.
void openRow(ArrayCtrl* grid, const SqlId& column, const QString& name);

// Presses the key in the grid's in-place editor, which must open no window, and gives the number
// of writes (insert, update) that it sent.
int writesOnKey(TestDb& db, QWidget* editor, Qt::Key key);

// The line under a failure box's message when the database itself refused a form's write
// (entry "Create" or "Edit", then OK) or a removal.
QString refusedAdvice(const QString& entry);

// Makes the database refuse every statement of the kind (insert, update, delete) on the table
// with the message: a file by an SQLite trigger, a server by a trigger of the test's own.
bool refuseWrites(TestDb& db, const QString& table, const QString& event, const QString& message);

// Presses Enter in a grid's in-place editor while another connection holds a write lock: the
// grid's "Database error" window must come and name the lock. Tells whether all of that held.
bool enterUnderLock(TestDb& db, QWidget* editor);

// Runs the list's menu entry; once the form is filled by fill (Create, Edit) or the removal's
// question has come (Remove), another program takes an exclusive lock and keeps it. OK in the
// form fails and the form, still open, is cancelled; the list then cannot be read again. Both
// failures must be shown: the write's with the message and advice, the reload's as a read.
// answerForm queues the answer to the list's form: the given filling, then OK or Cancel.
using FormAnswerer = std::function<void(std::function<void(QWidget*)> fill, bool ok)>;
void entryUnderExclusiveLock(TestDb& db, ArrayCtrl* grid, const QString& entry,
                             const FormAnswerer& answerForm,
                             const std::function<void(QWidget*)>& fill, const QString& message,
                             const QString& advice);

// The FormAnswerer of a form class.
template <class Form>
FormAnswerer formAnswerer()
{
    return [](std::function<void(QWidget*)> fill, bool ok) {
        answerFormWith<Form>(
            [fill](Form* f) {
                if (fill)
                    fill(f);
            },
            ok);
    };
}

// The rows a list holds after a form's save met a lock and the form, shown again, was confirmed
// (retry) or cancelled: unchanged after Cancel, else with the saved row added (create) or put in
// place of the edited one.
QStringList rowsAfterRetry(QStringList rows, bool retry, bool create, int edited,
                           const QString& saved);
