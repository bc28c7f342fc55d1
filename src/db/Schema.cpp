#include "db/Schema.h"

#include "db/Ids.h"
#include "db/PgDialect.h"
#include "db/Statements.h"

const QList<TableDecl>& schemaDeclaration()
{
    // The key must stand first in each table, because declareSchema makes the first column the
    // primary key. Names are kept as pointers to the global constants.
    static const QList<TableDecl> tables = {
        {&MAKER, {{&ID, "integer", false}, {&MAKER_NAME, "text", true}}},
        {&GAME,
         {{&ID, "integer", false}, {&MAKER_ID, "integer", false}, {&GAME_NAME, "text", true}}},
        {&PCB_TYPE, {{&ID, "integer", false}, {&LABEL, "text", true}}},
        {&PCB_STATE,
         {{&ID, "integer", false},
          {&LABEL, "text", true},
          {&INK, "integer", false},
          {&PAPER, "integer", false}}},
        {&PCB_FAULT, {{&ID, "integer", false}, {&LABEL, "text", true}}},
        {&PCB,
         {{&ID, "integer", false},
          {&GAME_ID, "integer", false},
          {&PCB_TYPE_ID, "integer", false},
          {&PCB_STATE_ID, "integer", false},
          {&PCB_FAULT_OPTION, "text", false},
          {&TAG, "text", true},
          {&LOCATION_ID, "integer", false},
          {&ORIGIN_ID, "integer", false},
          {&LAST_TEST_DATE, "date", true}}},
        {&PCB_ACTION,
         {{&ID, "integer", false},
          {&PCB_ID, "integer", false},
          {&PARENT_ID, "integer", false},
          {&ACTION_DATE, "datetime", true},
          {&COMMENTARY, "text", true},
          {&FINISHED, "text", false},
          {&ACTION_TYPE, "integer", true}}},
        {&LOCATION, {{&ID, "integer", false}, {&LABEL, "text", true}}},
        {&ORIGIN,
         {{&ID, "integer", false},
          {&NAME, "text", true},
          {&ORIGIN, "text", true},
          {&COMMENTARY, "text", true}}},
    };
    return tables;
}

void declareSchema(SqlSchema& s)
{
    for (const TableDecl& t : schemaDeclaration()) {
        s.table(*t.name);
        bool key = true;
        for (const ColumnDecl& c : t.columns) {
            s.column(QString::fromLatin1(c.type), *c.name);
            // The attribute belongs to the column declared just before it, so it must follow that
            // call.
            if (key)
                s.inlineAttribute(QStringLiteral("primary key"));
            if (c.indexed)
                s.indexAttribute(DbSql::indexCreate, DbSql::indexDrop);
            key = false;
        }
        s.endTable();
    }
}

SqlResult upgradeSchema(Session* session)
{
    Session* s = session ? session : Session::defaultSession();
    if (Session::dialectOf(s).isServer())
        return PgDialect::completeSchema(s);
    SqlSchema schema(SqlSchema::SQLITE3);
    declareSchema(schema);
    // Every statement is sent, each one's outcome judged by itself. A table or column that is
    // already there fails with an ordinary SQL error, and another program's lock leaves the file
    // as usable as it was (each window then sees the lock): those are dropped. Every other
    // failure (a full disk, a file that cannot be written) means the file could not be made,
    // and is handed back.
    const SqlResult made = runScript(schema.upgrade(), s);
    // The index script's outcomes are all dropped: an index that is there fails at every start
    // but the first, and a file without one of its indexes is only slower to read.
    (void)runScript(schema.indexes(), s);
    return made;
}
