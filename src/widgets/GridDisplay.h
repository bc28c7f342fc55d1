#pragma once
// How a grid cell is painted (the cell display; not called "Display", which the X11 headers that
// Qt pulls in already define as a global type). The grid resolves the colours first: ink and
// paper are the grid's (selection colours on the selected row), replaced by the colours of an
// AttrText value where those are not "no colour".

#include <QColor>
#include <QRect>
#include <QVariant>

class QPainter;

class GridDisplay {
public:
    virtual ~GridDisplay() = default;
    virtual void paint(QPainter& p, const QRect& r, const QVariant& value, const QColor& ink,
                       const QColor& paper) const;
    // The display used when a cell names none.
    static const GridDisplay& standard();
    // The standard display leaves this much room left and right of its text.
    static constexpr int textMargin = 2;
};
