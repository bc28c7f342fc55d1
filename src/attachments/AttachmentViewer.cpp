/*
 * Draws one picture below a title line and turns keys, wheel and mouse into zoom and pan. The view
 * is held in fitted_, zoom_ and offset_: while fitted_ is set, zoom() works the factor out from
 * the widget's size and zoom_ is not read. Zoom input ends in setZoom() or fit(), and a drag or a
 * new factor passes through clampOffset() before the repaint. Moving to another picture and
 * closing are only signalled, for the owner to act on.
 */
#include "attachments/AttachmentViewer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
constexpr double minZoom = 0.05;
constexpr double maxZoom = 16.0;
constexpr double step = 1.25;
} // namespace

AttachmentViewer::AttachmentViewer(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
}

void AttachmentViewer::showImage(const QImage& image, const QString& title)
{
    image_ = image;
    title_ = title;
    fitted_ = true;
    offset_ = {};
    update();
}

QRect AttachmentViewer::pictureArea() const
{
    const int line = fontMetrics().height() + 6;
    return rect().adjusted(2, line, -2, -2);
}

// The smaller ratio makes both sides fit: 4000 x 3000 in an area of 800 x 600 gives 0.2. The
// limits of setZoom() don't apply here.
double AttachmentViewer::fitZoom() const
{
    if (image_.isNull())
        return 1.0;
    const QRect a = pictureArea();
    // A small image is shown at its own size, never blown up to fill the view.
    return std::min({1.0, double(a.width()) / image_.width(), double(a.height()) / image_.height()});
}

double AttachmentViewer::zoom() const
{
    return fitted_ ? fitZoom() : zoom_;
}

void AttachmentViewer::fit()
{
    fitted_ = true;
    offset_ = {};
    update();
}

void AttachmentViewer::setZoom(double factor)
{
    // Cleared before clampOffset(), which asks zoom() for the factor and would otherwise get the
    // fitted one.
    fitted_ = false;
    zoom_ = std::clamp(factor, minZoom, maxZoom);
    clampOffset();
    update();
}

// An image 1000 wide at factor 1.0 in an area 600 wide can move 200 either way, until its edge
// meets the area's; one that fits has nothing to spare and stays centred.
void AttachmentViewer::clampOffset()
{
    const QRect a = pictureArea();
    const double z = zoom();
    const int spareX = std::max(0, int(image_.width() * z - a.width()) / 2);
    const int spareY = std::max(0, int(image_.height() * z - a.height()) / 2);
    offset_.setX(std::clamp(offset_.x(), -spareX, spareX));
    offset_.setY(std::clamp(offset_.y(), -spareY, spareY));
}

void AttachmentViewer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(48, 48, 48));
    const QRect a = pictureArea();
    p.setPen(Qt::white);
    const QString zoomText = QStringLiteral("%1 %").arg(std::lround(zoom() * 100));
    const QRect line(4, 2, width() - 8, a.top() - 4);
    p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, zoomText);
    p.drawText(line.adjusted(0, 0, -fontMetrics().horizontalAdvance(zoomText) - 12, 0),
               Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(title_, Qt::ElideMiddle,
                                        line.width() - fontMetrics().horizontalAdvance(zoomText) - 12));
    if (image_.isNull())
        return;
    const double z = zoom();
    const QSizeF size(image_.width() * z, image_.height() * z);
    const QPointF centre = QPointF(a.center()) + offset_;
    const QRectF target(centre.x() - size.width() / 2, centre.y() - size.height() / 2,
                        size.width(), size.height());
    // Keeps a zoomed picture from being drawn over the title line.
    p.setClipRect(a);
    // Smoothing is for shrinking only; at 100 % and above the pixels keep hard edges.
    p.setRenderHint(QPainter::SmoothPixmapTransform, z < 1.0);
    p.drawImage(target, image_);
}

void AttachmentViewer::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Left:
        emit previousWanted();
        break;
    case Qt::Key_Right:
        emit nextWanted();
        break;
    case Qt::Key_Escape:
        emit closeWanted();
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        setZoom(zoom() * step);
        break;
    case Qt::Key_Minus:
        setZoom(zoom() / step);
        break;
    case Qt::Key_1:
        setZoom(1.0);
        break;
    case Qt::Key_0:
    case Qt::Key_F:
        fit();
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}

void AttachmentViewer::wheelEvent(QWheelEvent* e)
{
    const int delta = e->angleDelta().y();
    if (delta == 0) {
        e->ignore();
        return;
    }
    // A wheel notch is 120, so one step of 1.25; a finer device sending 60 gets about 1.12, and
    // two of those make one notch.
    setZoom(zoom() * std::pow(step, delta / 120.0));
    e->accept();
}

void AttachmentViewer::mousePressEvent(QMouseEvent* e)
{
    setFocus();
    dragFrom_ = e->position().toPoint();
}

void AttachmentViewer::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton))
        return;
    const QPoint at = e->position().toPoint();
    offset_ += at - dragFrom_;
    // Moved on even when the offset is held at its limit, so that dragging back moves the picture
    // at once.
    dragFrom_ = at;
    clampOffset();
    update();
}

void AttachmentViewer::mouseDoubleClickEvent(QMouseEvent*)
{
    // Between the fitted view and the image's own size.
    if (fitted_ && std::abs(fitZoom() - 1.0) > 1e-9)
        setZoom(1.0);
    else
        fit();
}
