/*
 * Drives a ColorPusher, a button that holds a colour number, through real windows and mouse
 * clicks. One data-driven test sets values from code and checks the number read back, the silence
 * of changed() and the painted pixels. The other two go through the pop-up, by its own buttons or
 * by the colour dialog behind "more", and count changed() to tell a pick from a cancel. Colour
 * numbers keep red in the lowest byte, then green, then blue, and -1 stands for no colour.
 */
#include "support/TestSupport.h"
#include "widgets/AttrText.h"
#include "widgets/ColorPusher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QSignalSpy>
#include <QTest>

class TestColorPusher : public QObject {
    Q_OBJECT
private slots:
    void valueAndLook_data();
    void valueAndLook();
    void pickFromPopup_data();
    void pickFromPopup();
    void moreOpensTheColourDialog();
};

void TestColorPusher::valueAndLook_data()
{
    QTest::addColumn<QVariant>("given");
    QTest::addColumn<int>("value");
    QTest::newRow("pure red") << QVariant(255) << 255;
    QTest::newRow("white from a 64-bit number") << QVariant(qlonglong(16777215)) << 16777215;
    QTest::newRow("no colour") << QVariant(-1) << -1;
    QTest::newRow("null is no colour") << QVariant() << -1;
    // 0x01000000 is 16777216, one above white (255 + 255 * 256 + 255 * 65536 = 16777215), so it is
    // the smallest number that no longer fits the three colour bytes.
    QTest::newRow("top byte set is no colour") << QVariant(0x01000000) << -1;
}

void TestColorPusher::valueAndLook()
{
    QFETCH(QVariant, given);
    QFETCH(int, value);
    ColorPusher p;
    p.resize(80, 24);
    QSignalSpy spy(&p, &ColorPusher::changed);
    p.setValue(given);
    QCOMPARE(p.value(), QVariant(value));
    QCOMPARE(spy.count(), 0); // only the user's pick is a change
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    const QImage img = p.grab().toImage();
    const QColor middle = img.pixelColor(img.width() / 2, img.height() / 2);
    if (value >= 0) {
        QCOMPARE(middle, colorFromValue(value));
    } else {
        // "(transparent)" is written on the button: the text's colour appears somewhere.
        const QColor ink = p.palette().color(QPalette::ButtonText);
        // The match is exact, so at least one pixel must carry the full text colour; blended edge
        // pixels don't count. Both loops stop at the first hit.
        bool sawText = false;
        for (int x = 0; x < img.width() && !sawText; ++x)
            for (int y = 0; y < img.height() && !sawText; ++y)
                sawText = img.pixelColor(x, y) == ink;
        QVERIFY(sawText);
    }
}

void TestColorPusher::pickFromPopup_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("value");
    QTest::newRow("no colour first") << "noColor" << -1;
    QTest::newRow("white") << "color16777215" << 16777215;
    QTest::newRow("pure red") << "color255" << 255;
    QTest::newRow("pure blue") << "color16711680" << 16711680;
}

void TestColorPusher::pickFromPopup()
{
    QFETCH(QString, button);
    QFETCH(int, value);
    QWidget window;
    auto* p = new ColorPusher(&window);
    p->setGeometry(10, 10, 80, 24);
    // Starts from green (255 * 256), which no row picks, so each click is a real change. It is set
    // before the spy and whenAction exist, so neither can count it.
    p->setColor(65280);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(p, &ColorPusher::changed);
    int actions = 0;
    p->whenAction = [&] { ++actions; };

    QTest::mouseClick(p, Qt::LeftButton);
    QTRY_VERIFY(p->popup() && p->popup()->isVisible());
    ColorPopup* popup = p->popup();
    // "No colour" is the first choice of the pop-up.
    const QList<QAbstractButton*> buttons = popup->findChildren<QAbstractButton*>();
    // findChildren follows the order of the object tree, so this checks the order of the children,
    // not their place on screen.
    QCOMPARE(buttons.first()->objectName(), QStringLiteral("noColor"));
    QCOMPARE(buttons.first()->text(), QStringLiteral("(transparent)"));
    auto* b = popup->findChild<QAbstractButton*>(button);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(actions, 1);
    QCOMPARE(p->color(), value);
    // The pick also ends the pop-up: popup() must become null, perhaps only after some event
    // processing, hence the retry.
    QTRY_VERIFY(!p->popup());
}

void TestColorPusher::moreOpensTheColourDialog()
{
    QWidget window;
    auto* p = new ColorPusher(&window);
    p->setGeometry(10, 10, 80, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(p, &ColorPusher::changed);

    // Cancel picks nothing.
    p->openPopup();
    // The answer is registered before the click that brings up the dialog. A failing QVERIFY
    // inside it leaves the lambda, not the test function.
    whenModal([](QWidget* w) {
        QVERIFY(qobject_cast<QColorDialog*>(w));
        static_cast<QDialog*>(w)->reject();
    });
    p->popup()->findChild<QAbstractButton*>(QStringLiteral("more"))->click();
    QVERIFY(modalAnswersUsed());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(p->color(), -1);

    p->openPopup();
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<QColorDialog*>(w);
        QVERIFY(d);
        d->setCurrentColor(QColor(1, 2, 3));
        d->accept();
    });
    p->popup()->findChild<QAbstractButton*>(QStringLiteral("more"))->click();
    QVERIFY(modalAnswersUsed());
    // The spy was still at 0 after the cancel, so this one signal belongs to the accepted dialog.
    QCOMPARE(spy.count(), 1);
    // Three different channel values reveal swapped bytes: 1 + 512 + 196608 = 197121.
    QCOMPARE(p->color(), 1 + 2 * 256 + 3 * 65536);
}

QTEST_MAIN(TestColorPusher)
#include "tst_colorpusher.moc"
