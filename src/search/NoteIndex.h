#pragma once
// The texts the notes search looks through, read once into memory and folded: every analysis
// and action comment, every board's tag, and the comment of each origin (one entry per board of
// that origin). Folding makes the comparison ignore case and the accents of Latin letters, and
// takes full-width and half-width forms for their ordinary ones (Ａ = A, ｶ = カ, ｶﾞ = ガ); every
// other character, `%`, `_` and quotes included, is compared as it stands. Nothing typed ever
// reaches a statement: the reads are fixed texts.

#include "sql/Session.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <string>
#include <vector>

// The text folded for comparison, as UTF-8 (lower case, Latin letters without their accents,
// full-width and half-width forms as their ordinary ones, kana apart from their voicing marks).
std::string foldForSearch(const QString& text);
// The same for a text held as UTF-8.
std::string foldForSearch(std::string_view utf8);
// The folded words of what was typed (split at white space; empty words dropped).
std::vector<std::string> searchWords(const QString& typed);

enum class NoteKind { Analysis, OpenAction, FinishedAction, Tag, Origin };

// One searched text with its board.
struct NoteEntry {
    RecordId id = 0; // PCB_ACTION.ID, PCB.ID (tag) or ORIGIN.ID (origin)
    int board = -1;  // index into NoteIndex::boards
    NoteKind kind = NoteKind::Analysis;
    qint64 stamp = 0;   // ACTION_DATE as yyyyMMddHHmmss; 0 for tags, origins and unreadable dates
    std::string text;   // as stored, UTF-8
    std::string folded; // foldForSearch(text)
};

// The date and time of a stamp (null for 0).
QDateTime stampDateTime(qint64 stamp);

struct NoteBoard {
    RecordId id = 0;
    RecordId gameId = 0;
    QString maker, game;
    int ink = -1, paper = -1;
    QString tag;
};

struct NoteIndex {
    std::vector<NoteBoard> boards;
    std::vector<NoteEntry> entries; // newest first; tags and origins (no date) last
    // Reads everything; false with the failure in *error when a read failed (the index is then
    // left empty).
    bool load(Session* session, SqlError* error);
};

struct NoteFilter {
    RecordId gameId = 0; // 0 for every game
    bool openActionsOnly = false;
};

// The entries holding every word, in the index's order (newest first). Stops early and returns
// what it has when *cancel turns true.
std::vector<int> searchNotes(const NoteIndex& index, const std::vector<std::string>& words,
                             const NoteFilter& filter, const std::atomic<bool>* cancel = nullptr);

// The line of a text that matches: the first line holding every word, else the first one holding
// any, with the places of the words in it (start and length in the line's characters, in order,
// not overlapping).
struct MarkedLine {
    QString text;
    QList<QPair<int, int>> marks;
    bool operator==(const MarkedLine& o) const { return text == o.text && marks == o.marks; }
};
Q_DECLARE_METATYPE(MarkedLine)
MarkedLine matchingLine(const QString& text, const std::vector<std::string>& words);
