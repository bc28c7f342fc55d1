/*
 * Folds texts to a plain lower-case UTF-8 form and finds typed words in them. What is searched for
 * goes through searchWords and what is searched through foldForSearch, both ending in the same
 * folding rules, so equal letters give equal bytes and a byte search is enough. ASCII texts have a
 * shorter path that must give the same result as fold. matchingLine folds line by line and keeps a
 * byte-to-character map, which turns hits in the folded bytes back into places in the text as
 * written.
 */
#include "search/SearchText.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstring>

namespace {

bool isLatinLetter(QChar c)
{
    // The script test limits accent removal to Latin: Cyrillic й goes through fold's last branch
    // and stays different from и.
    return c.isLetter() && c.script() == QChar::Script_Latin;
}

void appendUtf8(std::string& out, char32_t u)
{
    // The lead byte tells the length and each further byte carries six bits: カ (U+30AB) becomes E3
    // 82 AB.
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xF0 | (u >> 18));
        out += char(0x80 | ((u >> 12) & 0x3F));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
}

// Latin letters that carry their mark in the letter itself and have no decomposition.
const char* latinSpecial(char16_t c)
{
    // Both cases are listed because fold appends the result as it stands, with no case folding
    // afterwards.
    switch (c) {
    case u'ß':
    case u'ẞ':
        return "ss";
    case u'æ':
    case u'Æ':
        return "ae";
    case u'œ':
    case u'Œ':
        return "oe";
    case u'ø':
    case u'Ø':
        return "o";
    case u'ł':
    case u'Ł':
        return "l";
    case u'đ':
    case u'Đ':
        return "d";
    case u'ı':
        return "i";
    default:
        return nullptr;
    }
}

// Hiragana and katakana.
bool isKana(char16_t u)
{
    return u >= 0x3041 && u <= 0x30FF;
}

// Folds `text` onto `out`; with `map`, map[i] is the index in `text` of the character that byte i
// of `out` came from.
void fold(QStringView text, std::string& out, std::vector<int>* map)
{
    // Tells whether the last character kept was a Latin letter, so that a combining mark is
    // dropped only there; after a kana the voicing mark must stay, or ガ would equal カ.
    bool afterLatin = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Widths are undone first, so that the branches below see a full-width letter as ASCII and
        // a half-width kana as its ordinary one.
        QChar c = text[i];
        // The full-width and half-width forms are their ordinary letters (Ａ = A, ｶ = カ).
        if (c.decompositionTag() == QChar::Wide || c.decompositionTag() == QChar::Narrow) {
            const QString d = c.decomposition();
            if (d.size() == 1)
                c = d[0];
        }
        const char16_t u = c.unicode();
        if (isKana(u) && c.decompositionTag() == QChar::Canonical) {
            // A kana with its voicing mark, as a half-width one is written: the kana, then the
            // mark apart (ガ = ｶﾞ).
            for (const QChar part : c.decomposition())
                appendUtf8(out, part.unicode());
            afterLatin = false;
        } else if (u < 0x80) {
            out += char(u >= 'A' && u <= 'Z' ? u + 32 : u);
            afterLatin = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        } else if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            // Both halves of a surrogate pair make one code point, and its bytes map to the first
            // half; the second is stepped over here.
            appendUtf8(out, QChar::surrogateToUcs4(c, text[i + 1]));
            if (map)
                map->resize(out.size(), int(i));
            ++i;
            afterLatin = false;
            continue;
        } else if (c.category() == QChar::Mark_NonSpacing && afterLatin) {
            continue; // an accent written apart from its Latin letter
        } else if (const char* s = latinSpecial(u)) {
            out += s;
            afterLatin = true;
        } else if (isLatinLetter(c)) {
            QChar base = c;
            // Marks can be stacked, so the letter is taken apart until none is left: ế gives ê,
            // then e.
            while (base.decompositionTag() == QChar::Canonical) {
                const QString d = base.decomposition();
                if (d.isEmpty() || !isLatinLetter(d[0]))
                    break;
                base = d[0];
            }
            appendUtf8(out, base.toCaseFolded().unicode());
            afterLatin = true;
        } else {
            appendUtf8(out, c.toCaseFolded().unicode());
            afterLatin = false;
        }
        // resize fills only the bytes this character added, so the map stays as long as out; for ß
        // both bytes of "ss" point to the same character.
        if (map)
            map->resize(out.size(), int(i));
    }
}

bool holds(const std::string& folded, const std::string& word)
{
    // UTF-8 lead and continuation bytes never coincide, so a byte match cannot begin inside
    // another character.
    return memmem(folded.data(), folded.size(), word.data(), word.size()) != nullptr;
}

} // namespace

bool isAsciiText(std::string_view t)
{
    // The cast matters where char is signed: a byte such as 0xC3 would be negative and pass as
    // ASCII.
    for (char ch : t)
        if (static_cast<unsigned char>(ch) >= 0x80)
            return false;
    return true;
}

namespace {

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

} // namespace

// Lowers the text as it goes instead of copying it; the word must already be folded, as its own
// letters are compared unchanged.
bool holdsIgnoringCase(std::string_view text, const std::string& word)
{
    const size_t n = word.size();
    if (n == 0)
        return true;
    if (text.size() < n)
        return false;
    const char first = word[0];
    const char* t = text.data();
    // The last start that leaves room for the word: 3 for three letters in a text of six. The size
    // check above keeps this unsigned subtraction from wrapping.
    const size_t last = text.size() - n;
    for (size_t i = 0; i <= last; ++i) {
        if (lowerAscii(t[i]) != first)
            continue;
        size_t j = 1;
        while (j < n && lowerAscii(t[i + j]) == word[j])
            ++j;
        if (j == n)
            return true;
    }
    return false;
}

// A colour another program wrote out of range shows as no colour.

std::string foldForSearch(const QString& text)
{
    std::string out;
    out.reserve(size_t(text.size()));
    fold(text, out, nullptr);
    return out;
}

std::string foldForSearch(std::string_view utf8)
{
    // For ASCII, fold does nothing but lower A to Z, so the conversion to QString and back can be
    // skipped.
    if (!isAsciiText(utf8))
        return foldForSearch(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    std::string out(utf8);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch + 32);
    return out;
}

std::vector<std::string> searchWords(const QString& typed)
{
    std::vector<std::string> words;
    for (const QString& w :
         typed.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        words.push_back(foldForSearch(w));
    return words;
}

MarkedLine matchingLine(const QString& text, const std::vector<std::string>& words)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    struct Folded {
        std::string text;
        std::vector<int> map;
        int hits = 0;
    };
    // Starting at -1 makes the first line win even with no hits, so there is always a line to
    // show.
    int best = 0, bestHits = -1;
    std::vector<Folded> folded(size_t(lines.size()));
    for (int l = 0; l < lines.size(); ++l) {
        Folded& f = folded[size_t(l)];
        fold(lines[l], f.text, &f.map);
        for (const std::string& w : words)
            f.hits += holds(f.text, w) ? 1 : 0;
        // Strictly more hits are needed, so among equal lines the earliest stays; a line with
        // every word ends the search below.
        if (f.hits > bestHits) {
            best = l;
            bestHits = f.hits;
        }
        if (f.hits == int(words.size()))
            break;
    }
    MarkedLine m;
    QString line = lines[best];
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    m.text = line;
    const Folded& f = folded[size_t(best)];
    // Every place of every word, then merged where they overlap.
    QList<QPair<int, int>> spans;
    for (const std::string& w : words) {
        // An empty word would be found at the same place without end, as the search would never
        // move on.
        if (w.empty())
            continue;
        size_t at = 0;
        while ((at = f.text.find(w, at)) != std::string::npos) {
            const size_t end = at + w.size();
            const int from = f.map[at];
            // The end is where the next folded byte came from, so a dropped accent is marked along
            // with its letter: in "e", combining acute, "x", the word "e" covers characters 0 to
            // 2.
            const int to = end < f.map.size() ? f.map[end] : int(lines[best].size());
            // The limit leaves out the carriage return cut from the shown line.
            spans.append({from, std::min<int>(to, int(line.size()))});
            at = end;
        }
    }
    std::sort(spans.begin(), spans.end());
    for (const auto& s : spans) {
        // Spans hold start and end, marks start and length. Touching spans join too: (0,2) and
        // (2,4) become one mark of length 4.
        if (!m.marks.isEmpty() && s.first <= m.marks.last().first + m.marks.last().second) {
            auto& last = m.marks.last();
            last.second = std::max(last.first + last.second, s.second) - last.first;
        } else if (s.second > s.first) {
            // A span can be empty: "s" found in the first half of a folded ß starts and ends at
            // the same character.
            m.marks.append({s.first, s.second - s.first});
        }
    }
    return m;
}
