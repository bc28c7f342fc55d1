/*
 * Keeps every measured time in one map under its figure's name and turns the samples into medians
 * and ratios on request. record fills the map, directly or through measure, and figure, print and
 * overFloor read it, so a figure must be measured before it is printed. The remaining functions
 * supply what is measured: a painted window, a bare read of a query, and the process's peak
 * memory.
 */
#include "figures.h"

#include "sql/Session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {
std::map<QString, std::vector<double>> g_samples;
} // namespace

void record(const QString& name, double ms)
{
    g_samples[name].push_back(ms);
}

double timed(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

void measure(const QString& name, int runs, const std::function<void()>& once,
             const std::function<void()>& prepare, const Floor* floor)
{
    for (int i = 0; i < runs; ++i) {
        if (floor) {
            const double ms = timed(floor->run);
            // The floor time is stored twice: pooled under the floor's own name, and paired with
            // this figure for overFloor. Running it just before each sample lets both feel the
            // same machine load.
            record(floor->name, ms);
            record(QStringLiteral("floor beside ") + name, ms);
        }
        if (prepare)
            prepare();
        record(name, timed(once));
    }
}

Figure figure(const QString& name)
{
    // Sorting a copy leaves the stored samples in the order they were recorded.
    std::vector<double> ms = g_samples[name];
    if (ms.empty())
        return {};
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

void print(const QString& name)
{
    const Figure f = figure(name);
    std::printf("%s: %.1f ms (min %.1f, max %.1f)\n", qPrintable(name), f.median, f.min, f.max);
}

void settle(QWidget* w)
{
    // Pending events such as show and layout go first; repaint then paints at once instead of
    // queueing a paint event.
    QCoreApplication::processEvents();
    w->repaint();
}

qint64 floorOnce(Session& session, const QString& sql, const QVariantList& params)
{
    qint64 sum = 0;
    SqlCursor st(&session);
    if (!st.prepare(sql, params))
        return -1;
    const int cols = st.columnCount();
    while (st.step()) {
        for (int i = 0; i < cols; ++i) {
            // Each cell is read by the type it reports, and text or blobs add their byte count.
            // The sum makes every value count; -1 means the query could not be prepared.
            switch (st.columnType(i)) {
            case SqlColumnType::Integer:
                sum += st.int64(i);
                break;
            case SqlColumnType::Real:
                sum += qint64(st.real(i));
                break;
            case SqlColumnType::Null:
                break;
            case SqlColumnType::Text:
            case SqlColumnType::Blob:
                sum += qint64(st.utf8(i).size());
            }
        }
    }
    return sum;
}

void ratio(const QString& name, double value, const char* goal)
{
    std::printf("ratio %s: %.2f (goal: %s)\n", qPrintable(name), value, goal);
}

double overFloor(const QString& name)
{
    // Medians of paired samples: 44 ms over 40 ms gives 1.10. Only names measured with a floor
    // have the pair.
    return figure(name).median / figure(QStringLiteral("floor beside ") + name).median;
}

long peakRssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // From "VmHWM:   51200 kB" the six label characters are cut, the rest trimmed, and the first
    // word gives 51200.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void resetPeakRss()
{
    // Linux: "5" sets the peak back to the resident size of now.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // If this cannot be opened, the old peak stays and later differences show only growth beyond
    // it.
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}
