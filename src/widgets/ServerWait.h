#pragma once
// While a statement waits for the server, the program keeps painting its windows; once the wait
// has lasted two seconds, a small window "Waiting for the server…" with "Cancel" stands over the
// window that waits, and Cancel (or closing it) cancels the statement.

#include <QDialog>

class QPushButton;

class ServerWaitBox : public QDialog {
    Q_OBJECT
public:
    explicit ServerWaitBox(QWidget* over);
    bool cancelled() const { return cancelled_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    void reject() override; // Escape and the window's close button cancel as well

private:
    QPushButton* cancel_;
    bool cancelled_ = false;
};

// Installs the wait window for every server session of the program.
void installServerWait();
// The wait window shown now, or null.
ServerWaitBox* serverWaitBox();
