#include "inventory/InventorySql.h"

#include "db/Ids.h"

QString pcbListQuery(RecordId stateFilter, const QList<RecordId>& faultIds, bool ascending,
                     SqlDialect d)
{
    // A server's join condition sees only the tables joined so far, so there PCB stands last of
    // the tables joined to LOCATION; the file keeps its own order.
    const QString tables = d.isServer() ? QStringLiteral("GAME, MAKER, PCB_TYPE, PCB_STATE, PCB")
                                        : QStringLiteral("PCB,\tGAME, MAKER, PCB_TYPE, PCB_STATE");
    QString sql = QStringLiteral("select PCB.ID, MAKER.MAKER_NAME, GAME.GAME_NAME, PCB_STATE.INK, "
                                 "PCB_STATE.PAPER, PCB_TYPE.LABEL, TAG, LOCATION.LABEL "
                                 "from %1 "
                                 "left outer join LOCATION "
                                 "on pcb.location_id = location.id "
                                 "where pcb.game_id = game.id "
                                 "and game.maker_id = maker.id "
                                 "and pcb.pcb_type_id = pcb_type.id "
                                 "and pcb.pcb_state_id = pcb_state.id ")
                      .arg(tables);
    if (stateFilter != 0)
        sql += QStringLiteral("and pcb.pcb_state_id = ") + QString::number(stateFilter);
    // A board shows a fault kind when its fault text holds the whole entry "<id>:1;", at the
    // start or right after a ";" (the ";" put in front makes both cases one pattern).
    for (RecordId id : faultIds)
        sql += QStringLiteral(" and ';' || pcb.pcb_fault_option ") + d.likeNoCase() +
               QStringLiteral(" '%;") + QString::number(id) + QStringLiteral(":1;%'");
    const QString way =
        (ascending ? QStringLiteral(" asc") : QStringLiteral(" desc")) + d.nulls(ascending);
    sql += QStringLiteral(" order by MAKER_NAME") + way + QStringLiteral(",GAME_NAME") + way +
           d.thenBy(QStringLiteral("PCB.ID"));
    return sql;
}

QString actionTreeQuery(RecordId pcbId, SqlDialect d)
{
    return QStringLiteral("select ID,PARENT_ID,COMMENTARY,FINISHED from PCB_ACTION "
                          "where PCB_ID = %1 order by ACTION_DATE%2, ID")
        .arg(pcbId)
        .arg(d.nulls());
}

QString actionCountQuery(RecordId pcbId)
{
    return QStringLiteral("select count(*) from PCB_ACTION where PCB_ID =%1").arg(pcbId);
}

namespace EditorLists {
QString games(SqlDialect d)
{
    return QStringLiteral("select GAME.ID, MAKER_NAME, GAME_NAME from MAKER,GAME where "
                          "GAME.MAKER_ID = MAKER.ID order by MAKER_NAME%1,GAME_NAME%1")
        .arg(d.nulls());
}

QString faultKinds(SqlDialect d)
{
    return QStringLiteral("select ID,LABEL from PCB_FAULT order by LABEL") + d.nulls();
}

QString types(SqlDialect d)
{
    return QStringLiteral("select ID,LABEL from PCB_TYPE") + d.byKey(QStringLiteral("ID"));
}

QString locations(SqlDialect d)
{
    return QStringLiteral("select ID,LABEL from LOCATION") + d.byKey(QStringLiteral("ID"));
}

QString origins(SqlDialect d)
{
    // The file reads this one through the index on ORIGIN (it holds both columns), so in that
    // order.
    return QStringLiteral("select ID,ORIGIN from ORIGIN") +
           d.byKey(QStringLiteral("ORIGIN") + d.nulls() + QStringLiteral(", ID"));
}

QString states(SqlDialect d)
{
    return QStringLiteral("select ID,LABEL,PAPER,INK from PCB_STATE") +
           d.byKey(QStringLiteral("ID"));
}
} // namespace EditorLists

SqlStatement listStatesSelect(SqlDialect d)
{
    SqlStatement s = SqlSelect({ID, LABEL, PAPER, INK}).from(PCB_STATE);
    s.text += d.byKey(QStringLiteral("ID"));
    return s;
}

SqlStatement listFaultKindsSelect(SqlDialect d)
{
    SqlStatement s = SqlSelect({ID, LABEL}).from(PCB_FAULT).orderBy(LABEL);
    s.text += d.nulls();
    return s;
}
