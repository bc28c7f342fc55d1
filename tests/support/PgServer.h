#pragma once
// A PostgreSQL server of the test's own: a data folder in a temporary folder, listening on a Unix
// socket in that folder only (no TCP port), stopped and removed when the object goes, or by a
// watcher once the test process is gone without it (killed at its time limit). Nothing else on
// the machine is reached. The server programs are found through `pg_config --bindir`
// (Debian keeps initdb and pg_ctl in a versioned folder that is not on the path). initdb refuses
// to run as root, so as root the server runs as the existing unprivileged account "nobody" (or
// "postgres"); no account is created. Where none of this works, `start()` says why and the test
// skips.
//
// The cluster's superuser is "tesk"; authentication on the socket is "trust".

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class PgServer {
public:
    PgServer();
    ~PgServer(); // stops the server

    // Creates the cluster and starts the server. False (with `reason()`) when it cannot be done.
    bool start();
    void stop();
    // Stops and starts the same cluster again (a server restarted under a running program).
    bool restart();
    // Starts this server as a streaming standby of `primary` (a base backup of it, taken with
    // pg_basebackup -R), in a folder of its own; promote() makes it a primary.
    bool startStandbyOf(const PgServer& primary);
    bool promote();
    bool isRunning() const { return running_; }
    QString reason() const { return reason_; }

    QString socketDir() const;
    int port() const { return port_; }
    // A libpq connection string for a database of this server, as `user` ("tesk" when empty).
    QString conninfo(const QString& database, const QString& user = QString()) const;

    // Runs SQL through psql as the superuser on `database`; false with `reason()` on failure.
    bool psql(const QString& database, const QString& sql, QString* output = nullptr);
    // Runs psql's commands (backslash commands such as \copy too) from a script file, in one
    // transaction; false with `reason()` on failure. The server's account must read the file.
    bool psqlScript(const QString& database, const QString& scriptPath);
    // A new, empty database with a fresh name; empty on failure.
    QString createDatabase();

private:
    bool prepare();
    bool launch();
    bool run(const QString& program, const QStringList& args, QString* output = nullptr,
             int timeoutMs = 60000);
    QString tool(const QString& name) const;
    void watchThisProcess();
    std::unique_ptr<QTemporaryDir> dir_;
    QString bindir_;
    QString runAs_; // the account the server runs as, when this process is root
    QString data_;
    int port_ = 5432;
    int databases_ = 0;
    bool running_ = false;
    bool watched_ = false;
    QString reason_;
};

// The test skips (with the reason) when no server can be started here.
#define PG_SERVER_OR_SKIP(server)                                                                  \
    do {                                                                                           \
        if (!(server).isRunning() && !(server).start())                                            \
            QSKIP(qPrintable(QStringLiteral("no PostgreSQL server: ") + (server).reason()));       \
    } while (0)
