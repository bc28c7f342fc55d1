/*
 * Both fills hand readRows() a callback that turns one row into one entry, taking columns by the
 * shared enums, so each select must keep that column order.
 */
#include "inventory/ListFills.h"

#include "inventory/FaultBoxes.h"
#include "inventory/InventorySql.h"
#include "widgets/AttrText.h"
#include "widgets/DropList.h"

bool fillStateList(DropList* list, const SqlStatement& select, const QString& what,
                   ReadFailure* failure)
{
    return readRows(select, what, failure, [list](const Sql& q) {
        // A NULL colour has to be caught here, since toInt() would turn it into 0 rather than
        // NoColor.
        const QVariant ink = q[StateColumn::Ink], paper = q[StateColumn::Paper];
        list->add(q[StateColumn::Id],
                  AttrText(q[StateColumn::Label].toString(), ink.isNull() ? NoColor : ink.toInt(),
                           paper.isNull() ? NoColor : paper.toInt()));
    });
}

bool fillFaultBoxes(FaultBoxes* boxes, const SqlStatement& select, const QString& what,
                    ReadFailure* failure)
{
    return readRows(select, what, failure, [boxes](const Sql& q) {
        boxes->add(q[FaultKindColumn::Id].toLongLong(), q[FaultKindColumn::Label].toString());
    });
}
