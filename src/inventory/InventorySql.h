#pragma once
// Every statement of the inventory windows that is written as text rather than built from the
// column bindings. The texts are deliberate and fixed: they are the documented reads of the board
// list and the board editor, and each one reaches SQLite exactly as it stands here. Each read is
// written once; where a server needs other text (the same columns in the same order, rows in the
// order the file gives them, text matched as SQLite's "like" matches it) the pieces come from the
// dialect of the session the read runs on, the file's when none is given. The columns
// of each read are named next to it; a reader takes them by these names, never by a position
// it knows from elsewhere.

#include "sql/Session.h"

#include <QList>
#include <QString>

// The board list, built from the state filter, the ticked fault kinds and the direction of the
// order by manufacturer and game. stateFilter: a PCB_STATE.ID, or 0 for every state. faultIds:
// the fault kinds the board must show, in the order of their boxes. ascending: the direction of
// the order by MAKER_NAME, GAME_NAME. The IDs are 64-bit keys, written in decimal.
QString pcbListQuery(RecordId stateFilter, const QList<RecordId>& faultIds, bool ascending,
                     SqlDialect d = {});
namespace PcbListColumn {
enum { Id, MakerName, GameName, Ink, Paper, TypeLabel, Tag, LocationLabel };
}

// The build query of a board's tree: its PCB_ACTION rows in node order (ACTION_DATE, then ID).
QString actionTreeQuery(RecordId pcbId, SqlDialect d = {});
namespace ActionTreeColumn {
enum { Id, ParentId, Commentary, Finished };
}

// How many entries the board's tree holds: one row, one column.
QString actionCountQuery(RecordId pcbId);

// The board editor's drop-lists. Each gives the key and then what the list shows.
namespace EditorLists {
QString games(SqlDialect d = {});      // as GameColumn, by manufacturer and game
QString types(SqlDialect d = {});      // as KeyedColumn: ID, LABEL
QString locations(SqlDialect d = {});  // as KeyedColumn: ID, LABEL
QString origins(SqlDialect d = {});    // as KeyedColumn: ID, ORIGIN
QString states(SqlDialect d = {});     // as StateColumn
QString faultKinds(SqlDialect d = {}); // as FaultKindColumn, by label
} // namespace EditorLists
namespace KeyedColumn {
enum { Key, Shown };
}
namespace GameColumn {
enum { Id, MakerName, GameName };
}

// The board list's filters: the same columns as the editor's states and fault kinds.
SqlStatement listStatesSelect(SqlDialect d = {});
SqlStatement listFaultKindsSelect(SqlDialect d = {});

// The states with their colours, as both the list's filter and the editor's drop-list read them.
namespace StateColumn {
enum { Id, Label, Paper, Ink };
}
// The fault kinds by label.
namespace FaultKindColumn {
enum { Id, Label };
}
