// Date scanning and formatting with the program's settings ("%3:02d/%2:02d/%1:4d", "dmy").
#include "sql/DateFormat.h"

#include <QRandomGenerator>
#include <QTest>

namespace {
// Stands in for the real current date, so texts that leave out parts have one stable answer: "5/3"
// becomes 2019-03-05 and "5" becomes 2019-06-05. Changing it changes the expected values of those
// rows, and of "31", which is refused because June has 30 days.
const QDate today(2019, 6, 15);
}

// Drives the date functions in both directions, from values to text and from text back to values.
// Format, order and language are settings shared by the whole program, so init() puts them back
// before each run and the tests that change them need no cleanup. The scanners report success as
// their return value and hand the date back through a reference. Most tests take their cases from
// the matching _data function, while the last two check properties: a formatted value scans back
// to itself, and random text never yields an invalid date.
class TestDateFormat : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and again before every data row, so an order
    // set in otherOrders() or a language set by a month name row cannot reach the next one.
    void init()
    {
        setDateFormat(QStringLiteral("%3:02d/%2:02d/%1:4d"));
        setDateScan(QStringLiteral("dmy"));
        setDateLocale(QLocale::c());
    }

    void formatArgs_data();
    void formatArgs();
    void format();
    void scan_data();
    void scan();
    void scanDateTime_data();
    void scanDateTime();
    void otherOrders();
    void monthNamesOfTheLanguage_data();
    void monthNamesOfTheLanguage();
    void roundTrip_data();
    void roundTrip();
    void anyTextIsSafe();
};

// Arguments are counted from 1 and a date passes year, month, day. With {2012, 3, 5}, %3:02d takes
// the 5 and gives "05", %2:02d gives "03" and %1:4d gives "2012".
void TestDateFormat::formatArgs_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("expected");

    QTest::newRow("date positions") << "%3:02d/%2:02d/%1:4d" << QVariantList{2012, 3, 5} << "05/03/2012";
    // The year has a width but no zero flag, so it is padded with a blank: 812 becomes " 812". The
    // scanner must therefore accept a blank after the separator.
    QTest::newRow("short year padded") << "%3:02d/%2:02d/%1:4d" << QVariantList{812, 12, 25} << "25/12/ 812";
    QTest::newRow("sequential") << "%d-%d" << QVariantList{1, 2} << "1-2";
    // A conversion without a position goes on after the last one that had a position: %2:d takes
    // the second argument, so %d takes the third.
    QTest::newRow("plain follows positional") << "%2:d %d" << QVariantList{1, 2, 3} << "2 3";
    QTest::newRow("percent") << "100%%" << QVariantList{} << "100%";
    QTest::newRow("strings") << "[%5s|%-5s|%.1s]" << QVariantList{"ab", "cd", "xyz"} << "[   ab|cd   |x]";
    QTest::newRow("bases") << "%x %X %#x %o" << QVariantList{255, 255, 255, 8} << "ff FF 0xff 10";
    // The sign counts towards the width: -42 in %05d gives "-0042", five characters and not six.
    QTest::newRow("flags") << "%+d|% d|%05d|%-4d|" << QVariantList{5, 5, -42, 7} << "+5| 5|-0042|7   |";
    // Precision is the least number of digits. As in C, zero with precision 0 prints no digit at
    // all, so the expected text ends with the blank between the two conversions.
    QTest::newRow("precision") << "%.3d %.0d" << QVariantList{7, 0} << "007 ";
    // A position past the end of the list gives empty text, and the characters around it stay.
    QTest::newRow("missing argument") << "<%4:d>" << QVariantList{1} << "<>";
    // A conversion that is not known, and a percent sign at the very end, are copied through
    // unchanged.
    QTest::newRow("unknown conversion") << "%q and %" << QVariantList{1} << "%q and %";
    // This value has no positive counterpart in 64 bits, so simply negating it to get at its
    // digits would overflow.
    QTest::newRow("lowest int") << "%d" << QVariantList{qlonglong(LLONG_MIN)} << "-9223372036854775808";
}

void TestDateFormat::formatArgs()
{
    QFETCH(QString, format);
    QFETCH(QVariantList, args);
    QFETCH(QString, expected);
    // The leading colons are needed: inside the class the plain name finds the test function,
    // which hides the global one.
    QCOMPARE(::formatArgs(format, args), expected);
}

// A null date or date-time gives empty text, the counterpart of the scanner reading empty text as
// a null date.
void TestDateFormat::format()
{
    QCOMPARE(formatDate(QDate(2012, 3, 5)), QStringLiteral("05/03/2012"));
    QCOMPARE(formatDate(QDate()), QString());
    const QDateTime dt(QDate(2012, 3, 5), QTime(14, 7, 9));
    QCOMPARE(formatDateTime(dt), QStringLiteral("05/03/2012 14:07:09"));
    QCOMPARE(formatDateTime(dt, false), QStringLiteral("05/03/2012 14:07"));
    QCOMPARE(formatDateTime(QDateTime()), QString());
    // A huge width cannot blow up the text.
    QCOMPARE(::formatArgs(QStringLiteral("%99999999999999999999d"), {1}).size(), 100);
}

// Rows marked true must give exactly the expected date. Rows marked false only need to be refused,
// so their null date is a filler.
void TestDateFormat::scan_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QDate>("expected"); // null for an empty text

    const QDate d(2012, 3, 5);
    QTest::newRow("two-digit year") << "5/3/12" << true << d;
    QTest::newRow("shown form") << "05/03/2012" << true << d;
    QTest::newRow("dots") << "5.3.2012" << true << d;
    QTest::newRow("blanks") << "05 03 2012" << true << d;
    QTest::newRow("dashes") << "5-3-12" << true << d;
    QTest::newRow("separator runs") << "  5 / 3 -- 2012  " << true << d;
    QTest::newRow("month name") << "5 March 2012" << true << d;
    QTest::newRow("short month any case") << "5-MAR-12" << true << d;
    QTest::newRow("month glued") << "5march2012" << true << d;
    QTest::newRow("trailing text") << "5/3/2012 is the day" << true << d;
    // Once day, month and year are complete, letters end the date even without a blank. After day
    // and month alone they stand where the year belongs and are refused, as in "5/3 abc" below.
    QTest::newRow("trailing letters glued") << "5/3/2012abc" << true << d;
    QTest::newRow("no year") << "5/3" << true << QDate(2019, 3, 5);
    QTest::newRow("day only") << "5" << true << QDate(2019, 6, 5);
    QTest::newRow("month name, no year") << "5 mar" << true << QDate(2019, 3, 5);
    // The next rows pin the century of short years: 0 and 19 fall in the 2000s, 20, 25 and 99 in
    // the 1900s. From 100 on the number is the year itself.
    QTest::newRow("year 25") << "5/3/25" << true << QDate(1925, 3, 5);
    QTest::newRow("year 19") << "5/3/19" << true << QDate(2019, 3, 5);
    QTest::newRow("year 20") << "5/3/20" << true << QDate(1920, 3, 5);
    QTest::newRow("year 99") << "5/3/99" << true << QDate(1999, 3, 5);
    QTest::newRow("year 0") << "5/3/0" << true << QDate(2000, 3, 5);
    QTest::newRow("year 100") << "5/3/100" << true << QDate(100, 3, 5);
    QTest::newRow("year 9999") << "31/12/9999" << true << QDate(9999, 12, 31);
    QTest::newRow("leap day") << "29/2/2012" << true << QDate(2012, 2, 29);
    // Empty text counts as a success with a null date, so a caller must not take true to mean that
    // there is a date.
    QTest::newRow("empty") << "" << true << QDate();
    QTest::newRow("blank") << "   " << true << QDate();

    QTest::newRow("31 February") << "31/2/2012" << false << QDate();
    QTest::newRow("29 February, no leap year") << "29/2/2011" << false << QDate();
    QTest::newRow("31 of this month (June)") << "31" << false << QDate();
    QTest::newRow("day 0") << "0/3/2012" << false << QDate();
    QTest::newRow("day 32") << "32/1/2012" << false << QDate();
    QTest::newRow("month 0") << "5/0/2012" << false << QDate();
    QTest::newRow("month 13") << "5/13/2012" << false << QDate();
    QTest::newRow("unknown month name") << "5 Foo 2012" << false << QDate();
    // The order is fixed by the "dmy" setting, and a month name does not change it. The same text
    // is accepted under "mdy" in otherOrders().
    QTest::newRow("letters for the day") << "March 5 2012" << false << QDate();
    QTest::newRow("letters for the year") << "5/3/March" << false << QDate();
    QTest::newRow("letters after day and month") << "5/3 abc" << false << QDate();
    // Unlike trailing words, further digits are refused, since they could belong to the date.
    QTest::newRow("digits after the date") << "5/3/2012 7" << false << QDate();
    QTest::newRow("fourth number") << "5/3/2012/1" << false << QDate();
    QTest::newRow("separators only") << "/ -" << false << QDate();
    QTest::newRow("word") << "abc" << false << QDate();
    QTest::newRow("year above 9999") << "5/3/10000" << false << QDate();
    // More digits than any integer type holds: the number has to be refused, not wrapped round
    // into a day that looks valid.
    QTest::newRow("huge day") << "99999999999999999999999/3/2012" << false << QDate();
    QTest::newRow("huge year") << "5/3/99999999999999999999999" << false << QDate();
}

void TestDateFormat::scan()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QDate, expected);
    // Starts with a date that no row expects, so a success that leaves the output untouched is
    // noticed. The empty rows must really reset it to null.
    QDate out(1111, 1, 1);
    QCOMPARE(scanDate(text, out, today), ok);
    if (ok)
        QCOMPARE(out, expected);
}

// The dateError column tells which half was refused: true for the date, false for the time or for
// no error.
void TestDateFormat::scanDateTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("dateError");
    QTest::addColumn<QDateTime>("expected");

    const QDate d(2012, 3, 5);
    QTest::newRow("seconds") << "5/3/2012 14:07:30" << true << false << QDateTime(d, QTime(14, 7, 30));
    QTest::newRow("minutes") << "5/3/2012 14:07" << true << false << QDateTime(d, QTime(14, 7));
    // Parts of the time that are left out count as zero, but a colon must be followed by its
    // number, as "14:" below shows.
    QTest::newRow("hours") << "5/3/2012 14" << true << false << QDateTime(d, QTime(14, 0));
    QTest::newRow("date only") << "5/3/2012" << true << false << QDateTime(d, QTime(0, 0));
    QTest::newRow("blanks around") << " 05/03/12   9:05:01  " << true << false << QDateTime(d, QTime(9, 5, 1));
    QTest::newRow("shown form") << "05/03/2012 23:59:59" << true << false << QDateTime(d, QTime(23, 59, 59));
    QTest::newRow("empty") << "" << true << false << QDateTime();

    QTest::newRow("hour 24") << "5/3/2012 24:00" << false << false << QDateTime();
    QTest::newRow("minute 60") << "5/3/2012 14:60" << false << false << QDateTime();
    QTest::newRow("second 60") << "5/3/2012 14:07:60" << false << false << QDateTime();
    QTest::newRow("colon without minutes") << "5/3/2012 14:" << false << false << QDateTime();
    // scanDate() alone lets words follow a complete date. Here that place belongs to the time, so
    // they are refused as a bad time and not as a bad date.
    QTest::newRow("words after the date") << "5/3/2012 abc" << false << false << QDateTime();
    QTest::newRow("fourth time part") << "5/3/2012 14:07:00:00" << false << false << QDateTime();
    QTest::newRow("dash in the time") << "5/3/2012 14-07" << false << false << QDateTime();
    QTest::newRow("huge hour") << "5/3/2012 99999999999999999999" << false << false << QDateTime();
    QTest::newRow("bad date") << "31/2/2012 14:00" << false << true << QDateTime();
    QTest::newRow("no date") << "abc" << false << true << QDateTime();
}

void TestDateFormat::scanDateTime()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(bool, dateError);
    QFETCH(QDateTime, expected);
    QDateTime out;
    // Starts as the opposite of the expected flag, so the comparison fails unless the scanner
    // writes the flag, on success as well as on failure.
    bool dateErr = !dateError;
    QCOMPARE(::scanDateTime(text, out, &dateErr, today), ok);
    QCOMPARE(dateErr, dateError);
    if (ok)
        QCOMPARE(out, expected);
}

void TestDateFormat::otherOrders()
{
    QDate out;
    setDateScan(QStringLiteral("ymd"));
    QVERIFY(scanDate(QStringLiteral("2012/3/5"), out, today));
    QCOMPARE(out, QDate(2012, 3, 5));
    // A single number fills the first place of the order, which is the year here: "12" gives
    // 2012-06-15, whereas under "dmy" it would be a day.
    QVERIFY(scanDate(QStringLiteral("12"), out, today)); // month and day from today
    QCOMPARE(out, QDate(2012, 6, 15));

    // The order is accepted in any case and kept in small letters.
    setDateScan(QStringLiteral("MDY"));
    QCOMPARE(dateScan(), QStringLiteral("mdy"));
    QVERIFY(scanDate(QStringLiteral("March 5 2012"), out, today));
    QCOMPARE(out, QDate(2012, 3, 5));
    QVERIFY(!scanDate(QStringLiteral("5 March 2012"), out, today));

    setDateScan(QStringLiteral("dmx")); // not an order: ignored
    QCOMPARE(dateScan(), QStringLiteral("mdy"));
}

void TestDateFormat::monthNamesOfTheLanguage_data()
{
    QTest::addColumn<QString>("language"); // "C": none set
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected"); // null: refused
    const QDate d(2012, 3, 5);
    QTest::newRow("French") << "fr"
                            << "5 mars 2012" << d;
    QTest::newRow("French, capitals") << "fr"
                                      << "5 MARS 2012" << d;
    // Short names in the locale can end in a point. They are accepted with it, as here, and
    // without it, as in the next row.
    QTest::newRow("French short, with its point") << "fr"
                                                  << "5 févr. 2012" << QDate(2012, 2, 5);
    QTest::newRow("French short, no point") << "fr"
                                            << "5 juil 2012" << QDate(2012, 7, 5);
    QTest::newRow("French, English still") << "fr"
                                           << "5 March 2012" << d;
    // A name must match as a whole word; "mars" with a letter after it is no month.
    QTest::newRow("French, more letters") << "fr"
                                          << "5 marsx 2012" << QDate();
    QTest::newRow("German") << "de"
                            << "5. März 2012" << d;
    QTest::newRow("German short") << "de"
                                  << "5. Dez. 2012" << QDate(2012, 12, 5);
    QTest::newRow("Italian") << "it"
                             << "5 marzo 2012" << d;
    QTest::newRow("Spanish") << "es"
                             << "5 diciembre 2012" << QDate(2012, 12, 5);
    // These names begin with digits, so the scanner must not take the 3 as a complete month and
    // then stumble over the character behind it.
    QTest::newRow("Japanese") << "ja"
                              << "5 3月 2012" << d;
    // The name for February, 2月, is also the end of this one, so the match has to cover both
    // digits to give December.
    QTest::newRow("Japanese, two digits") << "ja"
                                          << "5 12月 2012" << QDate(2012, 12, 5);
    QTest::newRow("Japanese, numbers still") << "ja"
                                             << "5/3/2012" << d;
    QTest::newRow("no language: French refused") << "C"
                                                 << "5 mars 2012" << QDate();
    QTest::newRow("another language's name") << "de"
                                             << "5 mars 2012" << QDate();
}

void TestDateFormat::monthNamesOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    setDateLocale(QLocale(language));
    QDate out;
    QCOMPARE(scanDate(text, out, today), expected.isValid());
    if (expected.isValid())
        QCOMPARE(out, expected);
    // A date-time field reads the same month names.
    QDateTime at;
    // Only acceptance is compared here, not the value. The null pointer shows that a caller may do
    // without the date error flag.
    QCOMPARE(::scanDateTime(text + QStringLiteral(" 10:30"), at, nullptr, today),
             expected.isValid());
}

void TestDateFormat::roundTrip_data()
{
    QTest::addColumn<QDateTime>("value");
    // Covers a leap day in a century year, years on both sides of the short year cut, and the far
    // ends of the range. Year 100 is written as "04/07/ 100", so it also checks the padded blank
    // on the way back.
    for (const QDate& d : {QDate(2012, 3, 5), QDate(2000, 2, 29), QDate(1920, 1, 1), QDate(2019, 12, 31),
                           QDate(100, 7, 4), QDate(9999, 12, 31)})
        QTest::newRow(qPrintable(d.toString(Qt::ISODate))) << QDateTime(d, QTime(23, 58, 7));
}

void TestDateFormat::roundTrip()
{
    QFETCH(QDateTime, value);
    QDate d;
    QVERIFY(scanDate(formatDate(value.date()), d, today));
    QCOMPARE(d, value.date());
    QDateTime dt;
    QVERIFY(::scanDateTime(formatDateTime(value), dt, nullptr, today));
    QCOMPARE(dt, value);
    QVERIFY(::scanDateTime(formatDateTime(value, false), dt, nullptr, today));
    // Without seconds in the text, 23:58:07 comes back as 23:58:00.
    QCOMPARE(dt, QDateTime(value.date(), QTime(value.time().hour(), value.time().minute())));
}

// The alphabet holds the 9 four times to make large numbers frequent, and has characters such as ٣
// and ½ that Unicode counts as numbers though they are not ASCII digits.
void TestDateFormat::anyTextIsSafe()
{
    // Random mixes of digits, separators, letters and other characters: every answer is either
    // a refusal or a real date, never a crash or an invalid value.
    const QString alphabet = QStringLiteral("0123456789999/.:- aMrJnDcé٣½\t");
    // The fixed seed gives the same 5000 texts on every run, so a failure can be repeated.
    QRandomGenerator rng(12345);
    for (int i = 0; i < 5000; ++i) {
        QString s;
        const int len = rng.bounded(40);
        for (int k = 0; k < len; ++k)
            s += alphabet.at(rng.bounded(int(alphabet.size())));
        QDate d;
        // Blank text is accepted with a null date, so it is left out of the validity check.
        if (scanDate(s, d, today) && !s.trimmed().isEmpty())
            QVERIFY2(d.isValid() && d.year() <= 9999, qPrintable(s));
        QDateTime dt;
        if (::scanDateTime(s, dt, nullptr, today) && !s.trimmed().isEmpty())
            QVERIFY2(dt.isValid(), qPrintable(s));
    }
}

QTEST_MAIN(TestDateFormat)
#include "tst_dateformat.moc"
