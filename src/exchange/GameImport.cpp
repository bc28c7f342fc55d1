#include "exchange/GameImport.h"

#include "db/Ids.h"
#include "exchange/GameListInput.h"
#include "sql/SqlCursor.h"

#include <QCoreApplication>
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

// How much of the file one read takes.
constexpr qint64 kChunk = 64 * 1024;

qint64 byteLimit = kImportByteLimit;

QString number(qint64 n)
{
    return QLocale(QLocale::English).toString(n);
}

GameListRead refused(const QString& why)
{
    GameListRead r;
    r.ok = false;
    r.error = why;
    return r;
}

using GameKey = QPair<QString, QString>;

// Takes the games of the file: each (manufacturer, game, clone) once, with the number of sets
// that have it, and each manufacturer's name once in memory however many sets name it.
class Collector {
public:
    explicit Collector(GameListRead& out) : out_(out) {}
    void add(const QString& maker, const QString& game, bool clone)
    {
        auto name = makers_.constFind(maker);
        if (name == makers_.cend())
            name = makers_.insert(maker);
        QHash<GameKey, qsizetype>& seen = seen_[clone ? 1 : 0];
        const GameKey key{*name, game};
        if (const auto at = seen.constFind(key); at != seen.cend()) {
            ++out_.games[*at].sets;
            return;
        }
        seen.insert(key, out_.games.size());
        out_.games << ImportedGame{*name, game, clone};
    }

private:
    GameListRead& out_;
    QSet<QString> makers_;
    QHash<GameKey, qsizetype> seen_[2];
};

// The bytes that a text takes in UTF-8.
qint64 utf8Size(QStringView text)
{
    qint64 n = 0;
    for (const QChar c : text)
        n += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 || c.isSurrogate() ? 2 : 3;
    return n;
}

bool yes(const QXmlStreamAttributes& a, const char* name)
{
    return a.value(QLatin1String(name)) == QLatin1String("yes");
}

// The reader's own message, with the place of the fault (columns counted from 1).
GameListRead failedAt(const QXmlStreamReader& xml)
{
    QString what = xml.errorString();
    while (what.endsWith(u'.'))
        what.chop(1);
    return refused(tr("%1 at line %2, column %3.")
                       .arg(what)
                       .arg(xml.lineNumber())
                       .arg(xml.columnNumber() + 1));
}

} // namespace

qint64 importByteLimit()
{
    return byteLimit;
}

void setImportByteLimitForTests(qint64 bytes)
{
    byteLimit = bytes > 0 ? bytes : kImportByteLimit;
}

GameListRead readMachineList(QIODevice& in)
{
    GameListRead out;
    Collector keep(out);
    // Fed a chunk at a time, so that a piece of markup that never ends is noticed.
    QXmlStreamReader xml;
    qint64 sinceToken = 0; // bytes fed since the reader last gave a token
    int sets = 0;
    int depth = 0;
    // The set being read: the depth of its element (0 outside one), and the name being read.
    int setDepth = 0;
    ImportedGame set;
    bool skip = false;
    QString* text = nullptr;
    int textDepth = 0;
    qint64 textBytes = 0, textLine = 0;
    for (;;) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Invalid) {
            if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                return failedAt(xml);
            const QByteArray bytes = in.read(kChunk);
            if (bytes.isEmpty())
                return failedAt(xml); // the file ends inside the document
            sinceToken += bytes.size();
            if (sinceToken > kImportMarkupLimit)
                return refused(tr("At line %1: a tag, comment or text is longer than %2 bytes, "
                                  "the most one may have.")
                                   .arg(xml.lineNumber())
                                   .arg(number(kImportMarkupLimit)));
            xml.addData(bytes);
            continue;
        }
        sinceToken = 0;
        switch (token) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (!setDepth) {
                if (xml.name() != u"machine" && xml.name() != u"game")
                    break;
                if (++sets > kImportRowLimit)
                    return refused(tr("At line %1: the file has more than %2 sets, the most a "
                                      "machine list may have.")
                                       .arg(xml.lineNumber())
                                       .arg(number(kImportRowLimit)));
                const QXmlStreamAttributes a = xml.attributes();
                skip = yes(a, "isbios") || yes(a, "isdevice") ||
                       a.value(QLatin1String("runnable")) == QLatin1String("no");
                set = {};
                set.clone = !a.value(QLatin1String("cloneof")).isEmpty();
                setDepth = depth;
            } else if (!text && depth == setDepth + 1 &&
                       (xml.name() == u"description" || xml.name() == u"manufacturer")) {
                // Only the element's text counts, that of elements inside it too.
                text = xml.name() == u"description" ? &set.game : &set.maker;
                text->clear();
                textDepth = depth;
                textBytes = 0;
                textLine = xml.lineNumber();
            }
            break;
        case QXmlStreamReader::Characters:
            if (text) {
                textBytes += utf8Size(xml.text());
                if (textBytes > kImportFieldLimit)
                    return refused(tr("At line %1: a name is longer than %2 bytes, the most one "
                                      "may have.")
                                       .arg(textLine)
                                       .arg(number(kImportFieldLimit)));
                text->append(xml.text());
            }
            break;
        case QXmlStreamReader::EndElement:
            if (text && depth == textDepth)
                text = nullptr;
            if (setDepth && depth == setDepth) {
                setDepth = 0;
                const QString game = set.game.trimmed();
                const QString maker = set.maker.trimmed();
                if (skip || game.isEmpty() || maker.isEmpty())
                    ++out.skipped;
                else
                    keep.add(maker, game, set.clone);
            }
            --depth;
            break;
        case QXmlStreamReader::DTD:
            // A few bytes that name an entity may stand for megabytes of text; the emulators'
            // lists declare none.
            if (!xml.entityDeclarations().isEmpty())
                return refused(tr("At line %1: the file declares entities, which a machine list "
                                  "does not have.")
                                   .arg(xml.lineNumber()));
            break;
        case QXmlStreamReader::EndDocument:
            return out;
        default:
            break;
        }
    }
}

GameListRead readGameCsv(QIODevice& in)
{
    GameListRead out;
    Collector keep(out);
    // Checks that the whole file is UTF-8; the fields are cut from the bytes, where the
    // separators, quotes and line ends of CSV are single bytes that no other character uses.
    QStringDecoder utf8(QStringDecoder::Utf8);
    auto notUtf8 = [] {
        return refused(
            tr("The file is not UTF-8 text. Save it from the spreadsheet as CSV in UTF-8."));
    };
    enum { Plain, Quoted, QuoteInQuoted } state = Plain;
    QByteArray kept[2]; // the first two fields of the row; the others are only counted
    int field = 0;
    qint64 fieldBytes = 0;
    bool anyField = false; // the row has begun
    bool skipLf = false;   // a CR ended the row, and an LF after it belongs to it
    int rows = 0;
    qint64 line = 1, rowLine = 1, fieldLine = 1;
    QString failure;

    auto add = [&](char c) {
        if (++fieldBytes > kImportFieldLimit) {
            failure = tr("At line %1: a field is longer than %2 bytes, the most one may have.")
                          .arg(fieldLine)
                          .arg(number(kImportFieldLimit));
            return false;
        }
        if (field < 2)
            kept[field].append(c);
        return true;
    };
    auto endField = [&] {
        ++field;
        fieldBytes = 0;
        fieldLine = line;
    };
    auto endRow = [&] {
        const int fields = field + 1;
        if (++rows > kImportRowLimit) {
            failure = tr("At line %1: the file has more than %2 rows, the most a game list may "
                         "have.")
                          .arg(rowLine)
                          .arg(number(kImportRowLimit));
            return false;
        }
        const QString first = QString::fromUtf8(kept[0]);
        const QString second = QString::fromUtf8(kept[1]);
        kept[0].clear();
        kept[1].clear();
        field = 0;
        fieldBytes = 0;
        anyField = false;
        if (rows == 1 && fields == 2 &&
            first.trimmed().compare(u"Manufacturer", Qt::CaseInsensitive) == 0 &&
            second.trimmed().compare(u"Game", Qt::CaseInsensitive) == 0)
            return true;
        const QString maker = first.trimmed();
        const QString game = fields > 1 ? second.trimmed() : QString();
        if (maker.isEmpty() || game.isEmpty())
            ++out.skipped;
        else
            keep.add(maker, game, false);
        return true;
    };

    bool start = true;
    for (;;) {
        const QByteArray bytes = in.read(kChunk);
        if (bytes.isEmpty())
            break;
        if (const QString checked = utf8.decode(bytes); utf8.hasError())
            return notUtf8();
        qsizetype i = 0;
        if (start && bytes.startsWith("\xEF\xBB\xBF"))
            i = 3; // the mark spreadsheets put in front of UTF-8
        start = false;
        for (const qsizetype n = bytes.size(); i < n; ++i) {
            const char c = bytes[i];
            if (state == Quoted) {
                if (c == '"') {
                    state = QuoteInQuoted;
                    continue;
                }
                if (c == '\n')
                    ++line;
                if (!add(c))
                    return refused(failure);
                continue;
            }
            if (state == QuoteInQuoted) {
                if (c == '"') { // a doubled quote stands for one
                    state = Quoted;
                    if (!add(c))
                        return refused(failure);
                    continue;
                }
                state = Plain;
            }
            if (skipLf) {
                skipLf = false;
                if (c == '\n')
                    continue;
            }
            if (c == '"' && fieldBytes == 0) {
                state = Quoted;
                anyField = true;
            } else if (c == ',') {
                endField();
                anyField = true;
            } else if (c == '\r' || c == '\n') {
                skipLf = c == '\r';
                if ((anyField || fieldBytes > 0) && !endRow())
                    return refused(failure);
                field = 0;
                rowLine = fieldLine = ++line;
            } else {
                if (!add(c))
                    return refused(failure);
                anyField = true;
            }
        }
    }
    // A character cut off at the end shows now.
    if (const QString checked = utf8.decode(QByteArray("\n")); utf8.hasError())
        return notUtf8();
    if (state == Quoted)
        return refused(
            tr("A quoted field is not closed in the row starting at line %1.").arg(rowLine));
    if ((anyField || fieldBytes > 0) && !endRow())
        return refused(failure);
    return out;
}

GameListRead readGameList(const QString& path, const ReadProgress& progress)
{
    GameListInput in(progress, importByteLimit());
    if (!in.openPath(path))
        return refused(tr("The file %1 cannot be read: %2.").arg(path, in.errorString()));
    GameListRead r;
    if (in.stopped() == GameListInput::Stop::None)
        r = in.firstNonBlank() == '<' ? readMachineList(in) : readGameCsv(in);
    switch (in.stopped()) {
    case GameListInput::Stop::None:
        break;
    case GameListInput::Stop::Cancelled:
        r = {};
        r.ok = false;
        break;
    case GameListInput::Stop::TooLarge:
        r = refused(tr("The file is larger than %1 bytes, the most a game list may have.")
                        .arg(number(importByteLimit())));
        break;
    case GameListInput::Stop::Failed:
        r = refused(tr("Reading %1 failed: %2.").arg(path, in.failure()));
        break;
    }
    return r;
}

namespace {

// The manufacturers by name (the lowest ID of a name) and the games by (manufacturer, name).
struct Existing {
    QHash<QString, qint64> makers;
    QSet<GameKey> games;
};

Existing readExisting(Session* session)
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
    SqlCursor games(session);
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
    if (insert.isPrepared())
        return insert.rerun(values);
    if (!insert.prepare(sql, values))
        return false;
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
        if (g.clone && !includeClones) {
            plan.skipped += g.sets;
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
    auto fail = [&](const QString& text) {
        const Session::Error kept = s->error();
        (void)s->rollback(); // the failure kept is the one before it
        s->restoreError(kept);
        if (error)
            *error = text;
        return ImportOutcome::Failed;
    };
    // Immediate: no other writer slips in between the check below and the inserts.
    if (!s->execute(QStringLiteral("begin immediate"))) {
        if (error)
            *error = s->errorText();
        return ImportOutcome::Failed;
    }
    // What the database holds now, not what it held when the plan was made.
    Existing e = readExisting(s);
    const int total = int(plan.newMakers.size() + plan.newGames.size());
    int done = 0;
    auto step = [&] {
        ++done;
        return !progress || done % 200 != 0 || progress(done, total);
    };
    auto cancel = [&] {
        (void)s->rollback(); // nothing was written that must stay
        return ImportOutcome::Cancelled;
    };

    SqlCursor makerInsert(s);
    const QString makerSql = QStringLiteral("insert into %1 (%2) values (?)")
                                 .arg(MAKER.toString(), MAKER_NAME.toString());
    for (const QString& name : plan.newMakers) {
        if (!e.makers.contains(name)) {
            if (!runInsert(makerInsert, makerSql, {name}))
                return fail(makerInsert.error().text);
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
            e.games.insert(g);
        }
        if (!step())
            return cancel();
    }
    if (progress && !progress(total, total))
        return cancel();
    if (!s->commit())
        return fail(s->errorText());
    return ImportOutcome::Written;
}
