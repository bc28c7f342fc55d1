// The names a window's controls get for screen readers, and Ctrl+Tab out of a text box that
// takes Tab.
#include "widgets/KeyboardAccess.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class TestKeyboardAccess : public QObject {
    Q_OBJECT
private slots:
    void controlsGetNames_data();
    void controlsGetNames();
    void ctrlTabLeavesATextBox();
};

// "control" is an object name from the window built in the test, "name" what a screen reader
// should get for it.
void TestKeyboardAccess::controlsGetNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("caption without its mnemonic mark") << "BTN_Save" << "Save & close";
    QTest::newRow("group box title") << "L_Faults" << "Fault(s)";
    QTest::newRow("label on the left of the line") << "ES_Tag" << "Tag";
    QTest::newRow("nearest of two labels on the left") << "ES_Near" << "Near";
    QTest::newRow("label above") << "ES_Below" << "Comment";
    // The prefix before the underscore is dropped and the rest is split at its capitals: "PcbId"
    // gives "Pcb Id".
    QTest::newRow("no label: the words of its name") << "E_PcbId" << "Pcb Id";
    QTest::newRow("a name given before stays") << "ES_Named" << "Given";
}

// The full window is built for each row, so a control is named with the others' labels around it.
void TestKeyboardAccess::controlsGetNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget w;
    // Parenting to w hands over ownership; with the height fixed at 20, controls with the same y
    // form one line.
    const auto place = [&w](QWidget* c, const char* objectName, int x, int y, int width) {
        c->setParent(&w);
        c->setObjectName(QLatin1String(objectName));
        c->setGeometry(x, y, width, 20);
    };
    // In Qt "&&" stands for a real ampersand and a single "&" marks the mnemonic, hence "Save &
    // close".
    place(new QPushButton(QStringLiteral("Save && &close")), "BTN_Save", 300, 0, 80);
    place(new QGroupBox(QStringLiteral("Fault(s)")), "L_Faults", 300, 40, 100);
    place(new QLabel(QStringLiteral("Tag")), "L_Tag", 0, 0, 60);
    place(new QLineEdit, "ES_Tag", 70, 0, 100);
    place(new QLabel(QStringLiteral("Far")), "L_Far", 0, 30, 30);
    // Near ends at x = 70 and Far at x = 30, while the box starts at 80, so Near is closer by 40.
    place(new QLabel(QStringLiteral("Near")), "L_Near", 40, 30, 30);
    place(new QLineEdit, "ES_Near", 80, 30, 100);
    place(new QLabel(QStringLiteral("Comment")), "L_Comment", 0, 60, 100);
    // The label ends at y = 80 and the box starts at 82, with nothing on its left.
    place(new QLineEdit, "ES_Below", 0, 82, 200);
    place(new QLineEdit, "E_PcbId", 0, 200, 60);
    auto* named = new QLineEdit;
    named->setAccessibleName(QStringLiteral("Given"));
    place(named, "ES_Named", 0, 0, 0);
    place(new QLabel(QStringLiteral("Label")), "L_Named", 0, 240, 60);
    // Puts the box beside "Label", which would name it had it no name already.
    named->setGeometry(70, 240, 100, 20);
    nameControls(&w);
    auto* c = w.findChild<QWidget*>(control);
    QVERIFY(c);
    QCOMPARE(QAccessible::queryAccessibleInterface(c)->text(QAccessible::Name), name);
}

void TestKeyboardAccess::ctrlTabLeavesATextBox()
{
    QWidget w;
    auto* box = new QPlainTextEdit(&w);
    auto* next = new QLineEdit(&w);
    next->move(0, 120);
    letCtrlTabLeaveTextBoxes(&w);
    w.show();
    w.activateWindow();
    // Without an active window QApplication::focusWidget() is null, so the focus checks have to
    // wait for it.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->toPlainText(), QStringLiteral("\t")); // Tab still types
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), next);
    // Shift+Tab reaches widgets as Key_Backtab, so this is the ordinary way back into the box.
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), next); // back from the first control: round to the last
    // Still a single tab: neither Ctrl combination typed one.
    QCOMPARE(box->toPlainText(), QStringLiteral("\t"));
}

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboardaccess.moc"
