/*
 * Draws the grid's cells, its cursor and the header's sort arrow. For each cell,
 * GridDelegate::paint() asks the look_ callback for value, display and margin, settles the two
 * colours, and leaves the drawing to the display; the model index supplies only row and column.
 * CursorFrame is a separate widget above the cells, and sortMarkStyle() hands out one shared
 * style.
 */
#include "widgets/GridDelegate.h"

#include "widgets/AttrText.h"
#include "widgets/GridDisplay.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

GridDelegate::GridDelegate(QWidget* view, Look look)
    : QStyledItemDelegate(view), view_(view), look_(std::move(look))
{
}

void GridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    const GridCellLook look = look_(index.row(), index.column());
    const bool selected = option.state & QStyle::State_Selected;
    // The inactive colours appear only when focus is elsewhere in the same active window; a view
    // in a background window keeps the active ones.
    const QPalette::ColorGroup cg =
        view_->hasFocus() || !view_->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    QColor ink = option.palette.color(cg, selected ? QPalette::HighlightedText : QPalette::Text);
    QColor paper = option.palette.color(cg, selected ? QPalette::Highlight : QPalette::Base);
    // Applied after the selection colours, so an AttrText's own colours win even in a selected
    // cell.
    if (look.value.metaType() == QMetaType::fromType<AttrText>()) {
        const AttrText a = look.value.value<AttrText>();
        const QColor i = colorFromValue(a.ink), pp = colorFromValue(a.paper);
        if (i.isValid())
            ink = i;
        if (pp.isValid())
            paper = pp;
    }

    p->save();
    p->setClipRect(option.rect);
    p->setFont(option.font);
    QRect rect = option.rect;
    // Pushes the standard display's rectangle out by textMargin on both sides; the clip set above
    // still ends at the cell.
    if (!look.margin && look.display == &GridDisplay::standard())
        rect.adjust(-GridDisplay::textMargin, 0, GridDisplay::textMargin, 0);
    look.display->paint(*p, rect, look.value, ink, paper);
    p->restore();
}

CursorFrame::CursorFrame(QWidget* viewport) : QWidget(viewport)
{
    setObjectName(QStringLiteral("cursorFrame"));
    // Clicks pass through to the viewport beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The inside is never filled, so the cell shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

namespace {
void ring(QPainter& p, const QRect& r, const QColor& c)
{
    // A frame of 2 by 2 pixels leaves an inner ring of 0 by 0, which is skipped.
    if (r.width() < 1 || r.height() < 1)
        return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

class SortMarkStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* option, QPainter* p,
                       const QWidget* w) const override
    {
        const auto* header = qobject_cast<const QHeaderView*>(w);
        if (pe == PE_IndicatorHeaderArrow && header) {
            QStyleOption o(*option);
            // The direction comes from the header's sort order, so ascending points up whatever
            // the base style would draw.
            const bool up = header->sortIndicatorOrder() == Qt::AscendingOrder;
            QProxyStyle::drawPrimitive(up ? PE_IndicatorArrowUp : PE_IndicatorArrowDown, &o, p,
                                       w);
            return;
        }
        QProxyStyle::drawPrimitive(pe, option, p, w);
    }
};
} // namespace

void CursorFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect outer = rect();
    // Black beside white keeps the frame visible on any cell colour.
    ring(p, outer, QColor(0, 0, 0));
    ring(p, outer.adjusted(1, 1, -1, -1), QColor(255, 255, 255));
}

QStyle* sortMarkStyle()
{
    // The application owns the style, so callers must not delete it. The QPointer turns null when
    // the application goes, and the next call builds a new one.
    static QPointer<QStyle> style;
    if (!style) {
        style = new SortMarkStyle;
        style->setParent(qApp);
    }
    return style;
}
