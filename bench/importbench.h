#pragma once
// The game-list import at the size of a full emulator list: a generated XML file of 40,000
// machines, imported into a fresh database per run.

#include <QString>
#include <vector>

// Writes the machine list (once) into the folder and times each run's read, plan and write, in
// milliseconds. An empty result means a run failed (the reason goes to standard error).
std::vector<double> timeImport(const QString& folder, int runs, int machines = 40000);
