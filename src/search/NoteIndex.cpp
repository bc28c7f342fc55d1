#include "search/NoteIndex.h"

#include "sql/SqlCursor.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

bool isLatinLetter(QChar c)
{
    return c.isLetter() && c.script() == QChar::Script_Latin;
}

void appendUtf8(std::string& out, char32_t u)
{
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
    bool afterLatin = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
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
        if (map)
            map->resize(out.size(), int(i));
    }
}

bool holds(const std::string& folded, const std::string& word)
{
    return memmem(folded.data(), folded.size(), word.data(), word.size()) != nullptr;
}

// "yyyy-MM-dd HH:mm:ss" as the number yyyyMMddHHmmss, which sorts as the dates do; 0 for any
// other value.
qint64 readStamp(const SqlCursor& c, int col)
{
    if (c.columnType(col) != SqlColumnType::Text)
        return 0;
    const std::string_view t = c.utf8(col);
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
    if (!QDate::isValid(part[0], part[1], part[2]) || !QTime::isValid(part[3], part[4], part[5]))
        return 0;
    qint64 stamp = 0;
    for (int p = 0; p < 6; ++p)
        stamp = stamp * (p == 0 ? 1 : 100) + part[p];
    return stamp;
}

std::string utf8(const SqlCursor& c, int col)
{
    const std::string_view v = c.utf8(col);
    return std::string(v.data(), v.size());
}

} // namespace

std::string foldForSearch(const QString& text)
{
    std::string out;
    out.reserve(size_t(text.size()));
    fold(text, out, nullptr);
    return out;
}

std::string foldForSearch(std::string_view utf8)
{
    bool ascii = true;
    for (char ch : utf8)
        if (static_cast<unsigned char>(ch) >= 0x80) {
            ascii = false;
            break;
        }
    if (!ascii)
        return foldForSearch(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    std::string out(utf8);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch + 32);
    return out;
}

QDateTime stampDateTime(qint64 s)
{
    if (s == 0)
        return {};
    return QDateTime(QDate(int(s / 10000000000), int(s / 100000000 % 100), int(s / 1000000 % 100)),
                     QTime(int(s / 10000 % 100), int(s / 100 % 100), int(s % 100)));
}

std::vector<std::string> searchWords(const QString& typed)
{
    std::vector<std::string> words;
    for (const QString& w :
         typed.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        words.push_back(foldForSearch(w));
    return words;
}

bool NoteIndex::load(Session* session, SqlError* error)
{
    boards.clear();
    entries.clear();
    std::unordered_map<RecordId, int> boardOf;
    std::unordered_map<RecordId, std::vector<int>> boardsOfOrigin;

    auto fail = [&](const SqlCursor& c) {
        if (error)
            *error = c.error();
        boards.clear();
        entries.clear();
        return false;
    };

    SqlCursor b(session);
    if (!b.prepare(QStringLiteral(
            "select PCB.ID, PCB.GAME_ID, MAKER.MAKER_NAME, GAME.GAME_NAME, PCB_STATE.INK, "
            "PCB_STATE.PAPER, PCB.TAG, PCB.ORIGIN_ID from PCB "
            "left join GAME on GAME.ID = PCB.GAME_ID left join MAKER on MAKER.ID = GAME.MAKER_ID "
            "left join PCB_STATE on PCB_STATE.ID = PCB.PCB_STATE_ID")))
        return fail(b);
    while (b.step()) {
        NoteBoard nb;
        nb.id = b.int64(0);
        nb.gameId = b.int64(1);
        nb.maker = b.text(2);
        nb.game = b.text(3);
        // A colour another program wrote out of range shows as no colour.
        nb.ink = b.isNull(4) ? -1 : int(std::clamp<qint64>(b.int64(4), -1, 0xFFFFFF));
        nb.paper = b.isNull(5) ? -1 : int(std::clamp<qint64>(b.int64(5), -1, 0xFFFFFF));
        nb.tag = b.text(6);
        const int at = int(boards.size());
        boardOf.emplace(nb.id, at);
        if (!b.isNull(7))
            boardsOfOrigin[b.int64(7)].push_back(at);
        if (!nb.tag.isEmpty()) {
            NoteEntry e;
            e.id = nb.id;
            e.board = at;
            e.kind = NoteKind::Tag;
            e.text = nb.tag.toStdString();
            e.folded = foldForSearch(nb.tag);
            entries.push_back(std::move(e));
        }
        boards.push_back(std::move(nb));
    }
    if (b.failed())
        return fail(b);

    SqlCursor a(session);
    if (!a.prepare(QStringLiteral("select ID, PCB_ID, ACTION_DATE, COMMENTARY, FINISHED, PARENT_ID "
                                  "from PCB_ACTION where COMMENTARY is not null")))
        return fail(a);
    while (a.step()) {
        const auto it = boardOf.find(a.int64(1));
        if (it == boardOf.end())
            continue; // an entry whose board is gone cannot be opened
        NoteEntry e;
        e.id = a.int64(0);
        e.board = it->second;
        e.stamp = readStamp(a, 2);
        e.text = utf8(a, 3);
        if (e.text.empty())
            continue;
        e.folded = foldForSearch(std::string_view(e.text));
        // The tree's icons: an entry under the root is an analysis, else an action, finished
        // unless FINISHED reads "0".
        const bool underRoot = a.isNull(5) || a.int64(5) == 0;
        e.kind = underRoot ? NoteKind::Analysis
                           : (a.text(4) == QLatin1String("0") ? NoteKind::OpenAction
                                                              : NoteKind::FinishedAction);
        entries.push_back(std::move(e));
    }
    if (a.failed())
        return fail(a);

    SqlCursor o(session);
    if (!o.prepare(
            QStringLiteral("select ID, COMMENTARY from ORIGIN where COMMENTARY is not null")))
        return fail(o);
    while (o.step()) {
        const auto it = boardsOfOrigin.find(o.int64(0));
        if (it == boardsOfOrigin.end())
            continue;
        const std::string text = utf8(o, 1);
        if (text.empty())
            continue;
        const std::string folded = foldForSearch(std::string_view(text));
        for (int board : it->second) {
            NoteEntry e;
            e.id = o.int64(0);
            e.board = board;
            e.kind = NoteKind::Origin;
            e.text = text;
            e.folded = folded;
            entries.push_back(std::move(e));
        }
    }
    if (o.failed())
        return fail(o);

    // Newest first; entries without a date last, the newest boards first among them, then by
    // kind and key.
    std::stable_sort(entries.begin(), entries.end(),
                     [this](const NoteEntry& x, const NoteEntry& y) {
                         const bool xd = x.stamp != 0, yd = y.stamp != 0;
                         if (xd != yd)
                             return xd;
                         if (xd && x.stamp != y.stamp)
                             return x.stamp > y.stamp;
                         const RecordId xb = boards[size_t(x.board)].id,
                                        yb = boards[size_t(y.board)].id;
                         if (xd)
                             return x.id > y.id;
                         if (xb != yb)
                             return xb > yb;
                         if (x.kind != y.kind)
                             return x.kind < y.kind;
                         // By key, as the file gives them: a server's rows come in no order.
                         return x.id < y.id;
                     });
    return true;
}

std::vector<int> searchNotes(const NoteIndex& index, const std::vector<std::string>& words,
                             const NoteFilter& filter, const std::atomic<bool>* cancel)
{
    std::vector<int> found;
    if (words.empty())
        return found;
    const int n = int(index.entries.size());
    for (int i = 0; i < n; ++i) {
        if (cancel && (i & 4095) == 0 && cancel->load(std::memory_order_relaxed))
            break;
        const NoteEntry& e = index.entries[size_t(i)];
        if (filter.openActionsOnly && e.kind != NoteKind::OpenAction)
            continue;
        if (filter.gameId != 0 && index.boards[size_t(e.board)].gameId != filter.gameId)
            continue;
        bool all = true;
        for (const std::string& w : words) {
            if (!holds(e.folded, w)) {
                all = false;
                break;
            }
        }
        if (all)
            found.push_back(i);
    }
    return found;
}

MarkedLine matchingLine(const QString& text, const std::vector<std::string>& words)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    struct Folded {
        std::string text;
        std::vector<int> map;
        int hits = 0;
    };
    int best = 0, bestHits = -1;
    std::vector<Folded> folded(size_t(lines.size()));
    for (int l = 0; l < lines.size(); ++l) {
        Folded& f = folded[size_t(l)];
        fold(lines[l], f.text, &f.map);
        for (const std::string& w : words)
            f.hits += holds(f.text, w) ? 1 : 0;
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
        if (w.empty())
            continue;
        size_t at = 0;
        while ((at = f.text.find(w, at)) != std::string::npos) {
            const size_t end = at + w.size();
            const int from = f.map[at];
            const int to = end < f.map.size() ? f.map[end] : int(lines[best].size());
            spans.append({from, std::min<int>(to, int(line.size()))});
            at = end;
        }
    }
    std::sort(spans.begin(), spans.end());
    for (const auto& s : spans) {
        if (!m.marks.isEmpty() && s.first <= m.marks.last().first + m.marks.last().second) {
            auto& last = m.marks.last();
            last.second = std::max(last.first + last.second, s.second) - last.first;
        } else if (s.second > s.first) {
            m.marks.append({s.first, s.second - s.first});
        }
    }
    return m;
}
