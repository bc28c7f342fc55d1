#pragma once
// Writing and reloading for the list windows whose rows change through a form (locations,
// origins): a failed statement is reported with the database's own text, and the list is then
// read again so that it shows what the database holds.

#include "toolkit/Session.h"

class SqlArray;

// Runs the statement on the default session. On failure shows an exclamation box with the
// database's error text, clears the session's error and returns false. On success of an insert,
// *newId gets the new row's ID.
bool writeReported(const SqlStatement& st, qint64* newId = nullptr);

// Loads the grid again keeping its place: the scroll position is restored and the row with the
// key (the current row's key when none is given) becomes current, else the first row.
void reloadKeepingPlace(SqlArray* grid, const QVariant& key = QVariant());
