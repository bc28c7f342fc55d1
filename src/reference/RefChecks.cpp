#include "reference/RefChecks.h"

#include "db/Ids.h"

namespace {
bool anyRow(const SqlId& table, const SqlCond& cond)
{
    Sql q;
    return q.execute(SqlSelect({SqlId("*")}).from(table).where(cond)) && q.fetch();
}

RefUse use(const SqlId& table, const SqlCond& cond)
{
    Sql q;
    if (!q.execute(SqlSelect({SqlId("*")}).from(table).where(cond)))
        return RefUse::Unknown;
    return q.fetch() ? RefUse::Used : RefUse::Unused;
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

RefUse makerUse(qint64 makerId)
{
    return use(GAME, MAKER_ID == makerId);
}

RefUse gameUse(qint64 gameId)
{
    return use(PCB, GAME_ID == gameId);
}

RefUse locationUse(qint64 locationId)
{
    return use(PCB, LOCATION_ID == locationId);
}

RefUse originUse(qint64 originId)
{
    return use(PCB, ORIGIN_ID == originId);
}
