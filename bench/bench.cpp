// The benchmark: builds a synthetic inventory and times the program's heavy paths on it against
// the floor that SQLite itself sets. Prints one figure a line as `name: value`, then the ratios.
//
//   tesk_bench [--boards N] [--games N] [--makers N] [--faults N] [--entries N] [--runs N]
//              [--file PATH] [--keep]
#include "generator.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {
struct Figure {
    double median = 0, min = 0, max = 0;
};

std::map<QString, Figure> g_figures;

Figure measure(const QString& name, int runs, const std::function<void()>& once,
               const std::function<void()>& prepare = {})
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer t;
        t.start();
        once();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    Figure f{ms[ms.size() / 2], ms.front(), ms.back()};
    g_figures[name] = f;
    std::printf("%s: %.1f ms (min %.1f, max %.1f)\n", qPrintable(name), f.median, f.min, f.max);
    std::fflush(stdout);
    return f;
}

void runProcess(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
}

void ratio(const QString& name, double value, const char* goal)
{
    std::printf("ratio %s: %.2f (goal: %s)\n", qPrintable(name), value, goal);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    InventorySize size;
    int runs = 7;
    bool keep = false;
    QString file = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-inventory.db"));
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto next = [&] { return i + 1 < args.size() ? args[++i].toInt() : 0; };
        if (a == QLatin1String("--boards")) size.boards = next();
        else if (a == QLatin1String("--games")) size.games = next();
        else if (a == QLatin1String("--makers")) size.makers = next();
        else if (a == QLatin1String("--faults")) size.faults = next();
        else if (a == QLatin1String("--entries")) size.entriesPerBoard = next();
        else if (a == QLatin1String("--runs")) runs = std::max(1, next());
        else if (a == QLatin1String("--file") && i + 1 < args.size()) file = args[++i];
        else if (a == QLatin1String("--keep")) keep = true;
        else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(a));
            return 2;
        }
    }

    // The benchmark's own file, never a TESK.db: it is made anew unless --keep is given and it
    // exists.
    if (!(keep && QFile::exists(file))) {
        QFile::remove(file);
        QElapsedTimer t;
        t.start();
        QString error;
        if (!generateInventory(file, size, &error)) {
            std::fprintf(stderr, "generator: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("generate: %.1f ms (%d boards, %d games, %d makers)\n", double(t.elapsed()),
                    size.boards, size.games, size.makers);
    }

    const QString dir = QCoreApplication::applicationDirPath();
    measure(QStringLiteral("start"), runs, [&] {
        runProcess(dir + QStringLiteral("/tesk_start_probe"), {file});
    });
    measure(QStringLiteral("empty_qt"), runs, [&] { runProcess(dir + QStringLiteral("/empty_qt"), {}); });

    std::printf("\n");
    ratio(QStringLiteral("start/empty_qt"), g_figures["start"].median / g_figures["empty_qt"].median,
          "<= 1.3");
    return 0;
}
