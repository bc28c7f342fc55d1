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

    friend constexpr bool operator==(SqlDialect, SqlDialect) = default;

private:
    constexpr explicit SqlDialect(bool server) : server_(server) {}
    bool server_ = false;
};
