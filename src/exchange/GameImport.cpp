/*
 * Turns a game list into rows of the manufacturer and game tables. The readers reduce XML or CSV
 * to the same list of games plus a count of skipped sets; planImport sorts that list into new,
 * existing and skipped against a snapshot of the database, and applyImport writes the new part.
 * The snapshot comes from readExisting and is taken twice, once for the plan and again inside the
 * write transaction, because the database can change while the user looks at the summary.
 */
#include "exchange/GameImport.h"

#include "db/Ids.h"
#include "exchange/Csv.h"
#include "toolkit/SqlCursor.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("GameImport", text);
}

// A missing attribute reads as empty and so counts as "no".
bool yes(const QXmlStreamAttributes& a, const char* name)
{
    return a.value(QLatin1String(name)) == QLatin1String("yes");
}

// One <machine> or <game> element, the reader standing on its start; leaves it on its end.
void readSet(QXmlStreamReader& xml, GameListRead& out)
{
    // Taken before the children are read, since the reader's attributes belong to its current
    // element. A set to be skipped still has its children read, so that the reader ends on the
    // set's own end tag and the caller's loop goes on with the next one.
    const QXmlStreamAttributes a = xml.attributes();
    const bool skip = yes(a, "isbios") || yes(a, "isdevice") ||
                      a.value(QLatin1String("runnable")) == QLatin1String("no");
    ImportedGame g;
    g.clone = !a.value(QLatin1String("cloneof")).isEmpty();
    // Returns false at the end of the set or on an error, which is why the error is checked after
    // the loop. Other children are skipped with all they contain.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"description")
            g.game = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        else if (xml.name() == u"manufacturer")
            g.maker = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        else
            xml.skipCurrentElement();
    }
    if (xml.hasError())
        return;
    if (skip || g.game.isEmpty() || g.maker.isEmpty())
        ++out.skipped;
    else
        out.games << g;
}

// The reader's own message, with the place of the fault (columns counted from 1).
GameListRead failedAt(const QXmlStreamReader& xml)
{
    QString what = xml.errorString();
    while (what.endsWith(u'.'))
        what.chop(1);
    GameListRead r;
    r.ok = false;
    r.error =
        tr("%1 at line %2, column %3.").arg(what).arg(xml.lineNumber()).arg(xml.columnNumber() + 1);
    return r;
}

} // namespace

GameListRead readMachineList(QIODevice& in, const ReadProgress& progress)
{
    GameListRead out;
    QXmlStreamReader xml(&in);
    int sets = 0;
    while (!xml.atEnd()) {
        // The enclosing root element is not skipped but simply passed over, so the loop goes on to
        // the sets inside it whatever the root is called.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() != u"machine" && xml.name() != u"game")
            continue;
        readSet(xml, out);
        // Asks after sets 256, 512 and so on, skipped ones included. The position is how far the
        // device has been read, which can be ahead of the set just parsed.
        if (progress && ++sets % 256 == 0 && !progress(in.pos())) {
            // A fresh result drops the games read so far; its empty error tells the caller that
            // this was a cancel.
            GameListRead stopped;
            stopped.ok = false;
            return stopped;
        }
    }
    // A file that breaks off or turns malformed fails as a whole, even if good sets came before.
    if (xml.hasError())
        return failedAt(xml);
    return out;
}

GameListRead readGameCsv(QIODevice& in)
{
    GameListRead out;
    QByteArray bytes = in.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3); // the mark spreadsheets put in front of UTF-8
    // Decoding happens when the QString is built, so hasError can only be asked after that.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError()) {
        out.ok = false;
        out.error = tr("The file is not UTF-8 text. Save it from the spreadsheet as CSV in UTF-8.");
        return out;
    }
    const CsvRead csv = parseCsv(text);
    if (!csv.ok) {
        out.ok = false;
        out.error =
            tr("A quoted field is not closed in the row starting at line %1.").arg(csv.line);
        return out;
    }
    for (qsizetype i = 0; i < csv.records.size(); ++i) {
        const QStringList& r = csv.records[i];
        // Only the very first record can be the header, and only with exactly two fields; case and
        // surrounding blanks do not matter.
        if (i == 0 && r.size() == 2 &&
            r[0].trimmed().compare(u"Manufacturer", Qt::CaseInsensitive) == 0 &&
            r[1].trimmed().compare(u"Game", Qt::CaseInsensitive) == 0)
            continue;
        // value() gives an empty string for a field that is not there, so a row with one field is
        // skipped like one with an empty field. Fields after the second are ignored.
        const QString maker = r.value(0).trimmed();
        const QString game = r.value(1).trimmed();
        if (maker.isEmpty() || game.isEmpty())
            ++out.skipped;
        else
            out.games << ImportedGame{maker, game, false};
    }
    return out;
}

GameListRead readGameList(const QString& path, const ReadProgress& progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        GameListRead r;
        r.ok = false;
        r.error = tr("The file %1 cannot be read: %2.").arg(path, file.errorString());
        return r;
    }
    // Peeking leaves the position at the start, so the chosen reader still gets the whole file,
    // byte-order mark included.
    const QByteArray head = file.peek(4096);
    qsizetype i = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < head.size() && QChar::isSpace(uchar(head[i])))
        ++i;
    // Only XML reading reports progress and can be stopped; the CSV reader takes the file in one
    // go.
    if (i < head.size() && head[i] == '<')
        return readMachineList(file, progress);
    return readGameCsv(file);
}

namespace {

using GameKey = QPair<QString, QString>;

// The manufacturers by name (the lowest ID of a name) and the games by (manufacturer, name).
struct Existing {
    QHash<QString, qint64> makers;
    QSet<GameKey> games;
};

Existing readExisting(Session* session)
{
    Existing e;
    SqlCursor makers(session);
    // The order by ID makes the first row of a name win: with "Acme" under IDs 3 and 8, the map
    // keeps 3.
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
    SqlCursor games(session);
    // The join is by ID but the key is the name, so a game under either "Acme" counts as existing,
    // also when new games would go to the other one.
    if (games.prepare(QStringLiteral("select %1.%2, %3.%4 from %3, %1 where %3.%5 = %1.%6")
                          .arg(MAKER.toString(), MAKER_NAME.toString(), GAME.toString(),
                               GAME_NAME.toString(), MAKER_ID.toString(), ID.toString()))) {
        while (games.step())
            e.games.insert({games.text(0), games.text(1)});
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

ImportPlan planImport(const GameListRead& list, bool includeClones, Session* session)
{
    ImportPlan plan;
    plan.skipped = list.skipped;
    const Existing e = readExisting(session);
    QSet<QString> newMakers;
    QSet<GameKey> seen;
    for (const ImportedGame& g : list.games) {
        // Tested before the key is marked as seen, so a left-out clone does not hide a later set
        // of the same name that is no clone.
        if (g.clone && !includeClones) {
            ++plan.skipped;
            continue;
        }
        const GameKey key{g.maker, g.game};
        if (seen.contains(key))
            continue; // a double inside the file counts once
        seen.insert(key);
        if (e.games.contains(key)) {
            ++plan.existingGames;
            continue;
        }
        // A manufacturer is listed only when a new game needs it. With an empty database,
        // Acme/Alpha, Acme/Beta and Acme/Alpha again give one new manufacturer and two new games;
        // the repeat is in no count.
        if (!e.makers.contains(g.maker) && !newMakers.contains(g.maker)) {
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

ImportOutcome applyImport(const ImportPlan& plan, Session* session, const WriteProgress& progress,
                          QString* error)
{
    Session* s = session ? session : Session::defaultSession();
    // The rollback may replace the session's error, so the one that caused the failure is saved
    // first and put back after.
    auto fail = [&](const QString& text) {
        const Session::Error kept = s->error();
        s->rollback();
        s->restoreError(kept);
        if (error)
            *error = text;
        return ImportOutcome::Failed;
    };
    // Immediate: no other writer slips in between the check below and the inserts.
    if (!s->execute(QStringLiteral("begin immediate"))) {
        // No transaction has begun at this point, so there is nothing to roll back.
        if (error)
            *error = s->errorText();
        return ImportOutcome::Failed;
    }
    // What the database holds now, not what it held when the plan was made.
    Existing e = readExisting(s);
    const int total = int(plan.newMakers.size() + plan.newGames.size());
    int done = 0;
    // Counts rows that turn out to exist already as well, so that done still reaches the total.
    // With 450 rows, progress is called at 200 and 400, and once more with 450 before the commit.
    auto step = [&] {
        ++done;
        return !progress || done % 200 != 0 || progress(done, total);
    };
    auto cancel = [&] {
        s->rollback();
        return ImportOutcome::Cancelled;
    };

    SqlCursor makerInsert(s);
    const QString makerSql = QStringLiteral("insert into %1 (%2) values (?)")
                                 .arg(MAKER.toString(), MAKER_NAME.toString());
    for (const QString& name : plan.newMakers) {
        // A manufacturer added since the plan was made is used as it is, not inserted a second
        // time.
        if (!e.makers.contains(name)) {
            if (!runInsert(makerInsert, makerSql, {name}))
                return fail(makerInsert.error().text);
            // The game loop looks up its manufacturer IDs in this map, so the manufacturers have
            // to be written first.
            e.makers.insert(name, s->lastInsertId());
        }
        if (!step())
            return cancel();
    }
    SqlCursor gameInsert(s);
    const QString gameSql = QStringLiteral("insert into %1 (%2, %3) values (?, ?)")
                                .arg(GAME.toString(), MAKER_ID.toString(), GAME_NAME.toString());
    for (const GameKey& g : plan.newGames) {
        if (!e.games.contains(g)) {
            const QVariantList values{e.makers.value(g.first), g.second};
            if (!runInsert(gameInsert, gameSql, values))
                return fail(gameInsert.error().text);
            // Keeps the snapshot in step with the inserts, so a repeated key would not be written
            // twice.
            e.games.insert(g);
        }
        if (!step())
            return cancel();
    }
    // The last chance to cancel: after the commit the rows stay.
    if (progress && !progress(total, total))
        return cancel();
    if (!s->commit())
        return fail(s->errorText());
    return ImportOutcome::Written;
}
