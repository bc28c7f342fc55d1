#pragma once
// Every statement of the inventory windows that is written as text rather than built from the
// column bindings. The texts are deliberate and fixed: they are the documented reads of the board
// list and the board editor, and each one reaches SQLite exactly as it stands here. On a server
// session the reads whose text differs there come from InventoryPgSql. The columns
// of each read are named next to it; a reader takes them by these names, never by a position
// it knows from elsewhere.

#include "sql/Session.h"

#include <QList>
#include <QString>

// The board list, built from the state filter, the ticked fault kinds and the direction of the
// order by manufacturer and game. stateFilter: a PCB_STATE.ID, or 0 for every state. faultIds:
// the fault kinds the board must show, in the order of their boxes. ascending: the direction of
// the order by MAKER_NAME, GAME_NAME. The IDs are 64-bit keys, written in decimal.
QString pcbListQuery(RecordId stateFilter, const QList<RecordId>& faultIds, bool ascending);
namespace PcbListColumn {
enum { Id, MakerName, GameName, Ink, Paper, TypeLabel, Tag, LocationLabel };
}

// The build query of a board's tree: its PCB_ACTION rows in node order (ACTION_DATE, then ID).
QString actionTreeQuery(RecordId pcbId);
namespace ActionTreeColumn {
enum { Id, ParentId, Commentary, Finished };
}

// How many entries the board's tree holds: one row, one column.
QString actionCountQuery(RecordId pcbId);

// The board editor's drop-lists. Each gives the key and then what the list shows.
namespace EditorLists {
QString games();      // as GameColumn, by manufacturer and game
QString types();      // as KeyedColumn: ID, LABEL
QString locations();  // as KeyedColumn: ID, LABEL
QString origins();    // as KeyedColumn: ID, ORIGIN
QString states();     // as StateColumn
QString faultKinds(); // as FaultKindColumn, by label
} // namespace EditorLists
namespace KeyedColumn {
enum { Key, Shown };
}
namespace GameColumn {
enum { Id, MakerName, GameName };
}

// The board list's filters: the same columns as the editor's states and fault kinds.
SqlStatement listStatesSelect();
SqlStatement listFaultKindsSelect();

// The states with their colours, as both the list's filter and the editor's drop-list read them.
namespace StateColumn {
enum { Id, Label, Paper, Ink };
}
// The fault kinds by label.
namespace FaultKindColumn {
enum { Id, Label };
}
