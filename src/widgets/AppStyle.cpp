#include "widgets/AppStyle.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIconEngine>
#include <QLocale>
#include <QPointer>
#include <QProxyStyle>

#include <fontconfig/fontconfig.h>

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

namespace {
// Qt lists the generic names "Serif", "Sans Serif" and "Monospace" among the families without a
// font behind them: asked for one of them, it searches its fallbacks.
bool isFontFamily(const QString& family, const QStringList& installed)
{
    static const QStringList generic = {QStringLiteral("Serif"), QStringLiteral("Sans Serif"),
                                        QStringLiteral("Monospace")};
    return installed.contains(family, Qt::CaseInsensitive) &&
           !generic.contains(family, Qt::CaseInsensitive);
}

// The first installed family that fontconfig's settings put in place of `family`; empty when
// there is none.
QString fontconfigChoice(const QString& family, const QStringList& installed)
{
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return QString();
    const QByteArray name = family.toUtf8();
    QString found;
    if (FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData())) &&
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern)) {
        FcChar8* candidate = nullptr;
        for (int i = 0; found.isEmpty() &&
                        FcPatternGetString(pattern, FC_FAMILY, i, &candidate) == FcResultMatch;
             ++i) {
            const QString c = QString::fromUtf8(reinterpret_cast<const char*>(candidate));
            if (isFontFamily(c, installed))
                found = c;
        }
    }
    FcPatternDestroy(pattern);
    return found;
}

// The sans-serif family that fontconfig chooses for Japanese text, when it has the language's
// glyphs; empty when no installed font has them. (Asked with the platform's family, fontconfig
// would hold to that family before the language.)
QString japaneseChoice()
{
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return QString();
    const QByteArray name = QByteArrayLiteral("sans-serif");
    QString found;
    FcLangSet* ja = FcLangSetCreate();
    if (ja && FcLangSetAdd(ja, reinterpret_cast<const FcChar8*>("ja")) &&
        FcPatternAddString(pattern, FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(name.constData())) &&
        FcPatternAddLangSet(pattern, FC_LANG, ja) &&
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern)) {
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* chosen = nullptr;
            FcLangSet* has = nullptr;
            if (FcPatternGetString(match, FC_FAMILY, 0, &chosen) == FcResultMatch &&
                FcPatternGetLangSet(match, FC_LANG, 0, &has) == FcResultMatch &&
                FcLangSetHasLang(has, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual)
                found = QString::fromUtf8(reinterpret_cast<const char*>(chosen));
            FcPatternDestroy(match);
        }
    }
    if (ja)
        FcLangSetDestroy(ja);
    FcPatternDestroy(pattern);
    return found;
}

void nameInstalledFamily()
{
    QFont font = QApplication::font();
    const QStringList installed = QFontDatabase::families();
    QString family = font.family();
    if (!installed.isEmpty() && !isFontFamily(family, installed)) {
        const QString choice = fontconfigChoice(family, installed);
        if (!choice.isEmpty())
            family = choice;
    }
    QStringList families{family};
    // Japanese texts: the family named first has the language's glyphs.
    if (QLocale().language() == QLocale::Japanese) {
        const QString japanese = japaneseChoice();
        if (!japanese.isEmpty() && japanese != family)
            families.prepend(japanese);
    }
    if (families == QStringList{font.family()})
        return;
    font.setFamilies(families);
    QApplication::setFont(font);
}
} // namespace

void installAppStyle()
{
    QApplication::setStyle(new AppStyle);
    nameInstalledFamily();
}
