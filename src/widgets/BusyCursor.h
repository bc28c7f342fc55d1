#pragma once
// The busy cursor over the whole program while a long step runs in the event loop's place.
//
// It stands from construction until paint() or the destructor: paint() first paints the widget
// at once, so the cursor goes only once the result is on the screen. Events that arrive
// meanwhile wait in the queue and are handled afterwards, each once.

#include <QPointer>
#include <QWidget>

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Paints the widget now (when it is shown) and takes the busy cursor away.
    void paint(QWidget* w);
    // Takes the busy cursor away without painting (before a message is shown, say).
    void end();
    // Leaves the busy cursor to the window: it goes once the window has been shown and painted
    // (or when the window goes first). For a window built before it is shown.
    void untilPainted(QWidget* window);

private:
    bool on_ = false;
};
