#pragma once
// Schema builder: a table declaration turned into the upgrade script (create each table with its
// first column, then add every further column) and the index script, and the runner that sends a
// script statement by statement.

#include "sql/Session.h"

#include <QList>
#include <QString>
#include <QStringList>

class SqlSchema {
public:
    enum Dialect { SQLITE3 };
    explicit SqlSchema(Dialect dialect = SQLITE3) : dialect_(dialect) {}

    void table(const SqlId& name);
    void column(const QString& type, const SqlId& name);
    void inlineAttribute(const QString& attribute);                  // e.g. "primary key"
    void indexAttribute(const QString& create, const QString& drop); // "@x", "@t", "@c" expanded
    void endTable();

    QString upgrade() const { return upgrade_; }
    QString indexes() const { return indexes_; }

private:
    void flushColumn();
    Dialect dialect_;
    QString table_;
    QString column_;
    QString columnText_;
    bool firstColumn_ = true;
    QString upgrade_;
    QString indexes_;
};

// Cuts a script into statements at each ";" outside parentheses and single quotes. Carriage
// returns are dropped, leading line feeds stripped, the ";" itself is not kept; empty pieces are
// left out.
QStringList cutScript(const QString& script);

// Executes each statement of the script by itself; a failing statement is skipped silently.
// Those that fail with an ordinary SQL error (a table or column that is already there) or
// because another connection holds a lock on the file are passed over; hands back the first
// failure of any other kind (a full disk, a file that cannot be written, an I/O error, no open
// database).
SqlResult runScript(const QString& script, Session* session = nullptr);
