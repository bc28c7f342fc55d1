#pragma once
// The reference windows' reads where a PostgreSQL server needs other text than the file: text
// matched as SQLite's "like" matches it, NULLs ordered where SQLite puts them.

#include "sql/Session.h"

namespace ReferencePgSql {
// As ReferenceSql::faultTextsLike; bound: the pattern.
extern const QString faultTextsLike;
// As ReferenceSql::statesList, by key.
extern const QString statesList;
// The manufacturers by name, every column.
SqlStatement makersByName();
} // namespace ReferencePgSql
