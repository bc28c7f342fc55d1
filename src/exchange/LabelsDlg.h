#pragma once
// The labels of a set of boards: the code kind, the lines beside the code, the stripe, the sheet
// (or a custom one), the first free position and the copies, with a live preview of the first
// page, "Print…" and "Save as PDF…". It says how many of the boards have no tag (and offers
// "Give them tags…") and which tags more than one board holds.

#include "exchange/Labels.h"

#include <QDialog>
#include <QImage>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;

class LabelsDlg : public QDialog {
    Q_OBJECT
public:
    // The boards of the IDs, in that order; boardsRead() tells whether they could be read.
    explicit LabelsDlg(const QList<RecordId>& ids, QWidget* parent = nullptr);
    ~LabelsDlg() override;

    bool boardsRead() const { return readError_.isEmpty(); }
    QString readError() const { return readError_; }

    QComboBox* kind() const { return kind_; }
    QCheckBox* line(int index) const { return lines_[index]; } // in the order of LabelLine
    QCheckBox* stripe() const { return stripe_; }
    QComboBox* sheet() const { return sheet_; }
    QDoubleSpinBox* custom(int index) const { return custom_[index]; }
    QSpinBox* firstPosition() const { return first_; }
    QSpinBox* copies() const { return copies_; }
    QLabel* notes() const { return notes_; }
    QPushButton* giveTagsButton() const { return giveTags_; }
    QLabel* preview() const { return preview_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* pdfButton() const { return pdf_; }
    QPushButton* closeButton() const { return close_; }

    LabelOptions options() const;
    // The labels of the current options.
    LabelPages& pages() { return *pages_; }
    // The first page as the preview shows it, at most `size` large.
    QImage previewImage(QSize size);
    // Writes the labels as a PDF file; the error on failure.
    QString writePdf(const QString& path);

private:
    // The window's parts, built in the order they stand.
    void addCodeControls(QFormLayout* form);
    void addSheetControls(QFormLayout* form);
    void addPositionControls(QFormLayout* form);
    QHBoxLayout* buttonRow();
    void setTabOrders();
    void connectControls();
    void readBoards();
    void refresh();
    void sheetPicked();
    void printLabels();
    void savePdf();
    void giveTags();
    // Why the labels cannot be made with these options (Code 128 too narrow); empty when they can.
    QString blocker();

    QList<RecordId> ids_;
    QList<LabelBoard> boards_;
    QString readError_;
    QString sharedNote_;
    CodeMaker codes_;
    std::unique_ptr<LabelPages> pages_;
    QList<LabelSheet> sheets_;
    QComboBox* kind_;
    QList<QCheckBox*> lines_;
    QCheckBox* stripe_;
    QComboBox* sheet_;
    QList<QDoubleSpinBox*> custom_;
    QSpinBox* first_;
    QSpinBox* copies_;
    QLabel* notes_;
    QPushButton* giveTags_;
    QLabel* preview_;
    QPushButton* print_;
    QPushButton* pdf_;
    QPushButton* close_;
    bool building_ = true;
};

// "Labels…" and "Labels for the list…": the window on the boards, run modally; boards that
// cannot be read get a message instead.
void ShowLabels(const QList<RecordId>& ids, QWidget* parent = nullptr);
