#include "db/Seed.h"

#include "db/PgDialect.h"
#include "db/Records.h"
#include "db/Statements.h"

namespace {
bool isEmpty(const QString& select)
{
    Sql q;
    if (!q.execute(select))
        return true; // a failing select counts as an empty table: the inserts are tried
    return !q.fetch();
}

// A table's seed rows go in together or not at all: a table left half seeded (say, because
// another program held the file locked for a moment) would never be completed, since seeding
// only fills empty tables.
// The file numbers rows given no key itself (1, 2, 3 in an empty table); a server's key column
// refuses NULL, so there the same keys are given and the key generator is moved past them.
template <class Record>
void keyFor(Record& r, qsizetype index)
{
    if (Session::dialectOf(nullptr).isServer())
        r.ID = RecordId(index + 1);
}

void seedAll(QList<SqlStatement> rows, const SqlId& table)
{
    if (Session::dialectOf(nullptr).isServer())
        rows.append({PgDialect::moveKeyPast(table), {}});
    // Nothing is told of a seed that fails: the table stays empty and is seeded at the next
    // start.
    (void)SqlTransaction(rows);
}
} // namespace

void seedDefaults()
{
    if (isEmpty(DbSql::anyPcbType)) {
        QList<SqlStatement> rows;
        for (const char* label : {"Original", "Bootleg", "Conversion"}) {
            S_PCB_TYPE r;
            r.LABEL = QString::fromUtf8(label);
            keyFor(r, rows.size());
            rows.append(insertOf(r));
        }
        seedAll(rows, PCB_TYPE);
    }
    if (isEmpty(DbSql::anyPcbState)) {
        struct {
            const char* label;
            int ink, paper;
        } const states[] = {
            {"Fully working", 16777215, 32768},
            {"Working with things to be done", 0, 65280},
            {"Incomplete", 16777215, 16711808},
            {"Work in progress", 0, 65535},
            {"Difficulties", 16777215, 128},
            {"Dead", 16777215, 0},
            {"For parts", 0, 16711935},
            {"Untested", 0, 12632256},
        };
        QList<SqlStatement> rows;
        for (const auto& s : states) {
            S_PCB_STATE r;
            r.LABEL = QString::fromUtf8(s.label);
            r.INK = s.ink;
            r.PAPER = s.paper;
            keyFor(r, rows.size());
            rows.append(insertOf(r));
        }
        seedAll(rows, PCB_STATE);
    }
    if (isEmpty(DbSql::anyPcbFault)) {
        QList<SqlStatement> rows;
        for (const char* label :
             {"Other", "Controls", "Graphics", "Logical", "Doesn't boot", "Sound"}) {
            S_PCB_FAULT r;
            r.LABEL = QString::fromUtf8(label);
            keyFor(r, rows.size());
            rows.append(insertOf(r));
        }
        seedAll(rows, PCB_FAULT);
    }
}
