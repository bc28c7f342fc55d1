#pragma once
// The statements of the reference windows that are written as text rather than built from the
// column bindings. The texts are deliberate and fixed; each reaches SQLite exactly as it stands
// here, and the columns of each read are named next to it. Where a server needs other text (text
// matched as SQLite's "like" matches it, NULLs and rows in the file's order) the pieces come from
// the dialect of the session the read runs on, the file's when none is given.

#include "sql/Session.h"

#include <QString>

namespace ReferenceSql {
// One board of the type, if any; bound: the type's ID.
extern const QString boardOfType;
// The fault texts that hold the pattern; bound: the LIKE pattern.
QString faultTextsLike(SqlDialect d = {});
namespace FaultTextColumn {
enum { FaultText };
}
// The states with their colours, as the states window lists them (by key, as the file gives
// them).
QString statesList(SqlDialect d = {});
namespace StatesListColumn {
enum { Id, Label, Ink, Paper };
}
// The manufacturers by name, every column.
SqlStatement makersByName(SqlDialect d = {});
} // namespace ReferenceSql
