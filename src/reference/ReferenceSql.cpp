/*
 * Holds the reference reads' texts, choosing on each call between the server's and the file's
 * wording.
 */
#include "reference/ReferenceSql.h"

#include "db/PgDialect.h"
#include "reference/ReferencePgSql.h"

namespace ReferenceSql {
// Not switched by session; one row is enough to prove use.
const QString boardOfType = QStringLiteral("select ID from PCB where PCB_TYPE_ID = ? limit 1");
QString faultTextsLike()
{
    if (PgDialect::onServer())
        return ReferencePgSql::faultTextsLike;
    return QStringLiteral("select PCB_FAULT_OPTION from PCB where PCB_FAULT_OPTION like ?");
}
QString statesList()
{
    if (PgDialect::onServer())
        return ReferencePgSql::statesList;
    return QStringLiteral("select ID,LABEL,INK,PAPER from PCB_STATE");
}
} // namespace ReferenceSql
