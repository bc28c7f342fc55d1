#pragma once
// The files of one board or entry as the "Attachments" window's grid shows them: the thumbnail
// (or an icon of the file's type) with the caption, or the name while there is no caption. The
// caption is edited in place and written to the store at once.

#include "attachments/AttachmentStore.h"

#include <QAbstractListModel>
#include <QIcon>

class AttachmentsModel : public QAbstractListModel {
    Q_OBJECT
public:
    AttachmentsModel(AttachmentStore& store, const AttachmentOwner& owner, QObject* parent);

    // Reads the owner's files again; false (with the error) when they could not be read.
    bool reload(AttachmentError* error);

    const QList<Attachment>& attachments() const { return rows_; }
    const Attachment* at(int row) const;
    // Whether the file has a thumbnail (a picture the viewer can show).
    bool hasThumbnail(int row) const;
    int rowOfLink(RecordId link) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The icon shown for a file without a thumbnail: a page marked with the file's kind.
    static QIcon typeIcon(const QString& mimeType, const QString& name);

signals:
    // A caption could not be stored (the grid keeps the one stored before).
    void failed(const AttachmentError& error);

private:
    AttachmentStore& store_;
    AttachmentOwner owner_;
    QList<Attachment> rows_;
    mutable QList<QIcon> thumbnails_; // decoded when first shown
};
