/*
 * Times the import of a generated machine list into a database made anew for each run and, on
 * request, a bare XML read of the same list beside it. The list comes in a short or a full shape
 * and stays in the folder for later calls, while the database is removed before each run and after
 * the last. Making the tables is not timed; reading, planning and writing are timed together. Both
 * lists are built as text and written out in pieces, so that their full length is not held in
 * memory.
 */
#include "importbench.h"

#include "db/Schema.h"
#include "exchange/GameImport.h"
#include "sql/Session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

// A list shaped like an emulator's: 1,500 manufacturers, about a fifth clones, a few BIOS and
// device sets, descriptions with entities and names in other scripts. Fixed seed.
bool writeMachineList(const QString& path, int machines)
{
    // QSaveFile puts the file in place only at commit(), so a list broken off halfway is not there
    // for timeImport() to find and reuse.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator rng(12);
    QByteArray out = "<?xml version=\"1.0\"?>\n<mame build=\"bench\">\n";
    for (int i = 0; i < machines; ++i) {
        // One draw from 0 to 99 picks the kind: 0 and 1 a BIOS (2%), 2 to 5 a device (4%), 6 to 25
        // a clone (20%), the rest a plain machine. A clone names one of the machines before it, so
        // machine 0 cannot be one and stays plain when it draws such a number.
        const int kind = int(rng.bounded(100));
        QByteArray attrs;
        if (kind < 2)
            attrs = " isbios=\"yes\"";
        else if (kind < 6)
            attrs = " isdevice=\"yes\" runnable=\"no\"";
        else if (kind < 26 && i > 0)
            attrs = " cloneof=\"m" + QByteArray::number(rng.bounded(i)) + "\"";
        // Remainders of i vary the text without a draw: machine 77 gets both the entity and the
        // Japanese word, and the year 1997 (80 + 17). The years run from 1980 to 1999 and start
        // over.
        out += "  <machine name=\"m" + QByteArray::number(i) + "\" sourcefile=\"s.cpp\"" + attrs +
               ">\n    <description>Game " + QByteArray::number(i) +
               (i % 7 == 0 ? " &amp; Friends" : "") + (i % 11 == 0 ? " ゲーム" : "") +
               "</description>\n    <year>19" + QByteArray::number(80 + i % 20) +
               "</year>\n    <manufacturer>Maker " + QByteArray::number(rng.bounded(1500)) +
               "</manufacturer>\n    <rom name=\"a.bin\" size=\"65536\" crc=\"01234567\"/>\n"
               "    <driver status=\"good\"/>\n  </machine>\n";
        // Passed on once it exceeds 1 MiB; the buffer then starts empty again.
        if (out.size() > (1 << 20)) {
            f.write(out);
            out.clear();
        }
    }
    out += "</mame>\n";
    return f.write(out) == out.size() && f.commit();
}

// One machine as the emulator's full list gives it, with every kind of child element: ROMs and
// disks, device references, samples, chips, a display and the sound, the inputs with their
// controls, DIP switches with their locations and values, a configuration, ports, an adjuster,
// the driver and a feature, a device, a slot, a software list and RAM options.
QByteArray fullMachine(QRandomGenerator& rng, int i)
{
    const QByteArray n = QByteArray::number(i);
    // Takes one draw per digit, so a CRC uses 8 and a SHA-1 uses 40.
    auto hex = [&](int digits) {
        QByteArray h;
        for (int d = 0; d < digits; ++d)
            h += "0123456789abcdef"[rng.bounded(16)];
        return h;
    };
    const int kind = int(rng.bounded(100));
    QByteArray attrs = kind < 2 ? " isbios=\"yes\"" : kind < 6 ? " isdevice=\"yes\" runnable=\"no\"" : "";
    // The two parents are drawn separately and can differ. bounded(i) stays below i, so both are
    // machines already in the list.
    if (kind >= 6 && kind < 30 && i > 0)
        attrs = " cloneof=\"f" + QByteArray::number(rng.bounded(i)) + "\" romof=\"f" + QByteArray::number(rng.bounded(i)) + "\"";
    QByteArray out = "\t<machine name=\"f" + n + "\" sourcefile=\"src/mame/drv" + QByteArray::number(i % 900) + ".cpp\"" + attrs + ">\n";
    out += "\t\t<description>Game " + n + (i % 7 == 0 ? " &amp; Friends" : "") + (i % 11 == 0 ? " ゲーム" : "") + " (World, rev " + QByteArray::number(i % 5) + ")</description>\n";
    out += "\t\t<year>19" + QByteArray::number(80 + i % 20) + "</year>\n\t\t<manufacturer>Maker " + QByteArray::number(rng.bounded(1500)) + "</manufacturer>\n";
    if (kind < 2)
        out += "\t\t<biosset name=\"bios0\" description=\"BIOS 0\" default=\"yes\"/>\n";
    // Gives 10 to 39 ROMs.
    const int roms = 10 + int(rng.bounded(30));
    // Sizes are powers of two from 4 KiB (1 << 12) to 512 KiB (1 << 19). Offsets are written in
    // hexadecimal: ROM 10 lies at 40960, which becomes a000.
    for (int r = 0; r < roms; ++r)
        out += "\t\t<rom name=\"rom" + QByteArray::number(r) + ".u" + QByteArray::number(r + 10) + "\" size=\"" + QByteArray::number(1 << (12 + rng.bounded(8))) + "\" crc=\"" + hex(8) + "\" sha1=\"" + hex(40) + "\" region=\"maincpu\" offset=\"" + QByteArray::number(r * 4096, 16) + "\"/>\n";
    // Machine 0 and each 40th after it get a disk. As 40 is a multiple of 10, these machines have
    // the samples below as well.
    if (i % 40 == 0)
        out += "\t\t<disk name=\"disk" + n + "\" sha1=\"" + hex(40) + "\" region=\"ide:0:hdd\" index=\"0\" writable=\"no\"/>\n";
    for (int d = 0; d < 4; ++d)
        out += "\t\t<device_ref name=\"dev" + QByteArray::number(rng.bounded(300)) + "\"/>\n";
    if (i % 10 == 0)
        out += "\t\t<sample name=\"shot\"/>\n\t\t<sample name=\"boom\"/>\n";
    // Chips 0 to 2 are processors and 3 to 5 are audio chips, with clocks from 1,000,000 to
    // 20,999,999.
    for (int c = 0; c < 6; ++c)
        out += "\t\t<chip type=\"" + QByteArray(c < 3 ? "cpu" : "audio") + "\" tag=\"chip" + QByteArray::number(c) + "\" name=\"Chip " + QByteArray::number(rng.bounded(90)) + "\" clock=\"" + QByteArray::number(1000000 + rng.bounded(20000000)) + "\"/>\n";
    out += "\t\t<display tag=\"screen\" type=\"raster\" rotate=\"0\" width=\"320\" height=\"224\" refresh=\"59.637405\" pixclock=\"6000000\" htotal=\"384\" hbend=\"0\" hbstart=\"320\" vtotal=\"262\" vbend=\"0\" vbstart=\"224\"/>\n";
    out += "\t\t<sound channels=\"2\"/>\n\t\t<input players=\"2\" coins=\"2\" service=\"yes\">\n\t\t\t<control type=\"joy\" player=\"1\" buttons=\"3\" ways=\"8\"/>\n\t\t\t<control type=\"joy\" player=\"2\" buttons=\"3\" ways=\"8\"/>\n\t\t</input>\n";
    for (int sw = 0; sw < 3; ++sw) {
        out += "\t\t<dipswitch name=\"Switch " + QByteArray::number(sw) + "\" tag=\"DSW\" mask=\"255\">\n";
        for (int l = 1; l <= 8; ++l)
            out += "\t\t\t<diplocation name=\"SW" + QByteArray::number(sw + 1) + "\" number=\"" + QByteArray::number(l) + "\"/>\n";
        // The values are 0, 64, 128 and 192, which all fit the mask of 255; the first is the
        // default.
        for (int v = 0; v < 4; ++v)
            out += "\t\t\t<dipvalue name=\"Value " + QByteArray::number(v) + "\" value=\"" + QByteArray::number(v * 64) + "\"" + (v == 0 ? " default=\"yes\"" : "") + "/>\n";
        out += "\t\t</dipswitch>\n";
    }
    // From here to the closing tag the text is the same for each machine and takes no draws.
    out += "\t\t<configuration name=\"Region\" tag=\"CFG\" mask=\"3\">\n\t\t\t<conflocation name=\"J\" number=\"1\"/>\n\t\t\t<confsetting name=\"World\" value=\"0\" default=\"yes\"/>\n\t\t\t<confsetting name=\"Japan\" value=\"1\"/>\n\t\t</configuration>\n";
    for (int p = 0; p < 8; ++p)
        out += "\t\t<port tag=\":IN" + QByteArray::number(p) + "\">\n\t\t\t<analog mask=\"255\"/>\n\t\t</port>\n";
    out += "\t\t<adjuster name=\"Volume\" default=\"50\"/>\n\t\t<driver status=\"good\" emulation=\"good\" savestate=\"supported\"/>\n\t\t<feature type=\"sound\" status=\"imperfect\"/>\n";
    out += "\t\t<device type=\"cartridge\" tag=\"cart\">\n\t\t\t<instance name=\"cartridge\" briefname=\"cart\"/>\n\t\t\t<extension name=\"bin\"/>\n\t\t</device>\n";
    out += "\t\t<slot name=\"exp\">\n\t\t\t<slotoption name=\"a\" devname=\"dev_a\"/>\n\t\t\t<slotoption name=\"b\" devname=\"dev_b\" default=\"yes\"/>\n\t\t</slot>\n";
    out += "\t\t<softwarelist tag=\"cart_list\" name=\"carts\" status=\"original\"/>\n\t\t<ramoption name=\"64K\" default=\"1\">65536</ramoption>\n\t</machine>\n";
    return out;
}

// The full list: about 45,000 machines and 270 MB, as the emulator's own. Fixed seed.
bool writeFullMachineList(const QString& path, int machines)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator rng(13);
    QByteArray out = "<?xml version=\"1.0\"?>\n<mame build=\"bench\" debug=\"no\" mameconfig=\"10\">\n";
    for (int i = 0; i < machines; ++i) {
        out += fullMachine(rng, i);
        // The pieces are 4 MiB here. Leaving without commit() discards the unfinished file, so a
        // later call writes the list again.
        if (out.size() > (1 << 22)) {
            if (f.write(out) != out.size())
                return false;
            out.clear();
        }
    }
    out += "</mame>\n";
    // The remainder, closing tag included, has to go out whole before the file gets its name.
    return f.write(out) == out.size() && f.commit();
}

// The floor of the import: the same file read by QXmlStreamReader, every token, nothing kept.
qint64 readXmlOnly(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader xml(&f);
    qint64 tokens = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        ++tokens;
    }
    // atEnd() also turns true on an error, so the loop ends on malformed input too; hasError()
    // tells that from the real end of the file.
    return xml.hasError() ? -1 : tokens;
}

} // namespace

std::vector<double> timeImport(const QString& folder, int runs, int machines, bool full,
                               std::vector<double>* floor)
{
    // The name depends on the shape alone, so a list already in the folder is used whatever count
    // is asked for. Delete it to get another size.
    const QString list = QDir(folder).filePath(full ? QStringLiteral("bench-machines-full.xml")
                                                    : QStringLiteral("bench-machines.xml"));
    if (!QFile::exists(list) &&
        !(full ? writeFullMachineList(list, machines) : writeMachineList(list, machines))) {
        std::fprintf(stderr, "import: cannot write %s\n", qPrintable(list));
        return {};
    }
    const QString file = QDir(folder).filePath(QStringLiteral("bench-import.db"));
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        // This clock covers opening the list as well as parsing it, and stops before the database
        // is touched.
        if (floor) {
            QElapsedTimer t;
            t.start();
            if (readXmlOnly(list) < 0)
                std::fprintf(stderr, "import: %s is not well-formed\n", qPrintable(list));
            floor->push_back(double(t.nsecsElapsed()) / 1e6);
        }
        // Without this the second run would import into the games left by the first. The result is
        // not looked at, as there may be no file yet.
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
        // read.ok is tested first, so a failed read does not reach applyImport(), and the message
        // is taken from the step that failed.
        if (!read.ok || applyImport(plan, &session, {}, &error) != ImportOutcome::Written) {
            std::fprintf(stderr, "import: %s\n", qPrintable(read.ok ? error.text : read.error));
            // One failed run drops the times of the earlier ones as well, which is how the caller
            // learns of it.
            return {};
        }
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // The last run's session ended with the loop's body, so the database is closed by now.
    QFile::remove(file);
    return times;
}
