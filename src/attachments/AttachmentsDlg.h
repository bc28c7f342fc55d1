#pragma once
// The "Attachments" window of a board or of one entry of its tree: the files' thumbnails with
// their captions. "Add…" takes files or a whole folder (or what is dropped on the window), "Open"
// hands a copy to the system's viewer, "Save as…" writes one out, "Remove" asks first, a caption
// is edited in place (F2, or a click on the selected file), "Clean up" removes, after asking,
// links whose board or entry is gone. Enter or a double click on a picture shows it in the viewer
// inside the window; Left and Right go through the pictures there, Escape back to the grid.

#include "attachments/AttachmentStore.h"
#include "attachments/AttachmentsLayout.h"
#include "attachments/AttachmentsModel.h"

#include <QStringList>

class AttachmentsDlg : public WithAttachmentsLayout<TopWindow> {
    Q_OBJECT
public:
    // The owner's files in the default session's companion file; `title` names the board or the
    // entry (shown above the grid's files, in the window's status line).
    AttachmentsDlg(const AttachmentOwner& owner, const QString& title, QWidget* parent = nullptr);
    // The same on a store of the caller's.
    AttachmentsDlg(AttachmentStore& store, const AttachmentOwner& owner, const QString& title,
                   QWidget* parent = nullptr);

    // The window's operations, as its buttons and keys run them.
    void Add();
    void AddFiles(const QStringList& paths);
    void Open();
    void SaveAs();
    void Remove();
    void CleanUp();
    void ShowViewer(int row);
    void CloseViewer();

    AttachmentsModel* model() const { return model_; }
    bool isViewing() const;
    // The row of the picture the viewer shows, or the grid's current row.
    int currentRow() const;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void setUp();
    void reload(RecordId selectLink = 0);
    void showFailure(const AttachmentError& error);
    void updateButtons();
    void stepViewer(int direction);
    bool isPicture(int row) const;

    AttachmentStore& store_;
    AttachmentOwner owner_;
    QString ownerTitle_;
    AttachmentsModel* model_ = nullptr;
    int viewing_ = -1;
    QString statusText_; // the status line the viewer's key help covers
};
