// The application style reads the extension buttons' icons late: they must still show. It names
// the application font by a family that is installed, the one Qt would draw anyway.
#include "widgets/AppStyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <memory>

class TestAppStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installAppStyle(); }
    void extensionIcons_data();
    void extensionIcons();
    void menuBarTooNarrowShowsItsExtensionIcon();
    void fontNamesTheFamilyDrawn_data();
    void fontNamesTheFamilyDrawn();
    void japaneseNamesAFamilyWithItsGlyphs();
};

void TestAppStyle::extensionIcons_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
    QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton);
}

// The icon gives the base style's pictures, at every size asked, and copies of it too.
void TestAppStyle::extensionIcons()
{
    QFETCH(int, which);
    const auto sp = QStyle::StandardPixmap(which);
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(proxy);
    const QIcon expected = proxy->baseStyle()->standardIcon(sp);
    const QIcon icon = QApplication::style()->standardIcon(sp);
    QVERIFY(!icon.isNull());
    const QIcon copy = icon; // shares the engine
    for (int side : {8, 16, 32}) {
        QCOMPARE(icon.actualSize(QSize(side, side)), expected.actualSize(QSize(side, side)));
        const QImage got = icon.pixmap(side, side).toImage();
        QVERIFY(!got.isNull());
        QCOMPARE(got, expected.pixmap(side, side).toImage());
        QCOMPARE(copy.pixmap(side, side).toImage(), got);
    }
    QIcon detached = icon;
    detached.detach();
    QCOMPARE(detached.pixmap(16, 16).toImage(), expected.pixmap(16, 16).toImage());
}

void TestAppStyle::menuBarTooNarrowShowsItsExtensionIcon()
{
    QMainWindow w;
    for (const char* title : {"File", "PCB", "Options", "Manufacturers", "Locations"})
        w.menuBar()->addMenu(QString::fromLatin1(title));
    w.setFixedWidth(80);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* ext = w.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(ext);
    QTRY_VERIFY(ext->isVisible());
    const QImage shot = ext->grab().toImage();
    // Something other than the button's background is painted: the icon.
    const QRgb background = shot.pixel(1, 1);
    bool painted = false;
    for (int y = 0; y < shot.height() && !painted; ++y)
        for (int x = 0; x < shot.width() && !painted; ++x)
            painted = shot.pixel(x, y) != background;
    QVERIFY(painted);
    QVERIFY(!ext->icon().pixmap(16, 16).isNull());
}

void TestAppStyle::fontNamesTheFamilyDrawn_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("kept");
    QString real;
    for (const QString& f : QFontDatabase::families())
        if (f != QLatin1String("Serif") && f != QLatin1String("Sans Serif") &&
            f != QLatin1String("Monospace") && QFontInfo(QFont(f)).family() == f) {
            real = f;
            break;
        }
    QVERIFY2(!real.isEmpty(), "no installed font family");
    QTest::newRow("generic sans") << QStringLiteral("Sans Serif") << false;
    QTest::newRow("generic serif") << QStringLiteral("Serif") << false;
    QTest::newRow("generic monospace") << QStringLiteral("Monospace") << false;
    QTest::newRow("unknown") << QStringLiteral("No Such Family 4711") << false;
    QTest::newRow("installed") << real << true;
}

// The letters stay those Qt chose for the platform's font; only the name becomes the one drawn,
// and the size and weight stay as they were.
void TestAppStyle::fontNamesTheFamilyDrawn()
{
    QFETCH(QString, family);
    QFETCH(bool, kept);
    const QFont before = QApplication::font();
    QFont asked(before);
    asked.setFamilies({family});
    asked.setPointSize(11);
    asked.setBold(true);
    QApplication::setFont(asked);
    const QString drawn = QFontInfo(asked).family();

    installAppStyle();
    const QFont now = QApplication::font();
    QApplication::setFont(before);
    QCOMPARE(now.family(), kept ? family : drawn);
    QCOMPARE(QFontInfo(now).family(), now.family());
    QCOMPARE(now.pointSize(), 11);
    QVERIFY(now.bold());
}

// In Japanese the family named first draws kana and kanji; the platform's family follows it, and
// the other languages keep the platform's family alone.
void TestAppStyle::japaneseNamesAFamilyWithItsGlyphs()
{
    const QFont before = QApplication::font();
    QFont platform(before);
    platform.setFamilies({QStringLiteral("Sans Serif")});
    QApplication::setFont(platform);
    installAppStyle();
    const QStringList english = QApplication::font().families();

    QApplication::setFont(platform);
    QLocale::setDefault(QLocale(QLocale::Japanese));
    installAppStyle();
    const QFont japanese = QApplication::font();
    QLocale::setDefault(QLocale::c());
    QApplication::setFont(before);

    QCOMPARE(english.size(), 1);
    QVERIFY2(japanese.families().size() == 2, qPrintable(japanese.families().join(", ")));
    QCOMPARE(japanese.families().at(1), english.first());
    const QString first = japanese.families().first();
    QVERIFY2(QFontDatabase::writingSystems(first).contains(QFontDatabase::Japanese),
             qPrintable(first));
    const QFontMetrics m(japanese);
    QVERIFY(m.inFontUcs4(U'日') && m.inFontUcs4(U'カ') && m.inFontUcs4(U'ﾞ'));
}

QTEST_MAIN(TestAppStyle)
#include "tst_appstyle.moc"
