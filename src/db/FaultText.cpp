#include "db/FaultText.h"

#include <optional>

namespace {
// Reads an integer the way the program's integer fields do: an optional sign and the digits at
// the start of the text; anything after them is ignored. No digits (or too large a number)
// gives no value.
std::optional<qint64> scanInt(QStringView s)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    const qsizetype start = i;
    qint64 v = 0;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        v = v * 10 + (s[i].unicode() - u'0');
        if (v > 0x7FFFFFFFLL + 1)
            return std::nullopt;
        ++i;
    }
    if (i == start)
        return std::nullopt;
    v = negative ? -v : v;
    if (v > 0x7FFFFFFFLL)
        return std::nullopt;
    return v;
}
} // namespace

QString writeFaultText(const QList<FaultOption>& options)
{
    QString text;
    for (const FaultOption& o : options)
        text += QString::number(o.id) + u':' + (o.checked ? u'1' : u'0') + u';';
    return text;
}

bool isFaultChecked(const QString& text, int faultId)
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
