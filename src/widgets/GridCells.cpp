/*
 * Keeps cell displays and controls in a map keyed by row tag, so a row index is first turned into
 * its tag through rows_. Lookups use find(), which creates nothing; setters check the range and
 * then use at(), which creates or widens the entry. dropRow() needs the row's tag, so it must be
 * called while rows_ still holds the row at that index.
 */
#include "widgets/GridCells.h"

#include "widgets/ColorPusher.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

const GridCells::Cells* GridCells::find(int row) const
{
    if (cells_.empty() || row < 0 || row >= rows_.count())
        return nullptr;
    const auto it = cells_.find(rows_.tag(row));
    return it == cells_.end() ? nullptr : &it->second;
}

GridCells::Cells& GridCells::at(int row, int col)
{
    Cells& c = cells_[rows_.tag(row)];
    // Both vectors grow together, so one size check serves both. Column 4 in a grid of 3 columns
    // gives 5 slots.
    const size_t n = std::max<size_t>(col + 1, rows_.columns());
    if (c.displays.size() < n) {
        c.displays.resize(n, nullptr);
        c.ctrls.resize(n);
    }
    return c;
}

const GridDisplay* GridCells::display(int row, int col) const
{
    const Cells* c = find(row);
    return c && col >= 0 && col < int(c->displays.size()) ? c->displays[col] : nullptr;
}

void GridCells::setDisplay(int row, int col, const GridDisplay* display)
{
    if (row >= 0 && row < rows_.count() && col >= 0)
        at(row, col).displays[col] = display;
}

QWidget* GridCells::ctrl(int row, int col) const
{
    const Cells* c = find(row);
    // The QPointer reads as null once the control has been deleted elsewhere.
    return c && col >= 0 && col < int(c->ctrls.size()) ? c->ctrls[col].data() : nullptr;
}

void GridCells::setCtrl(int row, int col, QWidget* ctrl)
{
    // Only the pointer is replaced: a control already in the cell is neither hidden nor deleted.
    if (row >= 0 && row < rows_.count() && col >= 0)
        at(row, col).ctrls[col] = ctrl;
}

int GridCells::rowOf(const QWidget* ctrl, int* col) const
{
    // Empty slots hold null and would match a null control.
    if (!ctrl)
        return -1;
    for (const auto& [tag, cells] : cells_)
        for (size_t c = 0; c < cells.ctrls.size(); ++c)
            if (cells.ctrls[c] == ctrl) {
                // *col is written only on a match; otherwise it keeps the caller's value.
                if (col)
                    *col = int(c);
                return rows_.rowOfTag(tag);
            }
    return -1;
}

void GridCells::drop(Cells& cells)
{
    for (auto& w : cells.ctrls)
        if (w) {
            // Hidden at once, because deleteLater() waits for the event loop and the control would
            // stay visible until then.
            w->hide();
            w->deleteLater();
        }
}

void GridCells::dropRow(int row)
{
    if (cells_.empty() || row < 0 || row >= rows_.count())
        return;
    const auto it = cells_.find(rows_.tag(row));
    if (it == cells_.end())
        return;
    drop(it->second);
    cells_.erase(it);
}

void GridCells::dropAll()
{
    for (auto& [tag, cells] : cells_)
        drop(cells);
    cells_.clear();
}

bool followCtrl(QWidget* ctrl, QObject* context, std::function<void()> changed)
{
    // The specific kind is tested before the general ones. A button that is not checkable falls
    // through to false. The connections end with context, and the Qt signals used here also fire
    // when code changes the value.
    if (auto* p = qobject_cast<ColorPusher*>(ctrl))
        QObject::connect(p, &ColorPusher::changed, context, std::move(changed));
    else if (auto* e = qobject_cast<QLineEdit*>(ctrl))
        QObject::connect(e, &QLineEdit::textChanged, context, std::move(changed));
    else if (auto* b = qobject_cast<QAbstractButton*>(ctrl); b && b->isCheckable())
        QObject::connect(b, &QAbstractButton::toggled, context, std::move(changed));
    else if (auto* cb = qobject_cast<QComboBox*>(ctrl))
        QObject::connect(cb, &QComboBox::currentIndexChanged, context, std::move(changed));
    else
        return false;
    return true;
}
