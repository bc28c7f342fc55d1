// The fair floor for the start: a Qt program whose main window has the same four menus as
// TESK's (File, PCB, Options with its submenu, "?") and nothing else, ending once it is on screen.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    QMenuBar* bar = w.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    for (const char* item : {"Manufacturers", "Games", "Locations", "Origins"})
        file->addAction(QString::fromUtf8(item));
    file->addSeparator();
    for (const char* item : {"Import games…", "Export inventory…", "Back up database…",
                             "Restore from backup…", "Shared inventory…"})
        file->addAction(QString::fromUtf8(item));
    file->addSeparator();
    file->addAction(QStringLiteral("Exit"));
    QMenu* pcb = bar->addMenu(QStringLiteral("PCB"));
    for (const char* item : {"PCB list", "Search notes…", "Statistics"})
        pcb->addAction(QString::fromUtf8(item));
    QMenu* defaults = bar->addMenu(QStringLiteral("Options"))->addMenu(QStringLiteral("Default values"));
    for (const char* item : {"PCB Faults", "PCB States", "PCB Types"})
        defaults->addAction(QString::fromUtf8(item));
    bar->addAction(QStringLiteral("?"));
    w.resize(320, 200);
    w.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
