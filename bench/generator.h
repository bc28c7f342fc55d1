#pragma once
// Writes a synthetic inventory into a database file, through the program's own schema and seeding.

#include <QString>

struct InventorySize {
    int boards = 100000;
    int games = 5000;
    int makers = 500;
    int faults = 12;   // fault kinds in all, the six seeded ones included
    int locations = 50;
    int origins = 50;
    int entriesPerBoard = 3; // analyses and actions, on average
    unsigned seed = 20121205;
};

// Creates the file (which must not exist yet) and fills it. Returns false with a message on failure.
bool generateInventory(const QString& path, const InventorySize& size, QString* error);

// Adds a board with `entries` analyses and actions to an existing file; returns its ID.
int addBoardWithEntries(const QString& path, int entries, unsigned seed);
