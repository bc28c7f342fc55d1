/*
 * Lists the languages with the ini's setting selected and, on OK, writes the chosen code back.
 * Each entry carries its code as user data, which chosenCode() reads and save() compares with the
 * stored setting.
 */
#include "app/LanguageDlg.h"

#include "app/Language.h"
#include "widgets/Prompts.h"

#include <QListWidgetItem>

LanguageDlg::LanguageDlg(const QString& iniPath) : ini_(iniPath)
{
    applyLayout(300, 194);
    setTitle(tr("Language"));
    okCancel(BTN_OK, BTN_Cancel);

    const std::optional<QString> setting = languageSetting(ini_);
    for (const LanguageChoice& c : languageChoices()) {
        auto* item = new QListWidgetItem(c.ownName, LST_Languages);
        item->setData(Qt::UserRole, c.code);
        // "System default" comes first and is selected until a later entry matches: "de" moves the
        // selection on, an unknown "pt" leaves it there.
        if (c.code.isEmpty() || (setting && *setting == c.code))
            LST_Languages->setCurrentItem(item);
    }
    LST_Languages->setFocus();
    // A double click chooses as OK does.
    connect(LST_Languages, &QListWidget::itemDoubleClicked, this, [this] { BTN_OK->click(); });
    setSaveOnOk([this] { return save(); });
}

QString LanguageDlg::chosenCode() const
{
    const QListWidgetItem* item = LST_Languages->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

bool LanguageDlg::save()
{
    const std::optional<QString> setting = languageSetting(ini_);
    const QString code = chosenCode();
    // No setting and "System default" both compare as empty. An unknown "pt" differs from it, so
    // OK then removes the key.
    if (setting.value_or(QString()) == code)
        return true; // nothing changed: the file stays as it is
    QString error;
    if (writeLanguageSetting(ini_, code, &error))
        return true;
    Exclamation(tr("The language cannot be saved: %1").arg(error));
    return false;
}
