#include "db/Schema.h"

#include "db/Ids.h"
#include "db/Statements.h"

#include <algorithm>

namespace {
void key(SqlSchema& s)
{
    s.column(QStringLiteral("integer"), ID);
    s.inlineAttribute(QStringLiteral("primary key"));
}

void col(SqlSchema& s, const char* type, const SqlId& name, bool indexed = false)
{
    s.column(QString::fromLatin1(type), name);
    if (indexed)
        s.indexAttribute(DbSql::indexCreate, DbSql::indexDrop);
}
} // namespace

void declareSchema(SqlSchema& s)
{
    s.table(MAKER);
    key(s);
    col(s, "text", MAKER_NAME, true);
    s.endTable();

    s.table(GAME);
    key(s);
    col(s, "integer", MAKER_ID);
    col(s, "text", GAME_NAME, true);
    s.endTable();

    s.table(PCB_TYPE);
    key(s);
    col(s, "text", LABEL, true);
    s.endTable();

    s.table(PCB_STATE);
    key(s);
    col(s, "text", LABEL, true);
    col(s, "integer", INK);
    col(s, "integer", PAPER);
    s.endTable();

    s.table(PCB_FAULT);
    key(s);
    col(s, "text", LABEL, true);
    s.endTable();

    s.table(PCB);
    key(s);
    col(s, "integer", GAME_ID);
    col(s, "integer", PCB_TYPE_ID);
    col(s, "integer", PCB_STATE_ID);
    col(s, "text", PCB_FAULT_OPTION);
    col(s, "text", TAG, true);
    col(s, "integer", LOCATION_ID);
    col(s, "integer", ORIGIN_ID);
    col(s, "date", LAST_TEST_DATE, true);
    s.endTable();

    s.table(PCB_ACTION);
    key(s);
    col(s, "integer", PCB_ID);
    col(s, "integer", PARENT_ID);
    col(s, "datetime", ACTION_DATE, true);
    col(s, "text", COMMENTARY, true);
    col(s, "text", FINISHED);
    col(s, "integer", ACTION_TYPE, true);
    s.endTable();

    s.table(LOCATION);
    key(s);
    col(s, "text", LABEL, true);
    s.endTable();

    s.table(ORIGIN);
    key(s);
    col(s, "text", NAME, true);
    col(s, "text", ORIGIN, true);
    col(s, "text", COMMENTARY, true);
    s.endTable();
}

bool upgradeSchema(Session* session)
{
    Session* s = session ? session : Session::defaultSession();
    SqlSchema schema(SqlSchema::SQLITE3);
    declareSchema(schema);
    const QList<ScriptOutcome> upgrade = runScript(schema.upgrade(), s);
    runScript(schema.indexes(), s);
    if (s)
        s->clearError();
    // A table or column that is already there fails with an ordinary SQL error, and another
    // program's lock leaves the file as usable as it was (each window then sees the lock); every
    // other failure (a full disk, a file that cannot be written) means it could not be made.
    return std::all_of(upgrade.begin(), upgrade.end(),
                       [](ScriptOutcome result) { return result != ScriptOutcome::Failed; });
}
