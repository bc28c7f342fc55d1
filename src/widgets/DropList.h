#pragma once
// A keyed drop-down list: each entry has a key and a shown text (plain, or an AttrText painted in
// its own text and background colours, in the pop-up and in the closed box). The value is the key
// of the current entry, or a null QVariant when there is none.
//
// A key set with setValue() that is not in the list is kept as the value (the box shows empty),
// so a record saved unchanged keeps it; adding an entry with that key later selects it.

#include "widgets/AttrText.h"
#include "widgets/ValueCtrl.h"

#include <QComboBox>

class DropList : public QComboBox, public ValueCtrl {
    Q_OBJECT
public:
    explicit DropList(QWidget* parent = nullptr);

    DropList& add(const QVariant& key, const QString& text);
    DropList& add(const QVariant& key, const AttrText& text);
    // Removes every entry; the value becomes null.
    void clearList();

    int count() const { return QComboBox::count(); }
    QVariant key(int i) const;
    QString text(int i) const;
    AttrText attrText(int i) const; // the entry's text with its colours (NoColor when plain)
    int find(const QVariant& key) const; // index of the entry with the key, or -1

    QVariant value() const override { return key_; }
    void setValue(const QVariant& key) override;
    // "Null value not allowed." when not-null and the value is null, else empty.
    QString error() const override;

    void setNotNull(bool on = true) { notNull_ = on; }
    bool isNotNull() const { return notNull_; }

    // Two keys are the same when both are numbers of the same value, or their texts are equal.
    static bool sameKey(const QVariant& a, const QVariant& b);

signals:
    // The user picked an entry (mouse or keyboard); not sent for setValue() or add().
    void picked(const QVariant& key);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void userActivated(int index);
    QVariant key_;
    bool notNull_ = false;
};
