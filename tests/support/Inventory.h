#pragma once
// A small inventory for the board list and the board editor.
//
// Manufacturers: 1 Capcom, 2 Atari, 3 SNK. Games: 1 Capcom - Strider, 2 Capcom - Forgotten Worlds,
// 3 Atari - Gauntlet, 4 SNK - Metal Slug, 5 a game whose manufacturer row is missing.
// Locations 1 Shelf, 2 Attic; origins 1 Bought (origin text "eBay"), 2 Gift ("Friend").
// The seed gives types 1 Original, 2 Bootleg, 3 Conversion, eight states (1 Fully working ...
// 8 Untested) and six fault kinds: 1 Other, 2 Controls, 3 Graphics, 4 Logical, 5 Doesn't boot,
// 6 Sound (label order: Controls, Doesn't boot, Graphics, Logical, Other, Sound).

#include "Answers.h"
#include "DatabaseErrorAnswer.h"
#include "DbLock.h"
#include "TestSupport.h"
#include "UserInput.h"

void addInventoryFixture(TestDb& db);
