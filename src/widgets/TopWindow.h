#pragma once
// A top-level window run modally with a result code. Layout windows derive from
// With<Name>Layout<TopWindow>, which sets up the Qt Designer form <Name>Layout on the window; the
// form's geometry is in layout units, which applyLayout() scales with the standard font.

#include <QDialog>
#include <QString>

#include <functional>

class QPushButton;

class TopWindow : public QDialog {
    Q_OBJECT
public:
    enum { IDOK = 1, IDCANCEL = 2, IDCLOSE = 999 };

    explicit TopWindow(QWidget* parent = nullptr);

    void setTitle(const QString& title) { setWindowTitle(title); }
    QString title() const { return windowTitle(); }

    // Scales the children of the form from layout units and fixes the window's size to the
    // design size (windows are not sizeable).
    void applyLayout(int designWidth, int designHeight);
    static double layoutScale();
    static int scaled(int layoutUnits);

    // Makes this the application's main window: a normal top-level window of its own (a
    // minimise button, its own task-bar entry), not modal and not closed by Escape. Only the close
    // box and breakLoop() end its run.
    void setMainWindow();

    // Runs the window modally over the active window (the main window: as the application's
    // window, not modal); returns the code given to breakLoop(), IDOK for an accepted OK,
    // IDCANCEL for Cancel, Escape or the close box. The save set by setSaveOnOk() holds for this
    // run only: it is dropped when the run ends, so it may capture the caller's locals.
    int run();
    void breakLoop(int code) { done(code); }

    // OK runs the accept check and ends with IDOK; Cancel ends with IDCANCEL. The pair is put
    // in the platform's order.
    void okCancel(QPushButton* ok, QPushButton* cancel);
    // The button ends the run with the code (999 for the list windows' "Close"). A window with
    // such a button is a list window: Enter never presses a button of it (the button is neither
    // a default nor an auto-default button), while Escape still closes it.
    void closeButton(QPushButton* button, int code = IDCLOSE);

    // A form that writes what was typed before it closes: OK runs the accept check, then the save;
    // the window closes with IDOK only when the save returns true, else it stays open as typed
    // (the save has told the user why), for another OK or a Cancel.
    void setSaveOnOk(std::function<bool()> save) { saveOnOk_ = std::move(save); }

    // Checks every visible, enabled value control of the window. On the first refused value it
    // shows the control's message, gives that control the focus and returns false.
    bool acceptCheck();

    // Closes with IDOK after a successful check and save.
    void acceptWindow();

    void setVisible(bool visible) override;

protected:
    void reject() override; // Escape and the close box
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool mainWindow_ = false;
    bool listWindow_ = false;
    std::function<bool()> saveOnOk_;
};

// Used by the With<Name>Layout templates generated for each form.
template <class Ui, class Base>
class WithLayout : public Base, public Ui {
public:
    explicit WithLayout(QWidget* parent = nullptr) : Base(parent) { Ui::setupUi(this); }
};
