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

// Text values by their bytes. Once `limit` distinct values were seen, new ones are made
// afresh each time (a column of unique values would only fill the table).
class TextCache {
public:
    explicit TextCache(size_t limit) : limit_(limit) {}
    QVariant get(sqlite3_stmt* st, int i)
    {
        if (sqlite3_column_type(st, i) == SQLITE_NULL)
            return {};
        const std::string_view b = columnBytes(st, i);
        key_.assign(b);
        if (auto it = map_.find(key_); it != map_.end())
            return it->second;
        QVariant v(QString::fromUtf8(b.data(), qsizetype(b.size())));
        if (map_.size() < limit_)
            map_.emplace(key_, v);
        return v;
    }

private:
    size_t limit_;
    std::string key_;
    std::unordered_map<std::string, QVariant> map_;
};

int colourOf(sqlite3_stmt* st, int i)
{
    return sqlite3_column_type(st, i) == SQLITE_NULL ? NoColor : sqlite3_column_int(st, i);
}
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

    TextCache types(4096), tags(4096), locations(4096);
    std::unordered_map<std::string, QVariant> games;
    std::string key;
    const QString dash = QStringLiteral(" - ");
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QVariantList r;
        r.reserve(5);
        r << (sqlite3_column_type(st, 0) == SQLITE_NULL
                  ? QVariant()
                  : QVariant(qlonglong(sqlite3_column_int64(st, 0))));

        const std::string_view maker = columnBytes(st, 1), game = columnBytes(st, 2);
        const int ink = colourOf(st, 3), paper = colourOf(st, 4);
        key.assign(maker);
        key += '\0';
        key += game;
        key += '\0';
        key.append(reinterpret_cast<const char*>(&ink), sizeof ink);
        key.append(reinterpret_cast<const char*>(&paper), sizeof paper);
        auto it = games.find(key);
        if (it == games.end()) {
            const QString text = QString::fromUtf8(maker.data(), qsizetype(maker.size())) + dash +
                                 QString::fromUtf8(game.data(), qsizetype(game.size()));
            it = games.emplace(key, QVariant::fromValue(AttrText(text, ink, paper))).first;
        }
        r << it->second;
        r << types.get(st, 5) << tags.get(st, 6) << locations.get(st, 7);
        rows.push_back(std::move(r));
    }
    if (rc != SQLITE_DONE)
        s->setError(rc, QString::fromUtf8(sqlite3_errmsg(s->handle())), sql);
    sqlite3_finalize(st);
    return rows;
}
