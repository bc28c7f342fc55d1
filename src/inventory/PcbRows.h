#pragma once
// Reads the board list's query into grid rows in one pass: the key, the "Game" cell (the
// manufacturer and game in the state's colours), the type, the tag and the location.
//
// The rows are read straight from SQLite into plain structures of 24 bytes: a row holds the key,
// the place of its "Game" text and the place of its look (type, location and the state's
// colours) in tables of the values that repeat from row to row (each made once and shared by
// every row that shows it), and where its tag ends in one buffer of all tags. The rows stand in
// chunks of a fixed size, so that a long list never holds a buffer and its larger copy at once
// while it grows, and the whole list is freed in a few steps. A cell's value is made when it is
// asked for.

#include "sql/Session.h"
#include "widgets/GridRows.h"

#include <memory>
#include <string>
#include <vector>

class PcbRowStore : public RowStore {
public:
    // Positions: the key, then the "Game", type, tag and location columns.
    enum Position { Key, Game, Type, Tag, Location };

    struct Row {
        RecordId id = 0;
        quint64 tagEnd = 0; // in tags; the tag starts where the row before ends its own
        quint32 game = 0;   // in gameTexts, with the flags below
        quint32 look = 0;   // in looks
    };
    static constexpr quint32 IdNull = 1u << 31, TagNull = 1u << 30, GameMask = TagNull - 1;
    // A row's type, location and "Game" colours: rows share a few of these.
    struct Look {
        quint32 type = 0, location = 0; // in types and locations; 0 is null
        int ink = 0, paper = 0;
        bool operator==(const Look&) const = default;
    };
    static constexpr int ChunkRows = 4096;

    int count() const override { return count_; }
    QVariant value(int row, int pos) const override;
    // The tag's text.
    bool text(int row, int pos, std::string_view& utf8, bool* isText) const override;

    const Row& row(int i) const { return chunks_[size_t(i) / ChunkRows][size_t(i) % ChunkRows]; }
    // Adds a row at the end; false when the list holds as many rows as it can count.
    bool append(const Row& r);

    std::vector<QString> gameTexts;
    std::vector<Look> looks;
    std::vector<QVariant> types{QVariant()}, locations{QVariant()};
    std::string tags;

private:
    std::vector<std::unique_ptr<Row[]>> chunks_;
    int count_ = 0;
};

// Runs the text on the session (the default one when none is given). A failing query gives
// the rows read so far (none when it cannot be prepared); *outcome (when given) tells whether
// the read went through to its end, or how it failed.
std::shared_ptr<const PcbRowStore> readPcbRows(const QString& sql, Session* session = nullptr,
                                               SqlResult* outcome = nullptr);
