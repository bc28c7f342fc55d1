// The language of the texts: the choice of TESK.ini or of the system, "Options" / "Language…",
// and a start in another language.
#include "Answers.h"
#include "FileBytes.h"
#include "UserInput.h"
#include "app/Language.h"
#include "app/LanguageDlg.h"
#include "app/Startup.h"
#include "app/TESK.h"
#include "sql/DateFormat.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
QStringList g_shownMenus; // the main window's menu bar, as the last start showed it

// Passed to runTesk as the step that receives the main window. It copies the menu texts while the
// window exists, because the window is gone by the time startTrace returns and the test compares
// them.
void noteMenusAndClose(TESK& w)
{
    // The list is a global that outlives each start, so without this the French texts would be
    // added after the English ones and first() would still be "File".
    g_shownMenus.clear();
    for (QAction* a : w.menuBar()->actions())
        g_shownMenus << a->text();
    // Queued rather than called, so the close comes from a running event loop and not in the
    // middle of this function. With w as the context, the call is dropped if the window is
    // destroyed first.
    QTimer::singleShot(0, &w, [&w] { w.close(); });
}

// The statements of a start on a new file in the folder, with the ini's bytes beside it.
QStringList startTrace(const QString& folder, const QByteArray& ini)
{
    // QVERIFY cannot be used in a function that returns a value, so a failure comes back as a
    // one-line list whose text shows up in the caller's comparison.
    if (!writeBytes(QDir(folder).filePath(QStringLiteral("TESK.ini")), ini))
        return {QStringLiteral("the ini cannot be written")};
    QStringList trace;
    // The callback holds a reference to the local list, so it has to be taken out again before
    // this function returns. A later statement would otherwise write to a dead list.
    setStartupTrace([&trace](const QString& t) { trace << t; });
    const bool ran = runTesk(QDir(folder).filePath(QStringLiteral("TESK.db")), noteMenusAndClose);
    setStartupTrace({});
    return ran ? trace : QStringList{QStringLiteral("the main window did not run")};
}

// Picks the entry in the window's list with the keyboard, from the top, as a user would.
bool pickLanguage(LanguageDlg& dlg, const QString& ownName)
{
    // Home fixes the starting row whatever the ini had selected, so going down count() rows at
    // most passes each entry once. "Deutsch", the fourth entry, is found after three Downs.
    keyOnFocus(&dlg, Qt::Key_Home);
    for (int i = 0; i < dlg.LST_Languages->count(); ++i) {
        if (dlg.LST_Languages->currentItem()->text() == ownName)
            return true;
        keyOnFocus(&dlg, Qt::Key_Down);
    }
    return false;
}
} // namespace

// The slots run in the order they are declared. The early ones test the choice alone, then the
// window and the ini it writes, and the last one does two whole starts of the program.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void choice_data();
    void choice();
    void windowListsTheLanguagesByTheirOwnNames();
    void windowShowsTheSetting_data();
    void windowShowsTheSetting();
    void okWritesTheChoice_data();
    void okWritesTheChoice();
    void unwritableIniKeepsTheWindowOpen();
    // Last: it leaves French installed for the rest of the process.
    void startInFrenchRunsTheSameStatements();
};

void TestLanguage::cleanup()
{
    // Qt Test calls this after each data row too, so an answer that a failed row never used cannot
    // reach a box of the next one.
    clearModalAnswers();
}

void TestLanguage::choice_data()
{
    QTest::addColumn<QString>("setting"); // "-" for no setting
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("system French") << "-" << QStringList{"fr-FR"} << "fr";
    QTest::newRow("system Japanese, underscore") << "-" << QStringList{"ja_JP"} << "ja";
    // "nl-NL" has no catalogue and is passed over, "es-ES" gives "es", and "de" is no longer
    // looked at.
    QTest::newRow("first with a catalogue") << "-" << QStringList{"nl-NL", "es-ES", "de"} << "es";
    // English counts as a match of its own: "en-GB" ends the search, so "it-IT" is not reached.
    QTest::newRow("English before another") << "-" << QStringList{"en-GB", "it-IT"} << "en";
    QTest::newRow("no catalogue: English") << "-" << QStringList{"nl-NL", "pt-BR"} << "en";
    QTest::newRow("C locale") << "-" << QStringList{"C"} << "en";
    QTest::newRow("nothing known") << "-" << QStringList{} << "en";
    QTest::newRow("setting over the system") << "ja" << QStringList{"fr-FR"} << "ja";
    QTest::newRow("English setting") << "en" << QStringList{"de-DE"} << "en";
    QTest::newRow("unknown setting: the system's") << "xx" << QStringList{"it-IT"} << "it";
    // An empty setting is present but names no language, so the system decides as it does for
    // "xx": "de-CH" gives "de".
    QTest::newRow("empty setting") << "" << QStringList{"de-CH"} << "de";
}

void TestLanguage::choice()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    // A test column of plain strings cannot hold "no value", so "-" stands for it. An empty string
    // stays a real, empty setting, which keeps the two cases apart.
    const std::optional<QString> s =
        setting == QLatin1String("-") ? std::nullopt : std::optional<QString>(setting);
    QCOMPARE(chooseLanguage(s, uiLanguages), chosen);
}

void TestLanguage::windowListsTheLanguagesByTheirOwnNames()
{
    QTemporaryDir dir;
    LanguageDlg dlg(dir.filePath(QStringLiteral("TESK.ini")));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Language"));
    QStringList shown;
    for (int i = 0; i < dlg.LST_Languages->count(); ++i)
        shown << dlg.LST_Languages->item(i)->text();
    // The order counts as well as the names, with the entry that is no language first. The outer
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(shown, (QStringList{"System default", "English", "Français", "Deutsch", "Italiano",
                                 "Español", "日本語"}));
    QCOMPARE(dlg.L_Note->text(),
             QStringLiteral("The new language is used from the next start of TESK on."));
}

void TestLanguage::windowShowsTheSetting_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("current");
    QTest::newRow("no ini") << QByteArray() << "System default";
    QTest::newRow("German") << QByteArray("[ui]\nlanguage=de\n") << "Deutsch";
    // Section, key and value are read without regard to case, and blanks around them are dropped,
    // so " Language = JA " selects the same entry as "language=ja".
    QTest::newRow("upper case, blanks") << QByteArray("[UI]\n Language = JA \n") << "日本語";
    QTest::newRow("English") << QByteArray("[ui]\nlanguage=en\n") << "English";
    QTest::newRow("unknown") << QByteArray("[ui]\nlanguage=klingon\n") << "System default";
    QTest::newRow("in another section")
        << QByteArray("[database]\nlanguage=fr\n") << "System default";
}

void TestLanguage::windowShowsTheSetting()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, current);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.ini"));
    // Empty bytes mean that no file is made at all, which is the "no ini" row.
    if (!ini.isEmpty())
        QVERIFY(writeBytes(path, ini));
    LanguageDlg dlg(path);
    QCOMPARE(dlg.LST_Languages->currentItem()->text(), current);
}

void TestLanguage::okWritesTheChoice_data()
{
    QTest::addColumn<QByteArray>("ini"); // "<none>": no file
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QByteArray>("written"); // "<none>": still no file
    QTest::newRow("new file") << QByteArray("<none>") << "Deutsch"
                              << QByteArray("[ui]\nlanguage=de\n");
    // A missing section is added at the end after a blank line, and what stood before it stays
    // byte for byte.
    QTest::newRow("beside the server")
        << QByteArray("[database]\nserver=service=workshop\n") << "日本語"
        << QByteArray("[database]\nserver=service=workshop\n\n[ui]\nlanguage=ja\n");
    // Only the key's own line goes. The section header stays even though just a note is left under
    // it.
    QTest::newRow("system default takes the key out")
        << QByteArray("[ui]\nlanguage=fr\n; the bench's own note\n") << "System default"
        << QByteArray("[ui]\n; the bench's own note\n");
    // The line ends of the file are kept: the new line gets CR LF like the one it replaces.
    QTest::newRow("another language replaces it")
        << QByteArray("[ui]\r\nlanguage=fr\r\n") << "Español"
        << QByteArray("[ui]\r\nlanguage=es\r\n");
    // Choosing what is already set must not tidy the line: the upper case and the blanks survive.
    QTest::newRow("unchanged: the file as it was")
        << QByteArray("[ui]\nLANGUAGE = IT\n") << "Italiano" << QByteArray("[ui]\nLANGUAGE = IT\n");
    QTest::newRow("nothing chosen, nothing written")
        << QByteArray("<none>") << "System default" << QByteArray("<none>");
}

void TestLanguage::okWritesTheChoice()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, pick);
    QFETCH(QByteArray, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.ini"));
    if (ini != "<none>")
        QVERIFY(writeBytes(path, ini));
    LanguageDlg dlg(path);
    showExposed(dlg);
    QVERIFY(pickLanguage(dlg, pick));
    keyOnFocus(&dlg, Qt::Key_Return);
    // Waits with the event loop running until OK has hidden the window; only then is the result
    // read.
    QTRY_VERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(TopWindow::IDOK));
    if (written == "<none>")
        QVERIFY(!QFile::exists(path));
    else
        QCOMPARE(fileBytes(path), written);
}

void TestLanguage::unwritableIniKeepsTheWindowOpen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.ini"));
    // A folder of that name cannot be opened as a file to write, even by a user whom read-only
    // permissions would not stop.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("TESK.ini"))); // a folder in its place
    LanguageDlg dlg(path);
    showExposed(dlg);
    QVERIFY(pickLanguage(dlg, QStringLiteral("Italiano")));
    QString said;
    // Has to be set up before Return is pressed, because the message box is modal and holds up the
    // key press until it is answered.
    answerBox(QMessageBox::Ok, &said);
    keyOnFocus(&dlg, Qt::Key_Return);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(said.startsWith(QStringLiteral("The language cannot be saved: ")), qPrintable(said));
    QVERIFY(dlg.isVisible()); // as chosen, for another OK or a Cancel
    QCOMPARE(dlg.LST_Languages->currentItem()->text(), QStringLiteral("Italiano"));
    dlg.close();
}

void TestLanguage::startInFrenchRunsTheSameStatements()
{
    // Two folders, so that both starts create a new database. A second start on the first file
    // would find it filled and run other statements.
    QTemporaryDir english, french;
    // English has to come first, since the French start leaves its translations and locale in the
    // process.
    const QStringList inEnglish = startTrace(english.path(), "[ui]\nlanguage=en\n");
    QVERIFY(!inEnglish.isEmpty());
    QCOMPARE(currentLanguage(), QStringLiteral("en")); // nothing loaded for English
    QCOMPARE(g_shownMenus, (QStringList{"File", "PCB", "Options", "?"}));
    QCOMPARE(QLocale().language(), QLocale::system().language());

    const QStringList inFrench = startTrace(french.path(), "[ui]\nlanguage=fr\n");
    QCOMPARE(currentLanguage(), QStringLiteral("fr"));
    // The language may change texts only. A translated word that got into a statement would make
    // the two lists differ.
    QCOMPARE(inFrench, inEnglish);
    // The program's catalogue from its resources, Qt's own from the system's.
    QCOMPARE(g_shownMenus.first(), QStringLiteral("Fichier"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    QCOMPARE(QLocale().language(), QLocale::French);
    QDate d;
    // The month name is read in the default locale, which the French start has just set, so "mars"
    // is understood as March.
    QVERIFY(scanDate(QStringLiteral("5 mars 2012"), d));
    QCOMPARE(d, QDate(2012, 3, 5));
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
