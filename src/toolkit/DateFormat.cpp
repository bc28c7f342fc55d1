// Placeholder until the full scanner lands.
#include "toolkit/DateFormat.h"

static QString g_format = QStringLiteral("%3:02d/%2:02d/%1:4d");
static QString g_scan = QStringLiteral("dmy");

void setDateFormat(const QString& format) { g_format = format; }
void setDateScan(const QString& order) { g_scan = order; }
QString dateFormat() { return g_format; }
QString dateScan() { return g_scan; }

QString formatDate(const QDate& d)
{
    // An invalid date yields an empty string, so an unset value shows as blank.
    if (!d.isValid())
        return {};
    return QString::asprintf("%02d/%02d/%04d", d.day(), d.month(), d.year());
}

QString formatDateTime(const QDateTime& dt, bool seconds)
{
    if (!dt.isValid())
        return {};
    const QTime t = dt.time();
    // The guard above ensures formatDate returns text here. Without seconds the time is cut, not
    // rounded: 09:05:59 gives " 09:05".
    return formatDate(dt.date()) + (seconds ? QString::asprintf(" %02d:%02d:%02d", t.hour(), t.minute(), t.second())
                                            : QString::asprintf(" %02d:%02d", t.hour(), t.minute()));
}

bool scanDate(const QString& text, QDate& out, const QDate&)
{
    // Overwrites out even on failure; 31/02/2024 leaves it invalid.
    out = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    // Empty input counts as success although out is invalid, so true alone doesn't mean there is a
    // date.
    return text.isEmpty() || out.isValid();
}

bool scanDateTime(const QString& text, QDateTime& out, bool* dateError, const QDate&)
{
    out = QDateTime::fromString(text, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // Callers may pass null for dateError.
    if (dateError)
        *dateError = false;
    return text.isEmpty() || out.isValid();
}
