#pragma once
// CSV as RFC 4180 writes it: fields separated by commas, records by CR LF; a field that holds a
// comma, a quote, a line break or leading or trailing blanks is quoted, and its quotes doubled.

#include <QList>
#include <QString>
#include <QStringList>

QString csvField(const QString& value);
QString csvRecord(const QStringList& fields); // with its CR LF

// Reads records; a quoted field may hold line breaks. ok is false when a quoted field is not
// closed, and line then tells the record's first line (counted from 1).
struct CsvRead {
    QList<QStringList> records;
    bool ok = true;
    int line = 0;
};
CsvRead parseCsv(const QString& text);
