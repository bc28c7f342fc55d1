#include "inventory/PcbRows.h"

#include "inventory/InventorySql.h"
#include "toolkit/AttrText.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace {
// Text values by their bytes: the last value is kept, and the others in a table while that
// pays (a column of mostly unique values, such as tags, soon stops being looked up).
class TextCache {
public:
    QVariant get(const SqlCursor& st, int i)
    {
        if (st.isNull(i))
            return {};
        const std::string_view b = st.utf8(i);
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
    QVariant get(const SqlCursor& st)
    {
        const std::string_view maker = st.utf8(PcbListColumn::MakerName), game = st.utf8(PcbListColumn::GameName);
        const int ink = colourOf(st, PcbListColumn::Ink), paper = colourOf(st, PcbListColumn::Paper);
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
    static int colourOf(const SqlCursor& st, int i)
    {
        return st.isNull(i) ? NoColor : int(st.int64(i));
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
    SqlCursor st(session);
    if (!st.session() || !st.prepare(sql))
        return rows;

    TextCache types, tags, locations;
    GameCells games;
    while (st.step()) {
        QVariantList r;
        r.reserve(5);
        r << (st.isNull(PcbListColumn::Id) ? QVariant() : QVariant(qlonglong(st.int64(PcbListColumn::Id))));
        r << games.get(st) << types.get(st, PcbListColumn::TypeLabel) << tags.get(st, PcbListColumn::Tag)
          << locations.get(st, PcbListColumn::LocationLabel);
        rows.push_back(std::move(r));
    }
    return rows;
}
