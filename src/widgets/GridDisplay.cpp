/*
 * Paints a cell's background, then its value as one line of text, cut short with an ellipsis when
 * too wide.
 */
#include "widgets/GridDisplay.h"

#include "widgets/GridRows.h"

#include <QPainter>

void GridDisplay::paint(QPainter& p, const QRect& r, const QVariant& value, const QColor& ink,
                        const QColor& paper) const
{
    if (paper.isValid())
        p.fillRect(r, paper);
    const QString text = cellText(value);
    if (text.isEmpty())
        return;
    p.setPen(ink);
    const QRect tr = r.adjusted(textMargin, 0, -textMargin, 0);
    // Line breaks are swapped before measuring, so the elision counts the width of their marks.
    const QString shown = p.fontMetrics().elidedText(
        QString(text).replace(QLatin1Char('\n'), QChar(0x21B5)), Qt::ElideRight, tr.width());
    p.drawText(tr, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

const GridDisplay& GridDisplay::standard()
{
    static const GridDisplay d;
    return d;
}
