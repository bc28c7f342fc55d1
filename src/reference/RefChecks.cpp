#include "reference/RefChecks.h"

#include "db/FaultText.h"
#include "db/Ids.h"
#include "reference/ReferenceSql.h"
#include "widgets/SqlArray.h"

#include <QCoreApplication>

namespace {
// Whether the query finds a row; a failure (kept in *error when given) finds none.
bool found(Sql& q, const SqlStatement& st, SqlError* error)
{
    const bool any = q.execute(st) && q.fetch();
    if (error)
        *error = q.error();
    return any && !q.failed();
}

RefUse use(const SqlStatement& st, SqlError* error)
{
    Sql q;
    const bool any = found(q, st, error);
    return q.failed() ? RefUse::Unknown : any ? RefUse::Used : RefUse::Unused;
}

RefUse use(const SqlId& table, const SqlCond& cond, SqlError* error)
{
    return use(SqlSelect({SqlId("*")}).from(table).where(cond), error);
}
} // namespace

bool makerNameTaken(const QString& name, SqlError* error)
{
    Sql q;
    return found(q, SqlSelect({SqlId("*")}).from(MAKER).where(MAKER_NAME == name), error);
}

bool gameTaken(const QVariant& makerId, const QString& name, SqlError* error)
{
    Sql q;
    return found(q,
                 SqlSelect({SqlId("*")})
                     .from(GAME)
                     .where((MAKER_ID == makerId) && (GAME_NAME == name)),
                 error);
}

RefUse makerUse(RecordId makerId, SqlError* error)
{
    return use(GAME, MAKER_ID == makerId, error);
}

RefUse gameUse(RecordId gameId, SqlError* error)
{
    return use(PCB, GAME_ID == gameId, error);
}

RefUse locationUse(RecordId locationId, SqlError* error)
{
    return use(PCB, LOCATION_ID == locationId, error);
}

RefUse originUse(RecordId originId, SqlError* error)
{
    return use(PCB, ORIGIN_ID == originId, error);
}

RefUse pcbTypeUse(RecordId typeId, SqlError* error)
{
    return use(SqlStatement{ReferenceSql::boardOfType, {typeId}}, error);
}

RefUse pcbFaultUse(RecordId faultId, SqlError* error)
{
    // A board shows the fault kind when its fault text reads so the way the board editor reads
    // it, which also accepts entries written by other programs ("03:1;", "+3:1;", "3:2;"). Every
    // such text holds the ID's digits, so only those texts are read (the pattern is bound; digits
    // are no LIKE wildcards).
    using namespace ReferenceSql;
    Sql q;
    if (q.execute(faultTextsLike(q.dialect()), {QStringLiteral("%%1%").arg(faultId)}))
        while (q.fetch())
            if (isFaultChecked(q[FaultTextColumn::FaultText].toString(), faultId))
                return RefUse::Used;
    // A read that broke off part way tells nothing about the rows it did not reach.
    if (!q.failed())
        return RefUse::Unused;
    *error = q.error();
    return RefUse::Unknown;
}

std::function<SqlResult(int row, QString* refusal)> inUseRecheck(SqlArray& grid, UseCheck use)
{
    SqlArray* g = &grid;
    return [g, use](int row, QString* refusal) {
        const QVariant key = g->key(row);
        if (key.isNull())
            return SqlResult();
        SqlError failed;
        if (use(key.toLongLong(), &failed) == RefUse::Used)
            *refusal = QCoreApplication::translate(
                "RefGrid", "Entry can't be deleted, at least one record is using it.");
        return SqlResult(failed);
    };
}
