#pragma once
// The checks the reference editors make before they write: whether a name is already taken and
// whether a row is still used by another table. A check query that fails counts as finding no row.

#include <QString>
#include <QVariant>

// "select * from MAKER where MAKER_NAME = ?": exact, case-sensitive; an empty name is never found.
bool makerNameTaken(const QString& name);
// "select * from GAME where MAKER_ID = ? and GAME_NAME = ?"; a null maker or an empty name is
// never found.
bool gameTaken(const QVariant& makerId, const QString& name);

// Whether a game names the manufacturer, a board names the game, location or origin.
bool makerInUse(qint64 makerId);
bool gameInUse(qint64 gameId);
bool locationInUse(qint64 locationId);
bool originInUse(qint64 originId);
