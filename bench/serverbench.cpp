/*
 * Compares the program's board list on a temporary PostgreSQL server with a bare libpq fetch of
 * the same statement, and its copy of the inventory to that server with psql's \copy. The
 * inventory is copied first, since the later steps read the copied rows. The list window works on
 * the default session, which is switched to the server for the measured part and back to the file
 * afterwards. A step that fails early prints why the figures are skipped, while a failed psql
 * comparison only leaves out its own lines.
 */
#include "serverbench.h"

#include "PgServer.h"
#include "db/PgDialect.h"
#include "db/Schema.h"
#include "exchange/ServerCopy.h"
#include "inventory/InventorySql.h"
#include "inventory/PcbsDlg.h"
#include "sql/PgSession.h"
#include "sql/Session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <libpq-fe.h>
#include <vector>

namespace {
struct Runs {
    std::vector<double> ms;
    // Sorts a copy, so ms keeps the order of the runs. With an even count it takes the upper of
    // the two middle values: the third of four. No runs give 0.
    double median() const
    {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s.empty() ? 0 : s[s.size() / 2];
    }
    void print(const char* name) const
    {
        // With no runs both iterators are the end of the vector, so they are read only after the
        // empty() tests below.
        const auto [lo, hi] = std::minmax_element(ms.begin(), ms.end());
        std::printf("%s: %.1f ms (min %.1f, max %.1f)\n", name, median(), ms.empty() ? 0 : *lo,
                    ms.empty() ? 0 : *hi);
    }
};

template <class F>
double timed(F&& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// libpq alone: the statement sent with PQexecParams and every value of every row read (its
// text and length), nothing kept. Returns a sum of the lengths so that nothing is skipped.
qint64 floorOnce(PGconn* conn, const QByteArray& sql)
{
    // No parameters are passed, and the final 0 asks for the values as text.
    PGresult* r = PQexecParams(conn, sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
    qint64 sum = 0;
    if (PQresultStatus(r) == PGRES_TUPLES_OK) {
        const int rows = PQntuples(r), cols = PQnfields(r);
        // Adding the first byte makes the loop touch the value itself and not only its length. An
        // empty value adds 0, the terminator libpq puts after it.
        for (int row = 0; row < rows; ++row)
            for (int c = 0; c < cols; ++c)
                if (!PQgetisnull(r, row, c))
                    sum += PQgetlength(r, row, c) + PQgetvalue(r, row, c)[0];
    } else {
        sum = -1;
    }
    // A failed result has to be cleared too, so this stands after both branches.
    PQclear(r);
    return sum;
}
// psql's own \copy of the rows the program copied: every table written out to a file of the
// server's folder, then read into a fresh database with the same tables, timed, in one
// transaction as the program's copy is. Negative when it cannot be done.
double psqlCopyOfTheSameRows(PgServer& pg, const QString& from)
{
    const QString to = pg.createDatabase();
    Session target;
    if (to.isEmpty() || !target.openServer(pg.conninfo(to)) || !PgDialect::completeSchema(&target)) {
        std::fprintf(stderr, "server_copy_psql: no second database\n");
        return -1;
    }
    // The seeded lists are emptied, as the program's copy empties them.
    QString out = QStringLiteral("\\set ON_ERROR_STOP 1\n"), in = out;
    // Columns are named in both scripts, so the rows fit whatever order the columns have in the
    // second database. Each table passes through a file of its own.
    for (const TableDecl& t : schemaDeclaration()) {
        QStringList names;
        for (const ColumnDecl& c : t.columns)
            names << c.name->toString();
        const QString table = t.name->toString();
        const QString file = pg.socketDir() + QStringLiteral("/copy-") + table;
        out += QStringLiteral("\\copy %1 (%2) to '%3'\n").arg(table, names.join(u','), file);
        in += QStringLiteral("delete from %1;\n\\copy %1 (%2) from '%3'\n")
                  .arg(table, names.join(u','), file);
    }
    // Gives the path of the written script, or an empty string on failure. The file is closed when
    // f goes out of scope, so its text is complete before psql opens it.
    const auto script = [&pg](const QString& name, const QString& text) {
        QFile f(pg.socketDir() + u'/' + name);
        if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0)
            return QString();
        // Lets a psql that runs under another account read the script.
        f.setPermissions(f.permissions() | QFileDevice::ReadOther);
        return f.fileName();
    };
    const QString outScript = script(QStringLiteral("copy-out.sql"), out);
    const QString inScript = script(QStringLiteral("copy-in.sql"), in);
    // Writing the tables out is left untimed; only reading them in is compared with the program's
    // copy.
    if (outScript.isEmpty() || inScript.isEmpty() || !pg.psqlScript(from, outScript)) {
        std::fprintf(stderr, "server_copy_psql: %s\n", qPrintable(pg.reason().simplified()));
        return -1;
    }
    bool ok = true;
    const double ms = timed([&] { ok = pg.psqlScript(to, inScript); });
    if (!ok) {
        std::fprintf(stderr, "server_copy_psql: %s\n", qPrintable(pg.reason().simplified()));
        return -1;
    }
    return ms;
}
} // namespace

void printServerFigures(Session& file, int runs)
{
    // Declared before the session that connects to it, so it is destroyed after that session has
    // closed.
    PgServer pg;
    if (!pg.start()) {
        std::printf("server_floor, server_load: skipped (no PostgreSQL server: %s)\n",
                    qPrintable(pg.reason().simplified()));
        return;
    }
    const QString db = pg.createDatabase();
    Session server;
    // Without a database name nothing is opened and the empty result only fills the place; the
    // tests below look at the name first and take the reason from pg.
    const SqlResult opened = db.isEmpty() ? SqlResult() : server.openServer(pg.conninfo(db));
    if (db.isEmpty() || !opened) {
        std::printf("server_floor, server_load: skipped (%s)\n",
                    qPrintable((db.isEmpty() ? pg.reason() : opened.text()).simplified()));
        return;
    }
    ServerCopyOutcome copied;
    Runs copy;
    copy.ms.push_back(timed([&] { copied = copyRowsToServer(file, server); }));
    if (!copied.ok()) {
        std::printf("server_floor, server_load: skipped (the copy failed: %s)\n",
                    qPrintable(copied.error.simplified()));
        return;
    }
    const double psqlCopy = psqlCopyOfTheSameRows(pg, db);
    // Gives the planner statistics on the freshly copied rows before either side is timed. A
    // failure is reported but does not stop the figures.
    if (const SqlResult analyzed = server.execute(QStringLiteral("analyze")); !analyzed)
        std::fprintf(stderr, "analyze failed: %s\n", qPrintable(analyzed.text()));
    PGconn* conn = PQconnectdb(pg.conninfo(db).toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::printf("server_floor, server_load: skipped (%s)\n", PQerrorMessage(conn));
        // A connection that failed still has to be released with PQfinish().
        PQfinish(conn);
        return;
    }

    Session::setDefault(&server);
    // Taken from the same query in the server's dialect, so that the floor fetches what the list
    // loads.
    const QByteArray sql = pgStatementText(pcbListQuery(0, {}, true, server.dialect())).text;
    Runs floor, load;
    int rows = 0;
    {
        PcbsDlg list;
        list.show();
        QCoreApplication::processEvents();
        list.repaint();
        // Neither this fetch nor the window's first showing is timed, so the first measured run
        // does not carry the cost of a first access.
        floorOnce(conn, sql);
        // Floor and load take turns, so a change in the machine's load falls on both.
        for (int i = 0; i < runs; ++i) {
            floor.ms.push_back(timed([&] { floorOnce(conn, sql); }));
            // Covers the query, the filling of the list and its painting, as the repaint is done
            // before the clock stops.
            load.ms.push_back(timed([&] {
                list.LoadPcbs(true);
                QCoreApplication::processEvents();
                list.repaint();
            }));
        }
        rows = list.TAB_pcbs->count();
    }
    // The server's session ends with this function, so the default goes back to the file first.
    // The returns above all come before the switch.
    Session::setDefault(&file);
    PQfinish(conn);

    std::printf("\nserver_copy: %.1f ms (%lld rows, once)\n", copy.ms.front(),
                static_cast<long long>(copied.rows));
    // A negative time means psql's copy could not be made, so neither it nor a ratio is printed.
    if (psqlCopy > 0) {
        std::printf("server_copy_psql: %.1f ms (psql's \\copy of the same rows, once)\n", psqlCopy);
        std::printf("ratio server_copy/server_copy_psql: %.2f (goal: <= 1.50)\n",
                    copy.ms.front() / psqlCopy);
    }
    floor.print("server_floor");
    load.print("server_load");
    std::printf("server_boards_listed: %d\n", rows);
    // A load of 26 ms over a floor of 20 ms prints 1.30, just within the goal.
    std::printf("ratio server_load/server_floor: %.2f (goal: <= 1.30)\n",
                load.median() / floor.median());
}
