#pragma once
// Labels for boards: the sheets they are printed on, where each label goes, what one label shows
// (its code, the lines beside it and the stripe in the state's colour) and the drawing of pages
// to a painter or a PDF file. Lengths are millimetres; the painters draw in hundredths of one.
//
// A board's code holds its tag exactly as stored; a board without a tag gets no label. The codes
// themselves are made by libzint in the printing module (CodeMaker), which is loaded on first use.

#include "sql/RecordId.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class Session;

enum class CodeKind { QrCode, DataMatrix, Code128 };

// A sheet of labels: the page, the label's size, the margins of the first label from the page's
// top left corner and the gaps between labels. A roll is a page of one label.
struct LabelSheet {
    QString name;
    QSizeF page;
    QSizeF label;
    double left = 0, top = 0;
    double gapX = 0, gapY = 0;

    // As many labels as fit across and down, keeping the left and top margins on the other side
    // too (at least 0 each).
    int columns() const;
    int rows() const;
    int perPage() const { return columns() * rows(); }
    // The rectangle of the label at a position of the page (0 top left, then along the row).
    QRectF cell(int position) const;
};

// The sheets offered, in the order offered; the last is "Custom" (A4, 60 x 30 mm labels).
QList<LabelSheet> labelSheets();

// What a label prints beside its code, each line optional.
enum LabelLine {
    LineGame = 1,     // manufacturer - game
    LineType = 2,     // the board type
    LineTag = 4,      // the tag
    LineLocation = 8, // the location
    LineState = 16,   // the state
    AllLines = 31,
};

struct LabelOptions {
    CodeKind kind = CodeKind::QrCode;
    int lines = AllLines;
    bool stripe = true; // a thin stripe in the state's background colour
    LabelSheet sheet;
    int firstPosition = 0; // the first free label of the first page (0-based)
    int copies = 1;
};

// One board as its label shows it.
struct LabelBoard {
    RecordId id = 0;
    QString tag, game, type, location, state;
    QColor paper; // invalid for no colour
};

// The boards of the IDs, in the order of the IDs (IDs of boards no longer stored are left
// out). False with the reason when they cannot be read.
bool readLabelBoards(const QList<RecordId>& ids, QList<LabelBoard>* boards, QString* error,
                     Session* session = nullptr);

// Where one label goes.
struct LabelPlace {
    int page = 0;
    int position = 0; // on the page
    int board = 0;    // index into the boards
};

// The places of every label: each board with a tag `copies` times, in the boards' order, from
// the first free position on. Boards without a tag get none.
QList<LabelPlace> placeLabels(const QList<LabelBoard>& boards, const LabelOptions& options);

// Made codes, by kind and text: the dark modules in module units and the size in modules.
struct CodeShape {
    QList<QRectF> modules;
    QSizeF size;
};

// Makes the codes through the printing module and keeps them while it lives.
class CodeMaker {
public:
    CodeMaker();
    // Null with the reason in *error when the code cannot be made (the module missing, or a
    // text that the kind cannot hold, such as non-Latin letters in Code 128).
    const CodeShape* shape(CodeKind kind, const QString& text, QString* error);

private:
    using Encode = bool (*)(int, const QByteArray*, QList<QRectF>*, QSizeF*, QString*);
    Encode encode_ = nullptr;
    QString moduleError_;
    QHash<QString, std::shared_ptr<CodeShape>> made_; // null for a text the kind cannot hold
    QHash<QString, QString> refused_;                  // why, for those
};

// What one label draws, in millimetres from its cell's top left corner.
struct LabelItem {
    enum Kind { Stripe, Code, Text } kind = Text;
    QRectF rect;        // the stripe, the code with its quiet zone, or the line's box
    QString text;       // a line as drawn (cut with an ellipsis when it does not fit)
    double size = 0;    // a line's font size (the em height)
    bool bold = false;  // the first line
    double module = 0;  // a code's module width
    QRectF inked;       // a line: the box its glyphs cover
};

// The smallest and largest font sizes of a label's lines.
constexpr double minLabelText = 1.6;
constexpr double maxLabelText = 3.4;
// A Code 128 is offered only at this module width or more.
constexpr double minCode128Module = 0.25;

// Lays out one label of the cell size: the stripe at the left edge, the code (a square at the
// left for QR Code and Data Matrix, a band across the top for Code 128) and the lines in the room
// left, each shrunk down to minLabelText, then cut with an ellipsis. Null code shape: no code.
QList<LabelItem> layoutLabel(const LabelBoard& board, const LabelOptions& options, QSizeF cell,
                             const CodeShape* code);

// Whether a Code 128 of so many modules (without its quiet zones) fits a label of the cell size
// at minCode128Module.
bool code128Fits(const LabelOptions& options, QSizeF cell, double modules);

// The pages of the labels of a set of boards, drawn on demand.
class LabelPages {
public:
    LabelPages(QList<LabelBoard> boards, LabelOptions options, CodeMaker* codes);

    int pageCount() const { return pageCount_; }
    const QList<LabelPlace>& places() const { return places_; }
    const QList<LabelBoard>& boards() const { return boards_; }
    const LabelOptions& options() const { return options_; }
    // The first code that could not be made, with the tag it was for (empty when all were made).
    QString codeError() const { return codeError_; }

    // Draws the page on a painter in hundredths of a millimetre from the page's corner.
    void paint(QPainter* p, int page);
    // The items of every label of the page, each with its cell (in millimetres on the page).
    QList<std::pair<QRectF, QList<LabelItem>>> pageItems(int page);

private:
    QList<LabelBoard> boards_;
    LabelOptions options_;
    CodeMaker* codes_;
    QList<LabelPlace> places_;
    QList<int> pageStart_; // index into places_ of each page's first label
    int pageCount_ = 0;
    QString codeError_;
};

// Writes the pages as a PDF file through a temporary file beside it; the error on failure.
QString writeLabelsPdf(LabelPages& pages, const QString& path);

// The PDF's or printer's page layout of the sheet: its page size, portrait or landscape, no margins.
class QPageLayout;
QPageLayout sheetPageLayout(const LabelSheet& sheet);
