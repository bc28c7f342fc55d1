/*
 * Turns the rows of a board query into a compact store and makes cell values from it on demand.
 * readPcbRows steps the cursor once: for each row the helper tables swap repeated texts and looks
 * for an index, the tag goes to the end of the shared buffer, and append puts the finished row in
 * a chunk. The helpers write straight into the store's vectors and live only for the read. Rows
 * must be added in order, since value and text take a tag's start from the row before it.
 */
#include "inventory/PcbRows.h"

#include "inventory/InventorySql.h"
#include "widgets/AttrText.h"

#include <string_view>
#include <unordered_map>

QVariant PcbRowStore::value(int row, int pos) const
{
    if (row < 0 || row >= count())
        return {};
    const Row& r = this->row(row);
    const Look& look = looks[r.look];
    switch (pos) {
    case Key:
        return (r.game & IdNull) ? QVariant() : QVariant(qlonglong(r.id));
    case Game:
        return QVariant::fromValue(AttrText(gameTexts[r.game & GameMask], look.ink, look.paper));
    case Type:
        return types[look.type];
    case Tag: {
        if (r.game & TagNull)
            return {};
        // Tags "A1", null, "B7" give tagEnd 2, 2, 4, so row 2 spans bytes 2 to 4. A null and an
        // empty tag both have length 0; only TagNull tells them apart.
        const quint64 start = row == 0 ? 0 : this->row(row - 1).tagEnd;
        return QString::fromUtf8(tags.data() + start, qsizetype(r.tagEnd - start));
    }
    case Location:
        return locations[look.location];
    default:
        return {};
    }
}

// The view points into tags without a copy, so it holds only while the store lives and tags is
// unchanged. *isText depends on the column alone and is set before the row is checked: false with
// *isText true means a null tag or a row out of range.
bool PcbRowStore::text(int row, int pos, std::string_view& utf8, bool* isText) const
{
    *isText = pos == Tag;
    if (!*isText || row < 0 || row >= count())
        return false;
    const Row& r = this->row(row);
    if (r.game & TagNull)
        return false;
    const quint64 start = row == 0 ? 0 : this->row(row - 1).tagEnd;
    utf8 = std::string_view(tags.data() + start, size_t(r.tagEnd - start));
    return true;
}

bool PcbRowStore::append(const Row& r)
{
    if (quint32(count_) >= GameMask) // every row may have a "Game" text of its own
        return false;
    // With 4096 rows stored the one chunk is full: row 4096 opens a second chunk and lands at its
    // index 0.
    if (size_t(count_) == chunks_.size() * ChunkRows)
        chunks_.push_back(std::make_unique_for_overwrite<Row[]>(ChunkRows));
    chunks_.back()[size_t(count_) % ChunkRows] = r;
    ++count_;
    return true;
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
        // Place 0 means null, so last_ is 0 only before the first text. Without this test an empty
        // first text would match the still empty lastBytes_ and be shown as null.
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

// The "Game" texts. The rows come ordered by manufacturer and game, so a row mostly repeats the
// text of the one before it; a text that comes back later is made again.
class GameTexts {
public:
    explicit GameTexts(std::vector<QString>& texts) : texts_(texts) {}

    quint32 get(const SqlCursor& st)
    {
        const std::string_view maker = st.utf8(PcbListColumn::MakerName), game = st.utf8(PcbListColumn::GameName);
        // The length keeps "AB" + "C" apart from "A" + "BC", which share the key "ABC". The
        // empty() test covers a first row with both names empty: it would match the initial key
        // and return an index although no text is stored.
        if (texts_.empty() || maker.size() != makerLen_ || key_.compare(0, makerLen_, maker) != 0 ||
            std::string_view(key_).substr(makerLen_) != game) {
            key_.assign(maker);
            key_.append(game);
            makerLen_ = maker.size();
            texts_.push_back(QString::fromUtf8(maker.data(), qsizetype(maker.size())) +
                             QStringLiteral(" - ") +
                             QString::fromUtf8(game.data(), qsizetype(game.size())));
        }
        return quint32(texts_.size() - 1);
    }

private:
    std::vector<QString>& texts_;
    std::string key_;
    size_t makerLen_ = 0;
};

struct LookHash {
    size_t operator()(const PcbRowStore::Look& l) const
    {
        // The casts through quint32 keep a negative paper from setting the upper bits, which hold
        // ink.
        return std::hash<quint64>()((quint64(l.type) << 32 | l.location) * 31 +
                                    (quint64(quint32(l.ink)) << 32 | quint32(l.paper)));
    }
};

// The looks of the rows, each kept once.
class Looks {
public:
    explicit Looks(std::vector<PcbRowStore::Look>& looks) : looks_(looks) {}

    quint32 get(const PcbRowStore::Look& l)
    {
        if (!looks_.empty() && looks_[last_] == l)
            return last_;
        auto it = places_.find(l);
        if (it == places_.end()) {
            looks_.push_back(l);
            it = places_.emplace(l, quint32(looks_.size() - 1)).first;
        }
        last_ = it->second;
        return last_;
    }

private:
    std::vector<PcbRowStore::Look>& looks_;
    std::unordered_map<PcbRowStore::Look, quint32, LookHash> places_;
    quint32 last_ = 0;
};

int colourOf(const SqlCursor& st, int i)
{
    return st.isNull(i) ? NoColor : int(st.int64(i));
}
} // namespace

std::shared_ptr<const PcbRowStore> readPcbRows(const QString& sql, Session* session,
                                               SqlResult* outcome)
{
    auto store = std::make_shared<PcbRowStore>();
    SqlCursor st(session);
    if (!st.prepare(sql)) { // also without a session
        if (outcome)
            *outcome = st.error();
        // The caller gets an empty store here, not a null pointer.
        return store;
    }

    TextTable types(store->types), locations(store->locations);
    GameTexts games(store->gameTexts);
    Looks looks(store->looks);
    while (st.step()) {
        PcbRowStore::Row r;
        if (st.isNull(PcbListColumn::Id))
            r.game |= PcbRowStore::IdNull;
        else
            r.id = st.int64(PcbListColumn::Id);
        r.game |= games.get(st);
        PcbRowStore::Look look;
        look.ink = colourOf(st, PcbListColumn::Ink);
        look.paper = colourOf(st, PcbListColumn::Paper);
        look.type = types.get(st, PcbListColumn::TypeLabel);
        look.location = locations.get(st, PcbListColumn::LocationLabel);
        r.look = looks.get(look);
        if (st.isNull(PcbListColumn::Tag))
            r.game |= PcbRowStore::TagNull;
        else
            store->tags.append(st.utf8(PcbListColumn::Tag));
        // Set for a null tag too; left at 0, it would make the next row's tag start at byte 0.
        r.tagEnd = quint64(store->tags.size());
        if (!store->append(r))
            break;
    }
    if (outcome)
        *outcome = st.error();
    return store;
}
