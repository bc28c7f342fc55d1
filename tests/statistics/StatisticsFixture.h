#pragma once
// The boards the statistics suites count, over the inventory fixture (Inventory.h).

#include "Inventory.h"

#include <QDate>

// The day the figures are read for.
inline const QDate statisticsToday(2026, 1, 10);

// Boards 1 to 4 are listed: states 1 "Fully working", 6, 1, 4; types 1, 2, 3, 1; Capcom twice,
// Atari, SNK; last tested recently, never, in 2020, recently. Boards 5 to 9 lack a manufacturer,
// a game, a type or a state, and are never listed (board 5 is of state 6, untested).
inline void addStatisticsBoards(TestDb& db)
{
    QVERIFY(db.session().execute(
        "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, LAST_TEST_DATE) values "
        "(1, 1, 1, 1, '2025-06-01'), (2, 3, 2, 6, NULL), (3, 2, 3, 1, '2020-06-01'), "
        "(4, 4, 1, 4, '2025-12-01'), (5, 5, 1, 6, NULL), (6, NULL, 1, 1, NULL), "
        "(7, 1, 9, 1, NULL), (8, 1, 1, NULL, NULL), (9, 1, 1, 99, NULL)"));
    db.keysWritten();
}
