// The fault text: writing it from the boxes and reading a kind back from it.
#include "db/FaultText.h"

#include <QTest>
#include <limits>

// Each _data function fills a table, and QtTest runs the function of the same name once for each
// row.
class TestFaultText : public QObject {
    Q_OBJECT
private slots:
    void write_data();
    void write();
    void read_data();
    void read();
    void roundTrip();
};

// Lets the list be stored in a QVariant, as a test table column needs.
Q_DECLARE_METATYPE(QList<FaultOption>)

void TestFaultText::write_data()
{
    // The column names must match those in QFETCH, which looks them up at run time.
    QTest::addColumn<QList<FaultOption>>("options");
    QTest::addColumn<QString>("text");
    QTest::newRow("no kinds") << QList<FaultOption>{} << "";
    // The boxes come in label order: ID 2 "Colour" before ID 1 "Sound".
    QTest::newRow("box order, not ID order")
        << QList<FaultOption>{{2, false}, {1, true}} << "2:0;1:1;";
    // Sorting by number would give "2:1;10:1;", so this row shows that the given order is kept.
    QTest::newRow("audio 10 before video 2")
        << QList<FaultOption>{{10, true}, {2, true}} << "10:1;2:1;";
    // Unticked boxes are written too, with value 0.
    QTest::newRow("none ticked") << QList<FaultOption>{{3, false}} << "3:0;";
    // 4294967297 is 2^32+1, which would turn into 1 if cut to 32 bits.
    QTest::newRow("64-bit IDs in full")
        << QList<FaultOption>{{4294967297LL, true}, {std::numeric_limits<qint64>::max(), false}}
        << "4294967297:1;9223372036854775807:0;";
}

void TestFaultText::write()
{
    QFETCH(QList<FaultOption>, options);
    QFETCH(QString, text);
    QCOMPARE(writeFaultText(options), text);
}

void TestFaultText::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<bool>("checked");
    QTest::newRow("shown") << "2:0;1:1;" << qint64(1) << true;
    QTest::newRow("not shown") << "2:0;1:1;" << qint64(2) << false;
    // A kind with no entry reads as unticked, just like one with value 0.
    QTest::newRow("missing entry") << "2:0;1:1;" << qint64(3) << false;
    QTest::newRow("empty") << "" << qint64(1) << false;
    QTest::newRow("first of two entries counts") << "1:1;1:0;" << qint64(1) << true;
    QTest::newRow("first of two entries counts, unticked") << "1:0;1:1;" << qint64(1) << false;
    // An entry counts only once its ";" is there, so the last "1:1" is ignored.
    QTest::newRow("entry without final ;") << "2:0;1:1" << qint64(1) << false;
    // Keys are compared whole: a search for the characters "1:1;" would hit inside "11:1;".
    QTest::newRow("11 is not 1") << "11:1;1:0;" << qint64(1) << false;
    QTest::newRow("1 is not 11") << "1:1;11:0;" << qint64(11) << false;
    QTest::newRow("11") << "1:0;11:1;" << qint64(11) << true;
    // The piece "1" has no value and is passed over, so the complete entry after it decides.
    QTest::newRow("entry without :") << "1;1:1;" << qint64(1) << true;
    QTest::newRow("empty value") << "1:;" << qint64(1) << false;
    QTest::newRow("any non-zero value") << "1:2;" << qint64(1) << true;
    // Neither the "x" nor the empty piece stops the reading before 5 is reached.
    QTest::newRow("garbage before") << "x;;5:1;" << qint64(5) << true;
    // Keys are 64-bit: a big ID is neither cut to the small one it ends in nor lost.
    QTest::newRow("2^32+1 is not 1") << "4294967297:1;1:0;" << qint64(1) << false;
    QTest::newRow("2^32+1") << "1:0;4294967297:1;" << qint64(4294967297LL) << true;
    // 2^31 is one more than a signed 32-bit integer can hold.
    QTest::newRow("2^31") << "2147483648:1;" << qint64(2147483648LL) << true;
    QTest::newRow("2^63-1") << "9223372036854775807:1;" << std::numeric_limits<qint64>::max()
                            << true;
    QTest::newRow("-2^63") << "-9223372036854775808:1;" << std::numeric_limits<qint64>::min()
                           << true;
    // The key is 2^63. Wrapped around it would become -2^63, the very ID asked for, so an
    // overflowing key must be rejected.
    QTest::newRow("beyond 64 bits names no kind")
        << "9223372036854775808:1;" << std::numeric_limits<qint64>::min() << false;
    // The digits are not zero, yet a number that can't be read as 64 bits does not tick the box.
    QTest::newRow("value beyond 64 bits counts as false")
        << "7:99999999999999999999;" << qint64(7) << false;
}

void TestFaultText::read()
{
    QFETCH(QString, text);
    QFETCH(qint64, id);
    QFETCH(bool, checked);
    QCOMPARE(isFaultChecked(text, id), checked);
}

void TestFaultText::roundTrip()
{
    // IDs 1 and 11 have opposite states, so mixing them up would show. The text starts
    // "6:1;4:0;11:1;1:0;".
    const QList<FaultOption> boxes{{6, true}, {4, false}, {11, true}, {1, false},
                                   {4294967297LL, false}, {2147483648LL, true}};
    const QString text = writeFaultText(boxes);
    for (const FaultOption& o : boxes)
        QCOMPARE(isFaultChecked(text, o.id), o.checked);
}

QTEST_MAIN(TestFaultText)
#include "tst_faulttext.moc"
