#pragma once
// A button that shows its colour, or the text "(transparent)" for no colour (-1). Pressing it
// opens the colour pop-up: "no colour" first, a palette of standard colours and "More..." for
// any other colour. The value is a colour value (see AttrText.h); changed() is emitted when the
// user picks, never by setValue().

#include "widgets/ValueCtrl.h"

#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <functional>

class ColorPopup : public QFrame {
    Q_OBJECT
public:
    explicit ColorPopup(int current, QWidget* parent = nullptr);
    // The standard colours of the palette, as colour values.
    static const QList<int>& standardColors();

signals:
    void picked(int value);

private:
    void pick(int value);
    void more();
    int current_;
};

class ColorPusher : public QPushButton, public ValueCtrl {
    Q_OBJECT
public:
    explicit ColorPusher(QWidget* parent = nullptr);

    QVariant value() const override { return color_; }
    void setValue(const QVariant& v) override;
    int color() const { return color_; }
    void setColor(int value);

    // Called after changed(), when the user picks a colour.
    std::function<void()> whenAction;

    // Opens the pop-up below the button (what a press does).
    void openPopup();
    ColorPopup* popup() const { return popup_; }

    // The text the button shows: empty for a colour, "(transparent)" for no colour, drawn
    // centred in textArea() with shownFont() (a little smaller than the button's font where that
    // makes it fit; elided only when even that is too narrow).
    QString shownText() const;
    QFont shownFont() const;
    QRect textArea() const;

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void picked(int value);
    void nameAfterColor();
    int color_ = -1;
    QPointer<ColorPopup> popup_;
};
