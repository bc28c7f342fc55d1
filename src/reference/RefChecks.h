#pragma once
// The checks the reference editors make before they write: whether a name is already taken and
// whether a row is still used by another table.

#include "sql/RecordId.h"
#include "sql/SqlCursor.h"

#include <QString>
#include <QVariant>

#include <functional>

class SqlArray;

enum class RefUse {
    Unused,
    Used,
    Unknown, // the check itself failed
};

// How a row's use is looked up: Unknown when the query fails, with its failure in *error.
using UseCheck = std::function<RefUse(RecordId id, SqlError* error)>;

// A uniqueness check whose query fails counts as finding no row; *error (when given) then holds
// the failure.

// "select * from MAKER where MAKER_NAME = ?": exact, case-sensitive; an empty name is never found.
bool makerNameTaken(const QString& name, SqlError* error = nullptr);
// "select * from GAME where MAKER_ID = ? and GAME_NAME = ?"; a null maker or an empty name is
// never found.
bool gameTaken(const QVariant& makerId, const QString& name, SqlError* error = nullptr);

// Whether a game names the manufacturer ("select * from GAME where MAKER_ID = ?"), a board names
// the game, the location or the origin. Unknown when the query fails, with its failure in *error.
RefUse makerUse(RecordId makerId, SqlError* error);
RefUse gameUse(RecordId gameId, SqlError* error);
RefUse locationUse(RecordId locationId, SqlError* error);
RefUse originUse(RecordId originId, SqlError* error);

// Whether boards still use a board type or a fault kind. The type and fault editors refuse to
// delete such a row: the boards would drop out of the board list, and since SQLite gives the
// largest ID again after it was deleted, they would silently take on the next new type or kind.
// A board whose PCB_TYPE_ID is the type.
RefUse pcbTypeUse(RecordId typeId, SqlError* error);
// A board whose fault text marks the fault kind as shown, read as the board editor reads it
// (isFaultChecked).
RefUse pcbFaultUse(RecordId faultId, SqlError* error);

// The check a grid's removal makes again inside its transaction (SqlArray::setRemoveCheck): the
// row may have come into use since the question was asked, and deleting it would leave rows that
// name nothing.
std::function<SqlResult(int row, QString* refusal)> inUseRecheck(SqlArray& grid, UseCheck use);
