// Date and date-time scanning under any input: no crash, no sanitizer finding, and every text
// accepted gives a real value that reads back the same once shown.
#include "sql/DateFormat.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// The draw in LLVMFuzzerTestOneInput() picks an index from 0 to 5, so its range must change with
// the number of entries here.
const char* const orders[] = {"dmy", "mdy", "ymd", "ydm", "myd", "dym"};

// The display format that shows a date in the entry order.
QString formatFor(const QString& order)
{
    QString f;
    for (const QChar c : order) {
        if (!f.isEmpty())
            f += u'/';
        // The placeholders are numbered by part, not by position: %1 is the year, %2 the month, %3
        // the day. So "dmy" gives "%3:02d/%2:02d/%1:4d".
        f += c == u'd' ? QStringLiteral("%3:02d") : c == u'm' ? QStringLiteral("%2:02d")
                                                               : QStringLiteral("%1:4d");
    }
    return f;
}

// Aborting makes libFuzzer report the input, and the checks after a call can rely on the condition
// that held.
[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const QString order = QString::fromLatin1(orders[in.ConsumeIntegralInRange<int>(0, 5)]);
    // Scan order and display format are shared settings and must agree, since the checks below
    // scan what the format shows. Each run sets both, so nothing carries over from the last input.
    setDateScan(order);
    setDateFormat(formatFor(order));
    // Drawn from the input instead of the clock, so that an input gives the same result on any
    // day. 80000 days reach from 1900 into 2119.
    const QDate today = QDate(1900, 1, 1).addDays(in.ConsumeIntegralInRange<int>(0, 80000));
    const bool utf16 = in.ConsumeBool();
    const std::vector<char> bytes = in.ConsumeRemainingBytes<char>();
    // Taken as UTF-16, the bytes can form unpaired surrogates, which decoding from UTF-8 does not
    // yield. An odd last byte is dropped: 7 bytes give 3 characters.
    const QString text = utf16 ? QString(reinterpret_cast<const QChar*>(bytes.data()),
                                         qsizetype(bytes.size() / 2))
                               : QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    const bool blank = text.trimmed().isEmpty();

    QDate d;
    if (scanDate(text, d, today)) {
        if (blank != d.isNull())
            fail("a blank text must give a null date, and only a blank one", text);
        if (!blank) {
            if (!d.isValid() || d.year() < 100 || d.year() > 9999)
                fail("accepted date out of range", text);
            QDate again;
            // Read back with another "today": the shown date has to be complete and must not
            // borrow a part from the current day.
            if (!scanDate(formatDate(d), again, today.addDays(1)) || again != d)
                fail("date does not read back", text);
        }
    }

    QDateTime dt;
    bool dateError = false;
    if (scanDateTime(text, dt, &dateError, today)) {
        if (blank != dt.isNull())
            fail("a blank text must give a null date-time, and only a blank one", text);
        if (!blank) {
            if (!dt.isValid() || dt.date().year() < 100 || dt.date().year() > 9999)
                fail("accepted date-time out of range", text);
            QDateTime again;
            if (!scanDateTime(formatDateTime(dt), again, nullptr, today.addDays(1)) || again != dt)
                fail("date-time does not read back", text);
            // Shown without seconds, 12:34:56 reads back as 12:34:00, so the comparison value
            // drops them too.
            const QDateTime minutes(dt.date(), QTime(dt.time().hour(), dt.time().minute()));
            if (!scanDateTime(formatDateTime(dt, false), again, nullptr, today) || again != minutes)
                fail("date-time without seconds does not read back", text);
        }
    } else if (!dateError) {
        // The date part was read, so the same text is a date followed by something.
        QDate dateOnly;
        // Digits excuse a refusal here: the text as a whole need not be a date when a time that
        // cannot be read follows it.
        const bool anyDigit = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
        if (!scanDate(text, dateOnly, today) && !anyDigit)
            fail("date-time refused for its time, yet the date is refused too", text);
    }
    return 0;
}
