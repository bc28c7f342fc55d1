#pragma once
// A row key (an ID or a reference to one). SQLite rowids are 64-bit, and a file written by
// another program may hold any of them, so a key is never narrowed to an int.

#include <QtGlobal>

using RecordId = qint64;
