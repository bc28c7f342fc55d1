#pragma once
// The statements of the reference windows that are written as text rather than built from the
// column bindings. The texts are deliberate and fixed; each reaches SQLite exactly as it stands
// here, and the columns of each read are named next to it.

#include <QString>

namespace ReferenceSql {
// One board of the type, if any; bound: the type's ID.
extern const QString boardOfType;
// The fault texts that hold the pattern; bound: the LIKE pattern. (The server's text on a server
// session.)
QString faultTextsLike();
namespace FaultTextColumn {
enum { FaultText };
}
// The states with their colours, as the states window lists them (by key, as the file gives
// them).
QString statesList();
namespace StatesListColumn {
enum { Id, Label, Ink, Paper };
}
} // namespace ReferenceSql
