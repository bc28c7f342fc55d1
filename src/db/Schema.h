#pragma once
// The database's tables, columns and indexes, as declared to the schema builder, and the start-up
// work that brings a file up to them.

#include "toolkit/SqlSchema.h"

// Declares the nine tables, in order, to the builder.
void declareSchema(SqlSchema& schema);

// Runs the upgrade script and then the index script on the session, skipping every failing
// statement, and clears the session's error state afterwards. Returns whether the file has its
// tables and columns: false when a statement of the upgrade script failed for another reason
// than finding its table or column already there (a full disk, a lock, an I/O error).
bool upgradeSchema(Session* session = nullptr);
