#pragma once
// Modules: shared libraries beside the executable that hold what only a few windows need, so
// that the libraries they use are loaded on first use and not at every start.

#include <QString>

// The path of a module file in the folder of the executable.
QString modulePath(const QString& fileName);

// Loads the module (once; it is never unloaded, since Qt keeps knowing its types) with every
// symbol bound at load, so that a module that does not fit fails here and not in the middle of
// its work, and gives the entry of that name. Null when the file is missing or cannot be loaded
// or has no such entry; `error` then says why.
void* moduleEntry(const QString& path, const char* entry, QString* error);
