#include "importbench.h"

#include "db/Schema.h"
#include "exchange/GameImport.h"
#include "sql/Session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cstdio>

namespace {

// A list shaped like an emulator's: 1,500 manufacturers, about a fifth clones, a few BIOS and
// device sets, descriptions with entities and names in other scripts. Fixed seed.
bool writeMachineList(const QString& path, int machines)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator rng(12);
    QByteArray out = "<?xml version=\"1.0\"?>\n<mame build=\"bench\">\n";
    for (int i = 0; i < machines; ++i) {
        const int kind = int(rng.bounded(100));
        QByteArray attrs;
        if (kind < 2)
            attrs = " isbios=\"yes\"";
        else if (kind < 6)
            attrs = " isdevice=\"yes\" runnable=\"no\"";
        else if (kind < 26 && i > 0)
            attrs = " cloneof=\"m" + QByteArray::number(rng.bounded(i)) + "\"";
        out += "  <machine name=\"m" + QByteArray::number(i) + "\" sourcefile=\"s.cpp\"" + attrs +
               ">\n    <description>Game " + QByteArray::number(i) +
               (i % 7 == 0 ? " &amp; Friends" : "") + (i % 11 == 0 ? " ゲーム" : "") +
               "</description>\n    <year>19" + QByteArray::number(80 + i % 20) +
               "</year>\n    <manufacturer>Maker " + QByteArray::number(rng.bounded(1500)) +
               "</manufacturer>\n    <rom name=\"a.bin\" size=\"65536\" crc=\"01234567\"/>\n"
               "    <driver status=\"good\"/>\n  </machine>\n";
        if (out.size() > (1 << 20)) {
            f.write(out);
            out.clear();
        }
    }
    out += "</mame>\n";
    return f.write(out) == out.size() && f.commit();
}

} // namespace

std::vector<double> timeImport(const QString& folder, int runs, int machines)
{
    const QString list = QDir(folder).filePath(QStringLiteral("bench-machines.xml"));
    if (!QFile::exists(list) && !writeMachineList(list, machines)) {
        std::fprintf(stderr, "import: cannot write %s\n", qPrintable(list));
        return {};
    }
    const QString file = QDir(folder).filePath(QStringLiteral("bench-import.db"));
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        QFile::remove(file);
        Session session;
        if (!session.open(file) || !upgradeSchema(&session)) {
            std::fprintf(stderr, "import: cannot make %s\n", qPrintable(file));
            return {};
        }
        QElapsedTimer t;
        t.start();
        const GameListRead read = readGameList(list);
        const ImportPlan plan = planImport(read, true, &session);
        SqlError error;
        if (!read.ok || applyImport(plan, &session, {}, &error) != ImportOutcome::Written) {
            std::fprintf(stderr, "import: %s\n", qPrintable(read.ok ? error.text : read.error));
            return {};
        }
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    QFile::remove(file);
    return times;
}
