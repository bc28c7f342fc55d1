#include "inventory/FaultBoxes.h"

#include <QApplication>
#include <QEvent>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QStyle>
#include <algorithm>

FaultBoxes::FaultBoxes(QGroupBox* frame)
    : QScrollArea(frame->parentWidget()), frame_(frame), content_(new QWidget)
{
    // Only the boxes are Tab stops; an area with the focus would show nothing of it.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(false);
    setWidget(content_);
    // Shown on the frame's own background.
    viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
    // Inside the frame: below its title, within its border.
    const int top = QFontMetrics(frame->font()).height() + 6;
    const QRect g = frame->geometry();
    setGeometry(g.x() + 6, g.y() + top, g.width() - 10, g.height() - top - 6);
    content_->resize(viewport()->width(), 0);
    show();
}

int FaultBoxes::rowHeight()
{
    return QFontMetrics(QApplication::font()).height() + 4;
}

QCheckBox* FaultBoxes::add(RecordId faultId, const QString& label)
{
    const int h = rowHeight();
    auto* b = new QCheckBox(label, content_);
    b->setToolTip(label);
    // The width leaves room for the scroll bar, which appears once the boxes overflow.
    const int w = width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    b->setGeometry(0, int(boxes_.size()) * h, w, h);
    b->show();
    boxes_ << b;
    ids_ << faultId;
    content_->resize(w, int(boxes_.size()) * h);
    b->installEventFilter(this);
    connect(b, &QCheckBox::toggled, this, &FaultBoxes::changed);
    return b;
}

bool FaultBoxes::growTo(int bottom)
{
    const int extra = std::min(content_->height() - height(),
                               bottom - (frame_->y() + frame_->height()));
    if (extra <= 0)
        return false;
    frame_->resize(frame_->width(), frame_->height() + extra);
    resize(width(), height() + extra);
    return true;
}

bool FaultBoxes::eventFilter(QObject* watched, QEvent* event)
{
    // Tab, Shift+Tab or a click on a box scrolled out of sight brings it into view.
    if (event->type() == QEvent::FocusIn)
        if (auto* w = qobject_cast<QWidget*>(watched))
            ensureWidgetVisible(w, 0, 0);
    return QScrollArea::eventFilter(watched, event);
}

QList<RecordId> FaultBoxes::checkedIds() const
{
    QList<RecordId> out;
    for (int i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->isChecked())
            out << ids_[i];
    return out;
}

QCheckBox* FaultBoxes::boxOf(RecordId faultId) const
{
    const qsizetype i = ids_.indexOf(faultId);
    return i < 0 ? nullptr : boxes_.at(i);
}
