#pragma once
// The figures of the commands beside the board list, each against its floor: the inventory
// export, the list export, the statistics window, the notes search made ready, the first sort by
// tag and the report of a board with many entries.

#include "sql/Session.h"

#include <QString>

// What one set of runs measured beside the times (recorded by name, see measure.h).
struct CommandMemory {
    double searchMb = -1;     // resident memory that reading the notes added
    double sortTagMb = -1;    // that the first sort by tag added
    double exportListMb = -1; // that the list export added
    double exportListFileMb = -1;
};

// Times the commands on the session's file (the default session), `suffix` appended to each
// figure's name (" 10000" in the scale table, nothing otherwise). reportBoard: the board with
// many entries, 0 to leave the report out.
CommandMemory timeCommands(Session& session, int runs, const QString& suffix, int reportBoard);

// The figures, then their ratios and goals, after timeCommands with no suffix.
void printCommandFigures(const CommandMemory& memory);
void printCommandRatios(const CommandMemory& memory);
