#include "widgets/TopWindow.h"

#include "widgets/KeyboardAccess.h"
#include "widgets/Prompts.h"
#include "widgets/ValueCtrl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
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
        // The edges are rounded, not the sizes: controls that touch at design size still touch,
        // and do not overlap by a pixel.
        const QRect g = c->geometry();
        const int left = int(std::lround(g.x() * f)), top = int(std::lround(g.y() * f));
        c->setGeometry(left, top, int(std::lround((g.x() + g.width()) * f)) - left,
                       int(std::lround((g.y() + g.height()) * f)) - top);
        scaleChildren(c, f);
    }
}

// The width the control's caption needs, its style's margins included; 0 for a control
// without one.
int captionWidth(QWidget* w)
{
    w->ensurePolished();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->wordWrap() || l->text().isEmpty() ? 0 : l->sizeHint().width();
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return static_cast<const QAbstractButton*>(w)->text().isEmpty() ? 0 : w->sizeHint().width();
    auto* b = qobject_cast<const QPushButton*>(w);
    if (!b || b->text().isEmpty())
        return 0;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    if (b->autoDefault() || b->isDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    const int inside = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
    int text = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width();
    if (!b->icon().isNull())
        text += b->iconSize().width() + 4;
    return text + b->width() - inside;
}

bool sameBand(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Widens each control of a container whose caption it cuts (a longer translation, a larger
// font) into the free room beside it: to the right up to the next control on its line or the
// container's edge, then to the left; a button that still lacks room pushes the buttons on its
// left along, where they have room, and a field or grid beside it gives up a quarter of its
// width at most. Nothing moves while every caption fits.
class CaptionRoom {
public:
    explicit CaptionRoom(QWidget* container)
        : inner_(container->contentsRect().adjusted(gap, 0, -gap, 0))
    {
        for (QObject* o : container->children())
            if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow() && !c->isHidden())
                kids_ << c;
    }

    void widenAll() const
    {
        for (QWidget* w : kids_) {
            if (qobject_cast<QGroupBox*>(w))
                CaptionRoom(w).widenAll();
            int missing = captionWidth(w) - w->width();
            if (missing <= 0)
                continue;
            QRect g = w->geometry();
            const auto [left, right] = limits(g, {w});
            const int toRight = std::clamp(right - g.right(), 0, missing);
            g.setRight(g.right() + toRight);
            missing -= toRight;
            const int toLeft = std::clamp(g.left() - left, 0, missing);
            g.setLeft(g.left() - toLeft);
            missing -= toLeft;
            if (missing > 0 && qobject_cast<QPushButton*>(w))
                missing -= pushButtonsOnTheLeft(w, g, missing);
            takeFromNeighbours(w, g, missing);
            w->setGeometry(g);
        }
    }

private:
    static constexpr int gap = 2;

    // The free edges beside `r` on its line, not counting the controls in `skip`.
    std::pair<int, int> limits(const QRect& r, const QList<QWidget*>& skip) const
    {
        int left = inner_.left(), right = inner_.right();
        for (QWidget* s : kids_) {
            if (skip.contains(s) || !sameBand(s->geometry(), r))
                continue;
            const QRect g = s->geometry();
            if (qobject_cast<QGroupBox*>(s) && g.contains(r)) {
                // The frame around it: its lines stay clear.
                const int inset = gap + s->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2;
                left = std::max(left, g.left() + inset);
                right = std::min(right, g.right() - inset);
            } else if (g.left() > r.right())
                right = std::min(right, g.left() - gap);
            else if (g.right() < r.left())
                left = std::max(left, g.right() + gap);
        }
        return {left, right};
    }

    // The buttons on the left of `w` on its line move along with it, as far as they have room;
    // tells how far `g` grew to the left.
    int pushButtonsOnTheLeft(QWidget* w, QRect& g, int missing) const
    {
        QList<QWidget*> row;
        for (QWidget* s : kids_)
            if (s != w && qobject_cast<QPushButton*>(s) && sameBand(s->geometry(), g) &&
                s->geometry().right() < g.left())
                row << s;
        QRect span = g;
        for (QWidget* s : std::as_const(row))
            span |= s->geometry();
        QList<QWidget*> moving = row;
        moving << w;
        const int room = span.left() - limits(span, moving).first;
        const int shift = std::clamp(room, 0, missing);
        if (shift <= 0)
            return 0;
        for (QWidget* s : std::as_const(row))
            s->move(s->x() - shift, s->y());
        g.setLeft(g.left() - shift);
        return shift;
    }

    // The nearest control on the given side of `g` on its line.
    QWidget* neighbour(QWidget* w, const QRect& g, bool rightSide) const
    {
        QWidget* next = nullptr;
        for (QWidget* s : kids_) {
            const QRect n = s->geometry();
            if (s == w || !sameBand(n, g) ||
                (rightSide ? n.left() <= g.right() : n.right() >= g.left()))
                continue;
            if (!next || (rightSide ? n.left() < next->x() : n.right() > next->geometry().right()))
                next = s;
        }
        return next;
    }

    // Last, a control without a caption beside it (a text field, a list, a grid) gives up to a
    // quarter of its width.
    void takeFromNeighbours(QWidget* w, QRect& g, int missing) const
    {
        for (const bool rightSide : {true, false}) {
            if (missing <= 0)
                break;
            QWidget* next = neighbour(w, g, rightSide);
            if (!next || captionWidth(next) > 0 || qobject_cast<QGroupBox*>(next))
                continue;
            QRect n = next->geometry();
            const int free = rightSide ? n.left() - gap - g.right() : g.left() - gap - n.right();
            const int give = std::clamp(missing - std::max(0, free), 0, n.width() / 4);
            if (give <= 0)
                continue;
            if (rightSide) {
                n.setLeft(n.left() + give);
                g.setRight(std::min(g.right() + missing, n.left() - gap));
            } else {
                n.setRight(n.right() - give);
                g.setLeft(std::max(g.left() - missing, n.right() + gap));
            }
            next->setGeometry(n);
            missing = captionWidth(w) - g.width();
        }
    }

    QRect inner_;
    QList<QWidget*> kids_;
};

void widenCutCaptions(QWidget* container)
{
    CaptionRoom(container).widenAll();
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
    // The captions as they are now (translated, set by the window): a form laid out by fixed
    // positions gives one that its control cuts the room beside it.
    if (visible && !layout())
        widenCutCaptions(this);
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
