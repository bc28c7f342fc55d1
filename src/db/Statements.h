#pragma once
// The database layer's statements written as text. They are deliberate and fixed: the index
// templates are part of the file format (another program may have made the same indexes by these
// names), and the seed's checks reach SQLite exactly as they stand here.

#include <QString>

namespace DbSql {
// An index on one column: "@x" is the index's name, "@t" its table, "@c" its column.
extern const QString indexCreate;
extern const QString indexDrop;

// Whether a seeded table holds any row; the rows are not read.
extern const QString anyPcbType;
extern const QString anyPcbState;
extern const QString anyPcbFault;
} // namespace DbSql
