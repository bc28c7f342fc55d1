/*
 * Builds CSV records, quoting a field only where its plain text could be misread.
 */
#include "exchange/Csv.h"

QString csvField(const QString& value)
{
    // front() and back() need a character, hence the test for empty; an empty value is written as
    // nothing, without quotes.
    bool quote = value.contains(u',') || value.contains(u'"') || value.contains(u'\n') ||
                 value.contains(u'\r') ||
                 (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()));
    if (!quote)
        return value;
    QString out = value;
    // Doubled before the outer quotes are added: a"b becomes "a""b".
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

QString csvRecord(const QStringList& fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i)
            line += u',';
        line += csvField(fields[i]);
    }
    return line + QStringLiteral("\r\n");
}
