#pragma once
// What the reference editors add to their SQL-bound grid: the board types and fault kinds
// editors' label grid, and the checks of the lists edited in place (games, manufacturers).

#include "reference/RefChecks.h"
#include "sql/Session.h"

#include <functional>

class SqlArray;
class QLineEdit;
class QString;

// Sets the grid up on a table of labels: the hidden key ID, the one column LABEL headed "Label"
// and edited with the editor, rows by label, appending and removing. Removing first looks
// whether boards use the row (use(ID)): a row in use is refused with "Entry can't be deleted, at
// least one record is using it." before any question, and nothing is deleted; so does a row whose
// use cannot be checked (with the "Database error" window).
void setUpLabelGrid(SqlArray& grid, const SqlId& table, QLineEdit& labelEdit, UseCheck use);

// The check that runs before the grid's removal asks its question.
bool isRowUnused(SqlArray& grid, int row, const UseCheck& use);

// Removes the grid's current row by the grid's own removal (which asks first), unless use(ID)
// finds the row in use or cannot tell (see isRowUnused). Nothing without a current row.
void removeUnusedRow(SqlArray& grid, const UseCheck& use);

// Ends the grid's open in-place edit: when taken, shows the refusal and drops the edit; else the
// grid writes the row. Returns whether the edit is over; false when the grid refused the row or
// its write failed (the grid has told the user), and the edit stays open with what was typed.
// On a server `takenNow` (true when the name is taken, false when not or when its select failed,
// whose failure it puts in *error) asks again inside the write's transaction, where another user
// may have written the same name since.
bool acceptUnlessTaken(SqlArray& grid, bool taken, const QString& refusal,
                       const std::function<bool(SqlError* error)>& takenNow = {});
