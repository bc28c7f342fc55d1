#pragma once
// The program's life from entry to exit: open (or create) the database, bring its schema up to
// date, run the main window, close everything.

#include <QString>

// "TESK.db" in the folder of the executable.
QString defaultDatabasePath();

// The main routine. When another copy of the program runs on the same file, brings that copy's
// window to the front and returns without opening the file. When the file cannot be opened or
// its tables cannot be made, writes "Can't create or open database file" and a line end to
// standard output and shows no window. Returns whether the main window ran.
// A non-null `beforeRun` is called with the main window just before it runs (for tests).
bool runTesk(const QString& databasePath, void (*beforeRun)(class TESK&) = nullptr);
