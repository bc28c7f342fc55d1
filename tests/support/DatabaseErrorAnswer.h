#pragma once
// Answering the "Database error" window (showDatabaseError) from a test.

#include <QString>

// What the window showed: its title, its message, the line on what failed and what to do, and
// the database's details.
struct DatabaseErrorSeen {
    QString title, message, advice, details;
};

class QWidget;

// The texts of a shown "Database error" window, one per line: message, advice, details.
QString databaseErrorText(QWidget* window);

// Queues an answer for the next modal window (see whenModal): keeps what it shows in *seen and
// presses its one button (a window with more buttons is closed).
void answerDatabaseError(DatabaseErrorSeen* seen);
