#include "inventory/ClipMark.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {
// The mark's size follows the font: a little less than a line high, about half as wide.
QSize markSize(const QFontMetrics& fm)
{
    const int h = std::max(8, fm.height() * 3 / 4);
    return {std::max(5, h * 9 / 20), h};
}

int markGap(const QFontMetrics& fm)
{
    return std::max(3, fm.horizontalAdvance(QLatin1Char(' ')));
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
    const QSize size = markSize(opt.fontMetrics);
    return {QPoint(text.left() + used + markGap(opt.fontMetrics),
                   text.top() + (text.height() - size.height()) / 2),
            size};
}

void ClipMarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QRect r = markRect(option, index);
    if (r.isEmpty())
        return;
    // A wire bent into two nested loops, as a paper clip seen from the side.
    const qreal w = r.width(), h = r.height();
    const qreal x = r.left(), y = r.top();
    QPainterPath wire;
    wire.moveTo(x + w * 0.70, y + h * 0.35);
    wire.lineTo(x + w * 0.70, y + h * 0.78);
    wire.arcTo(QRectF(x + w * 0.15, y + h * 0.62, w * 0.55, h * 0.32), 0, -180);
    wire.lineTo(x + w * 0.15, y + h * 0.18);
    wire.arcTo(QRectF(x + w * 0.15, y + h * 0.02, w * 0.80, h * 0.32), 180, -180);
    wire.lineTo(x + w * 0.95, y + h * 0.80);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool selected = option.state & QStyle::State_Selected;
    QPen pen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    pen.setWidthF(std::max(1.0, h / 12.0));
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
