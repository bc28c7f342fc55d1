/*
 * Collects a table declaration into two scripts, one for tables and columns and one for indexes,
 * and runs scripts statement by statement. The calls go table(), then column() followed by its
 * attributes, then endTable(). As each further column is a statement of its own, running the
 * script on an existing database adds the missing columns and passes over those already there.
 */
#include "sql/SqlSchema.h"

#include <sqlite3.h>

// Discards a column still pending, so the table before must have been closed with endTable().
void SqlSchema::table(const SqlId& name)
{
    table_ = name.toString();
    firstColumn_ = true;
    column_.clear();
    columnText_.clear();
}

// A column is written only when the next one or the end of the table arrives, because
// inlineAttribute() may still extend it. Columns A and B of T give a "create table" with A, then
// an "alter table" adding B.
void SqlSchema::flushColumn()
{
    if (column_.isEmpty())
        return;
    if (firstColumn_) {
        upgrade_ += QStringLiteral("create table ") + table_ + QStringLiteral(" ( ") + columnText_ +
                    QStringLiteral(" );\n");
        firstColumn_ = false;
    } else {
        upgrade_ += QStringLiteral("alter table ") + table_ + QStringLiteral(" add ") + columnText_ +
                    QStringLiteral(";\n");
    }
    column_.clear();
    columnText_.clear();
}

void SqlSchema::column(const QString& type, const SqlId& name)
{
    flushColumn();
    column_ = name.toString();
    columnText_ = QStringLiteral(" %1 ").arg(column_) + type;
}

void SqlSchema::inlineAttribute(const QString& attribute)
{
    columnText_ += QLatin1Char(' ') + attribute;
}

void SqlSchema::indexAttribute(const QString& create, const QString& /*drop*/)
{
    QString x = table_ + QLatin1Char('$') + column_;
    // The right end is kept because it holds the column name: 71 characters lose their first 8.
    if (x.size() > 63)
        x = x.right(63);
    QString text = create;
    text.replace(QStringLiteral("@x"), x);
    text.replace(QStringLiteral("@t"), table_);
    text.replace(QStringLiteral("@c"), column_);
    // No ";" is added, so the template has to bring its own.
    indexes_ += text + QLatin1Char('\n');
}

void SqlSchema::endTable()
{
    flushColumn();
    table_.clear();
}

QStringList cutScript(const QString& script)
{
    QStringList out;
    QString cur;
    int depth = 0;
    bool quoted = false;
    auto push = [&] {
        int i = 0;
        while (i < cur.size() && (cur[i] == QLatin1Char('\n') || cur[i] == QLatin1Char('\r')))
            ++i;
        const QString s = cur.mid(i);
        if (!s.trimmed().isEmpty())
            out << s;
        cur.clear();
    };
    for (const QChar c : script) {
        if (c == QLatin1Char('\r'))
            continue;
        if (quoted) {
            // A doubled quote closes and reopens at once, so 'it''s; x' stays in one piece.
            if (c == QLatin1Char('\''))
                quoted = false;
        } else if (c == QLatin1Char('\'')) {
            quoted = true;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            // A stray ")" must not take the depth below 0, or no later ";" would cut.
            if (depth > 0)
                --depth;
        } else if (c == QLatin1Char(';') && depth == 0) {
            push();
            continue;
        }
        cur += c;
    }
    // The last statement may lack its ";".
    push();
    return out;
}

namespace {
// An ordinary SQL error, such as a table or column that is already there, or a lock another
// connection holds on the file.
bool passedOver(const SqlError& error)
{
    // For example 261 & 0xff is 5, SQLITE_BUSY.
    switch (error.code & 0xff) { // the primary code of an extended one
    case SQLITE_ERROR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return true;
    default:
        return false;
    }
}
} // namespace

SqlResult runScript(const QString& script, Session* session)
{
    SqlResult first;
    for (const QString& statement : cutScript(script)) {
        Sql q(session);
        const SqlResult ran = q.execute(statement);
        // The loop goes on after a failure; only the first one that counts is kept.
        if (!ran && first && !passedOver(ran.error()))
            first = ran;
    }
    return first;
}
