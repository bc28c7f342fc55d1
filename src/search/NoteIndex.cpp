/*
 * Reads the notes of a database into memory and answers word searches from there, without going
 * back to the session. load() reads origins, then boards, then entries, because a board looks up
 * the index of its origin and an entry that of its board in what was read before. The texts go
 * through store() into blocks that only grow, and a NoteText tells where each one stands.
 * searchNotes() only reads the index; its hits are positions in the index's containers, so they
 * mean something only together with the index that was searched.
 */
#include "search/NoteIndex.h"

#include "sql/SqlCursor.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

// "yyyy-MM-dd HH:mm:ss" as the number yyyyMMddHHmmss, which sorts as the dates do; 0 for any
// other value.
qint64 readStamp(const SqlCursor& c, int col)
{
    if (c.columnType(col) != SqlColumnType::Text)
        return 0;
    const std::string_view t = c.utf8(col);
    // The size test comes first and keeps all the fixed positions used here and below within the
    // text.
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' ||
        t[16] != ':')
        return 0;
    int part[6] = {};
    const int at[6] = {0, 5, 8, 11, 14, 17}, len[6] = {4, 2, 2, 2, 2, 2};
    for (int p = 0; p < 6; ++p)
        for (int i = 0; i < len[p]; ++i) {
            const char ch = t[size_t(at[p] + i)];
            if (ch < '0' || ch > '9')
                return 0;
            part[p] = part[p] * 10 + (ch - '0');
        }
    // Digits in the right places are not yet a date: 2023-02-30 gets this far and is turned away
    // here. As QDate has no year 0, an accepted date never gives the stamp 0.
    if (!QDate::isValid(part[0], part[1], part[2]) || !QTime::isValid(part[3], part[4], part[5]))
        return 0;
    // Each further part moves the number two digits to the left: 2024-03-05 07:08:09 grows from
    // 2024 to 202403 and 20240305, and ends as 20240305070809.
    qint64 stamp = 0;
    for (int p = 0; p < 6; ++p)
        stamp = stamp * (p == 0 ? 1 : 100) + part[p];
    return stamp;
}

qint32 colourOf(const SqlCursor& c, int col)
{
    // Clamping in 64 bits comes before the narrowing, so a huge stored number ends as 0xFFFFFF
    // instead of wrapping; negative ones end as -1, like NULL.
    return c.isNull(col) ? -1 : qint32(std::clamp<qint64>(c.int64(col), -1, 0xFFFFFF));
}

} // namespace

QDateTime stampDateTime(qint64 s)
{
    if (s == 0)
        return {};
    // Undoes readStamp(): 20240305070809 divided by 10000000000 is 2024; divided by 100000000 it
    // is 202403, whose last two digits give the month 3.
    return QDateTime(QDate(int(s / 10000000000), int(s / 100000000 % 100), int(s / 1000000 % 100)),
                     QTime(int(s / 10000 % 100), int(s / 100 % 100), int(s % 100)));
}

// Reserves the bytes and notes their place in `at`; the caller has to fill them. When blocks_
// grows, only the owning pointers move, not the arrays, so views of earlier texts stay valid.
char* NoteIndex::room(size_t bytes, NoteText& at)
{
    // The limit is 1 MiB for blocks of 4 MiB, so less than 1 MiB is left unused when a shared
    // block is given up for the next.
    if (bytes > kBlockBytes / 4) {
        // A large text gets a block of its own; the block being filled stays the same.
        blocks_.push_back(std::make_unique<char[]>(bytes));
        at.block = blocks_.size() - 1;
        at.offset = 0;
        return blocks_.back().get();
    }
    if (blocks_.empty() || used_ + bytes > kBlockBytes) {
        blocks_.push_back(std::make_unique<char[]>(kBlockBytes));
        // Remembered by index, because large texts may add blocks behind the one being filled.
        current_ = blocks_.size() - 1;
        used_ = 0;
    }
    at.block = current_;
    // Below 2^22 in a shared block, which fits the 24 bits of NoteText::offset.
    at.offset = used_;
    used_ += bytes;
    return blocks_[current_].get() + at.offset;
}

namespace {

// Writes the size and then the bytes, without a terminator, and returns the place behind them,
// where the next text can follow. A text of 5 bytes takes 9.
char* putSized(char* out, std::string_view t)
{
    const quint32 n = quint32(t.size());
    std::memcpy(out, &n, sizeof n);
    std::memcpy(out + sizeof n, t.data(), t.size());
    return out + sizeof n + t.size();
}

std::string_view sizedAt(const char* at)
{
    quint32 n;
    // Copied rather than read through a quint32 pointer: the texts are packed without padding, so
    // a size may stand at any address.
    std::memcpy(&n, at, sizeof n);
    return {at + sizeof n, n};
}

} // namespace

// Copies the bytes, so the view, which the loaders take from the cursor's current row, need not
// outlive the call.
NoteText NoteIndex::store(std::string_view utf8)
{
    NoteText t;
    if (isAsciiText(utf8)) {
        putSized(room(sizeof(quint32) + utf8.size(), t), utf8);
        return t;
    }
    const std::string folded = foldForSearch(utf8);
    t.folded = 1;
    // One reservation for both forms, since foldedBytes() expects the second right behind the
    // first; two calls could put them into different blocks. A text of 10 bytes with a folded form
    // of 9 takes 27.
    char* out = room(2 * sizeof(quint32) + utf8.size() + folded.size(), t);
    putSized(putSized(out, utf8), folded);
    return t;
}

std::string_view NoteIndex::bytes(const NoteText& t) const
{
    return sizedAt(blocks_[t.block].get() + t.offset);
}

// Only for a text whose `folded` is set: behind an ASCII text stands the next text or unused room,
// and a size read there would be meaningless.
std::string_view NoteIndex::foldedBytes(const NoteText& t) const
{
    const std::string_view text = bytes(t);
    return sizedAt(text.data() + text.size());
}

QString NoteIndex::textOf(const NoteText& t) const
{
    const std::string_view b = bytes(t);
    return QString::fromUtf8(b.data(), qsizetype(b.size()));
}

bool NoteIndex::holds(const NoteText& t, const std::string& word) const
{
    if (!t.folded)
        return holdsIgnoringCase(bytes(t), word);
    const std::string_view f = foldedBytes(t);
    // Text and word are both folded by now, so comparing plain bytes is enough.
    return memmem(f.data(), f.size(), word.data(), word.size()) != nullptr;
}

QString NoteIndex::text(const NoteHit& hit) const
{
    switch (hit.kind) {
    case NoteKind::Tag:
        return textOf(boards[size_t(hit.index)].tag);
    case NoteKind::Origin:
        return textOf(origins[size_t(hit.index)].text);
    // Analyses and both kinds of action stand in entries. A new kind with a container of its own
    // needs a case here and in id(), and a look at stamp(), or its index would be applied to
    // entries.
    default:
        return textOf(entries[size_t(hit.index)].text);
    }
}

RecordId NoteIndex::id(const NoteHit& hit) const
{
    switch (hit.kind) {
    case NoteKind::Tag:
        return boards[size_t(hit.index)].id;
    case NoteKind::Origin:
        return origins[size_t(hit.index)].id;
    default:
        return entries[size_t(hit.index)].id;
    }
}

qint64 NoteIndex::stamp(const NoteHit& hit) const
{
    return hit.kind == NoteKind::Tag || hit.kind == NoteKind::Origin
               ? 0
               : entries[size_t(hit.index)].stamp;
}

namespace {

// Always returns false, so that a loader can hand on the error and end in one statement.
bool failed(const SqlCursor& c, SqlError* error)
{
    if (error)
        *error = c.error();
    return false;
}

bool cancelled(const std::atomic<bool>* cancel, qint64 row)
{
    // Looks at the flag at rows 0, 4096, 8192 and so on. Relaxed order is enough, as no other data
    // is passed along with the flag.
    return cancel && (row & 4095) == 0 && cancel->load(std::memory_order_relaxed);
}

} // namespace

namespace {

QString originsQuery()
{
    return QStringLiteral("select ID, COMMENTARY from ORIGIN where COMMENTARY is not null");
}

QString boardsQuery()
{
    // The left joins keep boards that have no game, manufacturer or state. The order by is needed
    // by boardIndex(), which searches the boards by key.
    return QStringLiteral(
        "select PCB.ID, PCB.GAME_ID, MAKER.MAKER_NAME, GAME.GAME_NAME, PCB_STATE.INK, "
        "PCB_STATE.PAPER, PCB.TAG, PCB.ORIGIN_ID from PCB "
        "left join GAME on GAME.ID = PCB.GAME_ID left join MAKER on MAKER.ID = GAME.MAKER_ID "
        "left join PCB_STATE on PCB_STATE.ID = PCB.PCB_STATE_ID order by PCB.ID");
}

QString entriesQuery()
{
    // No order is asked for, since sortHits() orders the hits itself; loadEntries() reads the
    // columns by position.
    return QStringLiteral("select ID, PCB_ID, ACTION_DATE, COMMENTARY, FINISHED, PARENT_ID "
                          "from PCB_ACTION where COMMENTARY is not null");
}

} // namespace

QStringList noteIndexQueries()
{
    return {originsQuery(), boardsQuery(), entriesQuery()};
}

bool NoteIndex::loadOrigins(Session* session, SqlError* error)
{
    SqlCursor o(session);
    if (!o.prepare(originsQuery()))
        return failed(o, error);
    while (o.step()) {
        const std::string_view text = o.utf8(1);
        // An origin left out here is not found by loadBoards(), so its boards keep the origin -1.
        if (!text.empty())
            origins.push_back({o.int64(0), store(text)});
    }
    // step() ends the loop both after the last row and on an error; only failed() tells the two
    // apart.
    return !o.failed() || failed(o, error);
}

bool NoteIndex::loadBoards(Session* session, SqlError* error, const std::atomic<bool>* cancel)
{
    std::unordered_map<RecordId, qint32> originOf, gameOf;
    for (size_t i = 0; i < origins.size(); ++i)
        originOf.emplace(origins[i].id, qint32(i));
    qint32 noGame = -1; // the boards without a game key
    SqlCursor b(session);
    if (!b.prepare(boardsQuery()))
        return failed(b, error);
    while (b.step()) {
        // Every row adds one board, so the size serves as the row number.
        if (cancelled(cancel, qint64(boards.size())))
            return false;
        NoteBoard nb;
        nb.id = b.int64(0);
        // The game's names are the same for every board of the game: read once.
        qint32* game = b.isNull(1) ? &noGame : &gameOf.try_emplace(b.int64(1), -1).first->second;
        // Still -1 at the first board of a game, which adds the game and writes its index back
        // through the pointer. Boards with the game keys 7, 7, NULL, 9, NULL get the indices 0, 0,
        // 1, 2, 1.
        if (*game < 0) {
            *game = qint32(games.size());
            games.push_back({b.int64(1), b.text(2), b.text(3)});
        }
        nb.game = *game;
        nb.ink = colourOf(b, 4);
        nb.paper = colourOf(b, 5);
        if (const std::string_view tag = b.utf8(6); !tag.empty())
            nb.tag = store(tag);
        if (!b.isNull(7))
            if (const auto it = originOf.find(b.int64(7)); it != originOf.end())
                nb.origin = it->second;
        boards.push_back(nb);
    }
    return !b.failed() || failed(b, error);
}

int NoteIndex::boardIndex(RecordId id) const
{
    if (boards.empty())
        return -1;
    // Keys are mostly dense: try the place the key would have without gaps first.
    const RecordId first = boards.front().id;
    // With the keys 10, 11, 13, key 11 is found at place 1 at once, while 13 would be place 3,
    // past the end, and is left to the search below. Testing against `first` beforehand keeps the
    // difference from being negative.
    if (id >= first && quint64(id - first) < boards.size() && boards[size_t(id - first)].id == id)
        return int(id - first);
    const auto it = std::lower_bound(boards.begin(), boards.end(), id,
                                     [](const NoteBoard& b, RecordId k) { return b.id < k; });
    return it != boards.end() && it->id == id ? int(it - boards.begin()) : -1;
}

bool NoteIndex::loadEntries(Session* session, SqlError* error, const std::atomic<bool>* cancel)
{
    SqlCursor a(session);
    if (!a.prepare(entriesQuery()))
        return failed(a, error);
    RecordId lastKey = 0;
    int lastBoard = -1;
    // Counts the skipped rows too, so the cancel flag is looked at regularly even when few rows
    // become entries.
    for (qint64 row = 0; a.step(); ++row) {
        if (cancelled(cancel, row))
            return false;
        const std::string_view text = a.utf8(3);
        if (text.empty() || a.columnType(1) != SqlColumnType::Integer)
            continue;
        // The entries of one board mostly come together.
        const RecordId key = a.int64(1);
        // The test of lastBoard covers the first row, where lastKey is 0 without any look-up
        // having been made.
        if (lastBoard < 0 || key != lastKey) {
            lastKey = key;
            lastBoard = boardIndex(key);
        }
        if (lastBoard < 0)
            continue; // an entry whose board is gone cannot be opened
        NoteEntry e;
        e.id = a.int64(0);
        e.board = lastBoard;
        e.stamp = readStamp(a, 2);
        e.text = store(text);
        // The tree's icons: an entry under the root is an analysis, else an action, finished
        // unless FINISHED reads "0".
        const bool underRoot = a.isNull(5) || a.int64(5) == 0;
        e.kind = underRoot ? NoteKind::Analysis
                           : (a.utf8(4) == "0" ? NoteKind::OpenAction : NoteKind::FinishedAction);
        entries.push_back(e);
    }
    return !a.failed() || failed(a, error);
}

bool NoteIndex::load(Session* session, SqlError* error, const std::atomic<bool>* cancel)
{
    *this = NoteIndex();
    // Also makes block 0 a shared one. room() relies on this: once there are blocks, it takes
    // current_ to name one that is being filled, which a large text coming first would not
    // provide.
    NoteText none;
    room(1, none); // so that no text stands where NoteText{} points
    if (loadOrigins(session, error) && loadBoards(session, error, cancel) &&
        loadEntries(session, error, cancel))
        return true;
    *this = NoteIndex();
    return false;
}

namespace {

bool holdsAll(const NoteIndex& index, const NoteText& text, const std::vector<std::string>& words)
{
    for (const std::string& w : words)
        if (!index.holds(text, w))
            return false;
    return true;
}

// Newest first; hits without a date last, the newest boards first among them, then by kind and
// key.
void sortHits(const NoteIndex& index, std::vector<NoteHit>& hits)
{
    struct Key {
        qint64 stamp;
        RecordId board, id;
        NoteKind kind;
    };
    // The keys are fetched once for each hit, not again in every comparison.
    std::vector<std::pair<Key, NoteHit>> keyed;
    keyed.reserve(hits.size());
    for (const NoteHit& h : hits)
        keyed.push_back({{index.stamp(h), index.boards[size_t(h.board)].id, index.id(h), h.kind}, h});
    std::sort(keyed.begin(), keyed.end(), [](const auto& xp, const auto& yp) {
        const Key &x = xp.first, &y = yp.first;
        const bool xd = x.stamp != 0, yd = y.stamp != 0;
        if (xd != yd)
            return xd;
        // Only entries have a stamp, so both keys come from the same table and can settle a tie
        // within one second.
        if (xd)
            return x.stamp != y.stamp ? x.stamp > y.stamp : x.id > y.id;
        if (x.board != y.board)
            return x.board > y.board;
        // Hits without a date may come from different tables, whose keys say nothing about each
        // other; the order of NoteKind decides before the keys are compared.
        if (x.kind != y.kind)
            return x.kind < y.kind;
        // By key, as the file gives them: a server's rows come in no order.
        return x.id < y.id;
    });
    for (size_t i = 0; i < hits.size(); ++i)
        hits[i] = keyed[i].second;
}

} // namespace

std::vector<NoteHit> searchNotes(const NoteIndex& index, const std::vector<std::string>& words,
                                 const NoteFilter& filter, const std::atomic<bool>* cancel)
{
    std::vector<NoteHit> found;
    // holdsAll() is true for an empty list, so without this every note would be a hit.
    if (words.empty())
        return found;
    // The game index needs no check: loadBoards() gives each board one, also when it has no game
    // key.
    auto ofGame = [&](qint32 board) {
        return filter.gameId == 0 ||
               index.games[size_t(index.boards[size_t(board)].game)].id == filter.gameId;
    };
    const qint64 n = qint64(index.entries.size());
    for (qint64 i = 0; i < n; ++i) {
        // What is returned here has not been sorted.
        if (cancelled(cancel, i))
            return found;
        const NoteEntry& e = index.entries[size_t(i)];
        if ((filter.openActionsOnly && e.kind != NoteKind::OpenAction) || !ofGame(e.board))
            continue;
        if (holdsAll(index, e.text, words))
            found.push_back({e.kind, e.board, qint32(i)});
    }
    if (!filter.openActionsOnly) {
        // Each origin's comment is searched once and the answer used for all its boards: one that
        // matches and has 200 boards gives 200 hits.
        std::vector<char> originHolds(index.origins.size());
        for (size_t o = 0; o < index.origins.size(); ++o)
            originHolds[o] = holdsAll(index, index.origins[o].text, words);
        const qint32 boards = qint32(index.boards.size());
        for (qint32 b = 0; b < boards; ++b) {
            if (cancelled(cancel, b))
                return found;
            const NoteBoard& nb = index.boards[size_t(b)];
            if (!ofGame(b))
                continue;
            // The comparison has to come first: NoteText{} points at the byte load() set aside,
            // where no size was written.
            if (!(nb.tag == NoteText{}) && holdsAll(index, nb.tag, words))
                found.push_back({NoteKind::Tag, b, b});
            if (nb.origin >= 0 && originHolds[size_t(nb.origin)])
                found.push_back({NoteKind::Origin, b, nb.origin});
        }
    }
    sortHits(index, found);
    return found;
}
