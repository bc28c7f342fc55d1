#pragma once
// Which values count as numbers: the one list that binding, comparing and sorting share.

#include <QMetaType>

enum class ValueKind {
    NotNumber,
    Integer, // bool and every integer type
    Real,    // double and float
};

constexpr ValueKind valueKind(int typeId)
{
    switch (typeId) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return ValueKind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return ValueKind::Real;
    default:
        return ValueKind::NotNumber;
    }
}

constexpr bool isNumberKind(int typeId)
{
    return valueKind(typeId) != ValueKind::NotNumber;
}
