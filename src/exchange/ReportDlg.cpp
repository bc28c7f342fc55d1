/*
 * Shows a finished report in a modal preview and hands that same document to the printing module,
 * whose entries are looked up by name when a button is pressed. boardReport makes the document,
 * the dialog owns it and the preview borrows it. Saving goes through writeThroughPart, so a PDF
 * that fails leaves an existing file as it was.
 */
#include "exchange/ReportDlg.h"

#include "exchange/PartFile.h"
#include "sql/Module.h"
#include "widgets/BusyCursor.h"
#include "widgets/Prompts.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

ReportDlg::ReportDlg(QTextDocument* doc, QWidget* parent)
    : QDialog(parent), doc_(doc), preview_(new QTextBrowser(this)),
      print_(new QPushButton(tr("Print…"), this)), pdf_(new QPushButton(tr("Save as PDF…"), this)),
      close_(new QPushButton(tr("Close"), this))
{
    setWindowTitle(tr("Report"));
    preview_->setDocument(doc_.get());
    preview_->setOpenLinks(false);
    preview_->setAccessibleName(tr("Report"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addWidget(pdf_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(preview_);
    layout->addLayout(buttons);
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 40);
    connect(print_, &QPushButton::clicked, this, &ReportDlg::printPage);
    connect(pdf_, &QPushButton::clicked, this, &ReportDlg::savePdf);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    close_->setDefault(true);
}

ReportDlg::~ReportDlg()
{
    // doc_ is destroyed before the QDialog base deletes its child widgets, so the preview must let
    // go of the document first; otherwise it would still point at a deleted one.
    preview_->setDocument(nullptr);
}

namespace {
// An entry of the printing module; null with the reason when the module cannot be used.
void* printEntry(const char* entry, QString* error)
{
    return moduleEntry(modulePath(QStringLiteral("libtesk_print.so")), entry, error);
}
} // namespace

void ReportDlg::printPage()
{
    QString error;
    // The module exports plain C names, so nothing checks the types: this signature must match
    // that of teskPrintDocument, as the cast in writePdf must match teskWritePdf.
    auto print = reinterpret_cast<int (*)(QTextDocument*, QWidget*)>(printEntry("teskPrintDocument", &error));
    if (!print) {
        Exclamation(tr("The page could not be printed: %1").arg(error));
        return;
    }
    // 0 means that the user cancelled the print dialog, which needs no message.
    if (print(doc_.get(), this) < 0)
        Exclamation(tr("The page could not be printed.\nCheck the printer and try again."));
}

QString ReportDlg::writePdf(const QString& path) const
{
    return writeThroughPart(path, [this](const QString& part) {
        QString error;
        auto write = reinterpret_cast<bool (*)(QTextDocument*, const QString*)>(
            printEntry("teskWritePdf", &error));
        if (!write)
            return tr("Cannot write the PDF file: %1").arg(error);
        // The module gets the part's name; writeThroughPart renames the part to the path
        // afterwards.
        if (!write(doc_.get(), &part))
            return tr("Cannot write the PDF file.");
        return QString();
    });
}

void ReportDlg::savePdf()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as PDF"), QString(),
                                                      tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    const QString error = writePdf(path);
    if (!error.isEmpty())
        Exclamation(tr("The report was not saved.\n%1\nChoose another file name or folder.").arg(error));
}

void ShowBoardReport(RecordId pcbId, const ReportIcons& icons, QWidget* parent)
{
    QString error;
    BusyCursor busy; // until the report is on the screen
    QTextDocument* doc = boardReport(pcbId, icons, &error);
    if (!doc) {
        // The wait cursor ends before the message waits for the user.
        busy.end();
        Exclamation(error);
        return;
    }
    ReportDlg dlg(doc, parent);
    busy.untilPainted(&dlg);
    dlg.exec();
}
