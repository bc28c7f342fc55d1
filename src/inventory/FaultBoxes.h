#pragma once
// The fault check boxes of the board list and the board editor: one box per fault kind, in the
// order given (by label), stacked without gaps, each one row of the standard font plus 4 pixels
// high. They sit in a scrolling area placed over the "Fault(s)" frame, so every box stays
// reachable however many fault kinds there are. The area itself takes no focus: Tab goes from
// box to box, and the box that gets the focus is scrolled into view.

#include "sql/Session.h"

#include <QList>
#include <QScrollArea>

class QCheckBox;
class QGroupBox;

class FaultBoxes : public QScrollArea {
    Q_OBJECT
public:
    // Covers the inside of the frame (a sibling placed over it, on the frame's parent).
    explicit FaultBoxes(QGroupBox* frame);

    // Adds one unticked box for the fault kind.
    QCheckBox* add(RecordId faultId, const QString& label);

    // When the boxes do not fit, lengthens the frame and the area downwards as far as the boxes
    // need, but not below `bottom` (in the frame's parent). Returns whether they grew.
    bool growTo(int bottom);

    int count() const { return int(boxes_.size()); }
    QCheckBox* box(int i) const { return boxes_.at(i); }
    RecordId faultId(int i) const { return ids_.at(i); }
    QList<RecordId> faultIds() const { return ids_; }
    // The IDs of the ticked boxes, in box order.
    QList<RecordId> checkedIds() const;
    QCheckBox* boxOf(RecordId faultId) const;

    static int rowHeight();

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* frame_;
    QWidget* content_;
    QList<QCheckBox*> boxes_;
    QList<RecordId> ids_;
};
