#pragma once
// The game-list import: a generated XML machine list imported into a fresh database per run,
// either 40,000 machines of a few elements each, or the shape and size of the emulator's full
// list (about 45,000 machines with every kind of child element, 270 MB).

#include <QString>
#include <vector>

// Writes the machine list (once) into the folder and times each run's read, plan and write, in
// milliseconds. An empty result means a run failed (the reason goes to standard error). With
// `floor`, a read of the same file by QXmlStreamReader alone goes before each run, timed there.
std::vector<double> timeImport(const QString& folder, int runs, int machines = 40000,
                               bool full = false, std::vector<double>* floor = nullptr);
