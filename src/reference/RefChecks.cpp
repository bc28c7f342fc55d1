#include "reference/RefChecks.h"

#include "db/Ids.h"

namespace {
bool anyRow(const SqlId& table, const SqlCond& cond)
{
    Sql q;
    return q.execute(SqlSelect({SqlId("*")}).from(table).where(cond)) && q.fetch();
}
} // namespace

bool makerNameTaken(const QString& name)
{
    return anyRow(MAKER, MAKER_NAME == name);
}

bool gameTaken(const QVariant& makerId, const QString& name)
{
    return anyRow(GAME, (MAKER_ID == makerId) && (GAME_NAME == name));
}

bool makerInUse(qint64 makerId)
{
    return anyRow(GAME, MAKER_ID == makerId);
}

bool gameInUse(qint64 gameId)
{
    return anyRow(PCB, GAME_ID == gameId);
}

bool locationInUse(qint64 locationId)
{
    return anyRow(PCB, LOCATION_ID == locationId);
}

bool originInUse(qint64 originId)
{
    return anyRow(PCB, ORIGIN_ID == originId);
}
