#include "inventory/InventoryPgSql.h"

#include "db/PgDialect.h"

namespace InventoryPgSql {
QString pcbListQuery(RecordId stateFilter, const QList<RecordId>& faultIds, bool ascending)
{
    // The file's list names PCB before the tables it joins to LOCATION; on the server a join's
    // condition sees only the tables joined so far, so PCB stands last of them.
    QString sql = QStringLiteral(
        "select PCB.ID, MAKER.MAKER_NAME, GAME.GAME_NAME, PCB_STATE.INK, PCB_STATE.PAPER, "
        "PCB_TYPE.LABEL, TAG, LOCATION.LABEL "
        "from GAME, MAKER, PCB_TYPE, PCB_STATE, PCB "
        "left outer join LOCATION "
        "on pcb.location_id = location.id "
        "where pcb.game_id = game.id "
        "and game.maker_id = maker.id "
        "and pcb.pcb_type_id = pcb_type.id "
        "and pcb.pcb_state_id = pcb_state.id ");
    if (stateFilter != 0)
        sql += QStringLiteral("and pcb.pcb_state_id = ") + QString::number(stateFilter);
    for (RecordId id : faultIds)
        sql += QStringLiteral(" and ';' || pcb.pcb_fault_option %1 '%;%2:1;%'")
                   .arg(PgDialect::likeNoCase())
                   .arg(id);
    const QString way = (ascending ? QStringLiteral(" asc ") : QStringLiteral(" desc ")) +
                        PgDialect::nullsAsInSqlite(ascending);
    sql += QStringLiteral(" order by MAKER_NAME%1,GAME_NAME%1,PCB.ID").arg(way);
    return sql;
}

QString actionTreeQuery(RecordId pcbId)
{
    return QStringLiteral("select ID,PARENT_ID,COMMENTARY,FINISHED from PCB_ACTION "
                          "where PCB_ID = %1 order by ACTION_DATE %2, ID")
        .arg(pcbId)
        .arg(PgDialect::nullsAsInSqlite());
}

const QString games = QStringLiteral("select GAME.ID, MAKER_NAME, GAME_NAME from MAKER,GAME where "
                                     "GAME.MAKER_ID = MAKER.ID order by MAKER_NAME nulls "
                                     "first,GAME_NAME nulls first");
const QString faultKinds =
    QStringLiteral("select ID,LABEL from PCB_FAULT order by LABEL nulls first");
const QString types = QStringLiteral("select ID,LABEL from PCB_TYPE order by ID");
const QString locations = QStringLiteral("select ID,LABEL from LOCATION order by ID");
// The file reads this one through the index on ORIGIN (it holds both columns), so in that order.
const QString origins =
    QStringLiteral("select ID,ORIGIN from ORIGIN order by ORIGIN nulls first, ID");
const QString states = QStringLiteral("select ID,LABEL,PAPER,INK from PCB_STATE order by ID");
const QString listStates =
    QStringLiteral("select ID, LABEL, PAPER, INK from PCB_STATE order by ID");
} // namespace InventoryPgSql
