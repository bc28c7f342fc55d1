// A form laid out by fixed positions widens a control whose caption it cuts (a longer
// translation) into the room beside it when it is shown, and moves nothing while every caption
// fits.
#include "FitCheck.h"
#include "widgets/TopWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// A form as the designer lays one out: a label before its field, a check box below, and OK and
// Cancel at the bottom right, all at fixed positions in a window 300 by 100.
struct Form : TopWindow {
    QLabel* label = new QLabel(QStringLiteral("Name"), this);
    QLineEdit* field = new QLineEdit(this);
    QCheckBox* option = new QCheckBox(QStringLiteral("Open only"), this);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), this);
    QPushButton* cancel = new QPushButton(QStringLiteral("Cancel"), this);

    Form()
    {
        label->setGeometry(8, 8, 48, 20);
        field->setGeometry(60, 8, 232, 20);
        option->setGeometry(8, 36, 120, 20);
        ok->setGeometry(176, 68, 56, 24);
        cancel->setGeometry(236, 68, 56, 24);
        setFixedSize(300, 100);
    }
    QList<QRect> geometries() const
    {
        return {label->geometry(), field->geometry(), option->geometry(), ok->geometry(),
                cancel->geometry()};
    }
};
} // namespace

class TestCaptionFit : public QObject {
    Q_OBJECT
private slots:
    void captionsThatFitMoveNothing();
    void cutCaptionsAreWidened_data();
    void cutCaptionsAreWidened();
};

void TestCaptionFit::captionsThatFitMoveNothing()
{
    Form form;
    const QList<QRect> before = form.geometries();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.geometries(), before);
    QCOMPARE(fitFailures(&form), QStringList());
}

void TestCaptionFit::cutCaptionsAreWidened_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    // The label takes the gap, then part of its field; the check box the free line.
    QTest::newRow("label before its field") << "label" << "Commentaire";
    QTest::newRow("check box") << "option" << "Actions en cours seulement";
    // Cancel takes the window's margin and the gap, then pushes OK to the left.
    QTest::newRow("last button of a row") << "cancel" << "Abbrechen…";
}

void TestCaptionFit::cutCaptionsAreWidened()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    Form form;
    QWidget* w = control == u"label"    ? static_cast<QWidget*>(form.label)
                 : control == u"option" ? static_cast<QWidget*>(form.option)
                                        : static_cast<QWidget*>(form.cancel);
    w->setProperty("text", text);
    const QRect before = w->geometry();
    QVERIFY(!fitFailures(&form).isEmpty()); // cut as laid out
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(fitFailures(&form), QStringList()); // whole, and nothing overlaps
    QVERIFY(w->width() > before.width());
    QCOMPARE(w->y(), before.y());
    QCOMPARE(w->height(), before.height());
    // The window keeps its size.
    QCOMPARE(form.size(), QSize(300, 100));
}

QTEST_MAIN(TestCaptionFit)
#include "tst_captionfit.moc"
