/*
 * Measures how long the attachments window takes to open and paint on an entry that holds many
 * photos. The photos are drawn and encoded here, then go through an AttachmentStore into a
 * companion database that later calls reuse. Each run opens its own store and window on that file,
 * so every sample includes the cost of both.
 */
#include "attachmentsbench.h"

#include "attachments/AttachmentStore.h"
#include "attachments/AttachmentsDlg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {
const AttachmentOwner benchEntry{1, 7};

// A camera-sized JPEG that differs from every other one (so each is a content of its own).
QByteArray photo(int n)
{
    QImage image(1600, 1200, QImage::Format_RGB32);
    // Photo 10 gets hue 370 % 360 = 10. As 37 and 360 share no factor, hues repeat only after 360
    // photos.
    image.fill(QColor::fromHsv(n * 37 % 360, 120, 200));
    QPainter p(&image);
    p.setBrush(QColor::fromHsv(n * 91 % 360, 200, 120));
    p.drawEllipse(QPoint(200 + n * 6, 600), 300, 200 + n % 150);
    p.drawText(QRect(0, 0, 1600, 200), Qt::AlignCenter, QStringLiteral("photo %1").arg(n));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

bool writeCompanion(const QString& file, int files)
{
    {
        // This store lives in a block of its own so that it is gone before the file is deleted
        // below.
        AttachmentStore store(file);
        if (store.list(benchEntry).size() == files)
            return true;
    }
    QFile::remove(file);
    AttachmentStore store(file);
    const QString photoFile = file + QStringLiteral(".photo.jpg");
    for (int i = 0; i < files; ++i) {
        QFile f(photoFile);
        if (!f.open(QIODevice::WriteOnly) || f.write(photo(i)) < 0)
            return false;
        // Closing flushes the bytes to disk; add() gets only the path, so the whole photo must be
        // there first.
        f.close();
        AttachmentError error;
        if (!store.add(benchEntry, photoFile, &error)) {
            std::fprintf(stderr, "attachments: %s %s\n", qPrintable(error.message),
                         qPrintable(error.detail));
            return false;
        }
    }
    QFile::remove(photoFile);
    return true;
}
} // namespace

std::vector<double> timeAttachmentsWindow(const QString& folder, int runs, int files)
{
    const QString file = QDir(folder).filePath(QStringLiteral("bench-attachments-files.db"));
    if (!writeCompanion(file, files)) {
        std::fprintf(stderr, "attachments: cannot write %s\n", qPrintable(file));
        return {};
    }
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        {
            AttachmentStore store(file);
            AttachmentsDlg dlg(store, benchEntry, QStringLiteral("Entry with 200 photos"));
            dlg.show();
            QCoreApplication::processEvents();
            dlg.repaint();
            // Taken while the window and the store still exist, so tearing them down is not
            // counted.
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        QCoreApplication::processEvents();
    }
    return ms;
}
