#pragma once
// The board list on a PostgreSQL server: a temporary server of the benchmark's own (a data
// folder in a temporary folder, a Unix socket only), the inventory file copied into it, and the
// list's load timed against libpq's own fetch of the same query.

class Session;

// Prints server_copy, server_floor, server_load and the ratio server_load/server_floor, or the
// reason they were skipped when no server can be started here. Leaves `file` the default
// session.
void printServerFigures(Session& file, int runs);
