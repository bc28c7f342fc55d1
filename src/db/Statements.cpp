/*
 * Holds the fixed SQL texts that the schema declaration hands to its builder and the seeding runs
 * as emptiness checks.
 */
#include "db/Statements.h"

namespace DbSql {
const QString indexCreate = QStringLiteral("create index IDX_@x on @t(@c);");
const QString indexDrop = QStringLiteral("drop index IDX_@x;");

const QString anyPcbType = QStringLiteral("select * from PCB_TYPE;");
const QString anyPcbState = QStringLiteral("select * from PCB_STATE;");
const QString anyPcbFault = QStringLiteral("select * from PCB_FAULT;");
} // namespace DbSql
