#pragma once

#include "app/TESKLayout.h"

class QMenuBar;

// The main window: a menu bar over an empty client area.
class TESK : public WithTESKLayout<TopWindow> {
    Q_OBJECT
public:
    TESK();

    QMenuBar* menuBar() const { return menu_; }
    QString appTitle() const { return title_; }

    // "File" / "Exit": asks "Exit TESK ?" and ends the run on OK.
    void exitPrompt();

protected:
    bool event(QEvent* e) override;

private:
    void buildMenu();
    template <class Dlg, class... Args>
    void open(Args&&... args);

    QMenuBar* menu_;
    QString title_;
};
