// Keys as on any desktop: Escape never ends the program, Enter never closes a list window,
// Escape closes a list window and cancels a form, and a form's multi-line field takes Enter.
#include "TestSupport.h"
#include "app/TESK.h"
#include "inventory/PcbsDlg.h"
#include "reference/GameDlg.h"
#include "reference/LocationsDlg.h"
#include "reference/MakerDlg.h"
#include "reference/OriginDlg.h"
#include "reference/OriginsDlg.h"
#include "reference/PcbFaultDlg.h"
#include "reference/PcbStateDlg.h"
#include "reference/PcbTypeDlg.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <memory>

using MakeWindow = std::function<TopWindow*()>;
Q_DECLARE_METATYPE(MakeWindow)

namespace {
// The widget a key typed now goes to.
QWidget* keyTarget(QWidget* window)
{
    QWidget* f = QApplication::focusWidget();
    return f ? f : window;
}

// Runs the window and, once it is active on screen, the steps; returns the run's result.
int runWith(TopWindow& w, const std::function<void()>& steps)
{
    QTimer::singleShot(0, &w, [&] {
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("window not active");
        steps();
    });
    return w.run();
}
} // namespace

class TestWindowKeys : public QObject {
    Q_OBJECT
private slots:
    void mainWindowIsAPlainTopLevelWindow();
    void escapeNeverEndsTheProgram();
    void enterNeverClosesAListWindow_data();
    void enterNeverClosesAListWindow();
    void formTakesEnterInItsTextAndEscapeCancels();
};

void TestWindowKeys::mainWindowIsAPlainTopLevelWindow()
{
    TestDb db;
    TESK w;
    // Its own task-bar entry and a minimise button: a normal window, not a dialog.
    QCOMPARE(w.windowType(), Qt::Window);
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!w.isModal());
    QCOMPARE(w.minimumSize(), w.maximumSize()); // not sizeable
    QCOMPARE(w.windowTitle(), QStringLiteral("TESK 1.0.1"));
}

void TestWindowKeys::escapeNeverEndsTheProgram()
{
    TestDb db;
    TESK w;
    bool openAfterEscape = false, modalWhileRunning = true;
    const int result = runWith(w, [&] {
        QTest::keyClick(keyTarget(&w), Qt::Key_Escape);
        QTest::keyClick(&w, Qt::Key_Escape);
        QTest::qWait(50);
        openAfterEscape = w.isVisible();
        modalWhileRunning = QApplication::activeModalWidget() != nullptr;
        w.close(); // the close box still ends it at once
    });
    QVERIFY(openAfterEscape);
    QVERIFY(!modalWhileRunning);
    QCOMPARE(result, int(TopWindow::IDCANCEL));
    QVERIFY(!w.isVisible());
}

void TestWindowKeys::enterNeverClosesAListWindow_data()
{
    QTest::addColumn<MakeWindow>("make");
    QTest::newRow("Pcbs list") << MakeWindow([] { return new PcbsDlg; });
    QTest::newRow("Manufacturers list") << MakeWindow([] { return new MakerDlg; });
    QTest::newRow("Games list") << MakeWindow([] { return new GameDlg; });
    QTest::newRow("Locations list") << MakeWindow([] { return new LocationsDlg; });
    QTest::newRow("Origins list") << MakeWindow([] { return new OriginsDlg; });
    QTest::newRow("PCB State") << MakeWindow([] { return new PcbStateDlg; });
    QTest::newRow("PCB Type") << MakeWindow([] { return new PcbTypeDlg; });
    QTest::newRow("PCB Fault") << MakeWindow([] { return new PcbFaultDlg; });
}

void TestWindowKeys::enterNeverClosesAListWindow()
{
    QFETCH(MakeWindow, make);
    TestDb db;
    std::unique_ptr<TopWindow> w(make());
    auto* close = w->findChild<QPushButton*>(QStringLiteral("BTN_Close"));
    QVERIFY(close);
    QStringList closedBy;
    const int result = runWith(*w, [&] {
        // Enter on the focused Close button, and Enter that reaches the window itself.
        close->setFocus();
        QTest::keyClick(keyTarget(w.get()), Qt::Key_Return);
        if (!w->isVisible())
            closedBy << QStringLiteral("Return on Close");
        close->setFocus();
        QTest::keyClick(keyTarget(w.get()), Qt::Key_Enter, Qt::KeypadModifier);
        if (!w->isVisible())
            closedBy << QStringLiteral("keypad Enter on Close");
        QTest::keyClick(w.get(), Qt::Key_Return);
        if (!w->isVisible())
            closedBy << QStringLiteral("Return on the window");
        // Escape closes it, as the close box does.
        close->setFocus();
        QTest::keyClick(keyTarget(w.get()), Qt::Key_Escape);
    });
    QCOMPARE(closedBy, QStringList());
    QCOMPARE(result, int(TopWindow::IDCANCEL));
}

void TestWindowKeys::formTakesEnterInItsTextAndEscapeCancels()
{
    TestDb db;
    OriginDlg form;
    QString typed;
    bool open = false;
    const int result = runWith(form, [&] {
        form.DE_Comment->setFocus();
        QTest::keyClicks(keyTarget(&form), QStringLiteral("first"));
        QTest::keyClick(keyTarget(&form), Qt::Key_Return);
        QTest::keyClicks(keyTarget(&form), QStringLiteral("second"));
        typed = form.DE_Comment->toPlainText();
        open = form.isVisible();
        QTest::keyClick(keyTarget(&form), Qt::Key_Escape);
    });
    QCOMPARE(typed, QStringLiteral("first\nsecond"));
    QVERIFY(open);
    QCOMPARE(result, int(TopWindow::IDCANCEL));
    QVERIFY(form.ok->isDefault());
}

QTEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
