// Every window can be used with the keyboard alone and read by a screen reader: Tab goes once
// round every enabled control, in the order they stand in the window, never stopping where
// nothing shows, and every control has an accessible name.
#include "FocusRound.h"
#include "Inventory.h"
#include "app/AboutDlg.h"
#include "app/TESK.h"
#include "inventory/ActionDlg.h"
#include "inventory/MyImages.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbsDlg.h"
#include "reference/GameDlg.h"
#include "reference/LocationDlg.h"
#include "reference/LocationsDlg.h"
#include "reference/MakerDlg.h"
#include "reference/OriginDlg.h"
#include "reference/OriginsDlg.h"
#include "reference/PcbFaultDlg.h"
#include "reference/PcbStateDlg.h"
#include "reference/PcbTypeDlg.h"

#include <QAccessible>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

// Runs a window of the program the way its command does; the window must come up modal.
using RunWindow = std::function<void(TestDb&)>;
Q_DECLARE_METATYPE(RunWindow)

namespace {
template <class W>
RunWindow plain()
{
    return [](TestDb&) {
        W w;
        w.run();
    };
}

// The controls a user can reach: shown, enabled, taking the focus by Tab and not handing it on.
QList<QWidget*> reachable(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy())
            controls << w;
    return controls;
}

QString describe(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (QWidget* w : widgets)
        names << QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()),
                                                 w->objectName());
    return names.join(QStringLiteral(", "));
}

// Layout order: a part of the window entirely above another comes first; of two parts side by
// side, the left one. A group of controls (a box of check boxes) is one part, walked through in
// the same way on its own.
bool comesBefore(const QRect& a, const QRect& b)
{
    if (a.bottom() < b.top())
        return true;
    if (b.bottom() < a.top())
        return false;
    if (a.right() < b.left())
        return true;
    if (b.right() < a.left())
        return false;
    return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
}

void layoutOrder(QWidget* parent, const QList<QWidget*>& controls, QList<QWidget*>* out)
{
    // The parts: the children of parent that hold the controls, each with its controls.
    QList<QWidget*> parts;
    QHash<QWidget*, QList<QWidget*>> held;
    for (QWidget* c : controls) {
        if (c == parent) { // a group that takes the focus itself comes before what it holds
            *out << c;
            continue;
        }
        QWidget* part = c;
        while (part->parentWidget() != parent)
            part = part->parentWidget();
        if (!held.contains(part))
            parts << part;
        held[part] << c;
    }
    // Picks, again and again, the first part that no other part left comes before.
    while (!parts.isEmpty()) {
        int pick = 0;
        for (int i = 0; i < parts.size(); ++i) {
            bool first = true;
            for (int j = 0; j < parts.size() && first; ++j)
                first = j == i || !comesBefore(parts[j]->geometry(), parts[i]->geometry());
            if (first) {
                pick = i;
                break;
            }
        }
        QWidget* part = parts.takeAt(pick);
        const QList<QWidget*>& inside = held[part];
        if (inside.size() == 1 && inside.first() == part)
            *out << part;
        else
            layoutOrder(part, inside, out);
    }
}
} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerImages(); }
    void tabReachesEveryControlOnce_data();
    void tabReachesEveryControlOnce();
    void mainWindowMenusWorkByKeyboard_data();
    void mainWindowMenusWorkByKeyboard();
};

void TestKeyboard::tabReachesEveryControlOnce_data()
{
    QTest::addColumn<RunWindow>("runWindow");
    QTest::newRow("PCB list") << plain<PcbsDlg>();
    QTest::newRow("New PCB") << RunWindow([](TestDb&) { PcbDlg().RunNew(); });
    QTest::newRow("Edit PCB") << RunWindow([](TestDb& db) {
        QVERIFY(db.session().execute("insert into PCB(GAME_ID, PCB_STATE_ID) values (1, 1)"));
        QVERIFY(db.session().execute(
            "insert into PCB_ACTION(PCB_ID, ACTION_TYPE, COMMENTARY) values (1, 0, 'x')"));
        PcbDlg().RunEdit(1);
    });
    QTest::newRow("Analysis") << RunWindow([](TestDb&) {
        ActionDlg w(1, 0, 0);
        w.run();
    });
    QTest::newRow("Manufacturers") << plain<MakerDlg>();
    QTest::newRow("Games") << plain<GameDlg>();
    QTest::newRow("Locations") << plain<LocationsDlg>();
    QTest::newRow("Location") << plain<LocationDlg>();
    QTest::newRow("Origins") << plain<OriginsDlg>();
    QTest::newRow("Origin") << RunWindow([](TestDb&) {
        OriginDlg w; // as its commands run it: Tab moves on in its three fields
        w.LE_Name->setTabChangesFocus(true);
        w.LE_Origin->setTabChangesFocus(true);
        w.DE_Comment->setTabChangesFocus(true);
        w.run();
    });
    QTest::newRow("PCB states") << plain<PcbStateDlg>();
    QTest::newRow("PCB types") << plain<PcbTypeDlg>();
    QTest::newRow("PCB faults") << plain<PcbFaultDlg>();
    QTest::newRow("About") << RunWindow([](TestDb&) {
        AboutDlg w(QStringLiteral("TESK 1.0.1"));
        w.run();
    });
}

void TestKeyboard::tabReachesEveryControlOnce()
{
    QFETCH(RunWindow, runWindow);
    TestDb db;
    addInventoryFixture(db);
    QStringList problems;
    QList<QWidget*> stops, controls;
    QStringList unnamed;
    QString walked, expected; // the window is gone when they are compared
    whenModal([&](QWidget* w) {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != w)
            problems << QStringLiteral("nothing has the focus when the window opens");
        else
            stops = tabRound(w, &problems);
        controls = reachable(w);
        for (QWidget* c : controls) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
            if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << c->objectName() + QLatin1Char(' ') + QLatin1String(c->metaObject()->className());
        }
        // The round starts where the window puts the focus; in reading order it starts at the
        // first control.
        QList<QWidget*> ordered;
        layoutOrder(w, controls, &ordered);
        if (!stops.isEmpty() && ordered.contains(stops.first()))
            std::rotate(ordered.begin(), ordered.begin() + ordered.indexOf(stops.first()),
                        ordered.end());
        walked = describe(stops);
        expected = describe(ordered);
        w->close();
    });
    runWindow(db);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
    QCOMPARE(walked, expected);
}

void TestKeyboard::mainWindowMenusWorkByKeyboard_data()
{
    // Alt takes the focus to the menu bar (its texts have no mnemonics), the arrows walk it,
    // Enter runs the entry.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("opens");
    QTest::newRow("File / Games") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}
                                  << "Games list";
    QTest::newRow("PCB / PCB list") << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}
                                    << "Pcbs list";
    QTest::newRow("Options / Default values / PCB States")
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down,
                      Qt::Key_Return}
        << "PCB State";
    QTest::newRow("?") << QList<int>{Qt::Key_Left, Qt::Key_Return} << "About";
}

void TestKeyboard::mainWindowMenusWorkByKeyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, opens);
    TestDb db;
    TESK w;
    QStringList mnemonics;
    for (QAction* a : w.menuBar()->findChildren<QAction*>())
        if (a->text().contains(u'&'))
            mnemonics << a->text();
    QVERIFY2(mnemonics.isEmpty(), qPrintable(mnemonics.join(u' ')));
    QString opened;
    whenModal([&](QWidget* dlg) {
        opened = dlg->windowTitle();
        dlg->close();
    });
    QTimer::singleShot(0, &w, [&] {
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Alt);
        for (const int key : keys) {
            QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                            : QApplication::focusWidget();
            QTest::keyClick(to ? to : &w, Qt::Key(key));
        }
        QTRY_VERIFY(!opened.isEmpty());
        w.close();
    });
    w.run();
    QCOMPARE(opened, opens);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
