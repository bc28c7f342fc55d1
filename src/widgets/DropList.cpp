/*
 * Keeps the combo box's current index in step with key_, which holds the value. add() and
 * setValue() derive the index from key_, while a user's choice goes the other way: userActivated()
 * writes key_ and then emits picked(). Entry colours are stored twice, as raw numbers that
 * attrText() returns and paintEvent() uses for the closed box, and as brushes for the pop-up's
 * delegate.
 */
#include "widgets/DropList.h"
#include "widgets/AttrText.h"

#include <QCoreApplication>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace {
// addItem() files its user data under Qt::UserRole, so this role must keep that value for key() to
// find what add() stored.
constexpr int KeyRole = Qt::UserRole;
constexpr int InkRole = Qt::UserRole + 1;
constexpr int PaperRole = Qt::UserRole + 2;

// A key as a number: numbers stay as they are, a text of digits becomes a 64-bit integer (a
// real when it has a fraction); anything else gives an invalid QVariant.
QVariant numberOf(const QVariant& v)
{
    if (isNumberValue(v))
        return v;
    // Integers are tried first because a double cannot hold every 64-bit key: 9007199254740993
    // would be rounded. "12" gives 12, "2.5" fails here and becomes a real below, "abc" fails
    // both.
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (ok)
        return n;
    const double d = v.toDouble(&ok);
    return ok ? QVariant(d) : QVariant();
}
} // namespace

DropList::DropList(QWidget* parent) : QComboBox(parent)
{
    // The styled delegate paints each entry's own text and background colours in the pop-up.
    setItemDelegate(new QStyledItemDelegate(this));
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this, &DropList::userActivated);
}

bool DropList::sameKey(const QVariant& a, const QVariant& b)
{
    // Compared as texts, a null key and an empty string would look equal.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (isNumberValue(a) || isNumberValue(b)) {
        // One number is enough to compare by value: 7 matches "7" and "07", but not "x". Two texts
        // never get here, so "7" and "07" stay different keys.
        const QVariant x = numberOf(a), y = numberOf(b);
        return x.isValid() && y.isValid() && compareNumbers(x, y) == 0;
    }
    return a.toString() == b.toString();
}

DropList& DropList::add(const QVariant& key, const QString& text)
{
    return add(key, AttrText(text));
}

DropList& DropList::add(const QVariant& key, const AttrText& text)
{
    // QComboBox selects the first entry added to an empty list; the value decides instead.
    addItem(text.text, key);
    const int i = QComboBox::count() - 1;
    setItemData(i, text.ink, InkRole);
    setItemData(i, text.paper, PaperRole);
    const QColor ink = colorFromValue(text.ink);
    const QColor paper = colorFromValue(text.paper);
    if (ink.isValid())
        setItemData(i, QBrush(ink), Qt::ForegroundRole);
    if (paper.isValid())
        setItemData(i, QBrush(paper), Qt::BackgroundRole);
    // With a null value this undoes the automatic selection; with a value that was waiting for its
    // entry, it finds the new one.
    const int want = key_.isNull() ? -1 : find(key_);
    // Takes over the listed key with its own type, so a waiting "7" becomes the number 7.
    if (want >= 0)
        key_ = this->key(want);
    if (currentIndex() != want)
        setCurrentIndex(want);
    return *this;
}

void DropList::clearList()
{
    clear();
    // Without this, a later add() of the old key would select it again.
    key_ = QVariant();
    update();
}

QVariant DropList::key(int i) const
{
    return itemData(i, KeyRole);
}

QString DropList::text(int i) const
{
    return itemText(i);
}

AttrText DropList::attrText(int i) const
{
    // paintEvent() passes currentIndex(), which is -1 when nothing is selected.
    if (i < 0 || i >= QComboBox::count())
        return {};
    const QVariant ink = itemData(i, InkRole);
    const QVariant paper = itemData(i, PaperRole);
    return AttrText(itemText(i), ink.isValid() ? ink.toInt() : NoColor,
                    paper.isValid() ? paper.toInt() : NoColor);
}

int DropList::find(const QVariant& key) const
{
    // With duplicate keys the first entry wins.
    for (int i = 0; i < QComboBox::count(); ++i)
        if (sameKey(this->key(i), key))
            return i;
    return -1;
}

void DropList::setValue(const QVariant& key)
{
    // Null means no selection, even when an entry has a null key.
    const int i = key.isNull() ? -1 : find(key);
    // A key that is not listed stays the value, so that saving the record keeps it.
    key_ = i >= 0 ? this->key(i) : key.isNull() ? QVariant() : key;
    setCurrentIndex(i);
    update();
}

QString DropList::error() const
{
    if (notNull_ && key_.isNull())
        return QCoreApplication::translate("ValueCtrl", "Null value not allowed.");
    return {};
}

void DropList::userActivated(int index)
{
    if (index < 0)
        return;
    // Set before the signal, so that a slot calling value() sees the new key.
    key_ = key(index);
    emit picked(key_);
}

void DropList::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const AttrText a = attrText(currentIndex());
    const QColor ink = colorFromValue(a.ink);
    const QColor paper = colorFromValue(a.paper);
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    // The fill must come after the frame, which would cover it, and before the label, which it
    // would cover.
    if (paper.isValid()) {
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                    QStyle::SC_ComboBoxEditField, this);
        p.fillRect(field, paper);
    }
    if (ink.isValid()) {
        // Styles differ in the palette role they draw the label with, so several are set.
        for (QPalette::ColorRole r : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText,
                                      QPalette::HighlightedText})
            opt.palette.setColor(r, ink);
    }
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}
