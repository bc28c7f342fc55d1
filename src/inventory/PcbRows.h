#pragma once
// Reads the board list's query into grid rows in one pass: the key, the "Game" cell (the
// manufacturer and game in the state's colours), the type, the tag and the location.
//
// The rows are read straight from SQLite. Values that repeat from row to row (a game's cell,
// types, locations) are made once and shared by every row that shows them.

#include "toolkit/Session.h"

#include <QVariantList>
#include <vector>

// Runs the text on the session (the default one when none is given). A failing query gives
// the rows read so far (none when it cannot be prepared); the session keeps the error.
std::vector<QVariantList> readPcbRows(const QString& sql, Session* session = nullptr);
