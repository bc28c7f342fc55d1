/*
 * Builds, once at program start, the statement whose single row has one value per table: the
 * number of rows, a colon and an md5 over the md5 of each row.
 */
#include "search/SearchPgSql.h"

#include <QStringList>

namespace SearchPgSql {
namespace {

struct Digested {
    const char* table;
    const char* columns; // after ID, each joined with "|"
};

// The columns that the search's reads take from each table.
const Digested digested[] = {
    {"PCB", "GAME_ID, PCB_STATE_ID, ORIGIN_ID, TAG"},
    {"PCB_ACTION", "PCB_ID, PARENT_ID, ACTION_DATE, FINISHED, COMMENTARY"},
    {"ORIGIN", "COMMENTARY"},
    {"GAME", "MAKER_ID, GAME_NAME"},
    {"MAKER", "MAKER_NAME"},
    {"PCB_STATE", "INK, PAPER"},
};

QString digestQuery()
{
    QStringList parts;
    for (const Digested& d : digested) {
        // "INK, PAPER" becomes "INK, '|', PAPER", so that the values 1 and 23 don't hash like 12
        // and 3. concat() takes a null as empty text, and coalesce() turns the null digest of an
        // empty table into "0:".
        const QString columns = QString::fromLatin1(d.columns).replace(
            QStringLiteral(", "), QStringLiteral(", '|', "));
        parts << QStringLiteral("(select count(*) || ':' || coalesce(md5(string_agg(md5(concat("
                                "ID, '|', %1)), '' order by ID)), '') from %2)")
                     .arg(columns, QLatin1String(d.table));
    }
    return QStringLiteral("select ") + parts.join(QStringLiteral(", "));
}

} // namespace

const QString notesDigest = digestQuery();

} // namespace SearchPgSql
