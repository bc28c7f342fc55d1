/*
 * Supplies the SQL text for the board list, the action tree and the drop-lists. Most functions
 * first ask PgDialect::onServer() and hand over the InventoryPgSql text on a server, otherwise
 * they give the SQLite text. Both branches must select the same columns in the same order, because
 * readers index the rows by the enums in the header.
 */
#include "inventory/InventorySql.h"

#include "db/Ids.h"
#include "db/PgDialect.h"
#include "inventory/InventoryPgSql.h"

QString pcbListQuery(RecordId stateFilter, const QList<RecordId>& faultIds, bool ascending)
{
    if (PgDialect::onServer())
        return InventoryPgSql::pcbListQuery(stateFilter, faultIds, ascending);
    // The joins in the where clause drop a board whose game, maker, type or state row is missing.
    // Only LOCATION is outer joined, so a board without a location is still listed, with a null
    // label.
    QString sql = QStringLiteral(
        "select PCB.ID, MAKER.MAKER_NAME, GAME.GAME_NAME, PCB_STATE.INK, PCB_STATE.PAPER, "
        "PCB_TYPE.LABEL, TAG, LOCATION.LABEL "
        "from PCB,\tGAME, MAKER, PCB_TYPE, PCB_STATE "
        "left outer join LOCATION "
        "on pcb.location_id = location.id "
        "where pcb.game_id = game.id "
        "and game.maker_id = maker.id "
        "and pcb.pcb_type_id = pcb_type.id "
        "and pcb.pcb_state_id = pcb_state.id ");
    // The text above ends with a space, so this clause starts without one, while each fault clause
    // brings its own. State 3 with fault 7 gives "and pcb.pcb_state_id = 3 and ';' ||
    // pcb.pcb_fault_option like '%;7:1;%'"; a stored "17:1;7:0;" doesn't match.
    if (stateFilter != 0)
        sql += QStringLiteral("and pcb.pcb_state_id = ") + QString::number(stateFilter);
    // A board shows a fault kind when its fault text holds the whole entry "<id>:1;", at the
    // start or right after a ";" (the ";" put in front makes both cases one pattern).
    for (RecordId id : faultIds)
        sql += QStringLiteral(" and ';' || pcb.pcb_fault_option like '%;") + QString::number(id) +
               QStringLiteral(":1;%'");
    sql += ascending ? QStringLiteral(" order by MAKER_NAME asc,GAME_NAME asc")
                     : QStringLiteral(" order by MAKER_NAME desc,GAME_NAME desc");
    return sql;
}

QString actionTreeQuery(RecordId pcbId)
{
    if (PgDialect::onServer())
        return InventoryPgSql::actionTreeQuery(pcbId);
    // Row order is data here: PcbDlg numbers the nodes from 1 in this order, and a linked action
    // stores its parent's number. ID settles equal dates, so the numbering stays repeatable.
    return QStringLiteral("select ID,PARENT_ID,COMMENTARY,FINISHED from PCB_ACTION "
                          "where PCB_ID = %1 order by ACTION_DATE, ID")
        .arg(pcbId);
}

QString actionCountQuery(RecordId pcbId)
{
    return QStringLiteral("select count(*) from PCB_ACTION where PCB_ID =%1").arg(pcbId);
}

namespace EditorLists {
QString games()
{
    if (PgDialect::onServer())
        return InventoryPgSql::games;
    // A game whose MAKER_ID matches no maker is left out by this join.
    return QStringLiteral("select GAME.ID, MAKER_NAME, GAME_NAME from MAKER,GAME where "
                          "GAME.MAKER_ID = MAKER.ID order by MAKER_NAME,GAME_NAME");
}

QString faultKinds()
{
    if (PgDialect::onServer())
        return InventoryPgSql::faultKinds;
    return QStringLiteral("select ID,LABEL from PCB_FAULT order by LABEL");
}

QString types()
{
    return PgDialect::onServer() ? InventoryPgSql::types
                                 : QStringLiteral("select ID,LABEL from PCB_TYPE");
}

QString locations()
{
    return PgDialect::onServer() ? InventoryPgSql::locations
                                 : QStringLiteral("select ID,LABEL from LOCATION");
}

QString origins()
{
    return PgDialect::onServer() ? InventoryPgSql::origins
                                 : QStringLiteral("select ID,ORIGIN from ORIGIN");
}

QString states()
{
    return PgDialect::onServer() ? InventoryPgSql::states
                                 : QStringLiteral("select ID,LABEL,PAPER,INK from PCB_STATE");
}
} // namespace EditorLists

SqlStatement listStatesSelect()
{
    if (PgDialect::onServer())
        return {InventoryPgSql::listStates, {}};
    return SqlSelect({ID, LABEL, PAPER, INK}).from(PCB_STATE);
}

SqlStatement listFaultKindsSelect()
{
    if (PgDialect::onServer())
        return {InventoryPgSql::faultKinds, {}};
    return SqlSelect({ID, LABEL}).from(PCB_FAULT).orderBy(LABEL);
}
