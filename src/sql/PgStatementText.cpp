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

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The end of the comment that starts at `at` ("--" up to the line's end, or "/* */", which may
// nest), or `at` when none starts there.
qsizetype commentEnd(const QByteArray& s, qsizetype at)
{
    const qsizetype n = s.size();
    const char next = at + 1 < n ? s[at + 1] : '\0';
    if (s[at] == '-' && next == '-') {
        const qsizetype nl = s.indexOf('\n', at);
        return nl < 0 ? n : nl;
    }
    if (s[at] != '/' || next != '*')
        return at;
    qsizetype j = at + 2;
    for (int depth = 1; j < n && depth > 0;) {
        if (s[j] == '*' && j + 1 < n && s[j + 1] == '/') {
            --depth;
            j += 2;
        } else if (s[j] == '/' && j + 1 < n && s[j + 1] == '*') {
            ++depth;
            j += 2;
        } else {
            ++j;
        }
    }
    return j;
}

// The end of the text quoted with ' or " that starts at `at`. An E'...' string takes backslash
// escapes; every quoted text doubles its quote.
qsizetype quotedEnd(const QByteArray& s, qsizetype at)
{
    const char quote = s[at];
    const qsizetype n = s.size();
    const bool escapes = quote == '\'' && at > 0 && (s[at - 1] == 'E' || s[at - 1] == 'e') &&
                         (at < 2 || !isWordChar(s[at - 2]));
    qsizetype j = at + 1;
    while (j < n) {
        if (escapes && s[j] == '\\') {
            j += 2;
        } else if (s[j] == quote) {
            if (j + 1 < n && s[j + 1] == quote) {
                j += 2;
            } else {
                ++j;
                break;
            }
        } else {
            ++j;
        }
    }
    return qMin(j, n);
}

// The end of the piece of a statement that starts at `at`: a quoted text, a dollar-quoted one,
// a word, or else the one character.
qsizetype pieceEnd(const QByteArray& s, qsizetype at)
{
    const char c = s[at];
    const qsizetype n = s.size();
    if (c == '\'' || c == '"')
        return quotedEnd(s, at);
    if (c == '$' && (at == 0 || !isWordChar(s[at - 1]))) {
        if (const qsizetype tagLength = dollarTag(s, at); tagLength > 0) {
            const qsizetype close = s.indexOf(s.mid(at, tagLength), at + tagLength);
            return close < 0 ? n : close + tagLength;
        }
    }
    qsizetype j = at + 1;
    if (isWordChar(c))
        while (j < n && isWordChar(s[j]))
            ++j;
    return j;
}

// What the server says differently once the statement is cut out: SQLite's kinds of transaction
// are one kind on the server, and an insert hands its new key back as SQLite's last row id does.
void inServerWords(PgStatementText& st)
{
    static const QRegularExpression
        sqliteBegin(QStringLiteral(
                        "^\\s*begin\\s+(deferred|immediate|exclusive)(\\s+transaction)?\\s*$"),
                    QRegularExpression::CaseInsensitiveOption);
    if (st.verb == QLatin1String("begin") &&
        sqliteBegin.match(QString::fromUtf8(st.text)).hasMatch())
        st.text = "begin";
    if (st.verb == QLatin1String("insert") && !st.returning)
        st.text += " returning ID";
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
    for (qsizetype i = 0; i < in.size();) {
        const char c = in[i];
        if (isBlank(c) || c == ';') {
            ended = ended || c == ';';
            out += c;
            ++i;
            continue;
        }
        if (const qsizetype j = commentEnd(in, i); j > i) {
            out += in.mid(i, j - i);
            i = j;
            continue;
        }
        // Something that belongs to a statement.
        if (ended) {
            st.error = QStringLiteral("The text holds more than one statement.");
            return st;
        }
        const qsizetype j = pieceEnd(in, i);
        if (c == '?') {
            out += '$';
            out += QByteArray::number(++st.parameters);
        } else {
            const QByteArray piece = in.mid(i, j - i);
            if (isWordChar(c)) {
                if (st.verb.isEmpty())
                    st.verb = QString::fromUtf8(piece).toLower();
                st.returning = st.returning || piece.compare("returning", Qt::CaseInsensitive) == 0;
            }
            out += piece;
        }
        i = j;
        end = out.size();
    }
    if (end == 0) {
        st.error = QStringLiteral("The text holds no statement.");
        return st;
    }
    out.truncate(end);
    inServerWords(st);
    return st;
}
