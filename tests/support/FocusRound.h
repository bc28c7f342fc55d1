#pragma once
// Presses Tab on the focused widget of a shown, active window (Ctrl+Tab in a text box where Tab
// types a tab character) until the focus comes back to where it started, and records every stop,
// for the tests that check a window's Tab order.

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The widgets that had the focus, in order, starting with the one focused before the first Tab.
// Stops after `limit` presses when the focus never comes back (or leaves the window). Each stop
// is judged by badTabStop() the moment it has the focus; what is wrong goes to *problems.
QList<QWidget*> tabRound(QWidget* window, QStringList* problems, int limit = 400);

// An empty text when the stop shows where the focus is (a visible, enabled control of the
// window, inside the part of its parents that is on screen), otherwise what is wrong with it.
QString badTabStop(QWidget* window, QWidget* stop);
