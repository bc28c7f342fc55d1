#include "inventory/PcbRows.h"

#include "inventory/InventorySql.h"
#include "toolkit/AttrText.h"

#include <string_view>
#include <unordered_map>

QVariant PcbRowStore::value(int row, int pos) const
{
    if (row < 0 || row >= count())
        return {};
    const Row& r = rows[size_t(row)];
    switch (pos) {
    case Key:
        return r.idNull ? QVariant() : QVariant(qlonglong(r.id));
    case Game:
        return games[r.game];
    case Type:
        return types[r.type];
    case Tag:
        if (r.tagSize == NullTag)
            return {};
        return QString::fromUtf8(tags.data() + r.tagStart, qsizetype(r.tagSize));
    case Location:
        return locations[r.location];
    default:
        return {};
    }
}

namespace {
// A table of the texts of a column that repeats a few values: the place of the row's text in it,
// 0 for a null. The last text is kept, since rows often repeat the one before.
class TextTable {
public:
    explicit TextTable(std::vector<QVariant>& values) : values_(values) {}

    quint32 get(const SqlCursor& st, int i)
    {
        if (st.isNull(i))
            return 0;
        const std::string_view b = st.utf8(i);
        if (last_ != 0 && b == lastBytes_)
            return last_;
        lastBytes_.assign(b);
        auto it = places_.find(lastBytes_);
        if (it == places_.end()) {
            values_.push_back(QVariant(QString::fromUtf8(b.data(), qsizetype(b.size()))));
            it = places_.emplace(lastBytes_, quint32(values_.size() - 1)).first;
        }
        last_ = it->second;
        return last_;
    }

private:
    std::vector<QVariant>& values_;
    std::unordered_map<std::string, quint32> places_;
    std::string lastBytes_;
    quint32 last_ = 0;
};

// The "Game" cells. The rows come ordered by manufacturer and game, so a cell mostly repeats the
// one before it, perhaps in another state's colours.
class GameCells {
public:
    explicit GameCells(std::vector<QVariant>& values) : values_(values) {}

    quint32 get(const SqlCursor& st)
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
                return c.place;
        values_.push_back(QVariant::fromValue(AttrText(text_, ink, paper)));
        colours_.push_back({ink, paper, quint32(values_.size() - 1)});
        return colours_.back().place;
    }

private:
    static int colourOf(const SqlCursor& st, int i)
    {
        return st.isNull(i) ? NoColor : int(st.int64(i));
    }
    struct Coloured {
        int ink, paper;
        quint32 place;
    };
    std::vector<QVariant>& values_;
    std::string key_ = std::string(1, '\0'); // never equal to a first row's bytes
    size_t makerLen_ = size_t(-1);
    QString text_;
    std::vector<Coloured> colours_;
};
} // namespace

std::shared_ptr<const PcbRowStore> readPcbRows(const QString& sql, Session* session)
{
    auto store = std::make_shared<PcbRowStore>();
    SqlCursor st(session);
    if (!st.session() || !st.prepare(sql))
        return store;

    TextTable types(store->types), locations(store->locations);
    GameCells games(store->games);
    while (st.step()) {
        PcbRowStore::Row r;
        r.idNull = st.isNull(PcbListColumn::Id);
        r.id = r.idNull ? 0 : st.int64(PcbListColumn::Id);
        r.game = games.get(st);
        r.type = types.get(st, PcbListColumn::TypeLabel);
        if (!st.isNull(PcbListColumn::Tag)) {
            const std::string_view tag = st.utf8(PcbListColumn::Tag);
            r.tagStart = quint64(store->tags.size());
            r.tagSize = quint32(tag.size());
            store->tags.append(tag);
        }
        r.location = locations.get(st, PcbListColumn::LocationLabel);
        store->rows.push_back(r);
    }
    return store;
}
