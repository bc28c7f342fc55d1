#pragma once
// A bar along the bottom of a list that another user's changes have made out of date: it says so
// and offers "Reload". Hidden until shown; pressing "Reload" hides it and runs the reload.

#include <QFrame>
#include <functional>

class QLabel;
class QPushButton;

class ReloadBar : public QFrame {
    Q_OBJECT
public:
    // Placed along the bottom edge of `over`, a sibling widget of the same parent.
    ReloadBar(QWidget* over, std::function<void()> reload);

    // Shows the bar (again) over the bottom of the list; the focus stays where it is.
    void offer();

    QLabel* text() const { return text_; }
    QPushButton* button() const { return button_; }

private:
    QWidget* over_;
    QLabel* text_;
    QPushButton* button_;
    std::function<void()> reload_;
};
