#pragma once
// The preview of a board's page, with "Print…" (the system's print dialog) and "Save as PDF…".

#include "exchange/Report.h"

#include <QDialog>
#include <memory>

class QPushButton;
class QTextBrowser;

class ReportDlg : public QDialog {
    Q_OBJECT
public:
    // Takes the document.
    ReportDlg(QTextDocument* doc, QWidget* parent = nullptr);
    ~ReportDlg() override;

    QTextBrowser* preview() const { return preview_; }
    QPushButton* pdfButton() const { return pdf_; }
    QPushButton* closeButton() const { return close_; }

    // Writes the page as a PDF file, through a temporary file beside it; the error on failure.
    QString writePdf(const QString& path) const;

private:
    void printPage();
    void savePdf();

    std::unique_ptr<QTextDocument> doc_;
    QTextBrowser* preview_;
    QPushButton* print_;
    QPushButton* pdf_;
    QPushButton* close_;
};

// "Report…": the board's page in its preview window, run modally; a board that cannot be read
// gets a message instead.
void ShowBoardReport(RecordId pcbId, const ReportIcons& icons, QWidget* parent = nullptr);
