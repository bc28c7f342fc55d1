// A minimal Qt program: shows an empty main window and ends once it is on screen.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.resize(320, 200);
    w.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
