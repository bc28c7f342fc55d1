#pragma once
// The small paper clip that the board editor's tree paints after the text of an entry with
// attachments (and of the root when the board has files of its own). The item's texts, icons
// and order are not touched: the mark is the delegate's own drawing.

#include <QStyledItemDelegate>

// An item whose data in this role is true gets the mark.
constexpr int ClipMarkRole = Qt::UserRole + 16;

class ClipMarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the mark of an item is drawn, in the view's coordinates (empty without a mark).
    QRect markRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};
