// The printing module: the system's print dialog and PDF files through Qt Print Support, which
// the program loads on the first "Print…" or "Save as PDF…" and not at every start. It uses
// nothing of the program, only Qt.
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

// Asks for a printer and prints the document there: 1 printed, 0 cancelled, -1 failed.
extern "C" Q_DECL_EXPORT int teskPrintDocument(QTextDocument* doc, QWidget* parent)
{
    QPrinter printer;
    QPrintDialog dlg(&printer, parent);
    if (dlg.exec() != QDialog::Accepted)
        return 0;
    doc->print(&printer);
    return printer.printerState() == QPrinter::Error ? -1 : 1;
}

// Writes the document as a PDF file; false when it could not be written.
extern "C" Q_DECL_EXPORT bool teskWritePdf(QTextDocument* doc, const QString* path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*path);
    doc->print(&printer);
    return printer.printerState() != QPrinter::Error;
}
