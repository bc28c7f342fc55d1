#pragma once
// Runs this test program again as a child process that does one write of the program's and is
// killed on its way (SIGKILL), for the suites that check what a kill leaves behind.

#include <QList>
#include <QPair>
#include <QString>

struct KilledChild {
    bool ready = false;   // it wrote its first line ("ready") before it was killed or ended
    bool crashed = false; // it ended by a signal (the kill, or one it raised itself)
};

// Starts the test program with `env` added to the test's own environment (offscreen), waits for
// the first line it writes to standard output and then, when `killAfterMs` is not negative, that
// many milliseconds more before it is killed; with a negative `killAfterMs` it ends by itself.
KilledChild runKilledChild(const QList<QPair<QString, QString>>& env, int killAfterMs);
