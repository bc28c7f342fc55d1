#include "reference/RefChecks.h"

#include "db/Ids.h"
#include "toolkit/SqlArray.h"

#include <QCoreApplication>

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

std::function<bool(int row, QString* refusal)>
inUseRecheck(SqlArray& grid, std::function<RefUse(qint64 id)> use)
{
    SqlArray* g = &grid;
    return [g, use](int row, QString* refusal) {
        const QVariant key = g->key(row);
        if (key.isNull())
            return true;
        switch (use(key.toLongLong())) {
        case RefUse::Unknown:
            return false;
        case RefUse::Used:
            *refusal = QCoreApplication::translate(
                "RefGrid", "Entry can't be deleted, at least one record is using it.");
            return true;
        case RefUse::Unused:
            break;
        }
        return true;
    };
}
