#include "reference/RefChecks.h"

#include "db/FaultText.h"
#include "db/Ids.h"
#include "reference/ReferenceSql.h"
#include "widgets/SqlArray.h"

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

RefUse anyRow(const QString& sql, const QVariant& param)
{
    Sql q;
    if (!q.execute(sql, {param}))
        return RefUse::Unknown;
    // execute() has already stepped to the first row, so fetch() cannot fail here.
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

RefUse pcbTypeUse(qint64 typeId)
{
    return anyRow(ReferenceSql::boardOfType, typeId);
}

RefUse pcbFaultUse(qint64 faultId)
{
    // A board shows the fault kind when its fault text reads so the way the board editor reads
    // it, which also accepts entries written by other programs ("03:1;", "+3:1;", "3:2;"). Every
    // such text holds the ID's digits, so only those texts are read (the pattern is bound; digits
    // are no LIKE wildcards).
    using namespace ReferenceSql;
    Sql q;
    if (!q.execute(faultTextsLike(q.dialect()), {QStringLiteral("%%1%").arg(faultId)}))
        return RefUse::Unknown;
    while (q.fetch())
        if (isFaultChecked(q[FaultTextColumn::FaultText].toString(), faultId))
            return RefUse::Used;
    // A read that broke off part way tells nothing about the rows it did not reach.
    return q.failed() ? RefUse::Unknown : RefUse::Unused;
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
