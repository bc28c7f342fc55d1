#include "statistics/StatisticsPgSql.h"

#include "sql/SqlDialect.h"

namespace StatisticsPgSql {

const QString entriesPerMonth = QStringLiteral(
    "select to_char(ACTION_DATE, 'YYYY-MM'), "
    "sum(case when PARENT_ID = 0 then 1 else 0 end), "
    "sum(case when PARENT_ID = 0 then 0 else 1 end) "
    "from PCB_ACTION "
    "where PCB_ID in (select ID from PCB) and ACTION_DATE >= ? and ACTION_DATE < ? "
    "group by 1");

// The column is a date: a value that is no date cannot be there.
const QString untested = QStringLiteral(
    "and (pcb.last_test_date is null or pcb.last_test_date < ?)");

QString counted(const QString& query)
{
    return QStringLiteral("select count(*) from (") + query + QStringLiteral(") as listed");
}

QString labelOrder(const QString& column)
{
    return column + SqlDialect::server().nulls();
}

} // namespace StatisticsPgSql
