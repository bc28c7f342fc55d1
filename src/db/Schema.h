#pragma once
// The database's tables, columns and indexes, as declared to the schema builder, and the start-up
// work that brings a file (or a server database) up to them.

#include "sql/SqlSchema.h"

#include <QList>

// One column of the declaration: its name, its declared type ("integer", "text", "date",
// "datetime") and whether it has an index of its own. A table's first column is its key.
struct ColumnDecl {
    const SqlId* name;
    const char* type;
    bool indexed;
};
struct TableDecl {
    const SqlId* name;
    QList<ColumnDecl> columns;
};

// The nine tables, in order, with their columns in order.
const QList<TableDecl>& schemaDeclaration();

// Declares the nine tables, in order, to the builder.
void declareSchema(SqlSchema& schema);

// Runs the upgrade script and then the index script on the session, skipping every failing
// statement. Hands back whether the file has its tables and columns: the failure of the first
// statement of the upgrade script that failed for another reason than finding its table or
// column already there or another program's lock (a full disk, an I/O error).
// On a server, the tables, columns and indexes the database lacks are made in one transaction;
// the failure when they could not be made.
SqlResult upgradeSchema(Session* session = nullptr);
