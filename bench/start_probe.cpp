// TESK's start-up as the program runs it (open the database beside the executable, bring the
// schema up to date, build and show the main window), ending once the window is on screen. The
// benchmark names the database file to use as the one argument.
#include "app/Startup.h"
#include "app/TESK.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString db = argc > 1 ? QString::fromLocal8Bit(argv[1]) : defaultDatabasePath();
    runTesk(db, [](TESK& w) {
        QTimer::singleShot(0, &w, [&w] { w.breakLoop(TopWindow::IDOK); });
    });
    return 0;
}
