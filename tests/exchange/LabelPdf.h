#pragma once
// Reading a labels PDF back the way a user's scanner does: its pages rendered by poppler's
// pdftoppm, and the codes in them read by ZXing-C++, a decoder that shares nothing with libzint.

#include "exchange/Labels.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#ifdef TESK_HAVE_ZXING
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>
#endif

// The pages of the PDF as images at the resolution, in page order; empty when pdftoppm failed.
inline QList<QImage> renderPdf(const QString& pdf, int dpi)
{
    QList<QImage> pages;
    const QString dir = pdf + QStringLiteral(".pages");
    QDir().mkpath(dir);
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
             QStringLiteral("-png"), pdf, dir + QStringLiteral("/p")});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return pages;
    QStringList names = QDir(dir).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name);
    for (const QString& n : names) // p-1 ... p-9 or p-01 ...: one width within a PDF
        pages << QImage(dir + QLatin1Char('/') + n).convertToFormat(QImage::Format_Grayscale8);
    return pages;
}

inline bool havePdftoppm()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// A rectangle in millimetres on the page as pixels of an image rendered at the resolution.
inline QRect pixels(const QRectF& mm, int dpi)
{
    const double k = dpi / 25.4;
    return QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k).toAlignedRect();
}

// The texts of the codes of the kind that the decoder finds in the image.
inline QStringList decodeCodes(const QImage& gray, CodeKind kind)
{
    QStringList texts;
#ifdef TESK_HAVE_ZXING
    ZXing::DecodeHints hints;
    hints.setFormats(kind == CodeKind::QrCode       ? ZXing::BarcodeFormat::QRCode
                     : kind == CodeKind::DataMatrix ? ZXing::BarcodeFormat::DataMatrix
                                                    : ZXing::BarcodeFormat::Code128);
    hints.setTryHarder(true);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    for (const ZXing::Result& r : ZXing::ReadBarcodes(view, hints))
        if (r.isValid())
            texts << QString::fromStdString(r.text());
#else
    Q_UNUSED(gray);
    Q_UNUSED(kind);
#endif
    return texts;
}

// The first pixel that is not white outside every cell of the page, as "x,y"; empty when none.
inline QString inkOutsideCells(const QImage& page, const QList<QRectF>& cells, int dpi)
{
    QImage mask(page.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    for (const QRectF& c : cells) {
        // Half a pixel of rounding at each edge is the cell's.
        const QRect r = pixels(c, dpi).adjusted(-1, -1, 1, 1);
        for (int y = std::max(0, r.top()); y <= std::min(page.height() - 1, r.bottom()); ++y)
            memset(mask.scanLine(y) + std::max(0, r.left()), 255,
                   std::min(page.width() - 1, r.right()) - std::max(0, r.left()) + 1);
    }
    for (int y = 0; y < page.height(); ++y) {
        const uchar* s = page.constScanLine(y);
        const uchar* m = mask.constScanLine(y);
        for (int x = 0; x < page.width(); ++x)
            if (!m[x] && s[x] < 250)
                return QStringLiteral("%1,%2").arg(x).arg(y);
    }
    return QString();
}
