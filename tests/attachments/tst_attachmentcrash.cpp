// The companion file when the program is killed while it writes: a child process keeps adding
// files (small and large, some of the same content), captioning and removing them, one link, an
// entry's or a whole board's at a time, and is killed with SIGKILL at random moments, many times
// over one file. After every kill the file passes SQLite's integrity check, every link names a
// stored content, every content is whole (its bytes give its digest and its size) and none is
// left that no link uses.
//
// The child is this test program started again with TESK_ATTACHMENT_CHILD=<folder of the files>.
// The seed is printed; TESK_SEED=<n> replays a run, TESK_RANDOM_COUNT=<n> sets the number of kills.
#include "AttachmentFiles.h"
#include "KilledChild.h"
#include "RandomRun.h"
#include "attachments/AttachmentStore.h"
#include "sql/Session.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

const QString companionName = QStringLiteral("TESK-files.db");

// The files the child adds: texts, a picture (which gets a thumbnail), and contents of up to a
// few megabytes, which take long enough to write that kills land inside them. Two names share
// each content.
void writeFiles(const QString& dir, quint32 seed)
{
    QRandomGenerator rng(seed);
    const int sizes[] = {12, 900, 64 * 1024, 700 * 1024, 3 * 1024 * 1024};
    int n = 0;
    for (int size : sizes) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& c : bytes)
            c = char(rng.bounded(256));
        for (const char* copy : {"a", "b"})
            attachmentFiles::write(dir, QStringLiteral("f%1%2.bin").arg(n).arg(copy), bytes);
        ++n;
    }
    const QByteArray photo = attachmentFiles::picture("PNG", 400, 300);
    attachmentFiles::write(dir, QStringLiteral("photo-a.png"), photo);
    attachmentFiles::write(dir, QStringLiteral("photo-b.png"), photo);
}

// The child: adds, captions and removes until it is killed (or has done a great many steps).
int runChild(const QString& dir, quint32 seed)
{
    QRandomGenerator rng(seed);
    const QStringList files = QDir(dir).entryList({QStringLiteral("*.bin"), QStringLiteral("*.png")},
                                                  QDir::Files, QDir::Name);
    AttachmentStore store(QDir(dir).filePath(companionName));
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (int step = 0; step < 200000; ++step) {
        const RecordId board = 1 + rng.bounded(3);
        const std::optional<RecordId> entry =
            rng.bounded(3) == 0 ? std::nullopt : std::optional<RecordId>(10 + rng.bounded(3));
        const int op = int(rng.bounded(100));
        if (op < 50) {
            store.add({board, entry}, QDir(dir).filePath(files.at(rng.bounded(int(files.size())))));
            continue;
        }
        const QList<Attachment> here = store.list({board, entry});
        if (op < 65) {
            if (!here.isEmpty())
                store.setCaption(here.at(rng.bounded(int(here.size()))).link,
                                 QStringLiteral("caption %1").arg(step));
        } else if (op < 85) {
            if (!here.isEmpty())
                store.remove(here.at(rng.bounded(int(here.size()))).link);
        } else if (op < 95) {
            if (entry)
                store.removeEntryLinks(board, {*entry, *entry + 1});
        } else {
            store.removeBoardLinks(board);
        }
    }
    return 0;
}

// What a fresh connection finds in the companion file (after SQLite rolled back a cut write).
struct Findings {
    QString integrity = QStringLiteral("ok");
    int links = 0, contents = 0;
    QStringList faults;
};

Findings inspect(const QString& path)
{
    Findings f;
    if (!QFile::exists(path))
        return f; // killed before its first file
    Session s;
    if (const SqlResult opened = s.open(path); !opened) {
        f.integrity = QStringLiteral("cannot open: ") + opened.text();
        return f;
    }
    Sql q(&s);
    QStringList lines;
    if (!q.execute(QStringLiteral("pragma integrity_check")))
        lines << q.error().text;
    while (q.fetch())
        lines << q[0].toString();
    f.integrity = lines.join(u'\n');
    if (!q.execute(QStringLiteral("select count(*) from sqlite_master where name = 'FILE_LINK'")) ||
        !q.fetch() || q[0].toInt() == 0)
        return f; // made, not yet given its tables
    f.links = q.execute(QStringLiteral("select count(*) from FILE_LINK")) && q.fetch()
                  ? q[0].toInt()
                  : -1;
    if (!q.execute(QStringLiteral("select ID from FILE_LINK l where not exists (select 1 from "
                                  "FILE_BLOB b where b.SHA256 = l.SHA256)")))
        f.faults << q.error().text;
    while (q.fetch())
        f.faults << QStringLiteral("link %1 names no content").arg(q[0].toLongLong());
    if (!q.execute(QStringLiteral("select SHA256 from FILE_BLOB where SHA256 not in (select "
                                  "SHA256 from FILE_LINK)")))
        f.faults << q.error().text;
    while (q.fetch())
        f.faults << QStringLiteral("content %1 is used by no link").arg(q[0].toString());
    SqlCursor c(&s);
    if (c.prepare(QStringLiteral("select SHA256, CONTENT, BYTES from FILE_BLOB"))) {
        while (c.step()) {
            ++f.contents;
            const QByteArray bytes = c.blob(1);
            const QString key = c.text(0);
            if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() != key.toLatin1())
                f.faults << QStringLiteral("content %1 is not whole").arg(key);
            if (c.int64(2) != bytes.size())
                f.faults << QStringLiteral("content %1 holds %2 bytes, not %3")
                                .arg(key)
                                .arg(bytes.size())
                                .arg(c.int64(2));
        }
    }
    if (c.failed())
        f.faults << c.error().text;
    return f;
}

} // namespace

class TestAttachmentCrash : public QObject {
    Q_OBJECT
private slots:
    void killedAtRandomMoments();
};

void TestAttachmentCrash::killedAtRandomMoments()
{
    const int kills = countFromEnv(30);
    const quint32 seed = announcedSeed(5151, QStringLiteral(", %1 kills").arg(kills));
    QRandomGenerator rng(seed);
    QTemporaryDir dir;
    writeFiles(dir.path(), seed);
    const QString path = QDir(dir.path()).filePath(companionName);

    int hotJournals = 0, changes = 0, maxContents = 0;
    Findings last;
    for (int round = 0; round < kills; ++round) {
        const KilledChild c = runKilledChild({{QStringLiteral("TESK_ATTACHMENT_CHILD"), dir.path()},
                                              {QStringLiteral("TESK_SEED"), QString::number(seed + round)}},
                                             20 + int(rng.bounded(400)));
        QVERIFY2(c.ready, "the child did not start writing");
        QVERIFY(c.crashed);
        if (QFile(path + QStringLiteral("-journal")).size() > 0)
            ++hotJournals; // killed inside a write

        const Findings f = inspect(path);
        QVERIFY2(f.integrity == u"ok",
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(f.integrity)));
        QVERIFY2(f.faults.isEmpty(),
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(f.faults.join(u'\n'))));
        if (f.links != last.links || f.contents != last.contents)
            ++changes;
        maxContents = std::max(maxContents, f.contents);
        last = f;
    }
    qInfo("%d kills, %d inside a write, %d left a changed file; at the end %d links and %d "
          "contents (at most %d)",
          kills, hotJournals, changes, last.links, last.contents, maxContents);
    QVERIFY2(changes > kills / 2, "the child hardly wrote anything between kills");
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("TESK_ATTACHMENT_CHILD"))
        return runChild(qEnvironmentVariable("TESK_ATTACHMENT_CHILD"), seedFromEnv(1));
    TestAttachmentCrash test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_attachmentcrash.moc"
