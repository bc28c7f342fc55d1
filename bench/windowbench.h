#pragma once
// The figures taken on the program's windows, offscreen, each ending once the window has painted
// what changed.

#include "figures.h"

class Session;

// How many rows the board list showed for its figures.
struct ListRows {
    int listed = 0; // the list as it opens
    int sorted = 0; // re-sorted by a click on the "Type" header
    int state = 0;  // with the state filter
    int faults = 0; // with two fault filters
};

// load, filter_state, filter_faults, sort_type and sort_type_warm on one board list, each
// against its floor (`floor` is the list query's).
ListRows timeBoardList(Session& session, int runs, const Floor& floor);

// open (the list opened again in this process), editor ("Edit PCB" on `editorBoard`) and games
// (the games editor opened and its "Manufacturer" header clicked once).
void timeWindows(int runs, const Floor& floor, int editorBoard);

// search_open, search and search_none in the notes window; hands back the rows "999" finds.
int timeSearchNotes(int runs);
