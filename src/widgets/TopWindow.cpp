#include "widgets/TopWindow.h"

#include "widgets/KeyboardAccess.h"
#include "widgets/Prompts.h"
#include "widgets/ValueCtrl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <cmath>

TopWindow::TopWindow(QWidget* parent) : QDialog(parent)
{
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

double TopWindow::layoutScale()
{
    // Layout units are pixels at a standard font 16 pixels high; larger fonts scale them up.
    const double h = QFontMetricsF(QApplication::font()).height();
    return std::max(1.0, h / 16.0);
}

int TopWindow::scaled(int layoutUnits)
{
    return int(std::lround(layoutUnits * layoutScale()));
}

namespace {
void scaleChildren(QWidget* w, double f)
{
    if (w->layout())
        return;
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow())
            continue;
        const QRect g = c->geometry();
        c->setGeometry(int(std::lround(g.x() * f)), int(std::lround(g.y() * f)),
                       int(std::lround(g.width() * f)), int(std::lround(g.height() * f)));
        scaleChildren(c, f);
    }
}
} // namespace

void TopWindow::applyLayout(int designWidth, int designHeight)
{
    const double f = layoutScale();
    if (f != 1.0)
        scaleChildren(this, f);
    setFixedSize(scaled(designWidth), scaled(designHeight));
    acceptLongTexts(this);
    nameControls(this);
    letCtrlTabLeaveTextBoxes(this);
}

void TopWindow::setMainWindow()
{
    mainWindow_ = true;
    setModal(false);
    // A plain top-level window for the window manager (not a dialog, so it gets a task-bar
    // entry), with a minimise button and no maximise button: the window is not sizeable.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

int TopWindow::run()
{
    if (mainWindow_) {
        // QDialog::exec() would make the window application-modal; the main window runs in an
        // event loop of its own instead, until done() ends it.
        QEventLoop loop;
        const auto quit = connect(this, &QDialog::finished, &loop, [&loop] { loop.quit(); });
        setResult(0);
        show();
        raise();
        activateWindow();
        loop.exec(QEventLoop::DialogExec);
        disconnect(quit);
        return result();
    }
    if (!parentWidget()) {
        QWidget* owner = QApplication::activeModalWidget();
        if (!owner)
            owner = QApplication::activeWindow();
        if (owner && owner != this) {
            const Qt::WindowFlags f = windowFlags();
            setParent(owner, f);
        }
    }
    const int code = exec();
    saveOnOk_ = nullptr;
    return code;
}

void TopWindow::okCancel(QPushButton* ok, QPushButton* cancel)
{
    // The form places OK left of Cancel; where the style puts Cancel first, the two swap places.
    if (ok && cancel) {
        const int layout = style()->styleHint(QStyle::SH_DialogButtonLayout, nullptr, this);
        const bool cancelFirst =
            layout == QDialogButtonBox::GnomeLayout || layout == QDialogButtonBox::MacLayout;
        const bool okLeft = ok->geometry().x() < cancel->geometry().x();
        if (cancelFirst == okLeft) {
            const QRect g = ok->geometry();
            ok->setGeometry(cancel->geometry());
            cancel->setGeometry(g);
        }
    }
    if (ok) {
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &TopWindow::acceptWindow);
    }
    if (cancel)
        connect(cancel, &QPushButton::clicked, this, [this] { done(IDCANCEL); });
}

void TopWindow::closeButton(QPushButton* button, int code)
{
    if (code == IDCLOSE) {
        // Enter never ends a list window: neither its Close button nor any other of its buttons
        // is pressed by the window's Enter handling.
        listWindow_ = true;
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(button, &QPushButton::clicked, this, [this, code] { done(code); });
}

bool TopWindow::acceptCheck()
{
    const QList<QWidget*> all = findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!w->isVisibleTo(this) || !w->isEnabled() || !isValueCtrl(w))
            continue;
        const QString err = ctrlError(w);
        if (!err.isEmpty()) {
            Exclamation(err);
            w->setFocus();
            return false;
        }
    }
    return true;
}

void TopWindow::acceptWindow()
{
    if (acceptCheck() && (!saveOnOk_ || saveOnOk_()))
        done(IDOK);
}

void TopWindow::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // On show, QDialog makes the first auto-default button the default one when there is none.
    if (visible && listWindow_)
        for (QPushButton* b : findChildren<QPushButton*>())
            if (b->isDefault())
                b->setDefault(false);
}

void TopWindow::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (mainWindow_ && e->matches(QKeySequence::Cancel)) {
        e->accept(); // Escape never ends the program
        return;
    }
    if (listWindow_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TopWindow::reject()
{
    if (mainWindow_)
        return;
    done(IDCANCEL);
}

void TopWindow::closeEvent(QCloseEvent* e)
{
    e->accept();
    done(IDCANCEL);
}
