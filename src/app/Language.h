#pragma once
// The language of the program's texts. TESK.ini beside the executable may name one (section
// [ui], key "language": fr, de, it, es, ja or en); otherwise the system's locale decides, as in
// every Qt program (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). A language without a catalogue is
// English, without a word. English is the texts of the source: nothing is loaded for it, so the
// start in English does what it always did.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct LanguageChoice {
    QString code;    // "fr"; empty for the system's choice
    QString ownName; // "Français", in its own language
};

// "System default", then English and the languages with a catalogue, each by its own name.
QList<LanguageChoice> languageChoices();

// The code ("fr" ...) that the setting names, else the first of `uiLanguages` (Qt's "fr-FR",
// "de", "C" ...) that is English or has a catalogue; "en" when none is. A setting that names no
// known language counts as none.
QString chooseLanguage(const std::optional<QString>& setting, const QStringList& uiLanguages);

// The setting of the ini: a code as written there (lower case), or nothing when the file, the
// key or its value is absent or the file cannot be read.
std::optional<QString> languageSetting(const QString& iniPath);

// Writes the setting (an empty code takes it out: the system decides). False with the reason.
bool writeLanguageSetting(const QString& iniPath, const QString& code, QString* error);

// The language the start chose, once installLanguage() ran; "en" before.
QString currentLanguage();

// Installs the language's catalogue, Qt's own texts for it (the standard buttons of its boxes and
// file dialogs) where the system has them, the language's locale as the default one (the month
// names the date fields accept with it) and, for Japanese, a font family that has its glyphs.
// Nothing for English. Once a language is installed, later calls change nothing.
void installLanguage(const QString& code);
