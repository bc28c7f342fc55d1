#include "inventory/PcbRows.h"

#include "toolkit/AttrText.h"

#include <sqlite3.h>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {
std::string_view columnBytes(sqlite3_stmt* st, int i)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return p ? std::string_view(p, size_t(sqlite3_column_bytes(st, i))) : std::string_view();
}

// Text values by their bytes: the last value is kept, and the others in a table while that
// pays (a column of mostly unique values, such as tags, soon stops being looked up).
class TextCache {
public:
    QVariant get(sqlite3_stmt* st, int i)
    {
        if (sqlite3_column_type(st, i) == SQLITE_NULL)
            return {};
        const std::string_view b = columnBytes(st, i);
        if (hasLast_ && b == last_)
            return lastValue_;
        last_.assign(b);
        hasLast_ = true;
        if (useMap_) {
            ++lookups_;
            if (auto it = map_.find(last_); it != map_.end()) {
                ++hits_;
                lastValue_ = it->second;
                return lastValue_;
            }
            if (lookups_ == 1024 && hits_ < 256) {
                useMap_ = false;
                map_.clear();
            }
        }
        lastValue_ = QVariant(QString::fromUtf8(b.data(), qsizetype(b.size())));
        if (useMap_)
            map_.emplace(last_, lastValue_);
        return lastValue_;
    }

private:
    std::string last_;
    QVariant lastValue_;
    bool hasLast_ = false;
    bool useMap_ = true;
    int lookups_ = 0, hits_ = 0;
    std::unordered_map<std::string, QVariant> map_;
};

// The "Game" cells. The rows come ordered by manufacturer and game, so a cell mostly repeats the
// one before it, perhaps in another state's colours.
class GameCells {
public:
    QVariant get(sqlite3_stmt* st)
    {
        const std::string_view maker = columnBytes(st, 1), game = columnBytes(st, 2);
        const int ink = colourOf(st, 3), paper = colourOf(st, 4);
        if (maker.size() != makerLen_ || key_.compare(0, makerLen_, maker) != 0 ||
            std::string_view(key_).substr(makerLen_) != game) {
            key_.assign(maker);
            key_.append(game);
            makerLen_ = maker.size();
            text_ = QString::fromUtf8(maker.data(), qsizetype(maker.size())) +
                    QStringLiteral(" - ") + QString::fromUtf8(game.data(), qsizetype(game.size()));
            colours_.clear();
        }
        for (const Coloured& c : colours_)
            if (c.ink == ink && c.paper == paper)
                return c.value;
        colours_.push_back({ink, paper, QVariant::fromValue(AttrText(text_, ink, paper))});
        return colours_.back().value;
    }

private:
    static int colourOf(sqlite3_stmt* st, int i)
    {
        return sqlite3_column_type(st, i) == SQLITE_NULL ? NoColor : sqlite3_column_int(st, i);
    }
    struct Coloured {
        int ink, paper;
        QVariant value;
    };
    std::string key_ = std::string(1, '\0'); // never equal to a first row's bytes
    size_t makerLen_ = size_t(-1);
    QString text_;
    std::vector<Coloured> colours_;
};
} // namespace
std::vector<QVariantList> readPcbRows(const QString& sql, Session* session)
{
    std::vector<QVariantList> rows;
    Session* s = session ? session : Session::defaultSession();
    if (!s)
        return rows;
    sqlite3_stmt* st = s->prepare(sql);
    if (!st)
        return rows;

    TextCache types, tags, locations;
    GameCells games;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QVariantList r;
        r.reserve(5);
        r << (sqlite3_column_type(st, 0) == SQLITE_NULL
                  ? QVariant()
                  : QVariant(qlonglong(sqlite3_column_int64(st, 0))));
        r << games.get(st) << types.get(st, 5) << tags.get(st, 6) << locations.get(st, 7);
        rows.push_back(std::move(r));
    }
    if (rc != SQLITE_DONE)
        s->setError(rc, QString::fromUtf8(sqlite3_errmsg(s->handle())), sql);
    sqlite3_finalize(st);
    return rows;
}
