#include "app/AboutDlg.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QTimer>
#include <QUrl>

AboutDlg::AboutDlg(const QString& title)
{
    applyLayout(400, 124);
    setTitle(tr("About"));
    RTC_About->setHtml(aboutText(title, homepage()));
    connect(RTC_About, &QTextBrowser::anchorClicked, this, &AboutDlg::openLink);
}

QString AboutDlg::homepage()
{
    return QUrl::fromLocalFile(
               QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("README.md")))
        .toString();
}

QString AboutDlg::aboutText(const QString& title, const QString& homepage)
{
    return QStringLiteral("<p style=\"font-size:x-large\"><b>%1</b></p>"
                          "<p>%2</p>"
                          "<p><a href=\"%3\">%4</a></p>")
        .arg(title.toHtmlEscaped(), tr("Created by the TESK developers").toHtmlEscaped(),
             homepage.toHtmlEscaped(), tr("Homepage").toHtmlEscaped());
}

void AboutDlg::openLink(const QUrl& url)
{
    // When the hand-over fails, it is tried once more in the background.
    if (!QDesktopServices::openUrl(url))
        QTimer::singleShot(0, qApp, [url] { QDesktopServices::openUrl(url); });
}
