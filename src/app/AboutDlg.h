#pragma once

#include "app/AboutLayout.h"

class QUrl;

// The About window: the program's name and version, the author line and the homepage link.
class AboutDlg : public WithAboutLayout<TopWindow> {
    Q_OBJECT
public:
    explicit AboutDlg(const QString& title);

    // The headline, the author line and the link, as rich text.
    static QString aboutText(const QString& title, const QString& homepage);
    // The homepage: the README.md beside the executable.
    static QString homepage();

private:
    void openLink(const QUrl& url);
};
