#pragma once
// The two places an inventory's attachments live, for tests run on both: the test file with its
// companion file, or a fresh database of the suite's own PostgreSQL server, holding the program's
// tables and installed as the default session (the attachments then live in that database).

#include "PgServer.h"
#include "db/Schema.h"
#include "sql/Session.h"

#include <QTest>
#include <memory>

namespace attachmentBackends {

// The column "server" and one row per place, each case named "<place>" or "<place>: <name>".
inline void addBackendColumn()
{
    QTest::addColumn<bool>("server");
}
inline QList<std::pair<QByteArray, bool>> backends()
{
    return {{"file", false}, {"server", true}};
}

// A database of the server, open on a session of its own and installed as the default session
// while it lives.
class ServerInventory {
public:
    // False with `reason` when the server or the database can't be had.
    bool open(PgServer& server, QString* reason)
    {
        if (!server.isRunning() && !server.start()) {
            *reason = QStringLiteral("no PostgreSQL server: ") + server.reason();
            return false;
        }
        database_ = server.createDatabase();
        if (database_.isEmpty()) {
            *reason = server.reason();
            return false;
        }
        conninfo_ = server.conninfo(database_);
        if (const SqlResult opened = session_.openServer(conninfo_); !opened) {
            *reason = opened.text();
            return false;
        }
        if (const SqlResult made = upgradeSchema(&session_); !made) {
            *reason = made.text();
            return false;
        }
        Session::setDefault(&session_);
        return true;
    }
    Session& session() { return session_; }
    QString database() const { return database_; }
    QString conninfo() const { return conninfo_; }
    // The value of the first row of a query, read on a connection of its own (what is stored).
    QVariant value(const QString& sql)
    {
        Session other;
        Sql q(&other);
        if (!other.openServer(conninfo_) || !q.execute(sql) || !q.fetch())
            return QVariant();
        return q[0];
    }

private:
    QString database_;
    QString conninfo_;
    Session session_;
};

// In a test of a backend table: for its "server" rows, `inventory` is made on `pgServer` and is the
// default session; for "file" it stays null. False when the test is to end here: skipped where no
// server can be started.
inline bool useBackend(PgServer& pgServer, std::unique_ptr<ServerInventory>& inventory)
{
    QFETCH(bool, server);
    if (!server)
        return true;
    inventory = std::make_unique<ServerInventory>();
    QString why;
    if (inventory->open(pgServer, &why))
        return true;
    QTest::qSkip(qPrintable(why), __FILE__, __LINE__);
    return false;
}

} // namespace attachmentBackends
