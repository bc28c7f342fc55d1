// The windows kept in modules: a module that cannot be used says why and opens nothing; the
// statistics module beside the executable opens its window with the program's own session.
#include "TestSupport.h"
#include "app/Modules.h"
#include "app/TESK.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

class TestModules : public QObject {
    Q_OBJECT
private slots:
    void unusableModuleSaysWhy_data();
    void unusableModuleSaysWhy();
    void statisticsModuleOpensItsWindow();
};

void TestModules::unusableModuleSaysWhy_data()
{
    QTest::addColumn<QString>("make"); // what stands where the module should be
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("why");  // part of the message
    QTest::newRow("missing") << "none" << "teskRunStatistics" << "is missing.";
    QTest::newRow("a folder") << "folder" << "teskRunStatistics" << "is missing.";
    QTest::newRow("not a library") << "text" << "teskRunStatistics" << "libtesk_statistics.so";
    QTest::newRow("no such entry") << "module" << "teskRunNothing" << "teskRunNothing";
}

void TestModules::unusableModuleSaysWhy()
{
    QFETCH(QString, make);
    QFETCH(QString, entry);
    QFETCH(QString, why);
    TestDb db;
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("libtesk_statistics.so"));
    if (make == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("libtesk_statistics.so")));
    } else if (make == QLatin1String("text")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a library\n");
    } else if (make == QLatin1String("module")) {
        path = statisticsModulePath();
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }
    QString text;
    answerBox(QMessageBox::Ok, &text);
    QVERIFY(!runModule(path, entry.toLatin1().constData(), QStringLiteral("Statistics")));
    QVERIFY(modalAnswersUsed());
    QVERIFY2(text.startsWith(QStringLiteral("The window \"Statistics\" cannot be opened: ")),
             qPrintable(text));
    QVERIFY2(text.contains(why), qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("Install TESK again with all its files.")));
}

// "PCB" / "Statistics" opens the module's window, which reads the figures through the default
// session of this process (one session, one toolkit: the module uses the program's own code).
void TestModules::statisticsModuleOpensItsWindow()
{
    TestDb db;
    TESK w;
    w.show();
    QAction* statistics = nullptr;
    for (QAction* top : w.menuBar()->actions())
        if (top->text() == QLatin1String("PCB"))
            for (QAction* a : top->menu()->actions())
                if (a->text() == QLatin1String("Statistics"))
                    statistics = a;
    QVERIFY(statistics);
    QString title, figures;
    whenModal([&](QWidget* dlg) {
        title = dlg->windowTitle();
        for (QLabel* label : dlg->findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("Boards: ")))
                figures = label->text();
        dlg->close();
    });
    statistics->trigger();
    QVERIFY(modalAnswersUsed());
    QCOMPARE(title, QStringLiteral("Statistics"));
    QCOMPARE(figures, QStringLiteral(
                          "Boards: 0     Open actions: 0     Not tested for more than a year, or never: 0"));
}

QTEST_MAIN(TestModules)
#include "tst_modules.moc"
