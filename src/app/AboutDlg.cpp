#include "app/AboutDlg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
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
    // The headline is bold at twice the size of the standard font, with a blank of about one
    // text line below it, so that it stands out at any font size.
    const QFont font = QApplication::font();
    const QString size = font.pointSizeF() > 0
                             ? QString::number(font.pointSizeF() * 2, 'f', 1) + QStringLiteral("pt")
                             : QString::number(font.pixelSize() * 2) + QStringLiteral("px");
    const int gap = QFontMetrics(font).height();
    return QStringLiteral("<p style=\"font-size:%1; font-weight:bold; margin-bottom:%2px\">"
                          "<b>%3</b></p>"
                          "<p>%4</p>"
                          "<p><a href=\"%5\">%6</a></p>")
        .arg(size, QString::number(gap), title.toHtmlEscaped(),
             tr("Created by the TESK developers").toHtmlEscaped(), homepage.toHtmlEscaped(),
             tr("Homepage").toHtmlEscaped());
}

void AboutDlg::openLink(const QUrl& url)
{
    // When the hand-over fails, it is tried once more in the background.
    if (!QDesktopServices::openUrl(url))
        QTimer::singleShot(0, qApp, [url] { QDesktopServices::openUrl(url); });
}
