// The windows at the standard font and at a font half as large again (as at 144 dpi): the
// scaled layout keeps every frame whole, and the colour choosers show "(transparent)" whole.
#include "Inventory.h"
#include "TestSupport.h"
#include "inventory/ActionDlg.h"
#include "inventory/MyImages.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbsDlg.h"
#include "reference/PcbStateDlg.h"
#include "widgets/ColorPusher.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTest>

class TestFontScale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { QApplication::setFont(standard); }
    void framesStayWhole_data();
    void framesStayWhole();
    void transparentShownWhole_data();
    void transparentShownWhole();

private:
    QFont standard;
};

namespace {
void addScales()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("standard font") << 1.0;
    QTest::newRow("font x 1.5") << 1.5;
}

// Makes the standard font large enough for the layouts to scale by about `scale`.
void useScale(const QFont& standard, double scale)
{
    QFont f = standard;
    if (scale > 1.0) {
        for (int px = 8; px < 80; ++px) {
            f.setPixelSize(px);
            if (QFontMetricsF(f).height() >= 16 * scale)
                break;
        }
    }
    QApplication::setFont(f);
}

std::unique_ptr<TopWindow> openWindow(const QString& name)
{
    if (name == u"entry editor")
        return std::make_unique<ActionDlg>(1, 1, 1);
    if (name == u"board editor") {
        auto d = std::make_unique<PcbDlg>();
        d->BuildFaultOptions();
        return d;
    }
    if (name == u"board list")
        return std::make_unique<PcbsDlg>();
    return std::make_unique<PcbStateDlg>();
}
} // namespace

void TestFontScale::initTestCase()
{
    registerImages();
    standard = QApplication::font();
}

void TestFontScale::framesStayWhole_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("window");
    for (double scale : {1.0, 1.5})
        for (const char* w : {"entry editor", "board editor", "board list", "states"})
            QTest::addRow("%s, x %.1f", w, scale) << scale << QString::fromLatin1(w);
}

// Every text editor, grid and tree keeps its frame lines: its viewport and scroll bars stay
// inside the frame, however the layout was scaled.
void TestFontScale::framesStayWhole()
{
    QFETCH(double, scale);
    QFETCH(QString, window);
    TestDb db;
    addInventoryFixture(db);
    useScale(standard, scale);
    QCOMPARE(TopWindow::layoutScale() >= scale - 0.05, true);
    std::unique_ptr<TopWindow> w = openWindow(window);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));

    QStringList cut;
    int areas = 0;
    for (QAbstractScrollArea* a : w->findChildren<QAbstractScrollArea*>()) {
        if (!a->isVisible() || a->frameWidth() == 0)
            continue;
        ++areas;
        const QRect inside = a->contentsRect();
        const QString name = QString::fromLatin1(a->metaObject()->className()) + u' ' +
                             a->objectName();
        if (!inside.contains(a->viewport()->geometry()))
            cut << name + QStringLiteral(": viewport %1,%2 %3x%4 over the frame")
                              .arg(a->viewport()->x()).arg(a->viewport()->y())
                              .arg(a->viewport()->width()).arg(a->viewport()->height());
        for (QScrollBar* b : a->findChildren<QScrollBar*>())
            if (b->isVisible() && !inside.contains(QRect(b->mapTo(a, QPoint()), b->size())))
                cut << name + QStringLiteral(": scroll bar over the frame");
        // And the control itself lies inside the window.
        if (!w->rect().contains(QRect(a->mapTo(w.get(), QPoint()), a->size())))
            cut << name + QStringLiteral(": outside the window");
    }
    QVERIFY(areas > 0);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void TestFontScale::transparentShownWhole_data()
{
    addScales();
}

// "(transparent)" fits the states window's colour cells whole, at both sizes.
void TestFontScale::transparentShownWhole()
{
    QFETCH(double, scale);
    TestDb db;
    QVERIFY(db.session().execute("update PCB_STATE set INK = -1, PAPER = -1"));
    useScale(standard, scale);
    PcbStateDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QList<ColorPusher*> pushers = dlg.findChildren<ColorPusher*>();
    QCOMPARE(pushers.size(), 16);
    for (ColorPusher* p : pushers) {
        QVERIFY(p->isVisible());
        QCOMPARE(p->shownText(), QStringLiteral("(transparent)"));
        QVERIFY(p->rect().contains(p->textArea()));
        QVERIFY(QFontMetrics(p->shownFont()).horizontalAdvance(p->shownText()) <=
                p->textArea().width());
        // Not squeezed below three quarters of the chooser's own font.
        QVERIFY(p->shownFont().pointSizeF() >= 0.75 * p->font().pointSizeF() - 0.01 ||
                p->shownFont().pixelSize() >= int(0.75 * p->font().pixelSize()));
    }
}

QTEST_MAIN(TestFontScale)
#include "tst_fontscale.moc"
