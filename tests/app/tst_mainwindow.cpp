// The main window, its menus, the exit prompt and the About window.
#include "TestSupport.h"
#include "app/AboutDlg.h"
#include "app/TESK.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {
// Turns one menu level into comparable text: "-" for a separator and " >" after an entry with a
// submenu. Submenus are not entered, so "Options" gives just "Default values >".
QStringList entries(const QMenu* m)
{
    QStringList out;
    for (QAction* a : m->actions())
        out << (a->isSeparator() ? QStringLiteral("-")
                                 : a->menu() ? a->text() + QStringLiteral(" >") : a->text());
    return out;
}

// Compares the whole text exactly, including any "…", and gives null when no entry of the bar has
// it.
QAction* topEntry(TESK& w, const QString& text)
{
    for (QAction* a : w.menuBar()->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}
} // namespace

// Tests that call run() block until the window ends, so they queue their actions on a timer first.
// Those that only show the window trigger an entry directly, and the call returns once the opened
// dialog is closed.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void captionAndMenus();
    void exitAsksAndOkEnds();
    void exitCancelKeepsRunning();
    void closeBoxEndsWithoutAsking();
    void questionMarkOpensAbout();
    void aboutText();
    void tabDoesNothing();
    void buildingTheWindowSeedsTheDefaults();
    void entriesOpenTheirWindows_data();
    void entriesOpenTheirWindows();
};

void TestMainWindow::captionAndMenus()
{
    // The database has to stand before the window, because building TESK already writes the
    // default values. It is also destroyed after the window for the same order of declaration.
    TestDb db;
    TESK w;
    QCOMPARE(w.windowTitle(), QStringLiteral("TESK 1.0.1"));
    QStringList top;
    for (QAction* a : w.menuBar()->actions())
        top << a->text();
    QCOMPARE(top, QStringList({"File", "PCB", "Options", "?"}));
    QCOMPARE(entries(topEntry(w, "File")->menu()),
             QStringList({"Manufacturers", "Games", "Locations", "Origins", "-",
                          "Import games…", "Export inventory…", "Back up database…",
                          "Restore from backup…", "Shared inventory…", "-", "Exit"}));
    QCOMPARE(entries(topEntry(w, "PCB")->menu()), QStringList({"PCB list", "Find board…", "Stocktake…", "Search notes…",
                                                          "Statistics"}));
    QMenu* options = topEntry(w, "Options")->menu();
    QCOMPARE(entries(options), QStringList({"Default values >"}));
    QCOMPARE(entries(options->actions().first()->menu()),
             QStringList({"PCB Faults", "PCB States", "PCB Types"}));
    QVERIFY(!topEntry(w, "?")->menu()); // a command in the bar itself
    for (QAction* a : w.menuBar()->actions()) {
        QVERIFY(a->shortcut().isEmpty());
        QVERIFY(a->icon().isNull());
    }
}

void TestMainWindow::exitAsksAndOkEnds()
{
    TestDb db;
    TESK w;
    QString text, caption;
    // Set up before run(), which does not return while the box is open. A failing check in here
    // leaves only this lambda, so the text and caption are compared again outside.
    whenModal([&](QWidget* box) {
        caption = box->windowTitle();
        auto* m = qobject_cast<QMessageBox*>(box);
        QVERIFY(m);
        text = m->text();
        QCOMPARE(m->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
        QCOMPARE(m->button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
        QCOMPARE(m->icon(), QMessageBox::Question);
        m->button(QMessageBox::Ok)->click();
    });
    // Exit is the last entry of the File menu. Triggering it from a timer puts the click inside
    // the event loop that run() starts.
    QTimer::singleShot(0, &w, [&] { topEntry(w, "File")->menu()->actions().last()->trigger(); });
    // IDOK marks an exit agreed to in the box; closing the window directly gives IDCANCEL.
    QCOMPARE(w.run(), int(TopWindow::IDOK));
    QCOMPARE(text, QStringLiteral("Exit TESK ?"));
    QCOMPARE(caption, QCoreApplication::applicationName());
}

void TestMainWindow::exitCancelKeepsRunning()
{
    TestDb db;
    TESK w;
    bool stillRunning = false;
    answerBox(QMessageBox::Cancel);
    QTimer::singleShot(0, &w, [&] {
        w.exitPrompt();
        // Has to be read between the prompt and the close. The result of run() is IDCANCEL from
        // the close below and would not show whether Cancel had kept the window open.
        stillRunning = w.isVisible();
        w.close();
    });
    QCOMPARE(w.run(), int(TopWindow::IDCANCEL));
    QVERIFY(stillRunning);
}

void TestMainWindow::closeBoxEndsWithoutAsking()
{
    TestDb db;
    TESK w;
    QTimer::singleShot(0, &w, [&] { w.close(); });
    QCOMPARE(w.run(), int(TopWindow::IDCANCEL));
    // The window w still exists after run(), so the loop below has at least one widget to look at.
    QVERIFY(QApplication::topLevelWidgets().size() >= 1);
    // Other widgets pass, and so does a hidden message box; only a visible one means that the user
    // was asked.
    for (QWidget* t : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QMessageBox*>(t) || !t->isVisible());
}

void TestMainWindow::questionMarkOpensAbout()
{
    TestDb db;
    TESK w;
    w.show();
    QString title;
    bool mainDisabled = false;
    whenModal([&](QWidget* dlg) {
        title = dlg->windowTitle();
        // Either sign is enough that the main window is blocked: it is disabled, or the dialog is
        // the active modal window.
        mainDisabled = !w.isEnabled() || QApplication::activeModalWidget() == dlg;
        QVERIFY(qobject_cast<AboutDlg*>(dlg));
        dlg->close();
    });
    topEntry(w, "?")->trigger();
    // Fails if no dialog came up, in which case the checks inside the lambda would never have run.
    QVERIFY(modalAnswersUsed());
    QCOMPARE(title, QStringLiteral("About"));
    QVERIFY(mainDisabled);
}

void TestMainWindow::aboutText()
{
    AboutDlg dlg(QStringLiteral("TESK 1.0.1"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("About"));
    QVERIFY(dlg.findChildren<QAbstractButton*>().isEmpty());
    const QString plain = dlg.RTC_About->toPlainText();
    // Blank lines between the paragraphs are dropped, so the spacing may change without breaking
    // the test.
    QCOMPARE(plain.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             QStringList({"TESK 1.0.1", "Created by the TESK developers", "Homepage"}));
    // The plain text above loses the bold type and the link target, so these are checked in the
    // HTML itself.
    const QString html = AboutDlg::aboutText(QStringLiteral("TESK 1.0.1"), AboutDlg::homepage());
    QVERIFY(html.contains(QStringLiteral("<b>TESK 1.0.1</b>")));
    QVERIFY(AboutDlg::homepage().endsWith(QStringLiteral("/README.md")));
    QVERIFY(html.contains(QStringLiteral("href=\"") + AboutDlg::homepage() + QStringLiteral("\">Homepage</a>")));
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize()); // not sizeable
}

void TestMainWindow::tabDoesNothing()
{
    TestDb db;
    TESK w;
    // Built by hand and sent directly, so that the same event can be asked afterwards whether the
    // window accepted it.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QVERIFY(QApplication::sendEvent(&w, &tab));
    QVERIFY(tab.isAccepted());
}

void TestMainWindow::buildingTheWindowSeedsTheDefaults()
{
    // With false the tables start without the default rows, as the zero below confirms, so the
    // later counts of 3, 8 and 6 come from building the window.
    TestDb db(false);
    QCOMPARE(db.count(QStringLiteral("PCB_STATE")), 0);
    TESK w;
    QCOMPARE(db.count(QStringLiteral("PCB_TYPE")), 3);
    QCOMPARE(db.count(QStringLiteral("PCB_STATE")), 8);
    QCOMPARE(db.count(QStringLiteral("PCB_FAULT")), 6);
}

void TestMainWindow::entriesOpenTheirWindows_data()
{
    // The first text names an entry of the bar and the rest lead down through its menus. The title
    // is a column of its own because it often differs: "PCB list" opens "Pcbs list".
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("board list") << QStringList{"PCB", "PCB list"} << "Pcbs list";
    QTest::newRow("find board") << QStringList{"PCB", "Find board…"} << "Find board";
    QTest::newRow("stocktake") << QStringList{"PCB", "Stocktake…"} << "Stocktake";
    QTest::newRow("notes search") << QStringList{"PCB", "Search notes…"} << "Search notes";
    QTest::newRow("statistics") << QStringList{"PCB", "Statistics"} << "Statistics";
    QTest::newRow("makers") << QStringList{"File", "Manufacturers"} << "Manufacturers list";
    QTest::newRow("games") << QStringList{"File", "Games"} << "Games list";
    QTest::newRow("locations") << QStringList{"File", "Locations"} << "Locations list";
    QTest::newRow("origins") << QStringList{"File", "Origins"} << "Origins list";
    QTest::newRow("back up") << QStringList{"File", "Back up database…"} << "Back up database";
    QTest::newRow("restore") << QStringList{"File", "Restore from backup…"}
                             << "Restore from backup";
    QTest::newRow("shared inventory") << QStringList{"File", "Shared inventory…"} << "Shared inventory";
    QTest::newRow("faults") << QStringList{"Options", "Default values", "PCB Faults"} << "PCB Fault";
    QTest::newRow("states") << QStringList{"Options", "Default values", "PCB States"} << "PCB State";
    QTest::newRow("types") << QStringList{"Options", "Default values", "PCB Types"} << "PCB Type";
}

void TestMainWindow::entriesOpenTheirWindows()
{
    QFETCH(QStringList, path);
    QFETCH(QString, title);
    TestDb db;
    TESK w;
    w.show();
    QAction* entry = topEntry(w, path.takeFirst());
    QVERIFY(entry);
    // Goes down one menu for each remaining text. For "PCB Faults" it starts at "Options", finds
    // "Default values" and then the entry itself, which is what gets triggered.
    for (const QString& step : path) {
        QAction* next = nullptr;
        for (QAction* a : entry->menu()->actions())
            if (a->text() == step)
                next = a;
        // Stops with the missing text as the message, before a null entry could be used in the
        // next round.
        QVERIFY2(next, qPrintable(step));
        entry = next;
    }
    QString shown;
    bool disabledBeneath = false;
    whenModal([&](QWidget* dlg) {
        shown = dlg->windowTitle();
        disabledBeneath = QApplication::activeModalWidget() == dlg && dlg->isModal();
        dlg->close();
    });
    // Returns only when the modal window has been closed by the lambda above, so shown and
    // disabledBeneath are filled in by then.
    entry->trigger();
    QVERIFY(modalAnswersUsed());
    QCOMPARE(shown, title);
    QVERIFY(disabledBeneath);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
