#pragma once
// The benchmark's figures: the runs each figure keeps, how a figure is taken beside its floor,
// and how the figures and their ratios are printed.

#include <QString>
#include <QVariantList>
#include <functional>

class QWidget;
class Session;

struct Figure {
    double median = 0, min = 0, max = 0;
};

// Keeps one run of the named figure, in milliseconds.
void record(const QString& name, double ms);
// The milliseconds one call of f takes.
double timed(const std::function<void()>& f);

// A floor: its name and one run of it.
struct Floor {
    QString name;
    std::function<void()> run;
};

// Runs `prepare` (not timed) and then `once` (timed) the given number of times. With a floor, a
// run of the floor goes before each run, so that a figure and the floor it is compared with are
// taken side by side, under the same load of the machine.
void measure(const QString& name, int runs, const std::function<void()>& once,
             const std::function<void()>& prepare = {}, const Floor* floor = nullptr);

// The median, fastest and slowest of the figure's runs.
Figure figure(const QString& name);
void print(const QString& name);
void ratio(const QString& name, double value, const char* goal);
// A figure against the floor runs taken beside it.
double overFloor(const QString& name);

// Lets the window finish what the last change started (deferred layouts, updates), then paints
// it at once.
void settle(QWidget* w);

// A query (the list's as the list window sends it, say) prepared with its values and stepped
// through the toolkit's thin statement class (SQLite's own calls, one per cell, nothing kept),
// every column of every row read. Returns a sum of what was read so that nothing is skipped.
qint64 floorOnce(Session& session, const QString& sql, const QVariantList& params = {});

// Peak resident memory of this process so far, in kB; resetPeakRss() starts the peak again from
// what the process holds now.
long peakRssKb();
void resetPeakRss();
