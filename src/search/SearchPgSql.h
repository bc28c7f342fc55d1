#pragma once
// How the notes search tells, on a PostgreSQL server, that the texts it read have changed. The
// file raises a count of its own at every commit of another connection; a server has no such
// count that every PostgreSQL-compatible engine offers, so there the search reads a digest of
// what it shows: per table the rows and one md5 over every row's columns that the search uses,
// in key order. The digest changes with any of them, and only then are the notes read again.

#include <QString>

namespace SearchPgSql {
// One row: the tables' digests, in a fixed order.
extern const QString notesDigest;
} // namespace SearchPgSql
