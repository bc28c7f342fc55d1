/*
 * Decides which language the program's texts use, keeps that choice in the ini file and loads the
 * catalogue for it. The stored code comes from languageSetting() in lower case, chooseLanguage()
 * weighs it against the system's languages, and installLanguage() acts on the resulting code. What
 * was installed is held in two file-level variables, without a lock.
 */
#include "app/Language.h"

#include "app/ServerConfig.h"
#include "sql/DateFormat.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
const QString kSection = QStringLiteral("ui");
const QString kKey = QStringLiteral("language");

// The languages with a catalogue in the program's resources (:/i18n/tesk_<code>.qm).
const QStringList& translated()
{
    // A code added here needs its .qm file in the resources and an entry in languageChoices().
    // English is missing on purpose: known() adds it, and installLanguage() loads nothing for it.
    static const QStringList codes{QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("it"),
                                   QStringLiteral("es"), QStringLiteral("ja")};
    return codes;
}

bool known(const QString& code)
{
    return code == QLatin1String("en") || translated().contains(code);
}

QString g_current = QStringLiteral("en");
bool g_installed = false;
} // namespace

QList<LanguageChoice> languageChoices()
{
    return {{QString(), QCoreApplication::translate("LanguageDlg", "System default")},
            {QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("fr"), QStringLiteral("Français")},
            {QStringLiteral("de"), QStringLiteral("Deutsch")},
            {QStringLiteral("it"), QStringLiteral("Italiano")},
            {QStringLiteral("es"), QStringLiteral("Español")},
            {QStringLiteral("ja"), QStringLiteral("日本語")}};
}

QString chooseLanguage(const std::optional<QString>& setting, const QStringList& uiLanguages)
{
    // The comparison minds case, so "FR" would count as unknown; languageSetting() lowers the code
    // before it gets here.
    if (setting && known(*setting))
        return *setting;
    for (const QString& ui : uiLanguages) {
        // "fr-FR", "fr_FR", "fr": the language is the part before the territory.
        const QString code =
            ui.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        // An unknown language is passed over, not turned into English at once: "pt-BR", "de-DE"
        // gives "de".
        if (known(code))
            return code;
    }
    return QStringLiteral("en");
}

std::optional<QString> languageSetting(const QString& iniPath)
{
    std::optional<QString> value;
    QString error;
    if (!readIniValue(iniPath, kSection, kKey, &value, &error))
        return std::nullopt; // an unreadable file: the start that reads its server says why
    if (value)
        *value = value->toLower();
    return value;
}

bool writeLanguageSetting(const QString& iniPath, const QString& code, QString* error)
{
    return writeIniValue(iniPath, kSection, kKey, code, error);
}

QString currentLanguage()
{
    return g_current;
}

void installLanguage(const QString& code)
{
    if (g_installed || !translated().contains(code))
        return; // English: the source's texts, nothing to load
    // Set before loading, so a catalogue that fails to load is not tried again, and
    // currentLanguage() stays "en".
    g_installed = true;
    // The application object owns the translators, so it must exist before this call.
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!own->load(QStringLiteral(":/i18n/tesk_%1.qm").arg(code))) {
        delete own;
        return;
    }
    QCoreApplication::installTranslator(own);
    // Qt's own texts, where the system's Qt has them for the language.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_%1").arg(code),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Reached only with the catalogue loaded, so that month names and texts change language
    // together.
    const QLocale locale(code);
    QLocale::setDefault(locale);
    setDateLocale(locale);
    g_current = code;
}
