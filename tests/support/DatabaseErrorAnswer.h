#pragma once
// Answering the "Database error" window (showDatabaseError) from a test.

#include <QString>

// What the window showed: its title, its message and the database's details.
struct DatabaseErrorSeen {
    QString title, message, details;
};

// Queues an answer for the next modal window (see whenModal): keeps what it shows in *seen and
// presses its one button (a window with more buttons is closed).
void answerDatabaseError(DatabaseErrorSeen* seen);
