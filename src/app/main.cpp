#include "app/Startup.h"

#include <QApplication>
#include <csignal>

int main(int argc, char** argv)
{
    // A write past a file-size limit (ulimit -f) fails with an error, which every write already
    // reports as it reports a full disk, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The windows scale their layouts with the standard font; a fractional device pixel ratio
    // (1.5 on a 144 dpi screen) would scale them a second time and cut the frame lines of
    // every text box, grid and tree by rounding. Whole ratios only (1 at 144 dpi, 2 at 192).
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);
    runTesk(defaultDatabasePath());
    return 0;
}
