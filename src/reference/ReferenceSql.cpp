/*
 * Puts the statements together from fixed text and pieces of the given dialect, one per call;
 * boardOfType needs no such piece and is a constant.
 */
#include "reference/ReferenceSql.h"

#include "db/Ids.h"

namespace ReferenceSql {
const QString boardOfType = QStringLiteral("select ID from PCB where PCB_TYPE_ID = ? limit 1");
QString faultTextsLike(SqlDialect d)
{
    return QStringLiteral("select PCB_FAULT_OPTION from PCB where PCB_FAULT_OPTION %1 ?")
        .arg(d.likeNoCase());
}
QString statesList(SqlDialect d)
{
    return QStringLiteral("select ID,LABEL,INK,PAPER from PCB_STATE") +
           d.byKey(QStringLiteral("ID"));
}
SqlStatement makersByName(SqlDialect d)
{
    SqlStatement s = SqlSelect({SqlId("*")}).from(MAKER).orderBy(MAKER_NAME);
    // Continues the order by clause, so that clause has to stay last in the text.
    s.text += d.nulls();
    return s;
}
} // namespace ReferenceSql
