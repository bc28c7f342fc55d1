#include "db/FaultText.h"

#include <limits>
#include <optional>

namespace {
// Reads an integer the way the program's integer fields do: an optional sign and the digits at
// the start of the text; anything after them is ignored. No digits (or a number beyond the
// 64-bit range of keys) gives no value.
std::optional<qint64> scanInt(QStringView s)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    const qsizetype start = i;
    // The magnitude is gathered unsigned: -2^63 has no positive counterpart.
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    quint64 v = 0;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        const unsigned digit = s[i].unicode() - u'0';
        if (v > (limit - digit) / 10)
            return std::nullopt;
        v = v * 10 + digit;
        ++i;
    }
    if (i == start)
        return std::nullopt;
    return negative ? qint64(0 - v) : qint64(v);
}
} // namespace

QString writeFaultText(const QList<FaultOption>& options)
{
    QString text;
    for (const FaultOption& o : options)
        text += QString::number(o.id) + u':' + (o.checked ? u'1' : u'0') + u';';
    return text;
}

bool isFaultChecked(const QString& text, RecordId faultId)
{
    qsizetype pos = 0;
    for (;;) {
        const qsizetype end = text.indexOf(u';', pos);
        if (end < 0)
            return false;
        const QStringView entry = QStringView(text).mid(pos, end - pos);
        const qsizetype colon = entry.indexOf(u':');
        if (colon >= 0) {
            const std::optional<qint64> id = scanInt(entry.left(colon));
            if (id && *id == faultId) {
                const std::optional<qint64> value = scanInt(entry.mid(colon + 1));
                return value && *value != 0;
            }
        }
        pos = end + 1;
    }
}
