// The printing module: the system's print dialog and PDF files through Qt Print Support, and the
// codes of the labels through libzint, which the program loads on the first "Print…", "Save as
// PDF…" or label and not at every start. It uses nothing of the program, only Qt and libzint.
#include <QList>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRectF>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <zint.h>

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

// Encodes the UTF-8 text as a code of the kind (0 QR Code, 1 Data Matrix, 2 Code 128) with
// libzint, without quiet zones or printed text, and hands back its dark modules as rectangles
// in module units and the symbol's size in modules. False with libzint's reason.
extern "C" Q_DECL_EXPORT bool teskEncodeCode(int kind, const QByteArray* utf8, QList<QRectF>* modules,
                                             QSizeF* size, QString* error)
{
    static const int symbologies[] = {BARCODE_QRCODE, BARCODE_DATAMATRIX, BARCODE_CODE128};
    if (kind < 0 || kind > 2 || utf8->isEmpty()) {
        *error = QStringLiteral("no such code");
        return false;
    }
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol) {
        *error = QStringLiteral("out of memory");
        return false;
    }
    symbol->symbology = symbologies[kind];
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    symbol->output_options |= BARCODE_NO_QUIET_ZONES;
    bool ascii = true;
    for (char c : *utf8)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // Text beyond ASCII goes as UTF-8 with its ECI, which every reader turns back into the text.
    if (!ascii && kind != 2)
        symbol->eci = 26;
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(utf8->constData()), int(utf8->size()), 0);
    if (rc >= ZINT_ERROR || !symbol->vector || symbol->width <= 0 || symbol->vector->width <= 0) {
        *error = QString::fromUtf8(symbol->errtxt);
        return false;
    }
    const zint_vector* v = symbol->vector;
    // Vector units per module; a linear code's bars take its whole height, a row of modules.
    const double unit = v->width / symbol->width;
    const double rows = kind == 2 ? 1.0 : symbol->rows;
    const double yUnit = kind == 2 ? v->height : unit;
    modules->clear();
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next)
        if (r->colour <= 0 || r->colour == 7) // the foreground (black)
            modules->append(QRectF(r->x / unit, r->y / yUnit, r->width / unit, r->height / yUnit));
    *size = QSizeF(symbol->width, rows);
    return true;
}

// Asks for a printer and prints the pages there on paper of the page layout: paint draws each
// page with a painter whose unit is a hundredth of a millimetre, from the page's corner.
// 1 printed, 0 cancelled, -1 failed.
extern "C" Q_DECL_EXPORT int teskPrintPages(QWidget* parent, const QPageLayout* layout, int pages,
                                            const std::function<void(QPainter*, int)>* paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(*layout);
    printer.setFullPage(true);
    printer.setFromTo(1, pages);
    QPrintDialog dlg(&printer, parent);
    if (dlg.exec() != QDialog::Accepted)
        return 0;
    int from = 1, to = pages;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(pages, printer.toPage());
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return -1;
    const double scale = printer.resolution() / 2540.0;
    for (int page = from; page <= to; ++page) {
        if (page > from && !printer.newPage())
            return -1;
        painter.save();
        painter.scale(scale, scale);
        (*paint)(&painter, page - 1);
        painter.restore();
    }
    painter.end();
    return printer.printerState() == QPrinter::Error ? -1 : 1;
}
