/*
 * Lets the user pick a colour value in a pop-up and shows the choice on a button. Each opening
 * builds a new ColorPopup, whose picked() signal leads to ColorPusher::picked(); that stores the
 * value, repaints and then notifies. setColor() stores and repaints without notifying. Painting
 * depends on color_: a valid colour fills the button, otherwise shownText() is drawn in
 * shownFont() inside textArea().
 */
#include "widgets/ColorPusher.h"

#include "widgets/AttrText.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
int rgb(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}

QIcon swatch(int value, int size)
{
    QPixmap pm(size, size);
    pm.fill(colorFromValue(value));
    QPainter p(&pm);
    p.setPen(Qt::darkGray);
    // drawRect() with a one-pixel pen covers one pixel more than the size given, so size - 1 keeps
    // the right and bottom edges inside the pixmap.
    p.drawRect(0, 0, size - 1, size - 1);
    return QIcon(pm);
}
} // namespace

const QList<int>& ColorPopup::standardColors()
{
    static const QList<int> colors = {
        rgb(0, 0, 0),       rgb(64, 64, 64),    rgb(128, 128, 128), rgb(192, 192, 192),
        rgb(224, 224, 224), rgb(255, 255, 255), rgb(128, 0, 0),     rgb(255, 0, 0),
        rgb(255, 128, 128), rgb(128, 64, 0),    rgb(255, 128, 0),   rgb(255, 192, 128),
        rgb(128, 128, 0),   rgb(255, 255, 0),   rgb(255, 255, 128), rgb(0, 128, 0),
        rgb(0, 255, 0),     rgb(128, 255, 128), rgb(0, 128, 128),   rgb(0, 255, 255),
        rgb(128, 255, 255), rgb(0, 0, 128),     rgb(0, 0, 255),     rgb(128, 128, 255),
        rgb(128, 0, 128),   rgb(255, 0, 255),   rgb(255, 128, 255), rgb(64, 0, 128),
        rgb(128, 0, 255),   rgb(192, 128, 255),
    };
    return colors;
}

ColorPopup::ColorPopup(int current, QWidget* parent)
    : QFrame(parent, Qt::Popup), current_(current)
{
    setObjectName(QStringLiteral("ColorPopup"));
    // Covers a pop-up that is closed without a choice. hide() does not trigger it, which is why
    // pick() and more() call deleteLater() themselves.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    box->setSpacing(4);

    auto* none = new QToolButton(this);
    none->setObjectName(QStringLiteral("noColor"));
    none->setText(tr("(transparent)"));
    none->setToolButtonStyle(Qt::ToolButtonTextOnly);
    none->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    none->setCheckable(true);
    none->setChecked(current < 0);
    connect(none, &QToolButton::clicked, this, [this] { pick(NoColor); });
    box->addWidget(none);

    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    const int size = fontMetrics().height();
    const QList<int>& colors = standardColors();
    for (int i = 0; i < colors.size(); ++i) {
        const int value = colors[i];
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("color%1").arg(value));
        b->setProperty("colorValue", value);
        b->setIcon(swatch(value, size));
        b->setIconSize(QSize(size, size));
        b->setAutoRaise(true);
        b->setCheckable(true);
        b->setChecked(value == current);
        b->setToolTip(colorFromValue(value).name());
        connect(b, &QToolButton::clicked, this, [this, value] { pick(value); });
        // Six buttons to a row, in list order: the 30 colours fill five rows, and index 7 (pure
        // red) lands in row 1, column 1.
        grid->addWidget(b, i / 6, i % 6);
    }
    box->addLayout(grid);

    auto* moreButton = new QToolButton(this);
    moreButton->setObjectName(QStringLiteral("more"));
    moreButton->setText(tr("More..."));
    moreButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(moreButton, &QToolButton::clicked, this, &ColorPopup::more);
    box->addWidget(moreButton);
}

// Hides the pop-up before emitting, so that it is gone from the screen while listeners run.
// Deletion is deferred because the call comes from the clicked signal of one of the pop-up's own
// buttons.
void ColorPopup::pick(int value)
{
    hide();
    emit picked(value);
    deleteLater();
}

void ColorPopup::more()
{
    const QColor start = colorFromValue(current_);
    // The colour dialog runs its own event loop, in which this pop-up may be destroyed. The guard
    // is checked before any member is touched again. The dialog belongs to the pop-up's parent,
    // since the pop-up itself is hidden by then.
    QPointer<ColorPopup> self(this);
    QWidget* owner = parentWidget();
    hide();
    const QColor c = QColorDialog::getColor(start.isValid() ? start : QColor(Qt::white), owner,
                                            tr("Colour"));
    if (!self)
        return;
    // A cancelled dialog returns an invalid colour; nothing is emitted and the button keeps its
    // value.
    if (c.isValid())
        emit picked(valueFromColor(c));
    deleteLater();
}

ColorPusher::ColorPusher(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, &ColorPusher::openPopup);
    nameAfterColor();
}

void ColorPusher::setValue(const QVariant& v)
{
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // The null test matters because a null integer converts successfully to 0, which would show as
    // black. Text that is not a number fails the conversion and also becomes NoColor.
    setColor(ok && !v.isNull() ? int(n) : NoColor);
}

void ColorPusher::setColor(int value)
{
    // Keeps color_ either NoColor or a valid colour value; nameAfterColor() relies on this when it
    // asks for the colour's name.
    if (value != NoColor && !colorFromValue(value).isValid())
        value = NoColor;
    if (value == color_)
        return;
    color_ = value;
    nameAfterColor();
    update();
}

void ColorPusher::nameAfterColor()
{
    // What the button holds, for a screen reader: the colour's name or "(transparent)".
    setAccessibleName(color_ == NoColor ? tr("(transparent)") : colorFromValue(color_).name());
}

void ColorPusher::openPopup()
{
    // A pop-up still alive from an earlier press is discarded, so popup_ refers to the newest one.
    // As a QPointer it becomes null once the pop-up deletes itself.
    if (popup_)
        popup_->deleteLater();
    popup_ = new ColorPopup(color_, this);
    connect(popup_, &ColorPopup::picked, this, &ColorPusher::picked);
    // The size must be settled before the placement below reads the pop-up's height and width.
    popup_->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* s = screen()) {
        const QRect avail = s->availableGeometry();
        // Without room below, the pop-up goes above the button. With the button's top at 1000, its
        // height 24, a pop-up 150 high and the screen's bottom at 1079, 1174 is too low, so y
        // becomes 850.
        if (at.y() + popup_->height() > avail.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - popup_->height());
        // The inner max() keeps the upper limit from falling below the lower one, which
        // std::clamp() requires, when the pop-up is wider than the screen.
        at.setX(std::clamp(at.x(), avail.left(), std::max(avail.left(),
                                                         avail.right() - popup_->width())));
    }
    popup_->move(at);
    popup_->show();
}

// Unlike setColor(), this notifies even when the same colour is picked again. The value is stored
// first, so listeners of changed() and whenAction already read the new one.
void ColorPusher::picked(int value)
{
    if (value != NoColor && !colorFromValue(value).isValid())
        value = NoColor;
    color_ = value;
    nameAfterColor();
    update();
    emit changed();
    if (whenAction)
        whenAction();
}

void ColorPusher::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    // Draws the bevel alone; the content is painted by hand below, as a colour field or as text.
    style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
    const QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this)
                        .adjusted(1, 1, -1, -1);
    const QColor c = colorFromValue(color_);
    if (c.isValid()) {
        p.fillRect(r, c);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        p.setPen(palette().color(QPalette::ButtonText));
        p.setFont(shownFont());
        p.drawText(textArea(), Qt::AlignCenter, shownText());
    }
}

QRect ColorPusher::textArea() const
{
    // The whole inside of the button, within its frame line: the push button's own content
    // margins are too wide for "(transparent)" in a narrow grid cell.
    return rect().adjusted(2, 0, -2, 0);
}

QFont ColorPusher::shownFont() const
{
    // Where the text is a little too wide, a slightly smaller font (down to three quarters of
    // the button's own) still shows it whole.
    QFont f = font();
    const QString text = tr("(transparent)");
    const int room = textArea().width();
    // pointSizeF() is not positive for a font set in pixels, so the pixel size is used then, and
    // the trial sizes are cut to whole pixels.
    const qreal full = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize();
    // Shrinks by a twentieth of the full size at a time: a 10 point font is tried at 10, 9.5 and
    // so on down to 7.5. If none fits, f holds the last size tried and shownText() elides with it.
    for (qreal size = full; size >= full * 0.75; size -= full / 20) {
        QFont tryFont = font();
        if (f.pointSizeF() > 0)
            tryFont.setPointSizeF(size);
        else
            tryFont.setPixelSize(int(size));
        if (QFontMetrics(tryFont).horizontalAdvance(text) <= room)
            return tryFont;
        f = tryFont;
    }
    return f;
}

QString ColorPusher::shownText() const
{
    if (colorFromValue(color_).isValid())
        return {};
    // Cut short, with an ellipsis, only when even the smallest font does not fit.
    return QFontMetrics(shownFont()).elidedText(tr("(transparent)"), Qt::ElideRight,
                                                textArea().width());
}
