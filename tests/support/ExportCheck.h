#pragma once
// Reading back what an export wrote: a fixture of boards with awkward texts, CSV read by
// Python's csv module, a file's text.

#include "TestSupport.h"

#include <QList>
#include <QString>
#include <QStringList>

// The inventory fixture's manufacturers, games, locations and origins, plus eight boards with
// quotes, commas, a line break, formulas, an emoji, markup, no location, a deleted game, a
// missing state and location, and entries: 1 Capcom - Strider (Fully working), 2 Atari -
// Gauntlet (Untested), 3 a deleted game, 4 SNK - Metal Slug (state 99), 5 to 8 Capcom -
// Forgotten Worlds (Working with things to be done).
void addExportBoards(TestDb& db);

// The records of a CSV file as Python's csv module reads them (strict mode).
QList<QStringList> readCsvWithPython(const QString& path);

QString readTextFile(const QString& path);
