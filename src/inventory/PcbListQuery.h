#pragma once
// The board list's query text, built from the state filter, the ticked fault kinds and the
// direction of the order by manufacturer and game.

#include "toolkit/Session.h"

#include <QList>
#include <QString>

// stateFilter: a PCB_STATE.ID, or 0 for every state. faultIds: the fault kinds the board must
// show, in the order of their boxes. ascending: the direction of the order by MAKER_NAME,
// GAME_NAME. The IDs are 64-bit keys, written in decimal.
QString pcbListQuery(RecordId stateFilter, const QList<RecordId>& faultIds, bool ascending);
