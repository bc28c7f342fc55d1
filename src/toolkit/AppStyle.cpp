/*
 * Sets an application style that puts off two toolbar icons until they are needed. For these,
 * standardIcon() returns an icon around a DeferredStyleIcon, whose painting and size methods go
 * through icon(), and that asks the base style on first use. Other icons are looked up at once.
 */
#include "toolkit/AppStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>

namespace {
class AppStyle;

// A standard icon of the base style, asked of it on first use.
class DeferredStyleIcon : public QIconEngine {
public:
    DeferredStyleIcon(QProxyStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(p, r, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        // The size comes in device pixels: 32 x 32 at scale 2 asks for a 16 x 16 pixmap with a
        // ratio of 2.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override
    {
        auto* e = new DeferredStyleIcon(style_, which_);
        e->icon_ = icon_;
        e->read_ = read_;
        return e;
    }

private:
    const QIcon& icon()
    {
        if (!read_) {
            read_ = true;
            // Asks the base style, as style_ itself would answer with another deferred icon. If
            // the style is gone, the icon stays empty and is not asked for again.
            if (style_)
                icon_ = style_->baseStyle()->standardIcon(which_);
        }
        return icon_;
    }

    QPointer<QProxyStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool read_ = false;
};

// With no base style given, QProxyStyle takes the style the application would have taken
// (the -style option, else the desktop's).
class AppStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (!option && (which == SP_ToolBarHorizontalExtensionButton ||
                         which == SP_ToolBarVerticalExtensionButton))
            return QIcon(new DeferredStyleIcon(const_cast<AppStyle*>(this), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};
} // namespace

void installAppStyle()
{
    // The application takes ownership of the style.
    QApplication::setStyle(new AppStyle);
}
