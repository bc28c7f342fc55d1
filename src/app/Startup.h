#pragma once
// The program's life from entry to exit: open (or create) the database, bring its schema up to
// date, run the main window, close everything.

#include <QString>
#include <functional>

// "TESK.db" in the folder of the executable.
QString defaultDatabasePath();

// The TESK.ini that decides where the data lives: the one the start read, else the one beside the
// open file (beside the executable when neither is known).
QString currentIniPath();

// Every statement the start-up's session runs is handed to `trace` as well (for tests).
void setStartupTrace(std::function<void(const QString&)> trace);

// The program that a restart on another database starts; empty (the default): this executable.
// For tests, whose executable is not the program.
void setRestartProgram(const QString& program);

// The main routine. When another copy of the program runs on the same file, brings that copy's
// window to the front and returns without opening the file; when that copy cannot be reached
// (another user's, another login's), writes "TESK is already running on this file (by user %1,
// process %2)." to standard output (in a box as well when there is a screen and standard output
// is no terminal) and returns without opening the file. When the file cannot be opened, its
// tables cannot be made, or the copy of an older file that its completion needs first cannot be
// made, writes "Can't create or open database file" and a line end to standard output, then the
// reason on a line of its own when one is known, leaves the file as it was and shows no window.
// Returns whether the main window ran.
// When TESK.ini beside the file names a server, runs on that server instead (see
// app/ServerConfig.h); when it cannot be reached, writes what failed (the server named without
// its password) to standard output, then offers the "Shared inventory" form and starts again on
// what it chose (a Cancel ends the program without its main window).
// A non-null `beforeRun` is called with the main window just before it runs (for tests).
bool runTesk(const QString& databasePath, void (*beforeRun)(class TESK&) = nullptr);
