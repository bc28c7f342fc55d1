#include "exchange/GameImport.h"

#include "db/Ids.h"
#include "sql/SqlCursor.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <optional>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("GameImport", text);
}

using GameKey = QPair<QString, QString>;

// The manufacturers by name (the lowest ID of a name) and the games by (manufacturer, name).
struct Existing {
    QHash<QString, RecordId> makers;
    QSet<GameKey> games;
};

// What the database holds; nothing, with the failure in `error`, when it cannot be read whole
// (a plan made from part of it would write games a second time).
std::optional<Existing> readExisting(Session* session, SqlError* error)
{
    Existing e;
    SqlCursor makers(session);
    if (makers.prepare(QStringLiteral("select %1, %2 from %3 order by %1")
                           .arg(ID.toString(), MAKER_NAME.toString(), MAKER.toString()))) {
        while (makers.step()) {
            if (makers.isNull(1))
                continue;
            const QString name = makers.text(1);
            if (!e.makers.contains(name))
                e.makers.insert(name, makers.int64(0));
        }
    }
    if (makers.failed()) {
        *error = makers.error();
        return std::nullopt;
    }
    SqlCursor games(session);
    if (games.prepare(QStringLiteral("select %1.%2, %3.%4 from %3, %1 where %3.%5 = %1.%6")
                          .arg(MAKER.toString(), MAKER_NAME.toString(), GAME.toString(),
                               GAME_NAME.toString(), MAKER_ID.toString(), ID.toString()))) {
        while (games.step())
            e.games.insert({games.text(0), games.text(1)});
    }
    if (games.failed()) {
        *error = games.error();
        return std::nullopt;
    }
    return e;
}

// Prepares the insert on its first run and reuses it after.
bool runInsert(SqlCursor& insert, const QString& sql, const QVariantList& values)
{
    // The SQL text matters only on the first call; later calls just bind new values, so one cursor
    // must serve one statement.
    if (insert.isPrepared())
        return insert.rerun(values);
    if (!insert.prepare(sql, values))
        return false;
    // An insert yields no row, so the result of step says nothing about success; failed() does.
    insert.step();
    return !insert.failed();
}

} // namespace

ImportPlan planImport(const GameListRead& list, bool includeClones, Session* session,
                      SqlError* error)
{
    ImportPlan plan;
    plan.skipped = list.skipped;
    SqlError unread;
    const std::optional<Existing> e = readExisting(session, &unread);
    if (!e) {
        if (error)
            *error = unread;
        return plan;
    }
    QSet<QString> newMakers;
    QSet<GameKey> seen;
    for (const ImportedGame& g : list.games) {
        if (g.clone && !includeClones) {
            plan.skipped += g.sets;
            continue;
        }
        const GameKey key{g.maker, g.game};
        if (seen.contains(key))
            continue; // a double inside the file counts once
        seen.insert(key);
        if (e->games.contains(key)) {
            ++plan.existingGames;
            continue;
        }
        if (!e->makers.contains(g.maker) && !newMakers.contains(g.maker)) {
            newMakers.insert(g.maker);
            plan.newMakers << g.maker;
        }
        plan.newGames << key;
    }
    return plan;
}

QString importSummary(const ImportPlan& plan)
{
    // Fixes the digit grouping whatever the system's locale: 9830 is shown as 9,830.
    const QLocale en(QLocale::English);
    return tr("%1 manufacturers and %2 games are new; %3 games already exist and are kept; "
              "%4 sets skipped")
        .arg(en.toString(plan.newMakers.size()), en.toString(plan.newGames.size()),
             en.toString(plan.existingGames), en.toString(plan.skipped));
}

namespace {

// Writes the plan's rows not in `e`, inside the caller's transaction. The failure of an insert is
// handed back; a cancel leaves `cancelled` set.
SqlResult insertPlan(const ImportPlan& plan, Existing& e, Session* s, const WriteProgress& progress,
                     bool* cancelled)
{
    const int total = int(plan.newMakers.size() + plan.newGames.size());
    int done = 0;
    auto step = [&] {
        ++done;
        *cancelled = progress && done % 200 == 0 && !progress(done, total);
        return !*cancelled;
    };
    SqlCursor makerInsert(s);
    const QString makerSql = QStringLiteral("insert into %1 (%2) values (?)")
                                 .arg(MAKER.toString(), MAKER_NAME.toString());
    for (const QString& name : plan.newMakers) {
        if (!e.makers.contains(name)) {
            if (!runInsert(makerInsert, makerSql, {name}))
                return makerInsert.error();
            e.makers.insert(name, s->lastInsertId());
        }
        if (!step())
            return {};
    }
    SqlCursor gameInsert(s);
    const QString gameSql = QStringLiteral("insert into %1 (%2, %3) values (?, ?)")
                                .arg(GAME.toString(), MAKER_ID.toString(), GAME_NAME.toString());
    for (const GameKey& g : plan.newGames) {
        if (!e.games.contains(g)) {
            const QVariantList values{qlonglong(e.makers.value(g.first)), g.second};
            if (!runInsert(gameInsert, gameSql, values))
                return gameInsert.error();
            e.games.insert(g);
        }
        if (!step())
            return {};
    }
    *cancelled = progress && !progress(total, total);
    return {};
}

} // namespace

ImportOutcome applyImport(const ImportPlan& plan, Session* session, const WriteProgress& progress,
                          SqlError* error)
{
    Session* s = session ? session : Session::defaultSession();
    auto fail = [&](const SqlError& failure) {
        (void)s->rollback(); // the failure reported is the one before it
        if (error)
            *error = failure;
        return ImportOutcome::Failed;
    };
    // Immediate: no other writer slips in between the check below and the inserts.
    if (const SqlResult begun = s->execute(QStringLiteral("begin immediate")); !begun) {
        if (error)
            *error = begun.error();
        return ImportOutcome::Failed;
    }
    // What the database holds now, not what it held when the plan was made.
    SqlError unread;
    std::optional<Existing> e = readExisting(s, &unread);
    if (!e)
        return fail(unread);
    bool cancelled = false;
    if (const SqlResult written = insertPlan(plan, *e, s, progress, &cancelled); !written)
        return fail(written.error());
    if (cancelled) {
        (void)s->rollback(); // nothing was written that must stay
        return ImportOutcome::Cancelled;
    }
    if (const SqlResult committed = s->commit(); !committed)
        return fail(committed.error());
    return ImportOutcome::Written;
}
