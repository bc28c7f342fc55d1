/*
 * Keeps one connection string in an ini file beside the database and converts between that string
 * and separate fields. Both libpq forms, keyword/value pairs and URIs, are parsed into parts that
 * remember their place in the text, so a password can be found or cut out while the rest stays as
 * typed. The ini writer refuses a string with a password; a separate call puts the password into
 * PostgreSQL's password file. Both files are edited line by line and replaced through QSaveFile,
 * so a failed write leaves the old one in place.
 */
#include "app/ServerConfig.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QUrl>
#include <unistd.h>

QString iniPathBeside(const QString& databasePath)
{
    return QFileInfo(databasePath).dir().filePath(QStringLiteral("TESK.ini"));
}

// ---- The ini file, line by line ----

namespace {
// Both names are matched without regard to case, but written in this spelling.
const QString kSection = QStringLiteral("database");
const QString kKey = QStringLiteral("server");

// A section header's name, or nothing when the line is not one.
std::optional<QString> sectionOf(const QString& line)
{
    // "[ Database ]" gives "Database". "[]" gives an empty name, which still counts as a header
    // and so ends the section before it.
    const QString t = line.trimmed();
    if (t.size() >= 2 && t.startsWith('[') && t.endsWith(']'))
        return t.mid(1, t.size() - 2).trimmed();
    return std::nullopt;
}

// Only a mark at the start of a line makes a comment; a ";" or "#" further on belongs to the
// value.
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
    // The line is split at its first "=", as the value has more of them: "server=host=db
    // port=5433" gives "host=db port=5433".
    const qsizetype eq = line.indexOf('=');
    if (eq < 0 || line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
        return false;
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return true;
}

// A missing file is a success with *exists false. The lines and the line end are then left as the
// caller set them, which is why writeServerSetting starts with a line end of its own.
bool readLines(const QString& path, QStringList* lines, bool* exists, QString* lineEnd,
               QString* error)
{
    QFile f(path);
    *exists = QFileInfo::exists(path);
    if (!*exists)
        return true;
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), f.errorString());
        return false;
    }
    // One CRLF anywhere makes CRLF the line end for the whole file, so a file with mixed ends
    // becomes uniform when it is written back.
    const QString text = QString::fromUtf8(f.readAll());
    *lineEnd =
        text.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    *lines = text.split('\n');
    for (QString& l : *lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return true;
}
} // namespace

// Returns false only when an existing file cannot be opened. A missing file, a missing key and an
// empty value all give true with no server set.
bool readServerSetting(const QString& iniPath, std::optional<QString>* server, QString* error)
{
    server->reset();
    QStringList lines;
    bool exists = false;
    QString lineEnd;
    if (!readLines(iniPath, &lines, &exists, &lineEnd, error))
        return false;
    // Lines before the first header belong to no section, so a key there is ignored.
    bool inSection = false;
    for (const QString& line : lines) {
        if (const auto s = sectionOf(line)) {
            inSection = s->compare(kSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString value;
        if (inSection && setsKey(line, kKey, &value)) {
            if (!value.isEmpty())
                *server = value;
            return true; // the first one counts, as the writer changes only that one
        }
    }
    return true;
}

// An empty `server` removes the key. The result is also true when there was nothing to remove, and
// the file is then not touched.
bool writeServerSetting(const QString& iniPath, const QString& server, QString* error)
{
    // A line break would end the value early, and the rest would be read as ini lines of its own.
    if (server.contains('\n') || server.contains('\r')) {
        *error = QStringLiteral("The connection string must be one line.");
        return false;
    }
    // This also refuses a string that cannot be parsed but contains the word "password".
    if (conninfoHasPassword(server)) {
        *error = QStringLiteral("A password is not written into TESK.ini.");
        return false;
    }
    QStringList lines;
    bool exists = false;
    QString lineEnd = QStringLiteral("\n");
    if (!readLines(iniPath, &lines, &exists, &lineEnd, error))
        return false;
    if (!exists && server.isEmpty())
        return true; // nothing to remove
    // A file that ends with a line end splits into a last empty entry; it is put back on writing.
    const bool endsWithLineEnd = exists && !lines.isEmpty() && lines.last().isEmpty();
    if (endsWithLineEnd)
        lines.removeLast();

    const QString newLine = kKey + '=' + server.trimmed();
    qsizetype sectionEnd = -1; // the index after the last non-blank line of [database]
    bool inSection = false;
    bool done = false;
    for (qsizetype i = 0; i < lines.size() && !done; ++i) {
        if (const auto s = sectionOf(lines[i])) {
            inSection = s->compare(kSection, Qt::CaseInsensitive) == 0;
            if (inSection)
                sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        // Only the first match is changed, the one readServerSetting takes. Setting `done` ends
        // the loop, so removing a line here does not upset the index.
        if (setsKey(lines[i], kKey, nullptr)) {
            if (server.isEmpty())
                lines.removeAt(i);
            else
                lines[i] = newLine;
            done = true;
        } else if (!lines[i].trimmed().isEmpty()) {
            // Blank lines do not move the mark, so a new key joins its section ahead of the gap.
            // For "[database]", "x=1", "", "[ui]" the mark ends at 2, and the key goes in before
            // the blank line.
            sectionEnd = i + 1;
        }
    }
    if (!done && !server.isEmpty()) {
        // With no such section, one is added at the end, set apart by a blank line unless the file
        // is empty or already ends with one.
        if (sectionEnd < 0) {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines << QString();
            lines << '[' + kSection + ']';
            sectionEnd = lines.size();
        }
        lines.insert(sectionEnd, newLine);
    } else if (!done) {
        return true; // no key to remove
    }

    QSaveFile out(iniPath);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(iniPath), out.errorString());
        return false;
    }
    // An existing file keeps its last line ended or not, as it was; a new file gets a line end.
    QString text = lines.join(lineEnd);
    if (endsWithLineEnd || !exists)
        text += lineEnd;
    // The result needs no check here, since commit fails after a failed write.
    out.write(text.toUtf8());
    if (!out.commit()) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(iniPath), out.errorString());
        return false;
    }
    return true;
}

// ---- Connection strings ----

namespace {
// One keyword=value pair of a connection string, with where it stands in the text.
struct Pair {
    QString key;
    QString value;
    // The span runs from the first character of the key to just past the value. In "host=a port=5"
    // the second pair spans 7 to 13.
    qsizetype start = 0;
    qsizetype end = 0;
};

bool isUri(const QString& s)
{
    const QString t = s.trimmed();
    return t.startsWith(QStringLiteral("postgresql://")) ||
           t.startsWith(QStringLiteral("postgres://"));
}

// libpq's keyword/value form: pairs apart by white space, "=" with optional blanks around it, a
// value bare (a backslash escapes the next character) or in single quotes.
bool parsePairs(const QString& s, QList<Pair>* pairs)
{
    // On failure the pairs read so far stay in the list, so a caller must not use it after false.
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (true) {
        while (i < n && s[i].isSpace())
            ++i;
        if (i >= n)
            return true;
        Pair p;
        p.start = i;
        while (i < n && !s[i].isSpace() && s[i] != '=')
            p.key += s[i++];
        while (i < n && s[i].isSpace())
            ++i;
        // Refuses a word without "=" and a "=" without a key before it.
        if (i >= n || s[i] != '=' || p.key.isEmpty())
            return false;
        ++i;
        while (i < n && s[i].isSpace())
            ++i;
        if (i < n && s[i] == '\'') {
            ++i;
            bool closed = false;
            while (i < n) {
                // The escaped character is taken as it is, so a quote after a backslash does not
                // close the value: 'it\'s' gives it's.
                if (s[i] == '\\' && i + 1 < n) {
                    p.value += s[i + 1];
                    i += 2;
                } else if (s[i] == '\'') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    p.value += s[i++];
                }
            }
            if (!closed)
                return false;
        } else {
            while (i < n && !s[i].isSpace()) {
                if (s[i] == '\\' && i + 1 < n) {
                    p.value += s[i + 1];
                    i += 2;
                } else {
                    p.value += s[i++];
                }
            }
        }
        // For a quoted value this lies past the closing quote, so cutting the span leaves no stray
        // quote behind.
        p.end = i;
        pairs->append(p);
    }
}

// The parts of a postgresql:// URI, each with where it stands in the text.
struct UriParts {
    QString user, password, host, port, database;
    QList<Pair> params;
    qsizetype passwordStart = -1, passwordEnd = -1; // ":secret" inside the user info
};

// Only percent escapes are decoded; a "+" stays a plus sign.
QString decode(const QString& s)
{
    return QUrl::fromPercentEncoding(s.toUtf8());
}

bool parseUri(const QString& s, UriParts* u)
{
    const qsizetype scheme = s.indexOf(QStringLiteral("://"));
    if (scheme < 0)
        return false;
    const qsizetype start = scheme + 3;
    // User info and host end at the first "/" or "?", whichever comes earlier, or at the end of
    // the text.
    qsizetype stop = s.size();
    for (const QChar c : {QChar('/'), QChar('?')}) {
        const qsizetype at = s.indexOf(c, start);
        if (at >= 0 && at < stop)
            stop = at;
    }
    qsizetype hostStart = start;
    // The last "@" before `stop` divides user info from host, so an unescaped "@" in a password
    // stays in the password, and one in the query is not considered.
    const qsizetype at = s.lastIndexOf('@', stop - 1);
    if (at >= start) {
        const QString info = s.mid(start, at - start);
        const qsizetype colon = info.indexOf(':');
        u->user = decode(colon < 0 ? info : info.left(colon));
        if (colon >= 0) {
            u->password = decode(info.mid(colon + 1));
            u->passwordStart = start + colon;
            u->passwordEnd = at;
        }
        hostStart = at + 1;
    }
    const QString netloc = s.mid(hostStart, stop - hostStart);
    // Colons inside brackets belong to an IPv6 address: "[::1]:5433" gives host "::1" and port
    // "5433", while "[::1]" has no port. A list of hosts with commas is kept whole as the host,
    // ports included.
    const qsizetype bracket = netloc.lastIndexOf(']');
    const qsizetype colon = netloc.lastIndexOf(':');
    if (colon > bracket && !netloc.contains(',')) {
        u->host = decode(netloc.left(colon));
        u->port = netloc.mid(colon + 1);
    } else {
        u->host = decode(netloc);
    }
    if (u->host.startsWith('[') && u->host.endsWith(']'))
        u->host = u->host.mid(1, u->host.size() - 2);
    // The database name is what lies between the slash and the "?": "/inv?sslmode=require" gives
    // "inv".
    qsizetype q = s.indexOf('?', stop);
    if (stop < s.size() && s[stop] == '/')
        u->database = decode(s.mid(stop + 1, (q < 0 ? s.size() : q) - stop - 1));
    if (q >= 0) {
        qsizetype i = q + 1;
        while (i <= s.size()) {
            qsizetype amp = s.indexOf('&', i);
            if (amp < 0)
                amp = s.size();
            const QString item = s.mid(i, amp - i);
            const qsizetype eq = item.indexOf('=');
            // Empty items, as in "a=1&&b=2", are skipped, but an item without a key or without "="
            // makes the whole URI unreadable.
            if (!item.isEmpty()) {
                if (eq <= 0)
                    return false;
                // Key and value are decoded while the positions count in the raw text, so a key
                // written with percent escapes is still recognised and can still be cut out.
                u->params.append({decode(item.left(eq)), decode(item.mid(eq + 1)), i, amp});
            }
            i = amp + 1;
        }
    }
    return true;
}

// A repeated known key overwrites the earlier value, whereas unknown keys are collected in order,
// repeats included.
void setField(ServerFields* f, const QString& key, const QString& value)
{
    if (key == QLatin1String("host"))
        f->host = value;
    else if (key == QLatin1String("port"))
        f->port = value;
    else if (key == QLatin1String("dbname"))
        f->database = value;
    else if (key == QLatin1String("user"))
        f->user = value;
    else if (key == QLatin1String("password"))
        f->password = value;
    else if (key == QLatin1String("sslmode"))
        f->sslMode = value;
    else
        f->others.append({key, value});
}

// Takes the spans out of the text, from the last to the first, with the blank or '&' before each.
QString without(QString s, QList<std::pair<qsizetype, qsizetype>> spans, QChar joiner)
{
    std::sort(spans.begin(), spans.end());
    // Working backwards keeps the positions of the spans still to come valid.
    for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
        qsizetype from = it->first;
        qsizetype to = it->second;
        // Only the blanks before a span go with it: "host=a password=x port=5" becomes "host=a
        // port=5". A span at the very start leaves a leading blank, which the trim at the end
        // removes.
        if (joiner == ' ') {
            while (from > 0 && s[from - 1].isSpace())
                --from;
        } else if (to < s.size() && s[to] == joiner) {
            ++to; // "a=1&password=x&b=2" loses "password=x&"
        } else if (from > 0 && s[from - 1] == joiner) {
            --from; // ... and "?a=1&password=x" loses "&password=x"
        }
        s.remove(from, to - from);
    }
    return joiner == ' ' ? s.trimmed() : s;
}
} // namespace

QString quoteConninfoValue(const QString& value)
{
    // An empty value has to be quoted, because after a bare "key=" the next pair would be read as
    // its value.
    bool bare = !value.isEmpty();
    for (const QChar c : value)
        if (c.isSpace() || c == '\'' || c == '\\' || c == '=')
            bare = false;
    if (bare)
        return value;
    QString out = QStringLiteral("'");
    for (const QChar c : value) {
        if (c == '\'' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '\'';
}

// Empty fields are left out, so that libpq applies its own defaults to them.
QString buildConninfo(const ServerFields& f, bool withPassword)
{
    QStringList parts;
    const auto add = [&parts](const char* key, const QString& value) {
        if (!value.isEmpty())
            parts << QLatin1String(key) + '=' + quoteConninfoValue(value);
    };
    add("host", f.host.trimmed());
    add("port", f.port.trimmed());
    add("dbname", f.database);
    add("user", f.user);
    if (withPassword)
        add("password", f.password);
    add("sslmode", f.sslMode);
    for (const auto& [key, value] : f.others) {
        // A key is a plain word; anything else (from a URI's decoded query) could not be read back.
        static const QRegularExpression word(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        // A password among the other keys is dropped whatever `withPassword` says, so it cannot
        // slip into a string meant to have none.
        if (key != QLatin1String("password") && word.match(key).hasMatch())
            parts << key + '=' + quoteConninfoValue(value);
    }
    return parts.join(' ');
}

// The fields are reset first and filled only after a complete parse, so false leaves them at their
// defaults.
bool parseConninfo(const QString& conninfo, ServerFields* fields)
{
    *fields = ServerFields();
    if (isUri(conninfo)) {
        UriParts u;
        if (!parseUri(conninfo.trimmed(), &u))
            return false;
        fields->host = u.host;
        fields->port = u.port;
        fields->database = u.database;
        fields->user = u.user;
        fields->password = u.password;
        for (const Pair& p : u.params)
            setField(fields, p.key, p.value);
        return true;
    }
    QList<Pair> pairs;
    if (!parsePairs(conninfo, &pairs))
        return false;
    for (const Pair& p : pairs)
        setField(fields, p.key, p.value);
    return true;
}

bool conninfoHasPassword(const QString& conninfo)
{
    if (isUri(conninfo)) {
        UriParts u;
        if (!parseUri(conninfo.trimmed(), &u))
            return conninfo.contains(QStringLiteral("password"), Qt::CaseInsensitive);
        if (u.passwordStart >= 0)
            return true;
        for (const Pair& p : u.params)
            if (p.key == QLatin1String("password"))
                return true;
        return false;
    }
    QList<Pair> pairs;
    if (!parsePairs(conninfo, &pairs)) // unreadable: judged by the word, to be safe
        return conninfo.contains(QStringLiteral("password"), Qt::CaseInsensitive);
    for (const Pair& p : pairs)
        if (p.key == QLatin1String("password"))
            return true;
    return false;
}

// A string that cannot be parsed is replaced by a fixed text, since there is no telling where in
// it a password stands.
QString conninfoWithoutPassword(const QString& conninfo)
{
    QList<std::pair<qsizetype, qsizetype>> spans;
    if (isUri(conninfo)) {
        const QString s = conninfo.trimmed();
        UriParts u;
        if (!parseUri(s, &u))
            return QStringLiteral("(a connection string that cannot be read)");
        for (const Pair& p : u.params)
            if (p.key == QLatin1String("password"))
                spans.append({p.start, p.end});
        // The query goes first because it lies behind the user info; cutting there leaves
        // `passwordStart` and `passwordEnd` valid for the removal below.
        QString out = without(s, spans, '&');
        // When the password was the one parameter, its "?" is left over and goes too.
        if (out.endsWith('?'))
            out.chop(1);
        if (u.passwordStart >= 0)
            out.remove(u.passwordStart, u.passwordEnd - u.passwordStart);
        return out;
    }
    QList<Pair> pairs;
    if (!parsePairs(conninfo, &pairs))
        return QStringLiteral("(a connection string that cannot be read)");
    for (const Pair& p : pairs)
        if (p.key == QLatin1String("password"))
            spans.append({p.start, p.end});
    return without(conninfo, spans, ' ');
}

// ---- The password file ----

QString passwordFilePath()
{
    // libpq honours the same variable and falls back to the same file in the home folder.
    const QString env = qEnvironmentVariable("PGPASSFILE");
    return env.isEmpty() ? QDir::home().filePath(QStringLiteral(".pgpass")) : env;
}

// A colon separates the fields of a line and a backslash escapes, so both need a backslash before
// them: "a:b" becomes "a\:b".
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
    // Stops at the fourth colon: "db:5432:inv:ann:pw" gives "db:5432:inv:ann". The escapes stay
    // in, so that the result compares directly with the key writePassword builds.
    int fields = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '\\') {
            // Skips the escaped character, so that "\:" does not count as a separator.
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
    // getlogin gives null when the process has no login terminal; the name is then empty.
    const char* login = getlogin();
    return login ? QString::fromLocal8Bit(login) : QString();
}
} // namespace

bool writePassword(const QString& passFile, const ServerFields& f, QString* error)
{
    // Empty fields are filled in because libpq looks the entry up by actual values. With nothing
    // but the user "ann" given, the line starts "localhost:5432:ann:ann".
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
        // The empty entry after the last line end is dropped, as writing adds one line end again.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
    }
    bool replaced = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The first line with this key is replaced where it stands, since libpq takes the first
        // line that matches and order therefore matters. Further lines with the same key are
        // removed.
        if (passKey(lines[i]) == key) {
            if (replaced) {
                // The step back makes the loop look at the line that moved into this place.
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
    // once. It is empty for a file that does not exist, and the absolute path then stands in.
    const QString canonical = QFileInfo(iniPath).canonicalFilePath();
    const QByteArray id =
        QCryptographicHash::hash((canonical.isEmpty() ? QFileInfo(iniPath).absoluteFilePath()
                                                      : canonical)
                                     .toUtf8(),
                                 QCryptographicHash::Sha1);
    // The mark is kept in the user's own settings, so each user of a shared ini file is warned.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("TESK"),
                       QStringLiteral("shared-inventory"));
    // The hash keeps the path's slashes out of the key, where QSettings would read them as groups.
    const QString key = QStringLiteral("passwordWarned/") + QString::fromLatin1(id.toHex());
    // Asking also records the warning as given, so a caller that gets true has to show it; the
    // next call for this file returns false.
    if (settings.value(key).toBool())
        return false;
    settings.setValue(key, true);
    settings.sync();
    return true;
}

QString passwordWarningText(const QString& iniPath)
{
    // Both paths go into one arg call, which fills the places in a single pass, so a "%2" inside
    // the first path is not replaced.
    return QStringLiteral("The connection string in %1 holds a password. Anyone who can read "
                          "that file can read the password. Put it into your PostgreSQL "
                          "password file (%2) instead, or use \"File\" / \"Shared inventory…\", "
                          "which puts it there.")
        .arg(QDir::toNativeSeparators(iniPath), QDir::toNativeSeparators(passwordFilePath()));
}
