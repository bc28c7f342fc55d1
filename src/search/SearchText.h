#pragma once
// How the notes search compares texts: folded, so that case and the accents of Latin letters do
// not count and full-width and half-width forms are their ordinary ones (Ａ = A, ｶ = カ,
// ｶﾞ = ガ); every other character, `%`, `_` and quotes included, is compared as it stands.

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

// The text folded for comparison, as UTF-8 (lower case, Latin letters without their accents,
// full-width and half-width forms as their ordinary ones, kana apart from their voicing marks).
std::string foldForSearch(const QString& text);
// The same for a text held as UTF-8.
std::string foldForSearch(std::string_view utf8);
// The folded words of what was typed (split at white space; empty words dropped).
std::vector<std::string> searchWords(const QString& typed);

// Whether the UTF-8 text is all ASCII; such a text folds to itself in lower case.
bool isAsciiText(std::string_view utf8);
// Whether the folded word stands in the ASCII text, whatever the text's case.
bool holdsIgnoringCase(std::string_view text, const std::string& word);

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
