#pragma once
// Coloured text values and colour values.
//
// A colour value is red + 256 * green + 65536 * blue (bits 24..31 zero); -1 means "no colour",
// and a display given it keeps its own default colour for that role.

#include <QCollator>
#include <QColor>
#include <QMetaType>
#include <QString>
#include <QVariant>

constexpr int NoColor = -1;

// Turns a colour value into a QColor; "no colour" (and any value that is not a colour) gives an
// invalid QColor.
QColor colorFromValue(int value);
// Turns a QColor into a colour value; an invalid QColor gives NoColor.
int valueFromColor(const QColor& c);

// A text shown with its own text colour (ink) and background colour (paper).
struct AttrText {
    QString text;
    int ink = NoColor;
    int paper = NoColor;

    AttrText() = default;
    AttrText(const QString& t, int ink = NoColor, int paper = NoColor)
        : text(t), ink(ink), paper(paper) {}
    bool operator==(const AttrText& o) const
    {
        return text == o.text && ink == o.ink && paper == o.paper;
    }
};
Q_DECLARE_METATYPE(AttrText)

// The text of a value as a display shows it (an AttrText gives its text).
QString displayText(const QVariant& v);

// Whether the value holds a number (integer, real or boolean).
bool isNumberValue(const QVariant& v);

// Compares two numbers (-1, 0, 1). Integers compare exactly over their whole 64 bits (keys above
// 2^53 would collapse into one another as doubles); a real on either side compares as double.
int compareNumbers(const QVariant& a, const QVariant& b);

// The toolkit's standard comparison of values: null first, then numbers by value, dates and
// times in time order, texts (also those of AttrText) in the user's collation order.
int stdValueCompare(const QVariant& a, const QVariant& b);

// Whether the standard comparison takes the value for a null: an invalid or null value, an empty
// text or an AttrText with an empty text.
bool isStdNullValue(const QVariant& v);

// Two texts as the standard comparison orders them: in collation order, ignoring case, and
// texts that collate alike by their characters.
int compareStdTexts(const QString& x, const QString& y);
// The collation of that comparison (before texts that collate alike are told apart).
const QCollator& stdTextCollator();
