#pragma once
// The few pieces of statement text where SQLite and a PostgreSQL server differ. A statement is
// written once, with these pieces taken from the dialect of the session it runs on
// (Session::dialect()); on a file every piece gives the file's own text, often nothing.

#include <QString>

class SqlDialect {
public:
    // The file's dialect.
    constexpr SqlDialect() = default;
    static constexpr SqlDialect file() { return SqlDialect(false); }
    static constexpr SqlDialect server() { return SqlDialect(true); }

    constexpr bool isServer() const { return server_; }

    // The operator of text matching that ignores case, as SQLite's "like" does.
    QString likeNoCase() const
    {
        return server_ ? QStringLiteral("ilike") : QStringLiteral("like");
    }
    // What follows a column (and its direction) in an order so that NULLs stand where SQLite
    // puts them: first when ascending, last when descending. Nothing on a file.
    QString nulls(bool ascending = true) const
    {
        if (!server_)
            return QString();
        return ascending ? QStringLiteral(" nulls first") : QStringLiteral(" nulls last");
    }
    // The last key of an order, for rows that sort alike: a file gives them in the order it
    // reads them, a server in none of its own. Nothing on a file.
    QString thenBy(const QString& key) const { return server_ ? u',' + key : QString(); }
    // The order of a read that names none: the file reads such a table by key; a server gives
    // no order of its own, so there it is asked for. Nothing on a file.
    QString byKey(const QString& key) const
    {
        return server_ ? QStringLiteral(" order by ") + key : QString();
    }
    // Follows a query read from as a table: a server names every such query, a file needs no
    // name.
    QString nameOf(const QString& name) const
    {
        return server_ ? QStringLiteral(" as ") + name : QString();
    }
    // Follows a table whose few rows wanted no index finds: the file then reads the table once
    // and sorts those rows, instead of walking an index of the order for every row of the
    // table. Nothing on a server.
    QString scanned() const { return server_ ? QString() : QStringLiteral(" not indexed"); }
    // The column's date, or NULL where a file's text is no date; a server's date column holds
    // nothing else.
    QString dateOf(const QString& column) const
    {
        return server_ ? column : QStringLiteral("date(") + column + u')';
    }
    // The "yyyy-MM" of a date-time column (the file holds it as text, a server as a timestamp).
    QString yearMonthOf(const QString& column) const
    {
        return server_ ? QStringLiteral("to_char(") + column + QStringLiteral(", 'YYYY-MM')")
                       : QStringLiteral("substr(") + column + QStringLiteral(", 1, 7)");
    }

    friend constexpr bool operator==(SqlDialect, SqlDialect) = default;

private:
    constexpr explicit SqlDialect(bool server) : server_(server) {}
    bool server_ = false;
};
