#pragma once
// "Options" / "Language…": the language of the program's texts, chosen from the languages by
// their own names or left to the system. The choice is written into TESK.ini and holds from the
// next start on, which the window says.

#include "app/LanguageLayout.h"

class LanguageDlg : public WithLanguageLayout<TopWindow> {
    Q_OBJECT
public:
    // The window for the given TESK.ini, with its setting chosen ("System default" when it names
    // none it knows).
    explicit LanguageDlg(const QString& iniPath);

    // The code of the chosen entry ("fr" ...; empty for "System default").
    QString chosenCode() const;

private:
    bool save();

    QString ini_;
};
