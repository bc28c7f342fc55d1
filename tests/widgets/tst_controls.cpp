// The value controls: date, date-time and integer fields, the keyed drop-down list, and the
// accept check of a TopWindow over them.
#include "sql/DateFormat.h"
#include "support/TestSupport.h"
#include "widgets/DropList.h"
#include "widgets/EditDate.h"
#include "widgets/TopWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <limits>

namespace {
// Colours are packed with red in the lowest byte and green in the next: 255 is 0x0000FF and 65280
// is 0x00FF00, which dropListColours looks for as QColor(255, 0, 0) and QColor(0, 255, 0).
constexpr int Red = 255;
constexpr int Green = 65280;

// A form with OK/Cancel over the given controls, placed one below the other.
struct Form {
    // Must stay the first member: the initialisers below take &w as parent, and members are built
    // in declaration order. The window owns the buttons and fields and deletes them with itself.
    TopWindow w;
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &w);
    QPushButton* cancel = new QPushButton(QStringLiteral("Cancel"), &w);
    QLineEdit* other = new QLineEdit(&w);
    // Top of the next control that add() places.
    int y = 0;

    Form()
    {
        w.okCancel(ok, cancel);
        w.resize(400, 300);
        ok->move(300, 250);
        cancel->move(200, 250);
        // A plain line edit that takes the focus away from the control under test. At y = 200 it
        // leaves room for six added rows, the sixth ending at 150 + 24 = 174.
        other->move(0, 200);
    }
    // Creates a control as a child of the window, which owns it, so the caller keeps just a
    // pointer. Rows are 24 high and 30 apart: the first sits at y = 0, the second at 30. Call it
    // before show(), since Qt leaves a child hidden when it is added to a window already visible.
    template <class C>
    C* add()
    {
        auto* c = new C(&w);
        c->setGeometry(0, y, 250, 24);
        y += 30;
        return c;
    }
    // Waits until the window is active, because focus changes take effect only in an active
    // window. Tests that rely on setFocus() or on keys reaching the focused control call this
    // first.
    void show()
    {
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
};

// One row of a typed-value table (text, notNull, error, value): the keys typed into a fresh
// field, then its error text and its value.
template <class Field>
void typedValueCase()
{
    // QFETCH looks columns up by name and type, so the _data function of each caller must declare
    // exactly these four.
    QFETCH(QString, text);
    QFETCH(bool, notNull);
    QFETCH(QString, error);
    QFETCH(QVariant, value);
    Field e;
    e.setNotNull(notNull);
    // Real key events are sent, not setText(), so the text passes through whatever the field does
    // with keys. The field needs neither a window nor the focus for this.
    QTest::keyClicks(&e, text);
    QCOMPARE(e.error(), error);
    QCOMPARE(e.value(), value);
    // Nullness is asserted directly and not left to variant equality alone.
    QCOMPARE(e.value().isNull(), value.isNull());
}

// Scans r with both edges included, as QRect::bottom() and right() are the last row and column
// inside it. Each channel may differ by at most 39, which lets antialiased text match: for (255,
// 0, 0) the pixel (216, 39, 39) counts and (215, 0, 0) does not. The rect is in image pixels, so
// widget coordinates fit when one widget pixel is one image pixel.
bool hasColorNear(const QImage& img, const QRect& r, const QColor& c)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (qAbs(p.red() - c.red()) < 40 && qAbs(p.green() - c.green()) < 40 &&
                qAbs(p.blue() - c.blue()) < 40)
                return true;
        }
    return false;
}
} // namespace

// QtTest runs these slots in declaration order, and a test with a _data twin once for each row of
// it.
class TestControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Argument 1 is the year, 2 the month and 3 the day, so 5 March 2012 shows as 05/03/2012.
        // The scan order set next governs typed text: 5/3/12 is 5 March, not 3 May. Both settings
        // are made once and hold for the tests that follow, whose expected texts depend on them.
        setDateFormat(QStringLiteral("%3:02d/%2:02d/%1:4d"));
        setDateScan(QStringLiteral("dmy"));
    }
    // Runs after each test and each data row, failed ones included, so that an answer queued for a
    // box that never came cannot reach the next test.
    void cleanup() { clearModalAnswers(); }

    void editDate_data();
    void editDate();
    void editDateShowsAndReformats();
    void editTime_data();
    void editTime();
    void editTimeWithoutSeconds();
    void editInt();

    void dropListKeys();
    void dropListKeepsUnknownKey();
    void dropListBigKeys_data();
    void dropListBigKeys();
    void dropListNotNull();
    void dropListPickedOnlyByUser();
    void dropListColours();

    void acceptCheck_data();
    void acceptCheck();
    void acceptCheckSkipsHiddenAndDisabled();
    void saveOnOk_data();
    void saveOnOk();
    void saveOnOkHoldsForOneRun();
};

void TestControls::editDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("notNull");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QVariant>("value");

    // A two-digit year lands in this century: 12 is read as 2012.
    QTest::newRow("date") << "5/3/12" << false << "" << QVariant(QDate(2012, 3, 5));
    QTest::newRow("month name") << "5 mar 2012" << true << "" << QVariant(QDate(2012, 3, 5));
    QTest::newRow("empty") << "" << false << "" << QVariant();
    // Text made of blanks counts as empty, so it gets the null message and not the one for a bad
    // date.
    QTest::newRow("empty, not null") << " " << true << "Null value not allowed." << QVariant();
    // An impossible day is refused and not rolled over into 2 March.
    QTest::newRow("31 February") << "31/2/2012" << false << "Invalid date !" << QVariant();
    QTest::newRow("words") << "soon" << true << "Invalid date !" << QVariant();
}

void TestControls::editDate()
{
    typedValueCase<EditDate>();
}

void TestControls::editDateShowsAndReformats()
{
    // The field is put in a window with a second field because the reformatting tested below
    // happens when the focus leaves it.
    Form f;
    auto* e = f.add<EditDate>();
    e->setValue(QDate(2012, 3, 5));
    QCOMPARE(e->text(), QStringLiteral("05/03/2012"));
    QCOMPARE(e->value(), QVariant(QDate(2012, 3, 5)));
    e->setValue(QStringLiteral("2013-04-06")); // a date column read as text
    QCOMPARE(e->text(), QStringLiteral("06/04/2013"));
    e->setValue(QVariant());
    QCOMPARE(e->text(), QString());
    QVERIFY(e->value().isNull());

    f.show();
    e->setFocus();
    QTest::keyClicks(e, QStringLiteral("5.3.12"));
    // Leaving the field rewrites an accepted text in the display format: 5.3.12, typed with dots
    // and a short year, becomes 05/03/2012.
    f.other->setFocus();
    QCOMPARE(e->text(), QStringLiteral("05/03/2012"));
    // A refused text is left as typed, for the user to correct.
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, QStringLiteral("31.2.12"));
    f.other->setFocus();
    QCOMPARE(e->text(), QStringLiteral("31.2.12"));
}

void TestControls::editTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("notNull");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QVariant>("value");

    const QDate d(2012, 3, 5);
    QTest::newRow("date and time") << "5/3/2012 14:07:30" << true << "" << QVariant(QDateTime(d, QTime(14, 7, 30)));
    // Minutes and seconds may be left out and count as zero, so 9 means 09:00:00.
    QTest::newRow("hours only") << "5/3/2012 9" << true << "" << QVariant(QDateTime(d, QTime(9, 0)));
    QTest::newRow("empty") << "" << false << "" << QVariant();
    QTest::newRow("empty, not null") << "" << true << "Null value not allowed." << QVariant();
    // The date part is judged apart from the time: a bad date gives the date message even though
    // 14:00 is valid, and the next row shows the reverse.
    QTest::newRow("bad date") << "31/2/2012 14:00" << true << "Invalid date !" << QVariant();
    QTest::newRow("bad time") << "5/3/2012 25:00" << true << "Invalid time !" << QVariant();
    // What follows the date must be a time. It is not dropped to leave a bare date, and allowing
    // null does not excuse it.
    QTest::newRow("text after the date") << "5/3/2012 noon" << false << "Invalid time !" << QVariant();
}

void TestControls::editTime()
{
    typedValueCase<EditTime>();
}

void TestControls::editTimeWithoutSeconds()
{
    const QDateTime dt(QDate(2012, 3, 5), QTime(14, 7, 33));
    EditTime e;
    e.setValue(dt);
    QCOMPARE(e.text(), QStringLiteral("05/03/2012 14:07:33"));
    // The shown text changes at once, without a new setValue().
    e.setShowSeconds(false);
    QCOMPARE(e.text(), QStringLiteral("05/03/2012 14:07"));
    // Untouched, the value keeps its seconds; edited, the typed text counts.
    QCOMPARE(e.value(), QVariant(dt));
    e.setValue(QStringLiteral("2012-03-05 14:07:33")); // a datetime column read as text
    QCOMPARE(e.value(), QVariant(dt));
    // From here the text counts as edited, so the seconds kept from the set value must not return:
    // 8:15 gives 08:15:00 and not 08:15:33.
    e.clear();
    QTest::keyClicks(&e, QStringLiteral("6/3/2012 8:15"));
    QCOMPARE(e.value(), QVariant(QDateTime(QDate(2012, 3, 6), QTime(8, 15))));
}

void TestControls::editInt()
{
    EditInt e;
    QVERIFY(e.value().isNull());
    e.setValue(qlonglong(42)); // as read from the database
    QCOMPARE(e.text(), QStringLiteral("42"));
    // QVariant compares integers by number, so an int 42 equals the value whether the field
    // returns it as 32 or 64 bits.
    QCOMPARE(e.value(), QVariant(42));
    e.setValue(QVariant());
    QVERIFY(e.value().isNull());
    QCOMPARE(e.error(), QString());
    // Stays on for the rest of the test, so the later checks also show that a filled field is free
    // of the null error.
    e.setNotNull(true);
    QCOMPARE(e.error(), QStringLiteral("Null value not allowed."));
    QTest::keyClicks(&e, QStringLiteral("-17x"));
    QCOMPARE(e.text(), QStringLiteral("-17")); // letters cannot be typed
    QCOMPARE(e.value(), QVariant(-17));
    // Keys are 64-bit: set or typed, a big one comes back whole.
    e.setValue(qlonglong(4294967297LL));
    // This is 2^32 + 1, which a cut to 32 bits would turn into 1.
    QCOMPARE(e.text(), QStringLiteral("4294967297"));
    QCOMPARE(e.value().toLongLong(), 4294967297LL);
    e.clear();
    // The largest signed 64-bit number, 2^63 - 1, is still accepted.
    QTest::keyClicks(&e, QStringLiteral("9223372036854775807"));
    QCOMPARE(e.error(), QString());
    QCOMPARE(e.value().toLongLong(), std::numeric_limits<qlonglong>::max());
    e.clear();
    // Twenty digits can be typed but exceed 64 bits. The field then reports an error and a null
    // value; it neither clamps nor wraps the number.
    QTest::keyClicks(&e, QStringLiteral("99999999999999999999"));
    QCOMPARE(e.error(), QStringLiteral("Invalid number !"));
    QVERIFY(e.value().isNull());
}

void TestControls::dropListKeys()
{
    DropList dl;
    QVERIFY(dl.value().isNull());
    // add() returns the list, which allows the chained calls.
    dl.add(1, QStringLiteral("Original")).add(2, QStringLiteral("Bootleg"));
    // Filling the list selects nothing: a new record has no value.
    QCOMPARE(dl.currentIndex(), -1);
    QVERIFY(dl.value().isNull());
    QCOMPARE(dl.count(), 2);
    QCOMPARE(dl.key(1), QVariant(2));
    QCOMPARE(dl.text(1), QStringLiteral("Bootleg"));

    dl.setValue(qlonglong(2)); // keys come back from the database as 64-bit integers
    QCOMPARE(dl.currentIndex(), 1);
    QCOMPARE(dl.currentText(), QStringLiteral("Bootleg"));
    QCOMPARE(dl.value(), QVariant(2));
    dl.setValue(QVariant());
    QCOMPARE(dl.currentIndex(), -1);
    QVERIFY(dl.value().isNull());

    // Gives the list a choice to lose; without it the null check after clearList() would pass in
    // any case.
    dl.setValue(1);
    dl.clearList();
    QCOMPARE(dl.count(), 0);
    QVERIFY(dl.value().isNull());
}

void TestControls::dropListKeepsUnknownKey()
{
    DropList dl;
    dl.add(1, QStringLiteral("Pacman")).add(2, QStringLiteral("Galaga"));
    // No entry has key 77. The box shows nothing, yet value() still returns the key, so a record
    // pointing to an entry that is not listed keeps its reference when saved.
    dl.setValue(qlonglong(77));
    QCOMPARE(dl.currentIndex(), -1);
    QCOMPARE(dl.currentText(), QString());
    QCOMPARE(dl.value(), QVariant(qlonglong(77)));
    // Once the entry exists, it is shown.
    dl.add(77, QStringLiteral("Defender"));
    // The late entry is the third, index 2, and it becomes current without another setValue()
    // because its key matches the one being held.
    QCOMPARE(dl.currentIndex(), 2);
    QCOMPARE(dl.value(), QVariant(77));
}

void TestControls::dropListBigKeys_data()
{
    QTest::addColumn<qlonglong>("key");
    // Each key has a neighbour one below it in the list: the two must never be taken for each
    // other (as doubles, keys above 2^53 would be).
    QTest::newRow("2^31-1") << qlonglong(2147483647LL);
    QTest::newRow("2^31") << qlonglong(2147483648LL);
    QTest::newRow("2^32+1") << qlonglong(4294967297LL);
    // As a double, 9007199254740993 rounds to 9007199254740992, which is exactly the neighbour's
    // key.
    QTest::newRow("2^53+1") << qlonglong(9007199254740993LL);
    QTest::newRow("2^63-1") << std::numeric_limits<qlonglong>::max();
}

void TestControls::dropListBigKeys()
{
    QFETCH(qlonglong, key);
    DropList dl;
    // The neighbour goes in first, so a search that loses precision would stop at it before
    // reaching the right entry.
    dl.add(key - 1, QStringLiteral("Below")).add(key, QStringLiteral("Key"));
    // A decoy for a search that cuts keys to 32 bits: for 2^32 + 1 its key is 1. For 2^31 - 1 the
    // cut changes nothing, so the list holds that key twice and the entry added first has to be
    // the one found.
    dl.add(qlonglong(qint32(key)), QStringLiteral("Cut to 32 bits"));
    dl.setValue(key); // as read from the database
    QCOMPARE(dl.currentText(), QStringLiteral("Key"));
    QCOMPARE(dl.value().toLongLong(), key);
    dl.setValue(key - 1);
    QCOMPARE(dl.currentText(), QStringLiteral("Below"));
    // A key given as text (a column holding the digits) finds its entry too.
    dl.setValue(QString::number(key));
    QCOMPARE(dl.currentText(), QStringLiteral("Key"));
    QCOMPARE(dl.value().toLongLong(), key);
}

void TestControls::dropListNotNull()
{
    DropList dl;
    // Adding an entry with key 0 selects nothing, so the list is still null when setNotNull(true)
    // makes that an error.
    dl.add(0, QStringLiteral("Not selected")).add(5, QStringLiteral("Shelf"));
    QCOMPARE(dl.error(), QString());
    dl.setNotNull(true);
    QCOMPARE(dl.error(), QStringLiteral("Null value not allowed."));
    dl.setValue(0); // key 0 is a value, not null
    QCOMPARE(dl.error(), QString());
    QCOMPARE(dl.value(), QVariant(0));
}

void TestControls::dropListPickedOnlyByUser()
{
    Form f;
    auto* dl = f.add<DropList>();
    dl->add(1, QStringLiteral("One")).add(2, QStringLiteral("Two")).add(3, QStringLiteral("Three"));
    // Connected before the list is changed by code, so the count of 0 proves that neither
    // setValue() nor add() emits picked.
    QSignalSpy spy(dl, &DropList::picked);
    dl->setValue(1);
    dl->add(4, QStringLiteral("Four"));
    QCOMPARE(spy.count(), 0);

    f.show();
    dl->setFocus();
    // One step down from key 1 reaches key 2. The signal carries the key, not the row index.
    QTest::keyClick(dl, Qt::Key_Down);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0), QVariant(2));
    QCOMPARE(dl->value(), QVariant(2));

    // A pick in the pop-up.
    dl->showPopup();
    QAbstractItemView* view = dl->view();
    QTRY_VERIFY(view->isVisible());
    // Row 3 is the fourth entry, key 4. visualRect() gives viewport coordinates, which is why the
    // click goes to the viewport and not to the view.
    const QRect r = view->visualRect(view->model()->index(3, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(dl->value(), QVariant(4));
    QCOMPARE(dl->currentText(), QStringLiteral("Four"));
}

void TestControls::dropListColours()
{
    Form f;
    auto* dl = f.add<DropList>();
    dl->add(1, QStringLiteral("Plain"));
    // Ten wide letters give enough solid pixels of the text colour for hasColorNear to find in a
    // grab.
    dl->add(2, AttrText(QStringLiteral("WWWWWWWWWW"), Red, Green));
    QCOMPARE(dl->attrText(1), AttrText(QStringLiteral("WWWWWWWWWW"), Red, Green));
    // An entry added as a plain string reads back as an AttrText without colours of its own.
    QCOMPARE(dl->attrText(0), AttrText(QStringLiteral("Plain")));
    f.show();

    // The closed box shows the state's colours.
    dl->setValue(2);
    QImage img = dl->grab().toImage();
    QVERIFY(hasColorNear(img, img.rect(), QColor(0, 255, 0)));
    QVERIFY(hasColorNear(img, img.rect(), QColor(255, 0, 0)));
    // The counter-check: with the plain entry shown, green must be gone, so the match before came
    // from the entry and not from the widget style.
    dl->setValue(1);
    img = dl->grab().toImage();
    QVERIFY(!hasColorNear(img, img.rect(), QColor(0, 255, 0)));

    // So does the pop-up (on the entry that is not under the cursor).
    dl->showPopup();
    QAbstractItemView* view = dl->view();
    QTRY_VERIFY(view->isVisible());
    // The current row may be painted in the style's highlight colours, so the cursor is moved to
    // row 0 before row 1 is examined.
    view->setCurrentIndex(view->model()->index(0, 0));
    const QRect r = view->visualRect(view->model()->index(1, 0));
    img = view->viewport()->grab().toImage();
    QVERIFY(hasColorNear(img, r, QColor(0, 255, 0)));
    QVERIFY(hasColorNear(img, r, QColor(255, 0, 0)));
    dl->hidePopup();
}

void TestControls::acceptCheck_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("listSet");
    QTest::addColumn<int>("refused"); // index of the refused control, -1 for none
    QTest::addColumn<QString>("message");

    QTest::newRow("all fine") << "5/3/12" << "5/3/12 14:00" << true << -1 << "";
    QTest::newRow("empty date is allowed") << "" << "5/3/12 14:00" << true << -1 << "";
    QTest::newRow("bad date") << "31/2/2012" << "5/3/12 14:00" << true << 0 << "Invalid date !";
    QTest::newRow("empty time") << "5/3/12" << "" << true << 1 << "Null value not allowed.";
    QTest::newRow("bad time") << "5/3/12" << "5/3/12 14:61" << true << 1 << "Invalid time !";
    // The empty date passes, so the date message here comes from the second control, whose text
    // has a date part of its own.
    QTest::newRow("bad date in the time field") << "" << "30/2/12 14:00" << true << 1 << "Invalid date !";
    QTest::newRow("null list") << "5/3/12" << "5/3/12 14:00" << false << 2 << "Null value not allowed.";
    // Each of the three controls would be refused, but one box appears, for the first of them.
    QTest::newRow("first refusal wins") << "31/2/2012" << "" << false << 0 << "Invalid date !";
}

void TestControls::acceptCheck()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(bool, listSet);
    QFETCH(int, refused);
    QFETCH(QString, message);

    Form f;
    auto* d = f.add<EditDate>();
    auto* t = f.add<EditTime>();
    auto* dl = f.add<DropList>();
    t->setNotNull(true);
    dl->add(0, QStringLiteral("Not selected")).add(1, QStringLiteral("Box"));
    dl->setNotNull(true);
    // Key 0 satisfies the not-null rule, so a set list passes although its entry reads "Not
    // selected".
    if (listSet)
        dl->setValue(0);
    QTest::keyClicks(d, date);
    QTest::keyClicks(t, time);
    f.show();
    // The focus starts outside the checked controls, so finding it on the refused one at the end
    // proves that the check moved it.
    f.other->setFocus();

    QString shown;
    // Queued before the click: the box is modal, and mouseClick() does not return until it has
    // been answered.
    if (refused >= 0)
        answerBox(QMessageBox::Ok, &shown);
    QTest::mouseClick(f.ok, Qt::LeftButton);
    if (refused < 0) {
        QCOMPARE(f.w.result(), int(TopWindow::IDOK));
        QVERIFY(!f.w.isVisible());
        return;
    }
    QVERIFY(modalAnswersUsed());
    QCOMPARE(shown, message);
    QVERIFY(f.w.isVisible());
    // In the order the controls were added, which is what the refused column indexes.
    QWidget* const ctrls[] = {d, t, dl};
    QCOMPARE(f.w.focusWidget(), ctrls[refused]);
}

void TestControls::acceptCheckSkipsHiddenAndDisabled()
{
    Form f;
    auto* hidden = f.add<EditTime>();
    auto* disabled = f.add<DropList>();
    hidden->setNotNull(true);
    // Both controls are empty and must not be null, so either would be refused if it were checked.
    hidden->hide();
    disabled->setNotNull(true);
    disabled->setEnabled(false);
    f.show();
    // No answer is queued because no box may come up.
    f.ok->click();
    QCOMPARE(f.w.result(), int(TopWindow::IDOK));
}

void TestControls::saveOnOk_data()
{
    QTest::addColumn<QString>("typed"); // into a time field that must not be empty
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<int>("saves"); // how often OK ran the save
    QTest::addColumn<bool>("closed");

    QTest::newRow("refused value: no save") << "" << true << 0 << false;
    QTest::newRow("failed save: stays open as typed") << "5/3/12 14:00" << false << 1 << false;
    QTest::newRow("saved: closes") << "5/3/12 14:00" << true << 1 << true;
}

void TestControls::saveOnOk()
{
    QFETCH(QString, typed);
    QFETCH(bool, saveSucceeds);
    QFETCH(int, saves);
    QFETCH(bool, closed);

    Form f;
    auto* t = f.add<EditTime>();
    t->setNotNull(true);
    QTest::keyClicks(t, typed);
    int ran = 0;
    // The callback's result decides whether OK closes the window: false keeps it open. It captures
    // locals by reference, so it may run only while this function does.
    f.w.setSaveOnOk([&] {
        ++ran;
        return saveSucceeds;
    });
    f.show();
    // Just the refused value brings up a box. The failed save shows none, as this callback only
    // returns false.
    if (typed.isEmpty())
        answerBox(QMessageBox::Ok);
    QTest::mouseClick(f.ok, Qt::LeftButton);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(ran, saves);
    QCOMPARE(!f.w.isVisible(), closed);
    if (closed)
        QCOMPARE(f.w.result(), int(TopWindow::IDOK));
    else
        QCOMPARE(t->text(), typed);
}

void TestControls::saveOnOkHoldsForOneRun()
{
    // The save may capture the caller's locals: a later run of the same window must not call it.
    Form f;
    // Counts over both runs: the first raises it to 1, and the second must leave it there although
    // OK closes the window again.
    int ran = 0;
    f.w.setSaveOnOk([&ran] {
        ++ran;
        return true;
    });
    for (int run = 0; run < 2; ++run) {
        // Pressed once the run shows the window (the modal answers skip a window seen before).
        QTimer::singleShot(0, &f.w, [&f] { QTest::mouseClick(f.ok, Qt::LeftButton); });
        // run() blocks until the window closes, so the click had to be scheduled beforehand; the
        // timer fires inside the event loop of run().
        QCOMPARE(f.w.run(), int(TopWindow::IDOK));
        QCOMPARE(ran, 1);
    }
}

// Supplies main() with a QApplication, which widgets need. The .moc include must follow because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
