#pragma once
// The process-wide date settings and the scanning and formatting of dates and date-times.
//
// Display format: a positional format where argument 1 is the year, 2 the month, 3 the day,
// e.g. "%3:02d/%2:02d/%1:4d" gives 05/03/2012. A date-time adds " %02d:%02d:%02d"
// (or " %02d:%02d" without seconds). A null date formats as an empty text.
//
// Entry order, e.g. "dmy": typed text is read as up to three numbers in that order, separated by
// any run of characters that are neither letters nor digits; a month name or its short form may
// stand in the month's place; missing trailing parts take today's values; years below 20 are
// 2000 + n, 20 to 99 are 1900 + n; only non-digits may follow the date. Empty text is a null
// date. Years above 9999 are refused: the database keeps four-digit years.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantList>

void setDateFormat(const QString& format);
// The order is a permutation of "d", "m" and "y" (any case); any other text is ignored.
void setDateScan(const QString& order);
QString dateScan();

// printf-like formatting with optional argument positions: "%N:conv" takes argument N
// (1-based), a plain "%conv" takes the argument after the one used last; "%%" is a percent
// sign. A conversion is [flags "-+ 0#"][width][.precision] and one of d i u x X o s c. A missing
// argument formats as an empty text. Widths and precisions are capped at 100.
QString formatArgs(const QString& format, const QVariantList& args);

QString formatDate(const QDate& d);
QString formatDateTime(const QDateTime& dt, bool seconds = true);

// Scans a date. Returns false for a text that is refused; an empty (or all-blank) text gives a
// null date and true. `today` supplies the parts left out.
bool scanDate(const QString& text, QDate& out, const QDate& today = QDate::currentDate());

// Scans a date, optionally followed by blanks, hours, ":" minutes and ":" seconds (the time is
// midnight when left out). `dateError` tells whether a refusal came from the date part
// ("Invalid date !") or the time part ("Invalid time !").
bool scanDateTime(const QString& text, QDateTime& out, bool* dateError = nullptr,
                  const QDate& today = QDate::currentDate());
