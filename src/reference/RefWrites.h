#pragma once
// Writing and reloading for the list windows whose rows change through a form (locations,
// origins): the write runs when OK is pressed, before the form closes; a failed statement is
// reported in the "Database error" window and the form stays open with what was typed, so that
// OK can be pressed again or the form cancelled. A list that cannot be read again keeps the rows
// it showed.

#include "reference/RefChecks.h"
#include "sql/Session.h"

#include <functional>

class Ctrls;
class SqlArray;
class TopWindow;

// Loads the grid again keeping its place: the scroll position is restored and the row with the
// key (the current row's key when none is given) becomes current, else the first row.
void reloadKeepingPlace(SqlArray* grid, const QVariant& key = QVariant());

// The operations of such a list window on its table, whose key column is ID. The window builds
// the form (title, focus rules) and hands it over with the form's record binding; the write is
// the form's save on OK (TopWindow::setSaveOnOk) while it runs.

// Runs the form; OK inserts the row from the form's controls (a failed insert leaves the form
// open). Once written, the list is read again with the new row current; a form cancelled after
// a failed insert reads the list again keeping its place; a plain cancel leaves the list alone.
void createThroughForm(SqlArray* grid, const SqlId& table, TopWindow& form, Ctrls& ctrls);

// Loads the grid's current row into the form, runs it and on OK writes the row back (a failed
// update leaves the form open). Once written, or cancelled after a failed update, the list is
// read again with that row current. Nothing happens without a current row, or when the row can
// no longer be read (it is not shown then).
void editThroughForm(SqlArray* grid, const SqlId& table, TopWindow& form, Ctrls& ctrls);

// Removes the grid's current row: refused while use(ID) finds it in use (or cannot tell), then
// asked with the question (Yes / No). The list is read again keeping its place.
void removeAfterAsking(SqlArray* grid, const SqlId& table, const UseCheck& use,
                       const QString& question);
