#pragma once
// Writing CSV as RFC 4180 has it: fields separated by commas, records by CR LF; a field that
// holds a comma, a quote, a line break or leading or trailing blanks is quoted, and its quotes
// doubled. (The game import reads CSV itself, streamed: see GameImport.cpp.)

#include <QString>
#include <QStringList>

QString csvField(const QString& value);
QString csvRecord(const QStringList& fields); // with its CR LF
