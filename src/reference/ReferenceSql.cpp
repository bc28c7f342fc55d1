#include "reference/ReferenceSql.h"

namespace ReferenceSql {
const QString boardOfType = QStringLiteral("select ID from PCB where PCB_TYPE_ID = ? limit 1");
const QString faultTextsLike =
    QStringLiteral("select PCB_FAULT_OPTION from PCB where PCB_FAULT_OPTION like ?");
const QString statesList = QStringLiteral("select ID,LABEL,INK,PAPER from PCB_STATE");
} // namespace ReferenceSql
