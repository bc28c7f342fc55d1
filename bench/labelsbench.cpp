/*
 * Times the labels window on the first boards of the list: opening it up to a painted preview,
 * redrawing after an option changes, and writing the PDF. The board IDs are read once and shared
 * by the runs, while each run opens one window for the two preview times and a second for the PDF.
 */
#include "labelsbench.h"

#include "exchange/LabelsDlg.h"
#include "inventory/InventorySql.h"
#include "sql/Session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <cstdio>

namespace {
double msSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}
} // namespace

LabelsTimes timeLabels(const QString& folder, int runs, int boards)
{
    LabelsTimes times;
    // The list's first boards, in the list's order.
    QList<RecordId> ids;
    Sql q;
    if (!q.execute(pcbListQuery(0, {}, true))) {
        std::fprintf(stderr, "labels: %s\n", qPrintable(q.error().text));
        return times;
    }
    // The size is tested before fetch(), so no row beyond the last one wanted is read. A shorter
    // list simply gives fewer labels.
    while (ids.size() < boards && q.fetch())
        ids << q[0].toLongLong();
    const QString pdf = QDir(folder).filePath(QStringLiteral("bench-labels.pdf"));
    for (int i = 0; i < runs; ++i) {
        {
            QElapsedTimer t;
            t.start();
            LabelsDlg dlg(ids);
            dlg.show();
            QCoreApplication::processEvents();
            // repaint() paints before it returns, which puts the drawing inside the measured time.
            dlg.preview()->repaint();
            times.preview.push_back(msSince(t));

            QElapsedTimer o;
            o.start();
            dlg.stripe()->click(); // the preview is drawn again with the new option
            dlg.preview()->repaint();
            times.option.push_back(msSince(o));
        }
        QElapsedTimer t;
        t.start();
        LabelsDlg dlg(ids);
        dlg.sheet()->setCurrentIndex(1); // A4 3×8
        const QString error = dlg.writePdf(pdf);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "labels: %s\n", qPrintable(error));
            return {};
        }
        times.pdf.push_back(msSince(t));
        times.pages = dlg.pages().pageCount();
    }
    QFile::remove(pdf);
    return times;
}
