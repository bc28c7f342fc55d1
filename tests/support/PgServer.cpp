/*
 * Builds and drives a throwaway PostgreSQL cluster by running the server's own command-line
 * programs through run(), which blocks until the program ends and leaves the cause of a failure in
 * reason_. start() and startStandbyOf() differ in how they fill the data folder, with initdb or
 * with a base backup; both need prepare() first and end in launch(). dir_ doubles as the mark that
 * the cluster exists: it is reset when a set-up step fails, so the next attempt begins afresh, and
 * kept by stop(), so a later start() reuses the data.
 */
#include "PgServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// getpwnam gives null for an unknown account and for a failed lookup alike; both count as missing
// here.
bool accountExists(const char* name)
{
    return ::getpwnam(name) != nullptr;
}
} // namespace

PgServer::PgServer() = default;

PgServer::~PgServer()
{
    // Members are destroyed after this body, so the stop comes before QTemporaryDir removes the
    // folder the server works in.
    stop();
}

QString PgServer::tool(const QString& name) const
{
    // Needs prepare() to have filled bindir_.
    return bindir_ + '/' + name;
}

// True only for a normal exit with code 0. *output is also filled when the program ends with an
// error, but stays untouched when it cannot start or runs out of time.
bool PgServer::run(const QString& program, const QStringList& args, QString* output, int timeoutMs)
{
    QProcess p;
    // The account in runAs_ may have no right to enter the folder the test was started from.
    p.setWorkingDirectory(dir_ ? dir_->path() : QDir::tempPath());
    // Error text joins the normal output, so reason_ can quote it; warnings therefore reach
    // *output too.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The server's programs must not pick up a user's own settings.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"PGHOST", "PGPORT", "PGDATABASE", "PGUSER", "PGPASSWORD", "PGSERVICE",
                          "PGSERVICEFILE", "PGPASSFILE", "PGDATA"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    if (runAs_.isEmpty()) {
        p.start(program, args);
    } else {
        // The "--" ends runuser's own options; without it the program's "-D" and the like could be
        // taken as runuser's.
        QStringList all{QStringLiteral("-u"), runAs_, QStringLiteral("--"), program};
        all += args;
        p.start(QStringLiteral("runuser"), all);
    }
    if (!p.waitForStarted(10000)) {
        reason_ = program + QStringLiteral(": cannot be started");
        return false;
    }
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        // Collects the killed process, so that p is not destroyed while it still runs.
        p.waitForFinished(2000);
        reason_ = program + QStringLiteral(": did not finish");
        return false;
    }
    const QString out = QString::fromLocal8Bit(p.readAll());
    if (output)
        *output = out;
    // The exit code means nothing after a crash, hence the test of the exit status first.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        reason_ = QFileInfo(program).fileName() + QStringLiteral(" failed: ") + out.trimmed();
        return false;
    }
    return true;
}

bool PgServer::prepare()
{
    QProcess cfg;
    cfg.start(QStringLiteral("pg_config"), {QStringLiteral("--bindir")});
    // waitForFinished() also returns false when the program could not be started, so this covers a
    // missing pg_config.
    if (!cfg.waitForFinished(10000) || cfg.exitCode() != 0) {
        reason_ = QStringLiteral("pg_config is not installed (Debian package libpq-dev)");
        return false;
    }
    bindir_ = QString::fromLocal8Bit(cfg.readAllStandardOutput()).trimmed();
    // pg_config comes with another package than the server, so the folder it names need not hold
    // these programs.
    if (!QFile::exists(tool(QStringLiteral("initdb"))) ||
        !QFile::exists(tool(QStringLiteral("pg_ctl")))) {
        reason_ = QStringLiteral("no initdb/pg_ctl in %1 (Debian package postgresql)").arg(bindir_);
        return false;
    }
    if (::geteuid() == 0) {
        if (accountExists("nobody"))
            runAs_ = QStringLiteral("nobody");
        else if (accountExists("postgres"))
            runAs_ = QStringLiteral("postgres");
        else {
            reason_ = QStringLiteral("running as root and no unprivileged account to run the "
                                     "server as");
            return false;
        }
    }
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid()) {
        reason_ = QStringLiteral("no temporary folder");
        dir_.reset();
        return false;
    }
    // One level down, because the socket and the log lie in dir_ itself while initdb and
    // pg_basebackup want an absent or empty folder.
    data_ = dir_->path() + QStringLiteral("/data");
    if (!runAs_.isEmpty()) {
        // The account must reach the folder and own its data folder.
        const struct passwd* pw = ::getpwnam(runAs_.toLocal8Bit().constData());
        ::chmod(QFile::encodeName(dir_->path()).constData(), 0777);
        if (!pw || ::chown(QFile::encodeName(dir_->path()).constData(), pw->pw_uid, pw->pw_gid) != 0) {
            reason_ = QStringLiteral("cannot hand the temporary folder to ") + runAs_;
            dir_.reset();
            return false;
        }
    }
    return true;
}

bool PgServer::start()
{
    if (running_)
        return true;
    reason_.clear();
    if (!dir_) {
        if (!prepare())
            return false;
        // The C locale sorts text by byte value on every machine. With that locale initdb would
        // choose SQL_ASCII, so UTF8 is asked for by name.
        if (!run(tool(QStringLiteral("initdb")),
                 {QStringLiteral("-D"), data_, QStringLiteral("-U"), QStringLiteral("tesk"),
                  QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                  QStringLiteral("--locale=C"), QStringLiteral("--no-sync")})) {
            dir_.reset();
            return false;
        }
    }
    return launch();
}

// A failure here keeps dir_, so the next start() skips initdb and tries the same cluster again.
bool PgServer::launch()
{
    // The port only names the socket file inside dir_, so a primary and its standby can both use
    // 5432 without a clash. With fsync off, commits are faster but may not survive a crash of the
    // machine.
    const QString opts = QStringLiteral("-c listen_addresses='' -k %1 -p %2 -c fsync=off")
                             .arg(dir_->path())
                             .arg(port_);
    // With -w, pg_ctl returns once the server is ready for connections or has failed.
    if (!run(tool(QStringLiteral("pg_ctl")),
             {QStringLiteral("-D"), data_, QStringLiteral("-l"), dir_->path() + QStringLiteral("/log"),
              QStringLiteral("-o"), opts, QStringLiteral("-w"), QStringLiteral("start")})) {
        QFile log(dir_->path() + QStringLiteral("/log"));
        if (log.open(QIODevice::ReadOnly))
            reason_ += QStringLiteral("\n") + QString::fromLocal8Bit(log.readAll().right(2000));
        return false;
    }
    running_ = true;
    watchThisProcess();
    return true;
}

// The copy is made on the first call only; after a stop() the existing standby is just launched
// again, though the primary must still be running.
bool PgServer::startStandbyOf(const PgServer& primary)
{
    if (running_)
        return true;
    reason_.clear();
    if (!primary.isRunning()) {
        reason_ = QStringLiteral("the primary is not running");
        return false;
    }
    if (!dir_) {
        if (!prepare())
            return false;
        // A copy of the primary that follows it by streaming (-R writes the settings for that).
        if (!run(tool(QStringLiteral("pg_basebackup")),
                 {QStringLiteral("-D"), data_, QStringLiteral("-R"), QStringLiteral("-X"),
                  QStringLiteral("stream"), QStringLiteral("-h"), primary.socketDir(),
                  QStringLiteral("-p"), QString::number(primary.port()), QStringLiteral("-U"),
                  QStringLiteral("tesk"), QStringLiteral("--no-sync")})) {
            dir_.reset();
            return false;
        }
    }
    return launch();
}

bool PgServer::promote()
{
    // -w waits for the promotion to complete.
    return run(tool(QStringLiteral("pg_ctl")),
               {QStringLiteral("-D"), data_, QStringLiteral("-w"), QStringLiteral("promote")});
}

void PgServer::watchThisProcess()
{
    // A test that is killed (its time ran out) never reaches the destructor: a watcher of its own
    // stops the server and removes the folder once this process is gone.
    if (watched_)
        return;
    // Stays set across restarts: the watcher follows this process, not the server, so one is
    // enough.
    watched_ = true;
    // pg_ctl refuses to run as root, hence the runuser prefix. An immediate stop does not wait for
    // clients.
    const QString stop = (runAs_.isEmpty() ? QString() : QStringLiteral("runuser -u %1 -- ").arg(runAs_)) +
                         QStringLiteral("'%1' -D '%2' -m immediate stop").arg(tool(QStringLiteral("pg_ctl")), data_);
    QProcess watcher;
    watcher.setProgram(QStringLiteral("sh"));
    // kill -0 sends no signal and only tells whether the process exists. When the destructor has
    // already removed the folder, the -d test fails and nothing is done.
    watcher.setArguments({QStringLiteral("-c"),
                          QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 1; done; "
                                         "if [ -d '%2' ]; then %3; rm -rf '%4'; fi")
                              .arg(QCoreApplication::applicationPid())
                              .arg(data_, stop, dir_->path())});
    // The watcher outlives the test; an inherited output pipe could keep a test runner waiting for
    // its end.
    watcher.setStandardInputFile(QProcess::nullDevice());
    watcher.setStandardOutputFile(QProcess::nullDevice());
    watcher.setStandardErrorFile(QProcess::nullDevice());
    watcher.startDetached();
}

void PgServer::stop()
{
    if (!running_)
        return;
    // A fast stop disconnects open clients instead of waiting for them to leave.
    run(tool(QStringLiteral("pg_ctl")),
        {QStringLiteral("-D"), data_, QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"),
         QStringLiteral("stop")});
    running_ = false;
}

bool PgServer::restart()
{
    // The folder and port stay the same, so connection strings given out earlier remain valid.
    stop();
    return start();
}

QString PgServer::socketDir() const
{
    return dir_ ? dir_->path() : QString();
}

QString PgServer::conninfo(const QString& database, const QString& user) const
{
    // For a first database this gives port=5432 dbname=tesk_1 user=tesk after the host. Values are
    // not quoted, so they must hold no spaces.
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
        .arg(socketDir())
        .arg(port_)
        .arg(database, user.isEmpty() ? QStringLiteral("tesk") : user);
}

bool PgServer::psql(const QString& database, const QString& sql, QString* output)
{
    if (!running_) {
        reason_ = QStringLiteral("the server is not running");
        return false;
    }
    // -X skips the user's psqlrc; -A and -t leave bare values, with "|" between columns and a line
    // per row.
    return run(tool(QStringLiteral("psql")),
               {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
                socketDir(), QStringLiteral("-p"), QString::number(port_), QStringLiteral("-U"),
                QStringLiteral("tesk"), QStringLiteral("-d"), database, QStringLiteral("-c"), sql},
               output);
}

bool PgServer::psqlScript(const QString& database, const QString& scriptPath)
{
    if (!running_) {
        reason_ = QStringLiteral("the server is not running");
        return false;
    }
    // ON_ERROR_STOP ends the script at its first error and -1 then rolls all of it back. The limit
    // is ten minutes instead of run()'s usual one.
    return run(tool(QStringLiteral("psql")),
               {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-1"), QStringLiteral("-v"),
                QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), socketDir(),
                QStringLiteral("-p"), QString::number(port_), QStringLiteral("-U"),
                QStringLiteral("tesk"), QStringLiteral("-d"), database, QStringLiteral("-f"),
                scriptPath},
               nullptr, 600000);
}

QString PgServer::createDatabase()
{
    // Gives tesk_1, then tesk_2; a failed creation uses up its number too.
    const QString name = QStringLiteral("tesk_%1").arg(++databases_);
    if (!psql(QStringLiteral("postgres"), QStringLiteral("create database ") + name))
        return QString();
    return name;
}
