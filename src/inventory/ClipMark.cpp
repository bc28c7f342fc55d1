#include "inventory/ClipMark.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {
// The mark's size follows the font: a line high, about half as wide.
QSize markSize(const QFontMetrics& fm)
{
    const int h = std::max(10, fm.height());
    return {std::max(6, h * 11 / 20), h};
}

int markGap(const QFontMetrics& fm)
{
    return std::max(4, fm.horizontalAdvance(QLatin1Char(' ')) * 3 / 2);
}
} // namespace

QRect ClipMarkDelegate::markRect(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.data(ClipMarkRole).toBool())
        return {};
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    // After the text as drawn (the style leaves a margin before it), or at the end of a cut one.
    const int used = std::min(opt.fontMetrics.horizontalAdvance(opt.text), text.width());
    QSize size = markSize(opt.fontMetrics);
    if (size.height() > opt.rect.height() - 2) // inside its row, in a tree with tight rows
        size = QSize(std::max(4, size.width() * (opt.rect.height() - 2) / size.height()),
                     std::max(6, opt.rect.height() - 2));
    return {QPoint(text.left() + used + markGap(opt.fontMetrics),
                   opt.rect.top() + (opt.rect.height() - size.height()) / 2),
            size};
}

void ClipMarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QRect r = markRect(option, index);
    if (r.isEmpty())
        return;
    // A wire bent three times, as a paper clip: drawn on a grid 10 wide and 20 high.
    const qreal sx = r.width() / 10.0, sy = r.height() / 20.0;
    const auto at = [&](qreal gx, qreal gy) { return QPointF(r.left() + gx * sx, r.top() + gy * sy); };
    const auto box = [&](qreal gx, qreal gy, qreal gw, qreal gh) {
        return QRectF(at(gx, gy), QSizeF(gw * sx, gh * sy));
    };
    QPainterPath wire;
    wire.moveTo(at(6.5, 6));
    wire.lineTo(at(6.5, 15));
    wire.arcTo(box(3.5, 13.5, 3, 3), 0, -180);
    wire.lineTo(at(3.5, 4));
    wire.arcTo(box(3.5, 1, 5.5, 6), 180, -180);
    wire.lineTo(at(9, 15.5));
    wire.arcTo(box(1, 11.5, 8, 8), 0, -180);
    wire.lineTo(at(1, 6));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool selected = option.state & QStyle::State_Selected;
    QPen pen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    pen.setWidthF(std::max(1.0, r.height() / 14.0));
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(wire);
    painter->restore();
}

QSize ClipMarkDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.data(ClipMarkRole).toBool())
        size.rwidth() += markSize(option.fontMetrics).width() + 2 * markGap(option.fontMetrics);
    return size;
}
