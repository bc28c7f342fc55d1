#pragma once
// The inventory windows' reads where a PostgreSQL server needs other text than the file: the
// same columns in the same order, rows in the order the file gives them (NULLs where SQLite puts
// them, text in byte order through the columns' collation), text matched as SQLite's "like"
// matches it.

#include "sql/RecordId.h"

#include <QList>
#include <QString>

namespace InventoryPgSql {
// The board list, as pcbListQuery builds it for the file. Boards that sort alike come by key.
QString pcbListQuery(RecordId stateFilter, const QList<RecordId>& faultIds, bool ascending);
// A board's tree in node order.
QString actionTreeQuery(RecordId pcbId);
// The editor's games, by manufacturer and game; the fault kinds by label. The file gives the
// lists that name no order in the order of their keys; a server gives no order of its own, so
// there they are read by key.
extern const QString games;
extern const QString faultKinds;
extern const QString types;
extern const QString locations;
extern const QString origins;
extern const QString states;
extern const QString listStates;
} // namespace InventoryPgSql
