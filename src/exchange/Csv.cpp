/*
 * Writes fields as comma-separated records ending in CRLF, and reads such text back in one pass,
 * character by character, accepting CR, LF or CRLF as a record's end.
 */
#include "exchange/Csv.h"

QString csvField(const QString& value)
{
    // Spaces at either end are quoted as well, so that they are seen to belong to the value.
    bool quote = value.contains(u',') || value.contains(u'"') || value.contains(u'\n') ||
                 value.contains(u'\r') ||
                 (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()));
    if (!quote)
        return value;
    QString out = value;
    // Inner quotes are doubled before the outer ones are added: 5" pipe becomes "5"" pipe".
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

CsvRead parseCsv(const QString& text)
{
    CsvRead out;
    QStringList record;
    QString field;
    bool quoted = false;   // inside a quoted field
    // Tells a blank line, which gives no record, from a line holding only "", which gives one
    // empty field.
    bool anyField = false; // the record has begun
    int line = 1, recordLine = 1;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        // A quote opens a quoted part only while the field is empty; in ab"c it is kept as a plain
        // character.
        if (c == u'"' && field.isEmpty()) {
            quoted = true;
            anyField = true;
        } else if (c == u',') {
            record << field;
            field.clear();
            anyField = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            if (anyField || !field.isEmpty()) {
                record << field;
                out.records << record;
            }
            record.clear();
            field.clear();
            anyField = false;
            // Blank lines are counted too, so recordLine stays the text's own line number.
            recordLine = ++line;
        } else {
            field += c;
            anyField = true;
        }
    }
    // The text ended inside quotes. The line reported is where that record began, and the records
    // completed before it stay in the result.
    if (quoted) {
        out.ok = false;
        out.line = recordLine;
        return out;
    }
    if (anyField || !field.isEmpty()) {
        record << field;
        out.records << record;
    }
    return out;
}
