/*
 * Writes dates as text and reads typed text back, steered by two process-wide strings, g_format
 * for display and g_scan for the order of entry. Formatting goes through formatArgs, a small
 * printf-like interpreter that parses each conversion and leaves the value to formatOne and the
 * filling to pad. Both scanners start with scanDatePart, which reports where it stopped, so that
 * each caller can judge the rest by its own rule. When a text is refused, the caller's date or
 * date-time is left untouched.
 */
#include "sql/DateFormat.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
QString g_format = QStringLiteral("%3:02d/%2:02d/%1:4d");
// Holds d, m and y once each, in lower case; scanDatePart relies on this and takes whatever is not
// d or m as the year.
QString g_scan = QStringLiteral("dmy");

// Keeps a format with a huge width or precision from producing a huge text.
constexpr int MaxWidth = 100;
// Large enough to fail every range check in the scanners, and small enough that one more digit
// still fits in 64 bits.
constexpr qint64 Saturated = 1000000000; // digit runs stop growing here

// One "%..." conversion of formatArgs().
struct Conversion {
    bool left = false, plus = false, space = false, zero = false, alt = false;
    int width = 0;
    // -1 means none was given, which differs from 0: with precision 0 the value 0 prints no
    // digits.
    int precision = -1;
    QChar conv;
};

// signLen is the length of the sign or prefix at the front of body, which zeros must not precede:
// "-5" with width 4 and the zero flag gives "-005".
QString pad(QString body, const Conversion& sp, int signLen)
{
    const int fill = sp.width - int(body.size());
    if (fill <= 0)
        return body;
    // Tested before the zero flag, so left alignment wins when both are given.
    if (sp.left)
        return body + QString(fill, QLatin1Char(' '));
    // Zero padding goes between the sign (or 0x) and the digits; ignored with a precision.
    if (sp.zero && sp.precision < 0 && sp.conv != QLatin1Char('s') && sp.conv != QLatin1Char('c'))
        return body.left(signLen) + QString(fill, QLatin1Char('0')) + body.mid(signLen);
    return QString(fill, QLatin1Char(' ')) + body;
}

QString formatOne(const Conversion& sp, const QVariant& arg)
{
    const char c = sp.conv.toLatin1();
    if (c == 's') {
        QString t = arg.toString();
        if (sp.precision >= 0)
            t.truncate(sp.precision);
        return pad(t, sp, 0);
    }
    if (c == 'c') {
        const qlonglong code = arg.toLongLong();
        const char32_t c32 = char32_t(code);
        // A code outside 1 to 0x10FFFF gives an empty text, which is still padded to the width.
        const QString t = code > 0 && code <= 0x10FFFF ? QString::fromUcs4(&c32, 1)
                                                       : QString();
        return pad(t, sp, 0);
    }
    bool ok = false;
    const qlonglong v = arg.toLongLong(&ok);
    // An argument that is no number is shown as its own text; a null one goes on as 0.
    if (!ok && !arg.isNull())
        return pad(arg.toString(), sp, 0);
    const bool isSigned = c == 'd' || c == 'i';
    const int base = (c == 'x' || c == 'X') ? 16 : c == 'o' ? 8 : 10;
    QString digits;
    QString sign;
    if (isSigned) {
        // The magnitude is taken unsigned, because negating the smallest 64-bit value would
        // overflow.
        const quint64 mag = v < 0 ? quint64(0) - quint64(v) : quint64(v);
        digits = QString::number(mag, 10);
        sign = v < 0 ? QStringLiteral("-") : sp.plus ? QStringLiteral("+")
                                         : sp.space ? QStringLiteral(" ") : QString();
    } else {
        // A negative value is read as its 64-bit pattern, so -1 in hexadecimal is sixteen f's.
        digits = QString::number(quint64(v), base);
        if (c == 'X')
            digits = digits.toUpper();
        if (sp.alt && v != 0)
            sign = base == 16 ? (c == 'X' ? QStringLiteral("0X") : QStringLiteral("0x"))
                 : base == 8 ? QStringLiteral("0") : QString();
    }
    // Precision is the least number of digits, the sign not counted: 7 with ".3" gives 007.
    if (sp.precision >= 0) {
        if (sp.precision == 0 && v == 0)
            digits.clear();
        else if (digits.size() < sp.precision)
            digits = QString(sp.precision - int(digits.size()), QLatin1Char('0')) + digits;
    }
    return pad(sign + digits, sp, int(sign.size()));
}

// Reads a run of decimal digits at p (capped at MaxWidth); returns -1 when there is none.
int readSmallNumber(const QString& f, qsizetype& p)
{
    // -1 lets the caller tell a missing number from a written 0. Otherwise p passes the whole run,
    // even when the value is capped, so parsing goes on after the last digit.
    if (p >= f.size() || !f.at(p).isDigit())
        return -1;
    qint64 n = 0;
    while (p < f.size() && f.at(p).isDigit()) {
        n = std::min<qint64>(n * 10 + f.at(p).digitValue(), Saturated);
        ++p;
    }
    return int(std::min<qint64>(n, MaxWidth));
}

bool isSeparator(QChar c)
{
    // Numbers that are not decimal digits, such as ½, separate too. What stops a run of separators
    // is therefore a digit or a letter, the two cases scanDatePart tells apart.
    return !c.isLetterOrNumber() || (c.isNumber() && !c.isDigit());
}

// The macro only marks the texts for translation; monthOfName translates them at each call, so a
// change of language takes effect at once.
const char* const monthNames[12] = {
    QT_TRANSLATE_NOOP("DateFormat", "January"), QT_TRANSLATE_NOOP("DateFormat", "February"),
    QT_TRANSLATE_NOOP("DateFormat", "March"),   QT_TRANSLATE_NOOP("DateFormat", "April"),
    QT_TRANSLATE_NOOP("DateFormat", "May"),     QT_TRANSLATE_NOOP("DateFormat", "June"),
    QT_TRANSLATE_NOOP("DateFormat", "July"),    QT_TRANSLATE_NOOP("DateFormat", "August"),
    QT_TRANSLATE_NOOP("DateFormat", "September"), QT_TRANSLATE_NOOP("DateFormat", "October"),
    QT_TRANSLATE_NOOP("DateFormat", "November"), QT_TRANSLATE_NOOP("DateFormat", "December"),
};
const char* const monthShort[12] = {
    QT_TRANSLATE_NOOP("DateFormat", "Jan"), QT_TRANSLATE_NOOP("DateFormat", "Feb"),
    QT_TRANSLATE_NOOP("DateFormat", "Mar"), QT_TRANSLATE_NOOP("DateFormat", "Apr"),
    QT_TRANSLATE_NOOP("DateFormat", "May"), QT_TRANSLATE_NOOP("DateFormat", "Jun"),
    QT_TRANSLATE_NOOP("DateFormat", "Jul"), QT_TRANSLATE_NOOP("DateFormat", "Aug"),
    QT_TRANSLATE_NOOP("DateFormat", "Sep"), QT_TRANSLATE_NOOP("DateFormat", "Oct"),
    QT_TRANSLATE_NOOP("DateFormat", "Nov"), QT_TRANSLATE_NOOP("DateFormat", "Dec"),
};

// 1..12 for a month name or short form (English or translated, any case), else 0.
int monthOfName(const QString& word)
{
    for (int i = 0; i < 12; ++i) {
        for (const char* n : {monthNames[i], monthShort[i]}) {
            // The whole word must match, so a longer abbreviation such as "Sept" does not match
            // the English forms.
            if (word.compare(QLatin1String(n), Qt::CaseInsensitive) == 0 ||
                word.compare(QCoreApplication::translate("DateFormat", n), Qt::CaseInsensitive) == 0)
                return i + 1;
        }
    }
    return 0;
}

// A run of digits as a number, saturating so that no run can overflow.
qint64 readDigits(const QString& s, qsizetype& p)
{
    qint64 n = 0;
    while (p < s.size() && s.at(p).isDigit()) {
        n = std::min<qint64>(n * 10 + s.at(p).digitValue(), Saturated);
        ++p;
    }
    return n;
}

bool isBlank(const QString& s)
{
    return s.trimmed().isEmpty();
}

// Reads the date at the start of s in the entry order; p ends after the last part read.
bool scanDatePart(const QString& s, qsizetype& p, QDate& out, const QDate& today)
{
    const QDate base = today.isValid() ? today : QDate::currentDate();
    // Parts start as today's and are overwritten as they are read: with "dmy" on 15/06/2024, "5/3"
    // gives 5 March 2024.
    qint64 day = base.day(), month = base.month(), year = base.year();
    int given = 0;
    p = 0;
    for (const QChar kind : std::as_const(g_scan)) {
        // The look-ahead uses q, and p moves only once a part is accepted, so separators after the
        // last part are left to the caller.
        qsizetype q = p;
        while (q < s.size() && isSeparator(s.at(q)))
            ++q;
        if (q >= s.size())
            break; // the parts left out come from today
        if (s.at(q).isDigit()) {
            const qint64 n = readDigits(s, q);
            if (kind == QLatin1Char('d'))
                day = n;
            else if (kind == QLatin1Char('m'))
                month = n;
            else
                year = n < 20 ? 2000 + n : n < 100 ? 1900 + n : n;
        } else {
            // A letter: only a month name may stand here.
            if (kind != QLatin1Char('m'))
                return false;
            // No separator is needed between digits and letters: "5mar2012" reads as 5, March,
            // 2012.
            const qsizetype start = q;
            while (q < s.size() && s.at(q).isLetter())
                ++q;
            month = monthOfName(s.mid(start, q - start));
            if (month == 0)
                return false;
        }
        p = q;
        ++given;
    }
    // A text of separators alone, such as "--", is refused instead of becoming today.
    if (given == 0)
        return false;
    // Checked as 64-bit values before narrowing to int; a saturated run of digits fails here.
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1 || year > 9999)
        return false;
    const QDate d{int(year), int(month), int(day)};
    // Catches days the month lacks, also when the day came from today: with "ymd" on the 31st,
    // "2023/2" is refused.
    if (!d.isValid())
        return false;
    out = d;
    return true;
}
} // namespace

void setDateFormat(const QString& format)
{
    g_format = format;
}

void setDateScan(const QString& order)
{
    const QString o = order.toLower();
    // Three characters that include all three letters can only be a permutation, so no test for
    // repeats is needed.
    if (o.size() == 3 && o.contains(QLatin1Char('d')) && o.contains(QLatin1Char('m')) &&
        o.contains(QLatin1Char('y')))
        g_scan = o;
}

QString dateScan()
{
    return g_scan;
}

QString formatArgs(const QString& f, const QVariantList& args)
{
    QString out;
    int next = 0; // index of the argument a plain "%conv" takes
    qsizetype i = 0;
    while (i < f.size()) {
        const QChar ch = f.at(i);
        if (ch != QLatin1Char('%')) {
            out += ch;
            ++i;
            continue;
        }
        if (i + 1 < f.size() && f.at(i + 1) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            i += 2;
            continue;
        }
        // Kept so that a sequence that proves to be no conversion can be copied out from its
        // percent sign.
        const qsizetype start = i;
        qsizetype p = i + 1;
        int argIndex = -1;
        {
            // Digits here may be a position or a width, and only a colon after them decides. In
            // "%02d" there is none, so p stays put and they are read again as the zero flag and
            // width 2.
            qsizetype q = p;
            const int n = readSmallNumber(f, q);
            if (n >= 1 && q < f.size() && f.at(q) == QLatin1Char(':')) {
                argIndex = n - 1;
                p = q + 1;
            }
        }
        Conversion sp;
        for (; p < f.size(); ++p) {
            const QChar c = f.at(p);
            if (c == QLatin1Char('-')) sp.left = true;
            else if (c == QLatin1Char('+')) sp.plus = true;
            else if (c == QLatin1Char(' ')) sp.space = true;
            else if (c == QLatin1Char('0')) sp.zero = true;
            else if (c == QLatin1Char('#')) sp.alt = true;
            else break;
        }
        // A missing number comes back as -1 and becomes 0 here; likewise a lone "." means
        // precision 0.
        sp.width = std::max(0, readSmallNumber(f, p));
        if (p < f.size() && f.at(p) == QLatin1Char('.')) {
            ++p;
            sp.precision = std::max(0, readSmallNumber(f, p));
        }
        // Length letters are accepted but change nothing, as integers are read as 64-bit anyway.
        while (p < f.size() && (f.at(p) == QLatin1Char('l') || f.at(p) == QLatin1Char('h')))
            ++p;
        if (p >= f.size() || !QStringLiteral("diuxXosc").contains(f.at(p))) {
            // Not a conversion: keep the text as it is.
            out += f.mid(start, p - start);
            // Goes on at the character that did not fit, which may be ordinary text or start a new
            // conversion; p is past the percent sign, so the loop always advances.
            i = p;
            continue;
        }
        sp.conv = f.at(p);
        if (argIndex < 0)
            argIndex = next;
        // A position moves the plain count as well: after "%3:d" a plain "%d" takes argument 4. A
        // missing argument adds nothing, not even padding, but is still counted.
        next = argIndex + 1;
        if (argIndex < args.size())
            out += formatOne(sp, args.at(argIndex));
        i = p + 1;
    }
    return out;
}

QString formatDate(const QDate& d)
{
    if (!d.isValid())
        return {};
    return formatArgs(g_format, {d.year(), d.month(), d.day()});
}

QString formatDateTime(const QDateTime& dt, bool seconds)
{
    if (!dt.isValid())
        return {};
    const QTime t = dt.time();
    return formatDate(dt.date()) +
           (seconds ? formatArgs(QStringLiteral(" %02d:%02d:%02d"), {t.hour(), t.minute(), t.second()})
                    : formatArgs(QStringLiteral(" %02d:%02d"), {t.hour(), t.minute()}));
}

bool scanDate(const QString& text, QDate& out, const QDate& today)
{
    if (isBlank(text)) {
        out = QDate();
        return true;
    }
    qsizetype p = 0;
    QDate d;
    if (!scanDatePart(text, p, d, today))
        return false;
    // Other trailing text is let through, but a further digit is not: "5/3/2012 x" is accepted and
    // "5/3/2012 7" refused.
    for (; p < text.size(); ++p)
        if (text.at(p).isDigit())
            return false;
    out = d;
    return true;
}

bool scanDateTime(const QString& text, QDateTime& out, bool* dateError, const QDate& today)
{
    // Cleared first, so a refusal further down that leaves it false is one of the time part.
    if (dateError)
        *dateError = false;
    if (isBlank(text)) {
        out = QDateTime();
        return true;
    }
    qsizetype p = 0;
    QDate d;
    // A time needs all three date parts before it: with "dmy", "5/3 14:30" takes 14 as the year
    // and is then refused at the colon.
    if (!scanDatePart(text, p, d, today)) {
        if (dateError)
            *dateError = true;
        return false;
    }
    const auto skipBlanks = [&] {
        while (p < text.size() && text.at(p).isSpace())
            ++p;
    };
    qint64 hh = 0, mm = 0, ss = 0;
    skipBlanks();
    if (p < text.size()) {
        if (!text.at(p).isDigit())
            return false;
        hh = readDigits(text, p);
        // Minutes and seconds are optional, so "14" alone means 14:00:00, but a colon must be
        // followed directly by a digit.
        if (p < text.size() && text.at(p) == QLatin1Char(':')) {
            ++p;
            if (p >= text.size() || !text.at(p).isDigit())
                return false;
            mm = readDigits(text, p);
            if (p < text.size() && text.at(p) == QLatin1Char(':')) {
                ++p;
                if (p >= text.size() || !text.at(p).isDigit())
                    return false;
                ss = readDigits(text, p);
            }
        }
        skipBlanks();
        // Unlike scanDate, nothing but blanks may follow.
        if (p < text.size())
            return false;
    }
    // Comes before the casts to int; 24:00 and a 60th second are refused.
    if (hh > 23 || mm > 59 || ss > 59)
        return false;
    const QDateTime dt(d, QTime(int(hh), int(mm), int(ss)));
    if (!dt.isValid())
        return false;
    out = dt;
    return true;
}
