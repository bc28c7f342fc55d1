/*
 * Converts between colour values and QColor, and gives values of mixed types a single order.
 * stdValueCompare() settles nulls first, then compares two numbers, two dates or two date-times by
 * value; every other pair goes as displayText() to compareStdTexts().
 */
#include "widgets/AttrText.h"

#include "sql/ValueKind.h"

#include <QCollator>
#include <QDate>
#include <QDateTime>
#include <limits>

QColor colorFromValue(int value)
{
    // The mask rejects anything in bits 24..31; NoColor is negative and leaves here too. A valid
    // 33023 (0x80FF) unpacks below to red 255, green 128, blue 0.
    if (value < 0 || (value & 0xFF000000))
        return {};
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int valueFromColor(const QColor& c)
{
    if (!c.isValid())
        return NoColor;
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

QString displayText(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<AttrText>())
        return v.value<AttrText>().text;
    return v.toString();
}

bool isNumberValue(const QVariant& v)
{
    return isNumberKind(v.typeId());
}

namespace {
bool isIntegerValue(const QVariant& v)
{
    return valueKind(v.typeId()) == ValueKind::Integer;
}

// An unsigned value beyond the signed 64-bit range.
bool isHugeUnsigned(const QVariant& v)
{
    return (v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::ULong) &&
           v.toULongLong() > quint64(std::numeric_limits<qint64>::max());
}

template <class T>
int threeWay(T x, T y)
{
    return x < y ? -1 : (x > y ? 1 : 0);
}
} // namespace

int compareNumbers(const QVariant& a, const QVariant& b)
{
    if (isIntegerValue(a) && isIntegerValue(b)) {
        const bool hugeA = isHugeUnsigned(a), hugeB = isHugeUnsigned(b);
        // A huge value exceeds every signed one, so a mixed pair is decided without converting it,
        // as it would turn negative in a qint64: -5 against 2^63 gives -1.
        if (hugeA || hugeB)
            return hugeA && hugeB ? threeWay(a.toULongLong(), b.toULongLong()) : (hugeA ? 1 : -1);
        return threeWay(a.toLongLong(), b.toLongLong());
    }
    return threeWay(a.toDouble(), b.toDouble());
}

bool isStdNullValue(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return true;
    if (v.typeId() == QMetaType::QString)
        return v.toString().isEmpty();
    if (v.metaType() == QMetaType::fromType<AttrText>())
        return v.value<AttrText>().text.isEmpty();
    return false;
}

const QCollator& stdTextCollator()
{
    // Built on the first call and shared afterwards. With numeric mode off, "10" sorts before "9".
    static const QCollator c = [] {
        QCollator k;
        k.setCaseSensitivity(Qt::CaseInsensitive);
        k.setNumericMode(false);
        return k;
    }();
    return c;
}

int stdValueCompare(const QVariant& a, const QVariant& b)
{
    const bool na = isStdNullValue(a), nb = isStdNullValue(b);
    // Two nulls tie whatever their types, so an invalid value equals an empty text.
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    if (isNumberValue(a) && isNumberValue(b))
        return compareNumbers(a, b);
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate) {
        const QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return compareStdTexts(displayText(a), displayText(b));
}

int compareStdTexts(const QString& x, const QString& y)
{
    const int c = stdTextCollator().compare(x, y);
    if (c != 0)
        return c < 0 ? -1 : 1;
    // Only identical texts compare equal: "apple" and "Apple" collate alike, then the character
    // codes put "Apple" first.
    const int d = x.compare(y);
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}
