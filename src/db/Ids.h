#pragma once
// The named SQL identifiers: one constant per table and column name of the database, and
// COUNT for the expression "count(*)". They are built before main() runs.

#include "sql/Session.h"

extern const SqlId MAKER;
extern const SqlId ID;
extern const SqlId MAKER_NAME;
extern const SqlId GAME;
extern const SqlId MAKER_ID;
extern const SqlId GAME_NAME;
extern const SqlId PCB_TYPE;
extern const SqlId LABEL;
extern const SqlId PCB_STATE;
extern const SqlId INK;
extern const SqlId PAPER;
extern const SqlId PCB_FAULT;
extern const SqlId PCB;
extern const SqlId GAME_ID;
extern const SqlId PCB_TYPE_ID;
extern const SqlId PCB_STATE_ID;
extern const SqlId PCB_FAULT_OPTION;
extern const SqlId TAG;
extern const SqlId LOCATION_ID;
extern const SqlId ORIGIN_ID;
extern const SqlId LAST_TEST_DATE;
extern const SqlId PCB_ACTION;
extern const SqlId PCB_ID;
extern const SqlId PARENT_ID;
extern const SqlId ACTION_DATE;
extern const SqlId COMMENTARY;
extern const SqlId FINISHED;
extern const SqlId ACTION_TYPE;
extern const SqlId LOCATION;
extern const SqlId ORIGIN;
extern const SqlId NAME;
extern const SqlId COUNT;
