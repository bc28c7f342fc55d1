/*
 * Keeps the server's connection string in TESK.ini and its password in the PostgreSQL password
 * file. The ini functions edit the file as lines, so that comments, order and foreign keys survive
 * a change. Connection strings are taken apart by libpq through readOptions(), and ServerFields
 * carries the parts between parsing, building and writePassword(). A string holding a password is
 * refused by writeServerSetting(), while conninfoWithoutPassword() makes one fit to show.
 */
#include "app/ServerConfig.h"

#include "sql/PgLibrary.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <unistd.h>

QString iniPathBeside(const QString& databasePath)
{
    return QFileInfo(databasePath).dir().filePath(QStringLiteral("TESK.ini"));
}

namespace {
using Options = QList<std::pair<QString, QString>>;

// The keywords libpq reads in the string, or false with the reason in *error.
bool readOptions(const QString& conninfo, Options* options, QString* error)
{
    QString why;
    if (readConninfo(conninfo, options, &why))
        return true;
    // Callers that only need a yes or no pass a null `error`.
    if (error)
        *error =
            QCoreApplication::translate("ServerConfig", "The connection string cannot be read: %1")
                .arg(why);
    return false;
}

bool isPassword(const std::pair<QString, QString>& option)
{
    return option.first == QLatin1String("password");
}

bool hasPassword(const Options& options)
{
    return std::any_of(options.begin(), options.end(), isPassword);
}
} // namespace

// ---- The ini file, line by line ----

namespace {
const QString kSection = QStringLiteral("database");
const QString kKey = QStringLiteral("server");

// A section header's name, or nothing when the line is not one.
std::optional<QString> sectionOf(const QString& line)
{
    // "  [ Database ] " gives "Database" and "[]" an empty name. The callers compare names without
    // regard to case.
    const QString t = line.trimmed();
    if (t.size() >= 2 && t.startsWith('[') && t.endsWith(']'))
        return t.mid(1, t.size() - 2).trimmed();
    return std::nullopt;
}

bool isComment(const QString& line)
{
    const QString t = line.trimmed();
    return t.startsWith(';') || t.startsWith('#');
}

// Whether the line sets `key`; the value (trimmed) goes to *value.
bool setsKey(const QString& line, const QString& key, QString* value)
{
    if (isComment(line))
        return false;
    // Only the first "=" divides key and value, as a connection string has its own: "server =
    // host=db port=5433" sets "server" to "host=db port=5433".
    const qsizetype eq = line.indexOf('=');
    if (eq < 0 || line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
        return false;
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return true;
}

bool readLines(const QString& path, QStringList* lines, bool* exists, QString* lineEnd,
               QString* error)
{
    QFile f(path);
    *exists = QFileInfo::exists(path);
    // A missing file is no error. `lines` and `lineEnd` are left as the caller set them, which is
    // why writeIniValue() starts with a line end of its own.
    if (!*exists)
        return true;
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), f.errorString());
        return false;
    }
    const QString text = QString::fromUtf8(f.readAll());
    *lineEnd =
        text.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    *lines = text.split('\n');
    // The "\r" goes, so that lines compare alike whatever their ends. One "\r\n" in the file is
    // enough to have all lines written with it.
    for (QString& l : *lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return true;
}
} // namespace

bool readIniValue(const QString& iniPath, const QString& section, const QString& key,
                  std::optional<QString>* value, QString* error)
{
    value->reset();
    QStringList lines;
    bool exists = false;
    QString lineEnd;
    if (!readLines(iniPath, &lines, &exists, &lineEnd, error))
        return false;
    // Keys before the first header belong to no section and are never matched.
    bool inSection = false;
    for (const QString& line : lines) {
        if (const auto s = sectionOf(line)) {
            inSection = s->compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString v;
        if (inSection && setsKey(line, key, &v)) {
            // An empty value reads as no setting, yet it ends the search: "server=" hides a filled
            // "server" line further down.
            if (!v.isEmpty())
                *value = v;
            return true; // the first one counts, as the writer changes only that one
        }
    }
    return true;
}

bool readServerSetting(const QString& iniPath, std::optional<QString>* server, QString* error)
{
    return readIniValue(iniPath, kSection, kKey, server, error);
}

bool writeServerSetting(const QString& iniPath, const QString& server, QString* error)
{
    // A line break in the value would start a new line in the ini, which would be read as a key or
    // a header of its own.
    if (server.contains('\n') || server.contains('\r')) {
        *error =
            QCoreApplication::translate("ServerConfig", "The connection string must be one line.");
        return false;
    }
    if (!server.isEmpty()) {
        // Read as a connection will read it: what libpq cannot read might hold a password.
        Options options;
        if (!readOptions(server.trimmed(), &options, error))
            return false;
        if (hasPassword(options)) {
            *error = QCoreApplication::translate("ServerConfig",
                                                 "A password is not written into TESK.ini.");
            return false;
        }
    }
    return writeIniValue(iniPath, kSection, kKey, server.trimmed(), error);
}

bool writeIniValue(const QString& iniPath, const QString& section, const QString& key,
                   const QString& value, QString* error)
{
    QStringList lines;
    bool exists = false;
    QString lineEnd = QStringLiteral("\n");
    if (!readLines(iniPath, &lines, &exists, &lineEnd, error))
        return false;
    // Keeps a removal from creating an empty file.
    if (!exists && value.isEmpty())
        return true; // nothing to remove
    // A file that ends with a line end splits into a last empty entry; it is put back on writing.
    const bool endsWithLineEnd = exists && !lines.isEmpty() && lines.last().isEmpty();
    if (endsWithLineEnd)
        lines.removeLast();

    const QString newLine = key + '=' + value;
    qsizetype sectionEnd = -1; // the index after the last non-blank line of [database]
    bool inSection = false;
    bool done = false;
    for (qsizetype i = 0; i < lines.size() && !done; ++i) {
        if (const auto s = sectionOf(lines[i])) {
            inSection = s->compare(section, Qt::CaseInsensitive) == 0;
            if (inSection)
                sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        // Only the first match is changed, the same one readIniValue() stops at.
        if (setsKey(lines[i], key, nullptr)) {
            // Removing shifts the later lines down by one, which does no harm here because `done`
            // ends the loop.
            if (value.isEmpty())
                lines.removeAt(i);
            else
                lines[i] = newLine;
            done = true;
        } else if (!lines[i].trimmed().isEmpty()) {
            sectionEnd = i + 1;
        }
    }
    if (!done && !value.isEmpty()) {
        // The section does not exist yet: its header goes to the end, after a blank line if the
        // last line has text, and the key follows it.
        if (sectionEnd < 0) {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines << QString();
            lines << '[' + section + ']';
            sectionEnd = lines.size();
        }
        // Blank lines before the next header stay below the new key: with "[ui]", "", "[database]"
        // a key for "ui" goes in at index 1, directly under its header.
        lines.insert(sectionEnd, newLine);
    } else if (!done) {
        return true; // no key to remove
    }

    // QSaveFile writes to a temporary file and replaces the ini only in commit(), so a failure
    // leaves the old content whole. A failed write() also shows up there, so its result is not
    // tested.
    QSaveFile out(iniPath);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(iniPath), out.errorString());
        return false;
    }
    // join() puts ends only between lines. The last one is added for a new file or where the old
    // file had it.
    QString text = lines.join(lineEnd);
    if (endsWithLineEnd || !exists)
        text += lineEnd;
    out.write(text.toUtf8());
    if (!out.commit()) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(iniPath), out.errorString());
        return false;
    }
    return true;
}

// ---- Connection strings ----

namespace {
ServerFields fieldsOf(const Options& options)
{
    ServerFields f;
    // Keywords without a field of their own go to `others` in their order, so that buildConninfo()
    // can write them out again instead of losing them.
    for (const auto& [key, value] : options) {
        if (key == QLatin1String("host"))
            f.host = value;
        else if (key == QLatin1String("port"))
            f.port = value;
        else if (key == QLatin1String("dbname"))
            f.database = value;
        else if (key == QLatin1String("user"))
            f.user = value;
        else if (key == QLatin1String("password"))
            f.password = value;
        else if (key == QLatin1String("sslmode"))
            f.sslMode = value;
        else
            f.others.append({key, value});
    }
    return f;
}

// The two prefixes by which libpq tells a URI from the keyword/value form.
bool isUri(const QString& s)
{
    return s.startsWith(QLatin1String("postgresql://")) ||
           s.startsWith(QLatin1String("postgres://"));
}

// The URI without the password of its user info and without its password parameters, the rest
// as typed. Only a guess at where they stand: the caller has libpq read the result again.
QString uriWithoutPassword(QString s)
{
    // Relies on isUri() having been true: without "://" the start would be wrong.
    const qsizetype start = s.indexOf(QLatin1String("://")) + 3;
    qsizetype end = start;
    // User info and host end at the first "/" or "?". An "@" or ":" after that belongs to the path
    // or the parameters.
    while (end < s.size() && s[end] != '/' && s[end] != '?')
        ++end;
    const qsizetype at = s.indexOf('@', start);
    const qsizetype colon = s.indexOf(':', start);
    if (at >= 0 && at < end && colon >= 0 && colon < at)
        s.remove(colon, at - colon);
    const qsizetype query = s.indexOf('?');
    if (query < 0)
        return s;
    QStringList kept;
    // Names are decoded before comparing, since "pass%77ord" means "password" too. The items kept
    // are not decoded, so they stay as typed.
    for (const QString& item : s.mid(query + 1).split('&'))
        if (QUrl::fromPercentEncoding(item.section('=', 0, 0).toUtf8()) !=
            QLatin1String("password"))
            kept << item;
    s.truncate(query);
    return kept.isEmpty() ? s : s + '?' + kept.join('&');
}
} // namespace

QString quoteConninfoValue(const QString& value)
{
    // An empty value needs quotes as well, or nothing would stand after the "=".
    bool bare = !value.isEmpty();
    for (const QChar c : value)
        if (c.isSpace() || c == '\'' || c == '\\' || c == '=')
            bare = false;
    if (bare)
        return value;
    QString out = QStringLiteral("'");
    // Quotes and backslashes get a backslash inside the quotes: it's becomes 'it\'s', while my db
    // only becomes 'my db'.
    for (const QChar c : value) {
        if (c == '\'' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '\'';
}

QString buildConninfo(const ServerFields& f, bool withPassword)
{
    QStringList parts;
    // An empty field is left out altogether, which leaves its default to libpq.
    const auto add = [&parts](const QString& key, const QString& value) {
        if (!value.isEmpty())
            parts << key + '=' + quoteConninfoValue(value);
    };
    // Host and port are trimmed because blanks cannot belong to them. Database, user and password
    // are taken exactly as given.
    add(QStringLiteral("host"), f.host.trimmed());
    add(QStringLiteral("port"), f.port.trimmed());
    add(QStringLiteral("dbname"), f.database);
    add(QStringLiteral("user"), f.user);
    if (withPassword)
        add(QStringLiteral("password"), f.password);
    add(QStringLiteral("sslmode"), f.sslMode);
    // A password among `others` is dropped even with `withPassword`: the field is the only way in.
    for (const auto& [key, value] : f.others)
        if (key != QLatin1String("password"))
            parts << key + '=' + quoteConninfoValue(value);
    return parts.join(' ');
}

bool parseConninfo(const QString& conninfo, ServerFields* fields, QString* error)
{
    *fields = ServerFields();
    // The fields are already cleared at this point, so a string that cannot be read leaves them
    // empty and not with earlier values.
    Options options;
    if (!readOptions(conninfo, &options, error))
        return false;
    *fields = fieldsOf(options);
    return true;
}

bool conninfoHasPassword(const QString& conninfo)
{
    Options options;
    // A string that cannot be read counts as holding a password, because nobody can tell that it
    // does not.
    return !readOptions(conninfo, &options, nullptr) || hasPassword(options);
}

QString conninfoWithoutPassword(const QString& conninfo)
{
    Options options;
    // The string itself is not repeated here, as a password may stand anywhere in it. The text
    // tells a missing client library from a string that is malformed.
    if (!readOptions(conninfo, &options, nullptr))
        return pgLibraryFailure().isEmpty()
                   ? QCoreApplication::translate("ServerConfig",
                                                 "(a connection string that cannot be read)")
                   : QCoreApplication::translate("ServerConfig",
                                                 "(not shown without the PostgreSQL client "
                                                 "library)");
    if (!hasPassword(options))
        return conninfo;
    // What remains is used twice: to check the shortened URI and, if that fails, to build the
    // replacement.
    options.removeIf(isPassword);
    if (isUri(conninfo)) {
        const QString shown = uriWithoutPassword(conninfo);
        Options again;
        // The shortened URI is shown only when libpq reads from it the same options in the same
        // order. Otherwise the keyword form below is shown, which is built from the options and
        // not cut from the text.
        if (readOptions(shown, &again, nullptr) && again == options)
            return shown;
    }
    return buildConninfo(fieldsOf(options), false);
}

// ---- The password file ----

QString passwordFilePath()
{
    const QString env = qEnvironmentVariable("PGPASSFILE");
    return env.isEmpty() ? QDir::home().filePath(QStringLiteral(".pgpass")) : env;
}

// ":" divides the fields of a password file line, so one inside a value needs a backslash, and so
// does the backslash itself: "a:b" becomes "a\:b".
QString escapePassField(const QString& value)
{
    QString out;
    for (const QChar c : value) {
        if (c == ':' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

namespace {
// The first four fields of a password file line, escapes kept, or nothing for a comment or a
// line with fewer fields.
std::optional<QString> passKey(const QString& line)
{
    if (line.startsWith('#'))
        return std::nullopt;
    int fields = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // The character after a backslash is skipped, so an escaped colon does not count.
        // `a\:b:5432:x:u:pw` is cut at its fourth plain colon and gives `a\:b:5432:x:u`.
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == ':' && ++fields == 4) {
            return line.left(i);
        }
    }
    return std::nullopt;
}

QString osUserName()
{
    const QString env = qEnvironmentVariable("USER");
    if (!env.isEmpty())
        return env;
    // getlogin() returns null when the process has no login name, for example without a terminal.
    // The name is then empty.
    const char* login = getlogin();
    return login ? QString::fromLocal8Bit(login) : QString();
}
} // namespace

bool writePassword(const QString& passFile, const ServerFields& f, QString* error)
{
    // Every empty field gets a definite value, and the database falls back to the user's name:
    // host "db" and user "u" alone give the key "db:5432:u:u".
    const QString user = f.user.isEmpty() ? osUserName() : f.user;
    const QString host =
        f.host.trimmed().isEmpty() ? QStringLiteral("localhost") : f.host.trimmed();
    const QString port = f.port.trimmed().isEmpty() ? QStringLiteral("5432") : f.port.trimmed();
    const QString database = f.database.isEmpty() ? user : f.database;
    const QString key = QStringList{escapePassField(host), escapePassField(port),
                                    escapePassField(database), escapePassField(user)}
                            .join(':');
    const QString newLine = key + ':' + escapePassField(f.password);
    const auto failed = [&](const QString& why) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(passFile), why);
        return false;
    };

    QStringList lines;
    QFile in(passFile);
    const bool exists = QFileInfo::exists(passFile);
    if (exists) {
        if (!in.open(QIODevice::ReadOnly))
            return failed(in.errorString());
        lines = QString::fromUtf8(in.readAll()).split('\n');
        in.close();
        // The empty entry after the final line end goes, or the new line would be added below a
        // blank one.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
    }
    bool replaced = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Both sides keep their escapes, so they compare as text. Comments and lines with too few
        // fields give no key, never match and are kept.
        if (passKey(lines[i]) == key) {
            if (replaced) {
                // Further lines with the same key are dropped. Stepping `i` back has the line that
                // moved into this place checked too.
                lines.removeAt(i--);
            } else {
                lines[i] = newLine;
                replaced = true;
            }
        }
    }
    if (!replaced)
        lines << newLine;

    QSaveFile out(passFile);
    if (!out.open(QIODevice::WriteOnly))
        return failed(out.errorString());
    // Owner only before a byte is written: libpq ignores a file that others may read.
    if (!out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return failed(out.errorString());
    out.write((lines.join('\n') + '\n').toUtf8());
    if (!out.commit())
        return failed(out.errorString());
    return true;
}

// ---- The warning about a password in the ini ----

bool firstPasswordWarning(const QString& iniPath)
{
    // The canonical path resolves symbolic links, so one file reached by two paths is warned about
    // once. It is empty for a file that does not exist, and the absolute path stands in.
    const QString canonical = QFileInfo(iniPath).canonicalFilePath();
    const QByteArray id =
        QCryptographicHash::hash((canonical.isEmpty() ? QFileInfo(iniPath).absoluteFilePath()
                                                      : canonical)
                                     .toUtf8(),
                                 QCryptographicHash::Sha1);
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("TESK"),
                       QStringLiteral("shared-inventory"));
    // The path is hashed because QSettings takes "/" in a key as a group separator. The hex digits
    // hold none.
    const QString key = QStringLiteral("passwordWarned/") + QString::fromLatin1(id.toHex());
    if (settings.value(key).toBool())
        return false;
    // Recorded at once, before the caller has shown anything: a true result is given once per user
    // and ini file, provided that the settings can be stored.
    settings.setValue(key, true);
    settings.sync();
    return true;
}

QString passwordWarningText(const QString& iniPath)
{
    // Names the two files only; the connection string is not quoted.
    return QStringLiteral("The connection string in %1 holds a password. Anyone who can read "
                          "that file can read the password. Put it into your PostgreSQL "
                          "password file (%2) instead, or use \"File\" / \"Shared inventory…\", "
                          "which puts it there.")
        .arg(QDir::toNativeSeparators(iniPath), QDir::toNativeSeparators(passwordFilePath()));
}
