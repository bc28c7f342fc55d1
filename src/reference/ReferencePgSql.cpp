/*
 * Gives the PostgreSQL texts of the reference reads, with PgDialect supplying the matching
 * operator and the NULL order.
 */
#include "reference/ReferencePgSql.h"

#include "db/Ids.h"
#include "db/PgDialect.h"

namespace ReferencePgSql {
const QString faultTextsLike =
    QStringLiteral("select PCB_FAULT_OPTION from PCB where PCB_FAULT_OPTION %1 ?")
        .arg(PgDialect::likeNoCase());

// Ordered outright, since a server returns rows in no set order.
const QString statesList = QStringLiteral("select ID,LABEL,INK,PAPER from PCB_STATE order by ID");

SqlStatement makersByName()
{
    return {QStringLiteral("select * from %1 order by %2 %3")
                .arg(MAKER.toString(), MAKER_NAME.toString(), PgDialect::nullsAsInSqlite()),
            {}};
}
} // namespace ReferencePgSql
