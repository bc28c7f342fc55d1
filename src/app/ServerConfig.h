#pragma once
// Where the inventory lives when it is shared: a PostgreSQL server named in TESK.ini beside the
// executable (section [database], key "server", a libpq connection string in either form), and
// the password kept in the user's libpq password file instead of the ini.
//
// The ini is read and written line by line: only the "server" line of [database] is ever
// changed, every other line stays as it was, and the connection string is kept exactly as typed
// (no escaping of its own). A connection string is read by libpq itself (loaded on the first
// string read, not at a start on the file), so that the form, the password check and the
// connection all understand it alike.

#include <QList>
#include <QString>
#include <optional>
#include <utility>

// "TESK.ini" beside the database file (the folder of the executable for the program itself).
QString iniPathBeside(const QString& databasePath);

// The server the ini names, or nothing when the file or the key is absent or the key is empty.
// Fails (false, with *error) only when the file is there and cannot be read.
bool readServerSetting(const QString& iniPath, std::optional<QString>* server, QString* error);

// Sets the key (an empty value removes it, leaving the section header). A connection string that
// holds a password or a line end, or that libpq cannot read (or libpq cannot be loaded), is
// refused. The file is replaced as a whole or not at all.
bool writeServerSetting(const QString& iniPath, const QString& server, QString* error);

// One key of one section of an ini file, read and written line by line as the server's: the
// first such key counts, nothing when the file or the key is absent or its value is empty; a
// write of an empty value removes the key, and every other line stays as it was.
bool readIniValue(const QString& iniPath, const QString& section, const QString& key,
                  std::optional<QString>* value, QString* error);
bool writeIniValue(const QString& iniPath, const QString& section, const QString& key,
                   const QString& value, QString* error);

// The fields of the server form.
struct ServerFields {
    QString host;
    QString port;
    QString database;
    QString user;
    QString password;
    // disable, allow, prefer, require, verify-ca, verify-full; empty: libpq's default
    QString sslMode;
    // The keys that the form has no field for (service, connect_timeout, ...), kept in order so
    // that a setting edited in the form loses none of them.
    QList<std::pair<QString, QString>> others;
};

// One value as libpq's keyword/value form wants it: bare when it can be, else in single quotes
// with ' and \ escaped by a backslash.
QString quoteConninfoValue(const QString& value);

// The keyword/value connection string of the fields, the other keys after them; empty fields
// are left out, the password only when `withPassword`.
QString buildConninfo(const ServerFields& f, bool withPassword);

// The fields of a connection string in either form (keyword/value or postgresql:// URI); the keys
// the form has no field for go to `others`, in libpq's order of keywords. False, with the reason
// in *error, when libpq cannot read the string or cannot be loaded.
bool parseConninfo(const QString& conninfo, ServerFields* fields, QString* error = nullptr);

// Whether the connection string carries a password (password=..., or user:password@ in a URI).
// A string that libpq cannot read counts as one: what it holds cannot be told.
bool conninfoHasPassword(const QString& conninfo);

// The connection string with its password taken out, for messages: as typed when it holds none;
// a URI keeps its form where the rest reads back the same, else the keyword/value form is shown.
QString conninfoWithoutPassword(const QString& conninfo);

// The libpq password file: $PGPASSFILE, else ~/.pgpass.
QString passwordFilePath();

// Escapes ':' and '\' with a backslash, as a field of the password file wants.
QString escapePassField(const QString& value);

// Writes host:port:database:user:password into the password file (created with mode 0600; an
// existing line for the same host, port, database and user is replaced, other lines kept). Empty
// fields become libpq's defaults (localhost, 5432, the user's name for both database and user).
bool writePassword(const QString& passFile, const ServerFields& f, QString* error);

// True once per ini file: whether to warn now that its connection string holds a password. The
// answer is remembered in the user's settings, so the warning is not repeated on every start.
bool firstPasswordWarning(const QString& iniPath);

// The warning itself.
QString passwordWarningText(const QString& iniPath);
