#pragma once
// The board list's query text, built from the state filter, the ticked fault kinds and the
// direction of the order by manufacturer and game.

#include <QList>
#include <QString>

// stateFilter: a PCB_STATE.ID, or 0 for every state. faultIds: the fault kinds the board must
// show, in the order of their boxes. ascending: the direction of the order by MAKER_NAME,
// GAME_NAME. The IDs are the program's own integers, written in decimal.
QString pcbListQuery(int stateFilter, const QList<int>& faultIds, bool ascending);
