#pragma once
// What the server's client library offers beside a session: a connection string read by libpq
// itself, so that the program understands a string exactly as a connection would. The library
// is loaded on the first call, as it is for the first server session.

#include <QList>
#include <QString>
#include <utility>

// The keywords the connection string (keyword/value or postgresql:// URI) sets, with their
// values, in libpq's order of keywords; libpq's defaults and service files are not applied.
// False, with the reason in *error, when libpq cannot read the string or cannot be loaded.
bool readConninfo(const QString& conninfo, QList<std::pair<QString, QString>>* options,
                  QString* error);

// Why the library cannot be loaded (it is loaded by the call), or an empty text once it is.
QString pgLibraryFailure();
