#pragma once
// Reads the board list's query into grid rows in one pass: the key, the "Game" cell (the
// manufacturer and game in the state's colours), the type, the tag and the location.
//
// The rows are read straight from SQLite into plain structures: a row holds the key, the places
// of its "Game" cell, type and location in tables of the values that repeat from row to row
// (each made once and shared by every row that shows it), and where its tag stands in one
// buffer of all tags. The whole list is freed in a few steps.

#include "toolkit/GridRows.h"
#include "toolkit/Session.h"

#include <memory>
#include <string>
#include <vector>

class PcbRowStore : public RowStore {
public:
    // Positions: the key, then the "Game", type, tag and location columns.
    enum Position { Key, Game, Type, Tag, Location };
    static constexpr quint32 NullTag = 0xFFFFFFFFu;

    struct Row {
        qint64 id = 0;
        bool idNull = false;
        quint32 game = 0, type = 0, location = 0; // places in the tables; 0 is null
        quint64 tagStart = 0;                     // in tags
        quint32 tagSize = NullTag;                // NullTag for a null tag
    };

    int count() const override { return int(rows.size()); }
    QVariant value(int row, int pos) const override;

    std::vector<Row> rows;
    std::vector<QVariant> games{QVariant()}, types{QVariant()}, locations{QVariant()};
    std::string tags;
};

// Runs the text on the session (the default one when none is given). A failing query gives
// the rows read so far (none when it cannot be prepared); the session keeps the error.
std::shared_ptr<const PcbRowStore> readPcbRows(const QString& sql, Session* session = nullptr);
