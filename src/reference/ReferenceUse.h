#pragma once
// Whether boards still use a board type or a fault kind. The type and fault editors refuse to
// delete such a row: the boards would drop out of the board list, and since SQLite gives the
// largest ID again after it was deleted, they would silently take on the next new type or kind.

#include <QString>

enum class RefUse {
    Unused,
    Used,
    Unknown, // the check itself failed; the session keeps the error
};

// A board whose PCB_TYPE_ID is the type.
RefUse pcbTypeUse(qint64 typeId);
// A board whose fault text marks the fault kind as shown, read as the board editor reads it
// (isFaultChecked).
RefUse pcbFaultUse(qint64 faultId);
