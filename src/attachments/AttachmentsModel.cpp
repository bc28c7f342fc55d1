/*
 * Presents one owner's stored files as a flat list for an icon view. reload() fills rows_ and
 * sizes thumbnails_ to match, so one row number serves both; data() then decodes a thumbnail when
 * its icon is first asked for. Caption edits come in through setData(), which writes to the store
 * before it touches the row in memory.
 */
#include "attachments/AttachmentsModel.h"

#include "attachments/AttachmentContent.h"

#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

AttachmentsModel::AttachmentsModel(AttachmentStore& store, const AttachmentOwner& owner,
                                   QObject* parent)
    : QAbstractListModel(parent), store_(store), owner_(owner)
{
}

bool AttachmentsModel::reload(AttachmentError* error)
{
    AttachmentError e;
    QList<Attachment> rows = store_.listUndecoded(owner_, &e);
    // The store is read before the reset starts, so views are told of the change when the new rows
    // are at hand. The reset makes earlier indexes and pointers from at() invalid.
    beginResetModel();
    rows_ = std::move(rows);
    // Cleared first, because resize() alone would keep the old icons in place for rows that may
    // now hold other files.
    thumbnails_.clear();
    thumbnails_.resize(rows_.size());
    endResetModel();
    if (error)
        *error = e;
    return e.isEmpty();
}

const Attachment* AttachmentsModel::at(int row) const
{
    // Any row is allowed, so callers can pass -1 for "no file" and test the result for null.
    return row >= 0 && row < rows_.size() ? &rows_[row] : nullptr;
}

bool AttachmentsModel::hasThumbnail(int row) const
{
    const Attachment* a = at(row);
    // Looks at the stored bytes without decoding them.
    return a && !a->thumbnailPng.isEmpty();
}

int AttachmentsModel::rowOfLink(RecordId link) const
{
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_[i].link == link)
            return i;
    return -1;
}

int AttachmentsModel::rowCount(const QModelIndex& parent) const
{
    // A list has no children: a valid parent must give 0, or a view could take the items for
    // branches.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant AttachmentsModel::data(const QModelIndex& index, int role) const
{
    const Attachment* a = at(index.row());
    if (!a || index.parent().isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return a->caption.isEmpty() ? a->name : a->caption;
    case Qt::EditRole:
        // The bare caption, unlike the display text: editing a file without one starts empty, not
        // with the file's name.
        return a->caption;
    case Qt::DecorationRole: {
        // A reference into the mutable cache, so the decoded icon stays there for later calls. If
        // the bytes give no image, it remains null and the type icon is returned.
        QIcon& icon = thumbnails_[index.row()];
        if (icon.isNull() && !a->thumbnailPng.isEmpty()) {
            const QImage image = attachmentContent::fromPng(a->thumbnailPng);
            if (!image.isNull())
                icon = QIcon(QPixmap::fromImage(image));
        }
        return icon.isNull() ? typeIcon(a->type, a->name) : icon;
    }
    case Qt::ToolTipRole: {
        const QLocale locale;
        QString tip = a->name + QLatin1Char('\n') + a->type + QLatin1Char('\n') +
                      locale.formattedDataSize(a->size);
        if (a->added.isValid())
            tip += QLatin1Char('\n') + locale.toString(a->added, QLocale::ShortFormat);
        return tip;
    }
    default:
        return {};
    }
}

bool AttachmentsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !at(index.row()))
        return false;
    Attachment& a = rows_[index.row()];
    const QString caption = value.toString();
    // An edit closed without a change counts as done and causes no write.
    if (caption == a.caption)
        return true;
    AttachmentError error;
    // Stored first: on failure the row keeps its old caption, the view is told nothing changed,
    // and failed() carries the reason.
    if (!store_.setCaption(a.link, caption, &error)) {
        emit failed(error);
        return false;
    }
    a.caption = caption;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags AttachmentsModel::flags(const QModelIndex& index) const
{
    if (!at(index.row()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QIcon AttachmentsModel::typeIcon(const QString& mimeType, const QString& name)
{
    // The name's suffix comes first, cut to four letters: "photo.jpeg" gives "JPEG",
    // "notes.markdown" gives "MARK". Without a suffix the MIME type's usual one is taken, so
    // "application/pdf" gives "PDF"; "FILE" is the last resort.
    QString kind = QFileInfo(name).suffix().toUpper().left(4);
    if (kind.isEmpty()) {
        const QMimeType t = QMimeDatabase().mimeTypeForName(mimeType);
        kind = t.preferredSuffix().toUpper().left(4);
    }
    if (kind.isEmpty())
        kind = QStringLiteral("FILE");
    // Drawn icons are kept for the rest of the program and shared by all models.
    static QHash<QString, QIcon> made;
    const auto found = made.constFind(kind);
    if (found != made.constEnd())
        return *found;

    // A sheet with a folded corner, the kind written across it.
    const int side = 128;
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet(22, 6, 84, 116);
    const qreal fold = 24;
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    // The sheet's right edge is 22 + 84 = 106, so the cut corner runs from (82, 6) to (106, 30).
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    p.setPen(QPen(QColor(110, 110, 110), 2));
    p.setBrush(Qt::white);
    p.drawPath(outline);
    // The path is left open: filling closes it, while the pen draws the two inner edges; the
    // slanted one is already part of the outline.
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    p.setBrush(QColor(220, 220, 220));
    p.drawPath(corner);
    const bool pdf = mimeType == QLatin1String("application/pdf");
    p.fillRect(QRectF(sheet.left() + 8, 60, sheet.width() - 16, 30),
               pdf ? QColor(190, 40, 40) : QColor(60, 100, 160));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(20);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(sheet.left() + 8, 60, sheet.width() - 16, 30), Qt::AlignCenter, kind);
    // The painter has to let go of the pixmap before an icon is made from it.
    p.end();
    return made[kind] = QIcon(pm);
}
