#include "sql/PgSession.h"

// The server's text of a statement written in the program's (SQLite's) words.

#include <QRegularExpression>

namespace {
bool isWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           (static_cast<unsigned char>(c) >= 0x80);
}

// The length of a dollar-quote tag ("$$" or "$name$") starting at `at`, or 0 when there is none.
qsizetype dollarTag(const QByteArray& s, qsizetype at)
{
    qsizetype i = at + 1;
    if (i < s.size() && s[i] >= '0' && s[i] <= '9')
        return 0; // a positional parameter
    while (i < s.size() && isWordChar(s[i]))
        ++i;
    return i < s.size() && s[i] == '$' ? i - at + 1 : 0;
}

// The program's inserts name the key column with a value that is NULL for a new row, so that
// the file picks the next key. A server's identity column refuses an explicit NULL: there the key
// is the value given, or else the next one of the column's generator.
QString withKeyDefault(const QString& sql)
{
    static const QRegularExpression insert(
        QStringLiteral("^(\\s*insert\\s+into\\s+)(\\w+)(\\s*\\()([^()]*)(\\)\\s*values\\s*\\()([^()]*)(\\)\\s*)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = insert.match(sql);
    if (!m.hasMatch())
        return sql;
    const QStringList columns = m.captured(4).split(u',');
    QStringList values = m.captured(6).split(u',');
    if (columns.size() != values.size())
        return sql;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].trimmed().compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0 ||
            values[i].trimmed() != QLatin1String("?"))
            continue;
        const QString table = m.captured(2).toLower();
        values[i].replace(QLatin1String("?"),
                          QStringLiteral("coalesce(?, nextval(pg_get_serial_sequence('%1', 'id')))")
                              .arg(table));
        return m.captured(1) + m.captured(2) + m.captured(3) + m.captured(4) + m.captured(5) +
               values.join(u',') + m.captured(7);
    }
    return sql;
}
} // namespace

PgStatementText pgStatementText(const QString& sql)
{
    PgStatementText st;
    const QByteArray in = withKeyDefault(sql).toUtf8();
    QByteArray& out = st.text;
    out.reserve(in.size() + 16);
    qsizetype end = 0;  // the output up to the last character that belongs to the statement
    bool ended = false; // a ";" closed the statement
    QStringList words;  // the first few words outside quotes and comments
    const qsizetype n = in.size();
    for (qsizetype i = 0; i < n;) {
        const char c = in[i];
        const char next = i + 1 < n ? in[i + 1] : '\0';
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            out += c;
            ++i;
            continue;
        }
        if (c == '-' && next == '-') {
            const qsizetype nl = in.indexOf('\n', i);
            const qsizetype stop = nl < 0 ? n : nl;
            out += in.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == '/' && next == '*') {
            qsizetype j = i + 2;
            for (int depth = 1; j < n && depth > 0;) {
                if (in[j] == '*' && j + 1 < n && in[j + 1] == '/') {
                    --depth;
                    j += 2;
                } else if (in[j] == '/' && j + 1 < n && in[j + 1] == '*') {
                    ++depth;
                    j += 2;
                } else {
                    ++j;
                }
            }
            out += in.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == ';') {
            ended = true;
            out += c;
            ++i;
            continue;
        }
        // Something that belongs to a statement.
        if (ended) {
            st.error = QStringLiteral("The text holds more than one statement.");
            return st;
        }
        qsizetype j = i + 1;
        if (c == '\'' || c == '"') {
            // An E'...' string takes backslash escapes; every quoted text doubles its quote.
            const bool escapes = c == '\'' && i > 0 && (in[i - 1] == 'E' || in[i - 1] == 'e') &&
                                 (i < 2 || !isWordChar(in[i - 2]));
            while (j < n) {
                if (escapes && in[j] == '\\') {
                    j += 2;
                } else if (in[j] == c) {
                    if (j + 1 < n && in[j + 1] == c) {
                        j += 2;
                    } else {
                        ++j;
                        break;
                    }
                } else {
                    ++j;
                }
            }
            j = qMin(j, n);
            out += in.mid(i, j - i);
        } else if (c == '$' && (i == 0 || !isWordChar(in[i - 1])) && dollarTag(in, i) > 0) {
            const qsizetype tagLength = dollarTag(in, i);
            const QByteArray tag = in.mid(i, tagLength);
            const qsizetype close = in.indexOf(tag, i + tagLength);
            j = close < 0 ? n : close + tagLength;
            out += in.mid(i, j - i);
        } else if (c == '?') {
            out += '$';
            out += QByteArray::number(++st.parameters);
        } else if (isWordChar(c)) {
            while (j < n && isWordChar(in[j]))
                ++j;
            const QByteArray word = in.mid(i, j - i);
            if (words.size() < 4)
                words << QString::fromUtf8(word).toLower();
            if (word.compare("returning", Qt::CaseInsensitive) == 0)
                st.returning = true;
            out += word;
        } else {
            out += c;
        }
        i = j;
        end = out.size();
    }
    if (end == 0) {
        st.error = QStringLiteral("The text holds no statement.");
        return st;
    }
    out.truncate(end);
    st.verb = words.value(0);
    // SQLite's kinds of transaction are one kind on the server.
    static const QRegularExpression
        sqliteBegin(QStringLiteral(
                        "^\\s*begin\\s+(deferred|immediate|exclusive)(\\s+transaction)?\\s*$"),
                    QRegularExpression::CaseInsensitiveOption);
    if (st.verb == QLatin1String("begin") && sqliteBegin.match(QString::fromUtf8(out)).hasMatch())
        out = "begin";
    // An insert hands its new key back as SQLite's last row id does.
    if (st.verb == QLatin1String("insert") && !st.returning)
        out += " returning ID";
    return st;
}
