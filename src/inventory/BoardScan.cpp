/*
 * Finds boards by tag or location and moves them between locations for a stocktake. Both lookups
 * go through readBoards; stocktakeMove keeps the board it found in the scan, and stocktakeUndo
 * later uses that scan to put the old location back. Both writes go through writeChecked, whose
 * callback compares the stored LOCATION_ID with the expected one and announces the change.
 */
#include "inventory/BoardScan.h"

#include "db/BoardNotify.h"
#include "db/Ids.h"

#include <QCoreApplication>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("BoardScan", text);
}

// Left joins keep a board that has no game, maker or location in the result. readBoards takes the
// columns by position, so their order here must match its indexes, and the trailing space
// separates the where clause.
const QString boardColumns = QStringLiteral(
    "select P.ID, M.MAKER_NAME, G.GAME_NAME, P.LOCATION_ID, L.LABEL, P.TAG from PCB P "
    "left join GAME G on G.ID = P.GAME_ID left join MAKER M on M.ID = G.MAKER_ID "
    "left join LOCATION L on L.ID = P.LOCATION_ID ");

// `where` must hold exactly one placeholder, which `value` is bound to.
bool readBoards(const QString& where, const QVariant& value, QList<ScannedBoard>* boards,
                SqlResult* error, Session* session)
{
    boards->clear();
    Sql q(session);
    if (const SqlResult read = q.execute(boardColumns + where + QStringLiteral(" order by P.ID"), {value});
        !read) {
        *error = read;
        return false;
    }
    while (q.fetch()) {
        ScannedBoard b;
        b.id = q[0].toLongLong();
        const QString maker = q[1].toString(), game = q[2].toString();
        // With both names "M" and "G" this gives "M - G"; with only one, the sum is that one
        // alone, without a dash; with neither, a board of ID 12 becomes "board 12".
        b.name = !maker.isEmpty() && !game.isEmpty() ? tr("%1 - %2").arg(maker, game)
                 : !(maker + game).isEmpty()           ? maker + game
                                                       : tr("board %1").arg(b.id);
        // Kept as the raw variant, so that a null location stays distinct from a number when it is
        // re-checked and when the undo writes it back.
        b.location = q[3];
        b.place = q[4].toString();
        b.tag = q[5].toString();
        boards->append(b);
    }
    // The loop ends alike at the last row and on an error; without this check a broken read would
    // pass for a short list.
    if (q.failed()) {
        *error = q.error();
        return false;
    }
    return true;
}
} // namespace

QString scannedTag(const QString& typed)
{
    // Inner spaces stay: a tab, "A 12" and a line feed become "A 12".
    return typed.trimmed();
}

bool boardsWithTag(const QString& tag, QList<ScannedBoard>* boards, SqlResult* error,
                   Session* session)
{
    return readBoards(QStringLiteral("where P.TAG = ?"), tag, boards, error, session);
}

bool boardsAt(RecordId location, QList<ScannedBoard>* boards, SqlResult* error, Session* session)
{
    return readBoards(QStringLiteral("where P.LOCATION_ID = ?"), qlonglong(location), boards, error,
                      session);
}

StocktakeScan stocktakeMove(const QString& tag, RecordId location, SqlResult* error, Session* session)
{
    StocktakeScan scan;
    scan.tag = tag;
    QList<ScannedBoard> found;
    // An empty tag keeps the default outcome NoBoard; sent to the query, it would match boards
    // that store an empty TAG.
    if (tag.isEmpty())
        return scan;
    if (!boardsWithTag(tag, &found, error, session)) {
        scan.outcome = ScanOutcome::Failed;
        return scan;
    }
    if (found.isEmpty())
        return scan;
    // Set before the count is checked, so with Several the scan carries the board with the lowest
    // ID.
    scan.board = found[0];
    if (found.size() > 1) {
        scan.outcome = ScanOutcome::Several;
        return scan;
    }
    if (sameStored(scan.board.location, qlonglong(location))) {
        scan.outcome = ScanOutcome::AlreadyHere;
        return scan;
    }
    const RecordId id = scan.board.id;
    // Filled by checkStored inside the callback; it tells a removed board from a moved one below.
    // The refusal texts "gone" and "changed" are not shown, they only have to be non-empty.
    Stored stored = Stored::Same;
    QString refusal;
    SqlError failure;
    if (writeChecked(
            [&](Session* s, QString* refused) -> SqlResult {
                // Still where it was read, or the scan moves nothing.
                const SqlResult checked = checkStored(
                    SqlSelect({LOCATION_ID}).from(PCB).where(ID == id), {scan.board.location},
                    {QStringLiteral("gone"), QStringLiteral("changed")}, refused, s, &stored);
                if (!checked || !refused->isEmpty())
                    return checked;
                // Reached only when the re-check passed, so a refused move announces nothing.
                return notifyBoardsChanged(s);
            },
            {SqlUpdate(PCB)(LOCATION_ID, qlonglong(location)).where(ID == id)}, &refusal, &failure,
            nullptr, session)) {
        scan.outcome = ScanOutcome::Moved;
        return scan;
    }
    // A refusal is an expected outcome and leaves *error alone; only a failure of the database
    // fills it.
    if (!refusal.isEmpty()) {
        scan.outcome = stored == Stored::Gone ? ScanOutcome::Removed : ScanOutcome::Changed;
        return scan;
    }
    *error = failure;
    scan.outcome = ScanOutcome::Failed;
    return scan;
}

// `location` must be the one given to stocktakeMove, since the re-check expects the board there.
// The scan is const, so marking it undone is left to the caller.
bool stocktakeUndo(const StocktakeScan& scan, RecordId location, QString* refusal, SqlResult* error,
                   Session* session)
{
    const RecordId id = scan.board.id;
    SqlError failure;
    if (writeChecked(
            [&](Session* s, QString* refused) -> SqlResult {
                // Still where the scan put it, or another program moved it since.
                const SqlResult checked = checkStored(
                    SqlSelect({LOCATION_ID}).from(PCB).where(ID == id), {qlonglong(location)},
                    {tr("This board no longer exists."),
                     tr("This board was changed by another program since you scanned it.")},
                    refused, s);
                if (!checked || !refused->isEmpty())
                    return checked;
                return notifyBoardsChanged(s);
            },
            {SqlUpdate(PCB)(LOCATION_ID, scan.board.location).where(ID == id)}, refusal, &failure,
            nullptr, session))
        return true;
    // The caller gets one reason, not both: *error is written only when there is no refusal.
    if (refusal->isEmpty())
        *error = failure;
    return false;
}
