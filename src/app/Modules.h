#pragma once
// The windows kept in modules of their own beside the executable (see sql/Module.h).

#include <QString>

// The statistics module's file, beside the executable.
QString statisticsModulePath();

// Loads the module and calls its entry, a `void()` function of that name. When the module
// cannot be used, an exclamation box says which window cannot be opened and why, and false is
// returned.
bool runModule(const QString& path, const char* entry, const QString& window);
