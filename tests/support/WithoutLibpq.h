#pragma once
// Runs one test function of this test program again in a child process in which the server's
// client library cannot be loaded (an empty libpq.so.5 comes first in the library path), for the
// tests of what the program says then.

#include <QString>
#include <QTest>

// True in that child: the test function checks what it is there for.
bool runsWithoutLibpq();

// In the test program itself: runs `testFunction` in the child and gives its exit code (0 when
// every check passed; its output goes to *output).
int runWithoutLibpq(const char* testFunction, QString* output);

// At the top of a test function: in the test program itself runs that function in the child and
// passes or fails as the child did; in the child the function goes on to its checks.
#define TESK_RUN_WITHOUT_LIBPQ()                                                                   \
    do {                                                                                           \
        if (!runsWithoutLibpq()) {                                                                 \
            QString childOutput;                                                                   \
            QVERIFY2(runWithoutLibpq(QTest::currentTestFunction(), &childOutput) == 0,             \
                     qPrintable(childOutput));                                                     \
            return;                                                                                \
        }                                                                                          \
    } while (false)
