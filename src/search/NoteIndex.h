#pragma once
// The texts the notes search looks through, read once into memory: every analysis and action
// comment, every board's tag, and the comment of each origin (found once for every board of that
// origin), compared as SearchText.h tells. Nothing typed ever reaches a statement: the reads are
// fixed texts.
//
// Each text is held once, as stored, in one store of texts; a text with other than ASCII
// characters has its folded form beside it, an ASCII text is compared without regard to case as
// it stands. Board fields are held once per board, and the manufacturer and game once per game.

#include "search/SearchText.h"
#include "sql/Session.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class NoteKind : quint8 { Analysis, OpenAction, FinishedAction, Tag, Origin };

// Where a text stands in the index's store of texts: its size, then its bytes, and for a text
// that is not all ASCII its folded form after them, likewise.
struct NoteText {
    quint64 block : 39 = 0;
    quint64 offset : 24 = 0;
    quint64 folded : 1 = 0;
    bool operator==(const NoteText&) const = default;
};

// An analysis or an action.
struct NoteEntry {
    RecordId id = 0;  // PCB_ACTION.ID
    qint64 stamp = 0; // ACTION_DATE as yyyyMMddHHmmss; 0 for an unreadable date
    NoteText text;
    qint32 board = -1; // index into NoteIndex::boards
    NoteKind kind = NoteKind::Analysis;
};

struct NoteGame {
    RecordId id = 0; // PCB.GAME_ID (0 for none)
    QString maker, game;
};

struct NoteBoard {
    RecordId id = 0;
    NoteText tag; // NoteText{} for an empty tag, which is not searched
    qint32 game = -1;   // index into NoteIndex::games
    qint32 origin = -1; // index into NoteIndex::origins, or -1 for none with a comment
    qint32 ink = -1, paper = -1;
};

struct NoteOrigin {
    RecordId id = 0;
    NoteText text;
};

// The reads of NoteIndex::load, in their order.
QStringList noteIndexQueries();

// The date and time of a stamp (null for 0).
QDateTime stampDateTime(qint64 stamp);

// One match: an entry, a board's tag, or an origin's comment on one of its boards.
struct NoteHit {
    NoteKind kind = NoteKind::Analysis;
    qint32 board = -1;
    qint32 index = -1; // into entries (an entry), boards (a tag) or origins (an origin)
};

class NoteIndex {
public:
    std::deque<NoteGame> games;
    std::deque<NoteBoard> boards; // by key
    std::deque<NoteEntry> entries;
    std::vector<NoteOrigin> origins;

    // Reads everything; false with the failure in *error when a read failed (the index is then
    // left empty). Stops early, and returns false with no error, once *cancel turns true.
    bool load(Session* session, SqlError* error, const std::atomic<bool>* cancel = nullptr);

    // The text of a hit as stored, its key and its date stamp (0 for tags and origins).
    QString text(const NoteHit& hit) const;
    RecordId id(const NoteHit& hit) const;
    qint64 stamp(const NoteHit& hit) const;
    QString tag(const NoteBoard& board) const
    {
        return board.tag == NoteText{} ? QString() : textOf(board.tag);
    }

    // Whether the folded word stands in the text.
    bool holds(const NoteText& text, const std::string& word) const;

private:
    NoteText store(std::string_view utf8);
    std::string_view bytes(const NoteText& t) const;
    std::string_view foldedBytes(const NoteText& t) const;
    QString textOf(const NoteText& t) const;
    bool loadOrigins(Session* session, SqlError* error);
    bool loadBoards(Session* session, SqlError* error, const std::atomic<bool>* cancel);
    bool loadEntries(Session* session, SqlError* error, const std::atomic<bool>* cancel);
    int boardIndex(RecordId id) const;

    // The store of texts: blocks that are never moved, so that it grows without copying; a text
    // larger than a block gets one of its own.
    static constexpr size_t kBlockBytes = size_t(1) << 22;
    char* room(size_t bytes, NoteText& at);
    std::vector<std::unique_ptr<char[]>> blocks_;
    size_t current_ = 0; // the block being filled
    size_t used_ = 0;    // of it
};

struct NoteFilter {
    RecordId gameId = 0; // 0 for every game
    bool openActionsOnly = false;
};

// The hits holding every word, newest first; entries without a date after those with one, the
// newest boards first among them. Stops early and returns what it has when *cancel turns true.
std::vector<NoteHit> searchNotes(const NoteIndex& index, const std::vector<std::string>& words,
                                 const NoteFilter& filter,
                                 const std::atomic<bool>* cancel = nullptr);
