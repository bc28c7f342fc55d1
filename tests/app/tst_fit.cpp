// Every window of the program, in every language it speaks, at 96 and at 144 dpi: no text is
// wider than the control that shows it, no two controls overlap, and a screen reader announces
// each control by a name of its own. Each case lists all it finds, not only the first.
//
// The languages are English and every catalogue the program carries (English alone with
// TESK_L10N_STRICT=0).
//
// The offscreen platform keeps 96 dpi whatever it is told, so 144 dpi is the standard font at the
// pixel size that dpi gives it; the layouts scale with it as they do on such a screen.
#include "FitCheck.h"
#include "Inventory.h"
#include "TestSupport.h"
#include "app/AboutDlg.h"
#include "app/LanguageDlg.h"
#include "app/SharedInventoryDlg.h"
#include "app/TESK.h"
#include "attachments/AttachmentsDlg.h"
#include "exchange/ExchangeCommands.h"
#include "exchange/LabelsDlg.h"
#include "exchange/ReportDlg.h"
#include "inventory/ActionDlg.h"
#include "inventory/FindBoardDlg.h"
#include "inventory/MyImages.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbsDlg.h"
#include "inventory/StocktakeDlg.h"
#include "reference/GameDlg.h"
#include "reference/LocationDlg.h"
#include "reference/LocationsDlg.h"
#include "reference/MakerDlg.h"
#include "reference/OriginDlg.h"
#include "reference/OriginsDlg.h"
#include "reference/PcbFaultDlg.h"
#include "reference/PcbStateDlg.h"
#include "reference/PcbTypeDlg.h"
#include "search/SearchNotesDlg.h"
#include "widgets/AppStyle.h"
#include "widgets/DatabaseErrorDlg.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <memory>

// Opens the window, hands it to the check while it is shown, and closes it.
using Check = std::function<void(QWidget*)>;
using OpenWindow = std::function<void(const Check&)>;
Q_DECLARE_METATYPE(OpenWindow)

namespace {
const QStringList catalogues{QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("it"),
                             QStringLiteral("es"), QStringLiteral("ja")};

// Every language; with TESK_L10N_STRICT=0 English alone (while a catalogue is being written).
QStringList languages()
{
    QStringList l{QStringLiteral("en")};
    if (!qEnvironmentVariableIsSet("TESK_L10N_STRICT") ||
        qEnvironmentVariableIntValue("TESK_L10N_STRICT") != 0)
        l << catalogues;
    return l;
}

// Shows the window built here, checks it and closes it.
template <class W>
OpenWindow built(std::function<W*()> make)
{
    return [make](const Check& check) {
        std::unique_ptr<W> w(make());
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("window not exposed");
        check(w.get());
        w->close();
    };
}

template <class W>
OpenWindow built()
{
    return built<W>([] { return new W; });
}

// Runs `open`, which runs a window modally, and checks that window while it runs.
OpenWindow running(std::function<void()> open)
{
    return [open](const Check& check) {
        whenModal([check](QWidget* w) {
            check(w);
            w->close();
        });
        open();
        if (!modalAnswersUsed())
            qWarning("the window did not open");
    };
}

// A board with an analysis and an action under it, for the editor's tree and the report, and
// boards of the other types.
RecordId addBoardWithEntries(TestDb& db)
{
    Sql q;
    if (!q.execute("insert into PCB(GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, TAG, "
                   "LOCATION_ID, ORIGIN_ID, LAST_TEST_DATE) values (3, 2, 4, '1;3', 'T-1', 1, 2, "
                   "'2012-03-05')"))
        return 0;
    const RecordId board = q.lastInsertId();
    Q_UNUSED(db.session().execute(
        "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
        "ACTION_TYPE) values (?, 0, '2012-03-05 10:00:00', 'No picture', '0', 0)",
        {qint64(board)}));
    Q_UNUSED(db.session().execute(
        "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
        "ACTION_TYPE) values (?, 1, '2012-03-06 10:00:00', 'Replaced the RAM', '1', 1)",
        {qint64(board)}));
    // Boards of the other types, so that every type has a bar of its own.
    for (int type : {1, 3})
        Q_UNUSED(db.session().execute(
            "insert into PCB(GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG) values (1, ?, 8, 'T-2')",
            {type}));
    return board;
}

// The main window's menu entry with this text, in the language the window speaks.
QAction* menuEntry(TESK& w, const char* menu, const char* entry)
{
    for (QAction* top : w.menuBar()->actions())
        if (top->menu() && top->text() == QCoreApplication::translate("TESK", menu))
            for (QAction* a : top->menu()->actions())
                if (a->text() == QCoreApplication::translate("TESK", entry))
                    return a;
    return nullptr;
}
} // namespace

class TestFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void windowsFit_data();
    void windowsFit();
    void controlsHaveNamesOfTheirOwn_data();
    void controlsHaveNamesOfTheirOwn();

private:
    void addCases(const QList<int>& dpis);
    bool useLanguage(const QString& language);
    void useDpi(int dpi);
    void runCase(const std::function<QStringList(QWidget*)>& failures);

    QFont standard;
    QFont languageFont;
    QList<QTranslator*> translators;
    QTemporaryDir iniDir;
};

void TestFit::initTestCase()
{
    installAppStyle();
    registerImages();
    standard = QApplication::font();
    QVERIFY(iniDir.isValid());
}

void TestFit::cleanup()
{
    useLanguage(QStringLiteral("en"));
    QApplication::setFont(standard);
}

// Loads the program's catalogue for the language and Qt's own; false when the program has none.
bool TestFit::useLanguage(const QString& language)
{
    for (QTranslator* t : std::as_const(translators)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    translators.clear();
    // The language's locale, and its font where it needs one of its own (the family with the
    // Japanese glyphs), as the program's start installs them.
    QLocale::setDefault(language == u"en" ? QLocale::system() : QLocale(language));
    QApplication::setFont(standard);
    if (language == u"ja")
        installAppStyle();
    languageFont = QApplication::font();
    if (language == u"en")
        return true;
    auto* ours = new QTranslator;
    translators << ours;
    if (!ours->load(QStringLiteral(":/i18n/tesk_%1.qm").arg(language)))
        return false;
    QCoreApplication::installTranslator(ours);
    auto* qt = new QTranslator;
    translators << qt;
    if (qt->load(QStringLiteral("qtbase_%1").arg(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return true;
}

void TestFit::useDpi(int dpi)
{
    QFont f = languageFont;
    if (dpi != 96) {
        const double points = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / 96.0;
        f.setPixelSize(int(std::lround(points * dpi / 72.0)));
    }
    QApplication::setFont(f);
}

void TestFit::addCases(const QList<int>& dpis)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<OpenWindow>("open");

    const QString ini = iniDir.filePath(QStringLiteral("TESK.ini"));
    const QList<QPair<const char*, OpenWindow>> windows{
        {"main window", built<TESK>()},
        {"Pcbs list", built<PcbsDlg>()},
        {"Edit PCB, new", built<PcbDlg>([] {
             auto* d = new PcbDlg;
             d->BuildFaultOptions();
             return d;
         })},
        {"Edit PCB, a board", running([] {
             PcbDlg dlg;
             dlg.RunEdit(1);
         })},
        {"analysis", built<ActionDlg>([] { return new ActionDlg(1, 0, 0); })},
        {"action", built<ActionDlg>([] { return new ActionDlg(1, 1, 1); })},
        {"Manufacturers list", built<MakerDlg>()},
        {"Games list", built<GameDlg>()},
        {"Locations list", built<LocationsDlg>()},
        {"Location", built<LocationDlg>()},
        {"Origins list", built<OriginsDlg>()},
        {"Origin", built<OriginDlg>()},
        {"PCB State", built<PcbStateDlg>()},
        {"PCB Type", built<PcbTypeDlg>()},
        {"PCB Fault", built<PcbFaultDlg>()},
        {"About", built<AboutDlg>([] { return new AboutDlg(QStringLiteral("TESK 1.0.1")); })},
        {"Search notes", built<SearchNotesDlg>()},
        {"Statistics", running([] {
             TESK w;
             w.show();
             if (QAction* statistics = menuEntry(w, "PCB", "Statistics"))
                 statistics->trigger();
         })},
        {"report", built<ReportDlg>([] {
             QString error;
             return new ReportDlg(boardReport(1, {}, &error));
         })},
        {"Attachments", built<AttachmentsDlg>([] {
             return new AttachmentsDlg(AttachmentOwner{1, {}}, QStringLiteral("Strider"));
         })},
        {"Shared inventory", built<SharedInventoryDlg>([ini] { return new SharedInventoryDlg(ini); })},
        {"Language", built<LanguageDlg>([ini] { return new LanguageDlg(ini); })},
        {"import summary", built<ImportSummaryDlg>([] {
             static GameListRead list;
             list.games = {{QStringLiteral("Capcom"), QStringLiteral("1942"), false, 1},
                           {QStringLiteral("Capcom"), QStringLiteral("1942a"), true, 1},
                           {QStringLiteral("Irem"), QStringLiteral("R-Type"), false, 2}};
             list.skipped = 3;
             return new ImportSummaryDlg(list, Session::defaultSession());
         })},
        {"Labels", built<LabelsDlg>([] { return new LabelsDlg({1, 2}); })},
        {"Find board", built<FindBoardDlg>()},
        {"boards of one tag", built<ChooseBoardDlg>([] {
             return new ChooseBoardDlg(QStringLiteral("T-1"),
                                       {{1, QStringLiteral("Atari - Gauntlet")},
                                        {2, QStringLiteral("Capcom - Strider")}});
         })},
        {"Stocktake", built<StocktakeDlg>()},
        {"not scanned", built<UnscannedDlg>([] {
             ScannedBoard board{1, QStringLiteral("Atari - Gauntlet"), 1, QStringLiteral("Shelf"),
                                QStringLiteral("T-1")};
             return new UnscannedDlg(QStringLiteral("Shelf"), {board});
         })},
        {"Database error", built<DatabaseErrorDlg>([] {
             return new DatabaseErrorDlg(QStringLiteral("Can't store the board."),
                                         QStringLiteral("The disk is full."),
                                         QStringLiteral("database or disk is full"));
         })},
    };
    for (const QString& language : languages())
        for (int dpi : dpis)
            for (const auto& [name, open] : windows)
                QTest::addRow("%s, %s, %d dpi", name, qPrintable(language), dpi)
                    << language << dpi << open;
}

void TestFit::runCase(const std::function<QStringList(QWidget*)>& failures)
{
    QFETCH(QString, language);
    QFETCH(int, dpi);
    QFETCH(OpenWindow, open);
    TestDb db;
    addInventoryFixture(db);
    QVERIFY(addBoardWithEntries(db) == 1);
    QVERIFY2(useLanguage(language), qPrintable(QStringLiteral("no catalogue for ") + language));
    useDpi(dpi);
    QStringList found;
    bool opened = false;
    open([&](QWidget* w) {
        opened = true;
        for (const QString& f : failures(w))
            found << QStringLiteral("%1 (%2, %3 dpi): %4")
                         .arg(w->windowTitle(), language)
                         .arg(dpi)
                         .arg(f);
    });
    QVERIFY(opened);
    QVERIFY2(found.isEmpty(), qPrintable(u'\n' + found.join(u'\n')));
}

void TestFit::windowsFit_data()
{
    addCases({96, 144});
}

// No label, button, check box, group title, header or menu bar entry is cut, and no two
// controls overlap.
void TestFit::windowsFit()
{
    runCase(fitFailures);
}

// The names do not change with the size of the font.
void TestFit::controlsHaveNamesOfTheirOwn_data()
{
    addCases({96});
}

// Each control is announced by its own caption (a drop-down list by its label, not by the entry
// it shows), and no two controls by the same name.
void TestFit::controlsHaveNamesOfTheirOwn()
{
    runCase(nameFailures);
}

QTEST_MAIN(TestFit)
#include "tst_fit.moc"
