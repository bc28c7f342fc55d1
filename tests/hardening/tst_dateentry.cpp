// Date and date-time entry under a large number of generated texts.
//
// The generator builds each text from tokens (a run of digits, a run of letters, a run of
// separators) and knows, from the tokens alone, what the entry rules make of the text: the
// scanner's answer is compared with that, for every entry order and several "today"s. Every
// accepted value must survive formatting and scanning again, and the date fields must agree with
// the scanner. A share of the texts is plain noise, which must never crash the scanner nor give
// an invalid value.
//
// The seed is printed; TESK_SEED=<n> replays a run, TESK_RANDOM_COUNT=<n> changes its length.
#include "RandomRun.h"
#include "sql/DateFormat.h"
#include "widgets/EditDate.h"

#include <QFocusEvent>
#include <QRandomGenerator>
#include <QTest>
#include <optional>

namespace {

// A text is a list of tokens in which two neighbours are never of the same kind, because
// dateTokens() merges separators and puts a blank between two numbers or two words. A number may
// touch a word, as in "12jan". The expected results rest on this split, so the text must fall into
// the same runs when it is scanned.
struct Token {
    enum Kind { Sep, Num, Word } kind;
    QString text;
};

// What the rules make of a text: nothing (refused) or the value (null for a blank text).
struct DateOutcome {
    // The default state means refused, so a plain "return {}" is a refusal. A blank text gives ok
    // with a null date, which is not the same as a refusal.
    bool ok = false;
    QDate date;
};
struct DateTimeOutcome {
    bool ok = false;
    // Tells a bad date from a bad time. It has a meaning only when ok is false, and the tests
    // compare it only then.
    bool dateError = false;
    QDateTime value;
};

// Far above every limit checked later (9999 for a year, 59 for minutes), so a capped number is
// refused wherever it stands. It also leaves room in 64 bits: a value below the cap times ten plus
// nine cannot overflow.
constexpr qint64 Huge = 1'000'000'000'000LL;

// The value of a run of digits (any script's decimal digits); very long runs stay "huge".
qint64 numberOf(const QString& digits)
{
    qint64 n = 0;
    for (const QChar c : digits) {
        n = n * 10 + c.digitValue();
        if (n >= Huge)
            return Huge;
    }
    return n;
}

const char* const englishMonths[12] = {"january", "february", "march", "april", "may", "june",
                                       "july", "august", "september", "october", "november",
                                       "december"};

// Accepts the full English name or exactly its first three letters, in any case: "SEP" gives 9,
// but "sept" gives 0. Zero means "no month", and datePart() refuses the text on it.
int monthOfWord(const QString& w)
{
    const QString l = w.toLower();
    for (int i = 0; i < 12; ++i) {
        const QString full = QString::fromLatin1(englishMonths[i]);
        if (l == full || l == full.left(3))
            return i + 1;
    }
    return 0;
}

// True for an empty string too, so a text without tokens counts as blank and is accepted as a null
// value.
bool allBlank(const QString& s)
{
    for (const QChar c : s)
        if (!c.isSpace())
            return false;
    return true;
}

QString joined(const QList<Token>& tokens)
{
    QString s;
    for (const Token& t : tokens)
        s += t.text;
    return s;
}

// Reads the date slots in the entry order; `next` is the first token after the date.
std::optional<QDate> datePart(const QList<Token>& tokens, const QString& order, const QDate& today,
                              qsizetype& next)
{
    // Slots the text leaves out keep today's values: with the order dmy and today 15 June 2019,
    // "3" means 3 June 2019.
    qint64 day = today.day(), month = today.month(), year = today.year();
    int given = 0;
    qsizetype i = 0;
    next = 0;
    // Slots are filled greedily, so a time can begin only after three date parts. In dmy order "5
    // 12:30" is read as day 5, month 12, year 30, that is 5 December 1930.
    for (const QChar slot : order) {
        while (i < tokens.size() && tokens[i].kind == Token::Sep)
            ++i;
        if (i >= tokens.size())
            break;
        const Token& t = tokens[i];
        if (t.kind == Token::Num) {
            const qint64 n = numberOf(t.text);
            // Short years are widened here: 19 becomes 2019, 20 becomes 1920, 99 becomes 1999, and
            // 100 or more stays as typed. A typed year is therefore never below 100, which
            // noiseIsSafe() relies on.
            if (slot == u'd')
                day = n;
            else if (slot == u'm')
                month = n;
            else
                year = n < 20 ? 2000 + n : n < 100 ? 1900 + n : n;
        } else {
            // A word in a day or year slot refuses the whole text instead of being skipped, so
            // "jan 5" fails in dmy order although it would pass in mdy.
            if (slot != u'm')
                return std::nullopt;
            month = monthOfWord(t.text);
            if (month == 0)
                return std::nullopt;
        }
        ++i;
        // Moved only when a token has filled a slot. Separators skipped while looking for a
        // missing slot stay in front of `next`, where expectDateTime() still has to judge them.
        next = i;
        ++given;
    }
    // The ranges are checked while the numbers are still 64 bits wide, since narrowing a huge
    // value to int first could turn it into a plausible day. A text made only of separators ends
    // here as well, with nothing given.
    if (given == 0 || day < 1 || day > 31 || month < 1 || month > 12 || year < 1 || year > 9999)
        return std::nullopt;
    const QDate d{int(year), int(month), int(day)};
    // Catches days the month does not have, including those made up from today: in ymd order with
    // today 31 January 2021, "2023 2" asks for 31 February and is refused.
    if (!d.isValid())
        return std::nullopt;
    return d;
}

DateOutcome expectDate(const QList<Token>& tokens, const QString& order, const QDate& today)
{
    if (allBlank(joined(tokens)))
        return {true, QDate()};
    qsizetype next = 0;
    const std::optional<QDate> d = datePart(tokens, order, today, next);
    if (!d)
        return {};
    // After the date, words and separators are let through but a further number is not: "1/2/2020
    // xy" is accepted and "1/2/2020 5" refused.
    for (qsizetype i = next; i < tokens.size(); ++i)
        if (tokens[i].kind == Token::Num)
            return {};
    return {true, *d};
}

// Stricter than expectDate() about what follows the date: an optional blank, a number, up to two
// more numbers each after a single colon, an optional blank, and then the end. A date alone gives
// midnight, and "1/2/2020 9:5" gives 09:05:00.
DateTimeOutcome expectDateTime(const QList<Token>& tokens, const QString& order, const QDate& today)
{
    if (allBlank(joined(tokens)))
        return {true, false, QDateTime()};
    qsizetype i = 0;
    const std::optional<QDate> d = datePart(tokens, order, today, i);
    if (!d)
        return {false, true, {}};
    const auto isBlankSep = [&](qsizetype k) {
        return k < tokens.size() && tokens[k].kind == Token::Sep && allBlank(tokens[k].text);
    };
    // The separator must be exactly one colon. Neighbouring separators are merged into one token,
    // so " :" or "::" does not match and the text is refused.
    const auto isColon = [&](qsizetype k) {
        return k < tokens.size() && tokens[k].kind == Token::Sep && tokens[k].text == u":";
    };
    const auto isNum = [&](qsizetype k) { return k < tokens.size() && tokens[k].kind == Token::Num; };
    qint64 hms[3] = {0, 0, 0};
    if (isBlankSep(i))
        ++i;
    if (isNum(i)) {
        hms[0] = numberOf(tokens[i++].text);
        // A colon is consumed only together with the number after it. In "9:" the colon is left
        // over, and the check for remaining tokens below refuses the text.
        for (int part = 1; part < 3 && isColon(i) && isNum(i + 1); ++part) {
            hms[part] = numberOf(tokens[i + 1].text);
            i += 2;
        }
        if (isBlankSep(i))
            ++i;
    }
    if (i < tokens.size())
        return {};
    // No lower bound is needed, as a run of digits has no sign. The conversion to int below relies
    // on this check having come first.
    if (hms[0] > 23 || hms[1] > 59 || hms[2] > 59)
        return {};
    return {true, false, QDateTime(*d, QTime(int(hms[0]), int(hms[1]), int(hms[2])))};
}

// ---- the generator

class TextGen {
public:
    // Every choice draws from this one generator, so a seed replays the same texts only while the
    // calls keep their number and order. Adding or moving a single draw changes all the texts
    // after it.
    explicit TextGen(quint32 seed) : rng_(seed) {}

    int below(int n) { return int(rng_.bounded(n)); }
    bool chance(int percent) { return below(100) < percent; }

    QString digits()
    {
        static const char16_t zeroes[] = {u'0', u'0', u'0', u'0', u'0', u'0', u'0', u'\u0660',
                                          u'\uFF10'}; // mostly ASCII; Arabic-Indic, full width
        // One script is picked for the whole run. Decimal digits follow their zero in code order,
        // so adding 0 to 9 to it gives the right character.
        const char16_t zero = zeroes[below(int(std::size(zeroes)))];
        QString s;
        if (chance(60)) {
            // Something near a real day, month, year or time.
            static const int limits[] = {13, 32, 61, 100, 2100};
            int v = below(limits[below(int(std::size(limits)))]);
            // Only the limit 2100 can give more than 200. Most of those values are folded into
            // 1900 to 2099: 1234 becomes 1900 + 34 = 1934.
            if (v > 200 && chance(80))
                v = 1900 + v % 200;
            s = QString::number(v);
            if (s.size() == 1 && chance(30))
                s.prepend(u'0');
            for (QChar& c : s)
                c = QChar(char16_t(zero + c.digitValue()));
            return s;
        }
        // Usually one to four digits, otherwise up to 25, which can go past the cap in numberOf().
        int len = 1 + below(chance(85) ? 4 : 25);
        if (chance(15))
            s += QString(below(4), QChar(zero)); // leading zeros
        for (int k = 0; k < len; ++k)
            s += QChar(char16_t(zero + below(10)));
        return s;
    }

    QString word()
    {
        if (chance(70)) {
            QString m = QString::fromLatin1(englishMonths[below(12)]);
            if (chance(50))
                m = m.left(3);
            for (QChar& c : m)
                if (chance(30))
                    c = c.toUpper();
            if (chance(10))
                m += QStringLiteral("xy"); // not a month any more
            return m;
        }
        // No month name can be spelt with these letters alone, so a word from here is always
        // refused in a month slot. They include letters outside ASCII to try the scanner's idea of
        // a letter.
        static const QString letters = QStringLiteral("abqxyzéßΩж");
        QString w;
        const int len = 1 + below(6);
        for (int k = 0; k < len; ++k)
            w += letters.at(below(int(letters.size())));
        return w;
    }

    QString separator(bool mayBeEmpty)
    {
        // No entry may hold a letter or a decimal digit, or the tokens would no longer match the
        // text's real runs. "½" qualifies because it is a number character but not a decimal
        // digit.
        static const QStringList seps = {
            QStringLiteral("/"), QStringLiteral("."), QStringLiteral("-"), QStringLiteral(" "),
            QStringLiteral(","), QStringLiteral("\t"), QStringLiteral(":"), QStringLiteral("½"),
            QStringLiteral("\u200F"), QStringLiteral("\u0301"), QStringLiteral("😀"),
            QStringLiteral("  "), QStringLiteral("'"), QStringLiteral("\n")};
        if (mayBeEmpty && chance(40))
            return {};
        QString s;
        const int len = 1 + (chance(80) ? 0 : below(3));
        for (int k = 0; k < len; ++k)
            s += chance(60) ? seps.at(below(4)) : seps.at(below(int(seps.size())));
        return s;
    }

    QString blanks()
    {
        static const QStringList b = {QStringLiteral(" "), QStringLiteral("  "), QStringLiteral("\t")};
        return b.at(below(int(b.size())));
    }

    // A date text, sometimes followed by a time, as tokens.
    QString likelyNumber(QChar slot)
    {
        // Each number fits its slot alone, but the date may still not exist: day 31 can meet a
        // 30-day month. Years are two-digit or shorter half of the time, otherwise 1900 to 2099.
        const int v = slot == u'd' ? 1 + below(31) : slot == u'm' ? 1 + below(12)
                    : chance(50)   ? below(100)
                                   : 1900 + below(200);
        QString s = QString::number(v);
        if (s.size() == 1 && chance(30))
            s.prepend(u'0');
        return s;
    }

    QList<Token> dateTokens(bool withTime, const QString& order)
    {
        QList<Token> t;
        // Keeps the rule that neighbours differ in kind. An empty separator adds nothing, so "1"
        // and "2" with nothing between them become "1 2" rather than 12, while a number and a word
        // stay joined.
        const auto push = [&t](Token::Kind k, const QString& s) {
            if (s.isEmpty())
                return;
            if (!t.isEmpty() && t.last().kind == k) {
                if (k == Token::Sep) {
                    t.last().text += s;
                    return;
                }
                t.append({Token::Sep, QStringLiteral(" ")}); // keep runs apart
            }
            t.append({k, s});
        };
        if (chance(20))
            push(Token::Sep, separator(false));
        // Five of the nine entries ask for a complete date. The others bring blank or
        // separator-only texts, dates filled up from today, and a fourth part that no slot takes.
        static const int partCounts[] = {0, 1, 2, 3, 3, 3, 3, 3, 4};
        const int parts = partCounts[below(int(std::size(partCounts)))];
        // Half of the texts put a likely value in each slot of the entry order.
        const bool likely = chance(50);
        for (int p = 0; p < parts; ++p) {
            if (p > 0)
                push(Token::Sep, separator(true));
            const QChar slot = p < 3 ? order.at(p) : u'x';
            if (likely && slot == u'm' && chance(30))
                push(Token::Word, word());
            else if (likely && slot != u'x')
                push(Token::Num, likelyNumber(slot));
            else if (chance(withTime ? 88 : 80))
                push(Token::Num, digits());
            else
                push(Token::Word, word());
        }
        if (withTime && chance(80)) {
            if (chance(85))
                push(Token::Sep, blanks());
            else
                push(Token::Sep, separator(true));
            push(Token::Num, digits());
            for (int k = 0; k < 2 && chance(70); ++k) {
                push(Token::Sep, chance(90) ? QStringLiteral(":") : separator(false));
                push(Token::Num, digits());
            }
            if (chance(15))
                push(Token::Sep, blanks());
        }
        // A tail to try the leftovers: after a complete date, expectDate() tolerates a word where
        // expectDateTime() refuses it.
        if (chance(12)) {
            push(Token::Sep, separator(!withTime));
            if (chance(70))
                push(Token::Word, word());
            else
                push(Token::Num, digits());
        }
        return t;
    }

    // Any mix of characters, surrogate halves and controls included.
    QString noise()
    {
        // The emoji takes two QChars and characters are picked one at a time, so half a surrogate
        // pair can also come from here.
        static const QString alphabet =
            QStringLiteral("0123456789/.:- \t\naMrJnDcyé٣１½²\u200F\u0301😀%_\\;'\"");
        QString s;
        const int len = below(48);
        for (int k = 0; k < len; ++k) {
            if (chance(5))
                s += QChar(char16_t(below(0x10000))); // lone surrogates too
            else
                s += alphabet.at(below(int(alphabet.size())));
        }
        return s;
    }

    QDate today()
    {
        // Month ends and a leap day, the values most likely to make an impossible date when they
        // fill a missing slot.
        static const QDate fixed[] = {QDate(2019, 6, 15), QDate(2016, 2, 29), QDate(2021, 1, 31),
                                      QDate(2000, 12, 31), QDate(2023, 4, 30)};
        if (chance(80))
            return fixed[below(int(std::size(fixed)))];
        return QDate(1900, 1, 1).addDays(below(200 * 365));
    }

private:
    QRandomGenerator rng_;
};

// All six orders of the three slots. Each string must hold d, m and y once, since datePart() and
// formatFor() take any letter other than d and m for the year.
const QStringList orders = {QStringLiteral("dmy"), QStringLiteral("mdy"), QStringLiteral("ymd"),
                            QStringLiteral("ydm"), QStringLiteral("myd"), QStringLiteral("dym")};

// The display format that shows a date in the entry order, as the program pairs them.
QString formatFor(const QString& order)
{
    QString f;
    for (const QChar c : order) {
        if (!f.isEmpty())
            f += u'/';
        f += c == u'd' ? QStringLiteral("%3:02d") : c == u'm' ? QStringLiteral("%2:02d")
                                                               : QStringLiteral("%1:4d");
    }
    return f;
}

QString visible(const QString& s)
{
    QString out;
    for (const QChar c : s)
        out += c.isPrint() && c.unicode() < 0x80 ? QString(c)
                                                 : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    return u'"' + out + u'"';
}

} // namespace

class TestDateEntry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void scannerFollowsTheRules();
    void noiseIsSafe();
    void fieldsAgreeWithTheScanner();

private:
    // The other two tests add 1 and 2 to it, so each has its own sequence and can be replayed
    // without running the others.
    quint32 seed_ = 0;
};

void TestDateEntry::initTestCase()
{
    seed_ = announcedSeed(20240611);
}

void TestDateEntry::cleanup()
{
    // The format and the entry order are global, and scannerFollowsTheRules() changes them for
    // each order. Qt Test calls this after every test function, a failed one included, so the
    // later tests find the dmy order they expect.
    setDateFormat(QStringLiteral("%3:02d/%2:02d/%1:4d"));
    setDateScan(QStringLiteral("dmy"));
}

void TestDateEntry::scannerFollowsTheRules()
{
    const int perOrder = countFromEnv(20000);
    TextGen gen(seed_);
    int accepted = 0, refused = 0, acceptedT = 0, refusedT = 0;
    for (const QString& order : orders) {
        setDateScan(order);
        // Must change together with the entry order, because accepted dates are formatted and then
        // scanned again below.
        setDateFormat(formatFor(order));
        for (int n = 0; n < perOrder; ++n) {
            const bool withTime = gen.chance(50);
            const QList<Token> tokens = gen.dateTokens(withTime, order);
            const QString text = joined(tokens);
            const QDate today = gen.today();
            const QByteArray where = (order + u' ' + visible(text) + QStringLiteral(" today ") +
                                      today.toString(Qt::ISODate) + QStringLiteral(" #") +
                                      QString::number(n)).toUtf8();

            const DateOutcome want = expectDate(tokens, order, today);
            // A value no test expects by default: if a blank text were accepted without setting
            // the date, this would remain and differ from the expected null date.
            QDate got(1111, 1, 1);
            const bool ok = scanDate(text, got, today);
            QVERIFY2(ok == want.ok, (where + (ok ? " accepted" : " refused")).constData());
            if (ok) {
                QVERIFY2(got == want.date, (where + " gave " + got.toString(Qt::ISODate).toUtf8()).constData());
                ++accepted;
                if (got.isValid()) {
                    // Shown and read again (with another today) it is the same day.
                    QDate again;
                    // The other "today" shows up a part lost in formatting, as the scanner would
                    // then fill it from 1990-01-01 instead of from the date itself.
                    QVERIFY2(scanDate(formatDate(got), again, QDate(1990, 1, 1)) && again == got,
                             (where + " shown as " + formatDate(got).toUtf8()).constData());
                }
            } else {
                ++refused;
            }

            const DateTimeOutcome wantT = expectDateTime(tokens, order, today);
            QDateTime gotT;
            bool dateError = false;
            const bool okT = scanDateTime(text, gotT, &dateError, today);
            QVERIFY2(okT == wantT.ok, (where + " (date-time)").constData());
            ++(okT ? acceptedT : refusedT);
            if (!okT)
                QVERIFY2(dateError == wantT.dateError, (where + " (date-time error kind)").constData());
            if (okT) {
                QVERIFY2(gotT == wantT.value, (where + " date-time gave " + gotT.toString(Qt::ISODate).toUtf8()).constData());
                if (gotT.isValid()) {
                    QDateTime again;
                    QVERIFY2(scanDateTime(formatDateTime(gotT), again, nullptr, QDate(1990, 1, 1)) &&
                                 again == gotT,
                             (where + " shown as " + formatDateTime(gotT).toUtf8()).constData());
                    // Without seconds the shown text holds less than the value, so 12:34:56 must
                    // come back as 12:34:00.
                    const QDateTime minutes(gotT.date(), QTime(gotT.time().hour(), gotT.time().minute()));
                    QVERIFY2(scanDateTime(formatDateTime(gotT, false), again, nullptr, QDate(1990, 1, 1)) &&
                                 again == minutes,
                             (where + " shown as " + formatDateTime(gotT, false).toUtf8()).constData());
                }
            }
        }
    }
    qInfo("dates: %d accepted, %d refused; date-times: %d accepted, %d refused", accepted, refused,
          acceptedT, refusedT);
    // The generator must reach both sides of the rules, or the comparison proves little.
    QVERIFY(accepted > perOrder && refused > perOrder);
    // Six orders make six times perOrder texts, so each outcome needs more than a sixth of them.
    // With a very small TESK_RANDOM_COUNT, chance alone can fail this.
    QVERIFY(acceptedT > perOrder && refusedT > perOrder);
}

void TestDateEntry::noiseIsSafe()
{
    const int count = countFromEnv(20000) * 2;
    TextGen gen(seed_ + 1);
    for (int n = 0; n < count; ++n) {
        const QString text = gen.noise();
        const QDate today = gen.today();
        QDate d;
        // Nothing is known about what noise should mean, so only accepted texts are checked
        // further. Blank ones are left out because they are rightly accepted with a null value.
        if (scanDate(text, d, today) && !text.trimmed().isEmpty()) {
            QVERIFY2(d.isValid() && d.year() >= 100 && d.year() <= 9999, qPrintable(visible(text)));
            QDate again;
            QVERIFY2(scanDate(formatDate(d), again, today) && again == d, qPrintable(visible(text)));
        }
        QDateTime dt;
        if (scanDateTime(text, dt, nullptr, today) && !text.trimmed().isEmpty()) {
            QVERIFY2(dt.isValid(), qPrintable(visible(text)));
            QDateTime again;
            QVERIFY2(scanDateTime(formatDateTime(dt), again, nullptr, today) && again == dt,
                     qPrintable(visible(text)));
        }
    }
}

// The fields show, check and give back what the scanner reads, and a value set and shown again
// (or reformatted when the field loses the focus) stays the same value.
void TestDateEntry::fieldsAgreeWithTheScanner()
{
    const int count = countFromEnv(20000) / 10;
    TextGen gen(seed_ + 2);
    EditDate date;
    EditTime time;
    EditTime timeNoSeconds;
    timeNoSeconds.setShowSeconds(false);
    const QString invalidDate = QStringLiteral("Invalid date !");
    const QString invalidTime = QStringLiteral("Invalid time !");
    // sendEvent() delivers at once, so the field has already reformatted its text when the next
    // line runs, and no window needs to be shown or focused.
    const auto focusOut = [](QWidget& w) {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&w, &e);
    };
    for (int n = 0; n < count; ++n) {
        const QList<Token> tokens = gen.dateTokens(gen.chance(50), QStringLiteral("dmy"));
        const QString text = joined(tokens);
        const QByteArray where = visible(text).toUtf8();
        // The fields are given no "today" as the scanner is, so the expectation uses the system's
        // date.
        const QDate today = QDate::currentDate();

        const DateOutcome want = expectDate(tokens, QStringLiteral("dmy"), today);
        date.setValue(QVariant());
        date.setText(text);
        QVERIFY2(date.error() == (want.ok ? QString() : invalidDate),
                 (where + " shown as " + visible(date.text()).toUtf8()).constData());
        if (want.ok) {
            const QVariant v = date.value();
            // An empty field must return an empty QVariant, which is not equal to one holding a
            // null QDate.
            QVERIFY2(v == (want.date.isValid() ? QVariant(want.date) : QVariant()), where.constData());
            focusOut(date);
            QVERIFY2(date.value() == v, where.constData());
            QCOMPARE(date.text(), formatDate(want.date));
            date.setValue(v);
            date.setText(date.text() + QString()); // as if typed again
            QVERIFY2(date.value() == v && date.error().isEmpty(), where.constData());
        }

        const DateTimeOutcome wantT = expectDateTime(tokens, QStringLiteral("dmy"), today);
        for (EditTime* f : {&time, &timeNoSeconds}) {
            f->setValue(QVariant());
            f->setText(text);
            QVERIFY2(f->error() == (wantT.ok ? QString() : wantT.dateError ? invalidDate : invalidTime),
                     (where + " shown as " + visible(f->text()).toUtf8()).constData());
            if (!wantT.ok)
                continue;
            // Read before the focus leaves, so seconds that were typed are still expected here,
            // even from the field that does not show them.
            const QVariant v = f->value();
            QVERIFY2(v == (wantT.value.isValid() ? QVariant(wantT.value) : QVariant()), where.constData());
            focusOut(*f);
            // Without seconds the field shows (and then holds) the minute it shows.
            QDateTime shownValue = wantT.value;
            if (!f->showSeconds() && shownValue.isValid())
                shownValue.setTime(QTime(shownValue.time().hour(), shownValue.time().minute()));
            QCOMPARE(f->text(), formatDateTime(wantT.value, f->showSeconds()));
            const QVariant after = f->value();
            QVERIFY2(after == (shownValue.isValid() ? QVariant(shownValue) : QVariant()), where.constData());
            // After the reformatting, setting and retyping must change nothing more: what the
            // field shows and what it holds now agree.
            f->setValue(after);
            f->setText(f->text() + QString());
            QVERIFY2(f->value() == after && f->error().isEmpty(), where.constData());
        }
    }
}

QTEST_MAIN(TestDateEntry)
#include "tst_dateentry.moc"
