#pragma once
// What a scanner at the bench reads: a board's tag. Finding the boards of a scanned tag, and the
// stocktake's moves of boards to a location, each one re-checked write of LOCATION_ID alone.

#include "db/Rechecks.h"
#include "sql/RecordId.h"

#include <QList>
#include <QString>
#include <QVariant>

// The tag in a scan or a typed text: leading and trailing spaces, and the scanner's tab or line
// feed at the end, removed; everything else is kept exactly.
QString scannedTag(const QString& typed);

// A board as the scan windows name it.
struct ScannedBoard {
    RecordId id = 0;
    QString name;       // "manufacturer - game", or "board <ID>" without a game
    QVariant location;  // LOCATION_ID as stored
    QString place;      // the location's label (empty without one)
    QString tag;
};

// The boards whose tag equals the tag exactly, in ID order. False with the outcome on failure.
bool boardsWithTag(const QString& tag, QList<ScannedBoard>* boards, SqlResult* error,
                   Session* session = nullptr);

// The boards stored at the location, in ID order.
bool boardsAt(RecordId location, QList<ScannedBoard>* boards, SqlResult* error,
              Session* session = nullptr);

enum class ScanOutcome {
    Moved,        // the board now stands at the location
    AlreadyHere,  // it stood there already; nothing written
    NoBoard,      // no board has the tag; nothing written
    Several,      // more than one board has the tag; nothing written
    Removed,      // the board went between the read and the write; nothing written
    Changed,      // another program moved it between the read and the write; nothing written
    Failed,       // the database failed; nothing written
};

// One scan of a stocktake.
struct StocktakeScan {
    QString tag;
    ScannedBoard board;  // the board as it was before the scan (its old location)
    ScanOutcome outcome = ScanOutcome::NoBoard;
    bool undone = false;
};

// Moves the board of the tag to the location, re-checking in the write's transaction that it is
// still where it was read. *error holds the failure for Failed.
StocktakeScan stocktakeMove(const QString& tag, RecordId location, SqlResult* error,
                            Session* session = nullptr);

// Puts a moved board back where it was, re-checking that it still stands at the location the
// scan moved it to. False with *refusal (changed or removed meanwhile) or *error.
bool stocktakeUndo(const StocktakeScan& scan, RecordId location, QString* refusal, SqlResult* error,
                   Session* session = nullptr);
