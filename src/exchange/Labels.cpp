/*
 * Lays out board labels on sheets and paints them, for a PDF or any other painter.
 * readLabelBoards() fetches the boards, placeLabels() gives each tagged one its page and position,
 * layoutLabel() turns a label into stripe, code and text items, and LabelPages joins these steps
 * and draws the result. Layout is kept in millimetres, while fonts and painting use hundredths of
 * one. CodeMaker gets the code shapes from a loaded module and caches them, so laying out a label
 * and then painting it encodes the tag once.
 */
#include "exchange/Labels.h"

#include "exchange/PartFile.h"
#include "sql/Module.h"
#include "sql/Session.h"
#include "widgets/AttrText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {
// The texts of this file, under the context their translations are found in.
struct LabelsText {
    Q_DECLARE_TR_FUNCTIONS(Labels)
};

// Millimetres in an inch.
constexpr double inch = 25.4;

// The painters' unit: a hundredth of a millimetre.
constexpr double unit = 100.0;

// The distance from one line of a label to the next, in font sizes.
constexpr double linePitch = 1.25;

// From the layout's millimetres to the painters' unit: 2.5 mm becomes 250.
QRectF toUnits(const QRectF& r)
{
    return QRectF(r.x() * unit, r.y() * unit, r.width() * unit, r.height() * unit);
}

// The lines' font at a size in millimetres (its pixel size in the painters' unit).
QFont lineFont(double size, bool bold)
{
    QFont f;
    // Pixel sizes are whole numbers above zero. Rounding down keeps the font from getting larger
    // than the size asked for, and the lower bound of 1 keeps a tiny size valid.
    f.setPixelSize(std::max(1, int(std::floor(size * unit))));
    f.setBold(bold);
    f.setKerning(false);
    // Hinting would fit glyphs to a device's pixels, so widths measured in fittedLine() could
    // differ from those drawn.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
} // namespace

int LabelSheet::columns() const
{
    if (label.width() <= 0)
        return 0;
    // n labels have n - 1 gaps between them, so one more gapX makes the room a plain multiple of
    // width plus gap. For 63.5 mm labels on A4 that is 210 - 14.5 + 2.5 = 198, and 198 / 66 = 3.
    // The 1e-6 keeps a rounding error in an exact fit from costing a whole column. The left margin
    // is taken to be the same on both sides.
    const double room = page.width() - 2 * left + gapX;
    return std::max(0, int(std::floor((room + 1e-6) / (label.width() + gapX))));
}

int LabelSheet::rows() const
{
    if (label.height() <= 0)
        return 0;
    // As in columns(), downwards: 297 - 30.3 + 0 = 266.7, and 266.7 / 38.1 = 7 rows.
    const double room = page.height() - 2 * top + gapY;
    return std::max(0, int(std::floor((room + 1e-6) / (label.height() + gapY))));
}

QRectF LabelSheet::cell(int position) const
{
    // Positions count from 0, left to right and then down: on three columns, position 4 is column
    // 1 of row 1. The lower bound of 1 avoids a division by zero when no label fits across.
    const int cols = std::max(1, columns());
    const int col = position % cols, row = position / cols;
    return QRectF(left + col * (label.width() + gapX), top + row * (label.height() + gapY),
                  label.width(), label.height());
}

QList<LabelSheet> labelSheets()
{
    const QSizeF a4(210, 297), letter(8.5 * inch, 11 * inch);
    // After the name come the page size, the label size, left, top, gapX and gapY, in millimetres.
    // The number of labels in a name is not stored; it follows from columns() and rows(), so a
    // changed measure can change the count. The roll entries have a page as large as the label,
    // which gives one label a page.
    return {
        {LabelsText::tr("A4 3×7, 63.5×38.1 mm"), a4, {63.5, 38.1}, 7.25, 15.15, 2.5, 0},
        {LabelsText::tr("A4 3×8, 70×37 mm"), a4, {70, 37}, 0, 0.5, 0, 0},
        {LabelsText::tr("A4 2×7, 99.1×38.1 mm"), a4, {99.1, 38.1}, 4.65, 15.15, 2.5, 0},
        {LabelsText::tr("Letter 3×10, 2.625×1 in"),
         letter,
         {2.625 * inch, 1 * inch},
         0.1875 * inch,
         0.5 * inch,
         0.125 * inch,
         0},
        {LabelsText::tr("Letter 2×5, 4×2 in"),
         letter,
         {4 * inch, 2 * inch},
         0.15625 * inch,
         0.5 * inch,
         0.1875 * inch,
         0},
        {LabelsText::tr("Roll 62×29 mm"), {62, 29}, {62, 29}, 0, 0, 0, 0},
        {LabelsText::tr("Roll 89×36 mm"), {89, 36}, {89, 36}, 0, 0, 0, 0},
        {LabelsText::tr("Custom"), a4, {60, 30}, 10, 10, 0, 0},
    };
}

bool readLabelBoards(const QList<RecordId>& ids, QList<LabelBoard>* boards, QString* error,
                     Session* session)
{
    // Keyed by ID because the query returns rows in no promised order, while the result has to
    // follow `ids`.
    QHash<RecordId, LabelBoard> read;
    // Limits the parameters bound in one statement: 1200 ids are read as 500, 500 and 200.
    const qsizetype chunk = 500;
    for (qsizetype from = 0; from < ids.size(); from += chunk) {
        const QList<RecordId> part = ids.mid(from, chunk);
        QStringList marks;
        QVariantList params;
        for (RecordId id : part) {
            // One placeholder for each bound value. A part has at least one id, so the "in" list
            // is not empty.
            marks << QStringLiteral("?");
            params << qlonglong(id);
        }
        Sql q(session);
        const QString text =
            QStringLiteral("select P.ID, M.MAKER_NAME, G.GAME_NAME, T.LABEL, P.TAG, L.LABEL, "
                           "S.LABEL, S.PAPER from PCB P left join GAME G on G.ID = P.GAME_ID "
                           "left join MAKER M on M.ID = G.MAKER_ID "
                           "left join PCB_TYPE T on T.ID = P.PCB_TYPE_ID "
                           "left join PCB_STATE S on S.ID = P.PCB_STATE_ID "
                           "left join LOCATION L on L.ID = P.LOCATION_ID where P.ID in (%1)")
                .arg(marks.join(QLatin1Char(',')));
        if (!q.execute(text, params)) {
            *error = LabelsText::tr("Can't read the boards: %1").arg(q.error().text);
            return false;
        }
        while (q.fetch()) {
            LabelBoard b;
            b.id = q[0].toLongLong();
            const QString maker = q[1].toString(), game = q[2].toString();
            // The separator is used only when both names are there; otherwise joining them gives
            // the one that exists, or nothing.
            b.game = maker.isEmpty() || game.isEmpty() ? maker + game
                                                       : LabelsText::tr("%1 - %2").arg(maker, game);
            b.type = q[3].toString();
            b.tag = q[4].toString();
            b.location = q[5].toString();
            b.state = q[6].toString();
            bool isNumber = false;
            const qlonglong paper = q[7].toLongLong(&isNumber);
            // A paper value that is no number or no 24-bit colour leaves b.paper as it was made,
            // and layoutLabel() draws a stripe only for a valid colour.
            if (isNumber && paper >= 0 && paper <= 0xffffff)
                b.paper = colorFromValue(int(paper));
            read.insert(b.id, b);
        }
        // fetch() also ends the loop when it fails, so a read cut short is told from a complete
        // one here.
        if (q.failed()) {
            *error = LabelsText::tr("Can't read the boards: %1").arg(q.error().text);
            return false;
        }
    }
    // The caller's list is touched only after all parts were read, so a failure leaves it as it
    // was. An id given twice yields its board twice, and an id without a row is skipped.
    boards->clear();
    for (RecordId id : ids) {
        const auto it = read.constFind(id);
        if (it != read.constEnd())
            boards->append(*it);
    }
    return true;
}

QList<LabelPlace> placeLabels(const QList<LabelBoard>& boards, const LabelOptions& options)
{
    QList<LabelPlace> places;
    // Zero when the label does not fit the page; the divisions below need a positive number.
    const int perPage = options.sheet.perPage();
    if (perPage <= 0)
        return places;
    // The slot counts on across pages. With 21 labels a page and a first position of 20, the first
    // label gets page 0, position 20, and the next page 1, position 0. A first position outside
    // the page is brought to its nearest end.
    int slot = std::clamp(options.firstPosition, 0, perPage - 1);
    const int copies = std::max(1, options.copies);
    for (int b = 0; b < boards.size(); ++b) {
        // A board without a tag has nothing to encode; it is passed over without using up a
        // position.
        if (boards[b].tag.isEmpty())
            continue;
        for (int c = 0; c < copies; ++c, ++slot)
            places.append({slot / perPage, slot % perPage, b});
    }
    return places;
}

CodeMaker::CodeMaker()
{
    // The cast is unchecked: Encode must match the signature of the module's function exactly.
    // When the entry isn't found, the reason stays in moduleError_ and shape() reports it for
    // every request.
    encode_ = reinterpret_cast<Encode>(moduleEntry(modulePath(QStringLiteral("libtesk_print.so")),
                                                   "teskEncodeCode", &moduleError_));
}

const CodeShape* CodeMaker::shape(CodeKind kind, const QString& text, QString* error)
{
    if (!encode_) {
        *error = moduleError_;
        return nullptr;
    }
    // The number before the first colon is the kind, so the same text in two kinds gets two
    // entries.
    const QString key = QString::number(int(kind)) + QLatin1Char(':') + text;
    auto it = made_.constFind(key);
    if (it == made_.constEnd()) {
        auto made = std::make_shared<CodeShape>();
        const QByteArray bytes = text.toUtf8();
        QString why;
        if (!encode_(int(kind), &bytes, &made->modules, &made->size, &why)) {
            // A refusal is remembered as a null shape with its reason, so the same tag is not
            // encoded again and gives the same error each time.
            made_.insert(key, nullptr);
            refused_.insert(key, why);
            *error = why;
            return nullptr;
        }
        it = made_.insert(key, made);
    }
    // Reached with a null entry only for a refusal found in the cache. The pointer handed back
    // belongs to the cache, so callers must not delete it.
    if (!*it)
        *error = refused_.value(key);
    return it->get();
}

namespace {
// The quiet zone around a code, in modules.
double quietModules(CodeKind kind)
{
    switch (kind) {
    case CodeKind::QrCode:
        return 4;
    case CodeKind::DataMatrix:
        return 1;
    case CodeKind::Code128:
        return 10;
    }
    // Reached only by a value that is none of the kinds above.
    return 4;
}

// The room of a label inside its padding.
QRectF innerRect(QSizeF cell)
{
    // The padding is 6 % of the shorter side, at most 1.5 mm: a 60×20 mm label gets 1.2 mm, and a
    // 63.5×38.1 mm one gets 1.5 mm instead of 2.29 mm.
    const double pad = std::min(1.5, 0.06 * std::min(cell.width(), cell.height()));
    return QRectF(pad, pad, cell.width() - 2 * pad, cell.height() - 2 * pad);
}

// Where a Code 128 band goes in the room (everything but the stripe).
QRectF code128Band(const QRectF& room)
{
    return QRectF(room.left(), room.top(), room.width(), room.height() * 0.5);
}

// Cuts the stripe and a gap off the left of the padded label and returns the rest. A null board
// stands for any board and counts as having a colour; `stripe`, if given, receives the stripe's
// place or a null rectangle when none is drawn.
QRectF roomBesideStripe(const LabelOptions& options, const LabelBoard* board, QSizeF cell,
                        QRectF* stripe)
{
    QRectF room = innerRect(cell);
    const bool drawn = options.stripe && (!board || board->paper.isValid());
    // A 63.5 mm wide label would get 2.22 mm and is held to 2 mm. The gap below is then 0.2 × 2 +
    // 0.4 = 0.8 mm, so the room starts 2.8 mm further right.
    const double width = std::clamp(0.035 * cell.width(), 0.8, 2.0);
    if (stripe)
        *stripe = drawn ? QRectF(room.left(), room.top(), width, room.height()) : QRectF();
    if (options.stripe) // the text stands in the same place whether or not a board has a colour
        room.setLeft(room.left() + width + std::min(1.0, 0.2 * width + 0.4));
    return room;
}
// Puts the code (if there is one) in the room; hands back the room that is left for the text.
QRectF placeCode(CodeKind kind, const CodeShape* code, const QRectF& room, QList<LabelItem>* items)
{
    QRectF textRoom = room;
    // Without a code the text gets the whole room.
    if (!code || code->size.width() <= 0 || code->size.height() <= 0)
        return textRoom;
    const double quiet = quietModules(kind);
    if (kind == CodeKind::Code128) {
        const QRectF band = code128Band(room);
        // The band's width holds the code's modules and a quiet zone on both sides. code128Fits()
        // does the same sum and must be changed together with this one.
        const double module = band.width() / (code->size.width() + 2 * quiet);
        items->append({LabelItem::Code, band, {}, 0, false, module, {}});
        textRoom.setTop(band.bottom() + 0.5);
    } else {
        // At most 45 % of the width, so that the text beside the code keeps more than half of the
        // room before its gap is taken off.
        const double side = std::min(room.height(), room.width() * 0.45);
        // The longer side decides, so a rectangular code fits the square too. A code of 21 modules
        // with a quiet zone of 4 needs 29 across; in a square of 27.2 mm a module is then about
        // 0.94 mm.
        const double across = std::max(code->size.width(), code->size.height()) + 2 * quiet;
        const QRectF square(room.left(), room.top() + (room.height() - side) / 2, side, side);
        items->append({LabelItem::Code, square, {}, 0, false, side / across, {}});
        textRoom.setLeft(square.right() + 0.8);
    }
    return textRoom;
}

// The board's lines the options ask for, blank ones left out, each made one line; *firstIsGame
// tells whether the first of them is "manufacturer - game" (drawn bold).
QStringList wantedLines(const LabelBoard& board, int wanted, bool* firstIsGame)
{
    QStringList lines;
    // The order here is the order on the label, whatever order the bits of `wanted` have.
    const std::pair<int, const QString*> texts[] = {{LineGame, &board.game},
                                                    {LineType, &board.type},
                                                    {LineTag, &board.tag},
                                                    {LineLocation, &board.location},
                                                    {LineState, &board.state}};
    *firstIsGame = false;
    for (const auto& [line, text] : texts)
        if ((wanted & line) && !text->trimmed().isEmpty()) {
            // Decided by the first line really kept: if the game line is blank or not asked for,
            // the flag stays false and no line is drawn bold.
            if (lines.isEmpty())
                *firstIsGame = line == LineGame;
            // A line is one line: a stored line feed or tab would break it.
            static const QRegularExpression space(QStringLiteral("\\s"));
            // Works on a copy, because `text` points into the board. Each white-space character
            // becomes one space, so a carriage return and line feed give two.
            lines << QString(*text).replace(space, QStringLiteral(" "));
        }
    return lines;
}

// One line in a box of the given width (in the painters' unit): its font size shrunk towards the
// smallest one, then cut until the text and its glyphs' overhang fit.
LabelItem fittedLine(const QString& line, double size, bool bold, const QRectF& box, double width)
{
    double s = size;
    QString shown = line;
    QFontMetricsF fm(lineFont(s, bold));
    const double w = fm.horizontalAdvance(shown);
    if (w > width) {
        // Width grows about in step with size, so a line of 5000 units in a width of 4000 goes
        // from 4 mm to 3.2 mm, but not below minLabelText.
        s = std::max(minLabelText, s * width / w);
        fm = QFontMetricsF(lineFont(s, bold));
        // Needed even after shrinking: the size may have stopped at the minimum, or glyph widths
        // may not scale exactly. Text that fits comes back unchanged.
        shown = fm.elidedText(line, Qt::ElideRight, width);
        // The advance width leaves out a last glyph that leans past it, so the ink's right edge is
        // tested too, and the text is cut again for a width reduced by the excess and one unit.
        while (!shown.isEmpty() && fm.boundingRect(shown).right() > width)
            shown = fm.elidedText(line, Qt::ElideRight, width - (fm.boundingRect(shown).right() - width) - 1);
    }
    // The box takes the height of the shrunk size but keeps its top, so a shrunk line stands at
    // the top of its slot.
    const QRectF lineBox(box.left(), box.top(), box.width(), s * linePitch);
    QRectF ink;
    if (!shown.isEmpty()) {
        const QRectF b = fm.boundingRect(shown); // baseline at 0, in the painters' unit
        // The baseline that vertical centring gives: half the font's height above the centre, then
        // down by the ascent. It has to agree with the Qt::AlignVCenter used in paint(), or `ink`
        // would not tell where the glyphs are.
        const double baseline = lineBox.center().y() * unit + (fm.ascent() - fm.descent()) / 2;
        ink = QRectF(lineBox.left() + b.left() / unit, (baseline + b.top()) / unit,
                     b.width() / unit, b.height() / unit);
    }
    return {LabelItem::Text, lineBox, shown, s, bold, 0, ink};
}

// The lines, centred down the text's room at one size; lines that do not fit at the smallest
// size are left out.
void placeLines(QStringList lines, bool firstIsGame, const QRectF& textRoom, QList<LabelItem>* items)
{
    if (lines.isEmpty() || textRoom.width() < 1 || textRoom.height() < minLabelText * linePitch)
        return;
    // One size for all lines: three lines in 30 mm could take 30 / (3 × 1.25) = 8 mm each, before
    // the upper limit is applied.
    double size = std::min(maxLabelText, textRoom.height() / (lines.size() * linePitch));
    if (size < minLabelText) {
        size = minLabelText;
        // Lines are dropped from the end. Room for 2.7 lines keeps two, and at least one is kept.
        lines = lines.mid(0, std::max(1, int(textRoom.height() / (size * linePitch))));
    }
    const double total = lines.size() * size * linePitch;
    // Half of the unused height goes above the first line.
    double y = textRoom.top() + (textRoom.height() - total) / 2;
    const double width = textRoom.width() * unit;
    for (int i = 0; i < lines.size(); ++i) {
        const QRectF box(textRoom.left(), y, textRoom.width(), size * linePitch);
        items->append(fittedLine(lines[i], size, i == 0 && firstIsGame, box, width));
        // Advances by the common size, even if fittedLine() shrank this line, so the other lines
        // stay where they are.
        y += size * linePitch;
    }
}
} // namespace

// Tells whether a Code 128 of so many modules gets modules of at least minCode128Module. With no
// stripe on a 63.5×38.1 mm label the band is 60.5 mm wide, and 101 modules plus 20 of quiet zone
// give 60.5 / 121 = 0.5 mm.
bool code128Fits(const LabelOptions& options, QSizeF cell, double modules)
{
    const QRectF band = code128Band(roomBesideStripe(options, nullptr, cell, nullptr));
    return band.width() / (modules + 2 * quietModules(CodeKind::Code128)) >= minCode128Module;
}

QList<LabelItem> layoutLabel(const LabelBoard& board, const LabelOptions& options, QSizeF cell,
                             const CodeShape* code)
{
    QList<LabelItem> items;
    // Too small for any useful layout; such a label stays empty.
    if (cell.width() <= 2 || cell.height() <= 2)
        return items;
    QRectF stripe;
    const QRectF room = roomBesideStripe(options, &board, cell, &stripe);
    if (!stripe.isNull())
        items.append({LabelItem::Stripe, stripe, {}, 0, false, 0, {}});
    // The code comes before the text because what it leaves over is the text's room.
    QRectF textRoom = placeCode(options.kind, code, room, &items);
    bool firstIsGame = false;
    const QStringList lines = wantedLines(board, options.lines, &firstIsGame);
    // A little room is kept at the right so that no glyph reaches the label's edge.
    textRoom.setRight(textRoom.right() - 0.3);
    placeLines(lines, firstIsGame, textRoom, &items);
    return items;
}

LabelPages::LabelPages(QList<LabelBoard> boards, LabelOptions options, CodeMaker* codes)
    : boards_(std::move(boards)), options_(std::move(options)), codes_(codes)
{
    // Uses the members, since the parameters have been moved from. The places hold indexes into
    // boards_, so that list must not change afterwards.
    places_ = placeLabels(boards_, options_);
    pageCount_ = places_.isEmpty() ? 0 : places_.constLast().page + 1;
    // One entry more than there are pages, all first set to the number of places, so that the last
    // page has an end as well.
    pageStart_.fill(int(places_.size()), pageCount_ + 1);
    // Going backwards leaves the lowest index of each page in its entry. Places on pages 0, 0 and
    // 1 give 0, 2 and 3.
    for (int i = int(places_.size()) - 1; i >= 0; --i)
        pageStart_[places_[i].page] = i;
    // A page without labels of its own takes the start of the page after it, so the starts never
    // decrease.
    for (int p = pageCount_ - 1; p >= 0; --p)
        pageStart_[p] = std::min(pageStart_[p], pageStart_[p + 1]);
}

QList<std::pair<QRectF, QList<LabelItem>>> LabelPages::pageItems(int page)
{
    QList<std::pair<QRectF, QList<LabelItem>>> out;
    if (page < 0 || page >= pageCount_)
        return out;
    for (int i = pageStart_[page]; i < places_.size() && places_[i].page == page; ++i) {
        const LabelBoard& b = boards_[places_[i].board];
        QString error;
        const CodeShape* code = codes_->shape(options_.kind, b.tag, &error);
        // Only the first refusal is kept for the caller; the label itself is still laid out, with
        // its text and no code.
        if (!code && codeError_.isEmpty())
            codeError_ =
                LabelsText::tr("No code could be made of the tag %1: %2").arg(b.tag, error);
        const QRectF cell = options_.sheet.cell(places_[i].position);
        out.append({cell, layoutLabel(b, options_, cell.size(), code)});
    }
    return out;
}

void LabelPages::paint(QPainter* p, int page)
{
    const auto labels = pageItems(page);
    // pageItems() returns one entry for each place of the page, in the order of places_, so
    // counting i along finds the board of each label.
    int i = page >= 0 && page < pageCount_ ? pageStart_[page] : 0;
    for (const auto& [cell, items] : labels) {
        const LabelBoard& b = boards_[places_[i++].board];
        // Each label sets its own origin and clip; without the restore below they would carry over
        // to the next one.
        p->save();
        p->translate(cell.left() * unit, cell.top() * unit);
        // Nothing of a label reaches past its cell, whatever it holds.
        p->setClipRect(QRectF(0, 0, cell.width() * unit, cell.height() * unit));
        for (const LabelItem& item : items) {
            switch (item.kind) {
            case LabelItem::Stripe:
                p->fillRect(toUnits(item.rect), b.paper);
                break;
            case LabelItem::Code: {
                QString error;
                // Answered from CodeMaker's cache, since pageItems() has already asked for the
                // same kind and tag.
                const CodeShape* code = codes_->shape(options_.kind, b.tag, &error);
                if (!code)
                    break;
                const double quiet = quietModules(options_.kind);
                const double m = item.module * unit;
                // item.rect includes the quiet zone, so the first module starts that many modules
                // further in.
                const double x0 = item.rect.left() * unit + quiet * m;
                double y0 = item.rect.top() * unit, h = m;
                if (options_.kind == CodeKind::Code128) {
                    // Heights in a Code 128 shape are thereby fractions of the band: a bar of
                    // height 1 fills it from top to bottom.
                    h = item.rect.height() * unit; // the bars take the band's height
                } else {
                    // Centred in the square (Data Matrix may be a rectangle).
                    const double across = std::max(code->size.width(), code->size.height());
                    // For a code 18 modules wide and 8 high with a quiet zone of 1, the first row
                    // starts 1 + (18 - 8) / 2 = 6 modules down.
                    y0 += (quiet + (across - code->size.height()) / 2) * m;
                }
                p->setPen(Qt::NoPen);
                p->setBrush(Qt::black);
                for (const QRectF& r : code->modules)
                    p->drawRect(
                        QRectF(x0 + r.x() * m, y0 + r.y() * h, r.width() * m, r.height() * h));
                break;
            }
            case LabelItem::Text:
                p->setPen(Qt::black);
                // The same font as fittedLine() measured with; another one could make the text
                // overrun its width.
                p->setFont(lineFont(item.size, item.bold));
                p->drawText(toUnits(item.rect),
                            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item.text);
                break;
            }
        }
        p->restore();
    }
}

QPageLayout sheetPageLayout(const LabelSheet& sheet)
{
    const bool landscape = sheet.page.width() > sheet.page.height();
    // The size is given upright and turned by the orientation: a 62×29 mm roll label becomes a
    // 29×62 mm page in landscape. The empty margins make cell positions count from the sheet's
    // corner.
    const QSizeF portrait = landscape ? sheet.page.transposed() : sheet.page;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

QString writeLabelsPdf(LabelPages& pages, const QString& path)
{
    // The function writes to the path it is handed, not to the target, and an empty text from it
    // means success. The message names the target, which is the path the user knows.
    return writeThroughPart(path, [&pages, &path](const QString& part) {
        QPdfWriter pdf(part);
        pdf.setCreator(QStringLiteral("TESK"));
        pdf.setResolution(1200);
        pdf.setPageLayout(sheetPageLayout(pages.options().sheet));
        QPainter p;
        bool ok = p.begin(&pdf);
        // Device dots for one painters' unit: 1200 / 25.4 / 100, about 0.47.
        const double scale = pdf.resolution() / inch / unit;
        for (int page = 0; ok && page < pages.pageCount(); ++page) {
            // The writer already starts on a first page, so a new one is asked for only before the
            // later ones.
            if (page > 0)
                ok = pdf.newPage();
            // Undone after each page, or the scale would multiply from page to page.
            p.save();
            p.scale(scale, scale);
            pages.paint(&p, page);
            p.restore();
        }
        // Ending the painter completes the PDF, so its result counts towards success; it is not
        // asked for after an earlier failure.
        if (ok)
            ok = p.end();
        return ok ? QString()
                  : LabelsText::tr("Cannot write %1.").arg(QDir::toNativeSeparators(path));
    });
}
