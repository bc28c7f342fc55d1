// Files written through a part: a saved file gets the mode a new file gets under the umask, or
// keeps the mode of the file it replaces; a failed write leaves the old file as it was.

#include "exchange/PartFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {
// Checks writeThroughPart from the outside: the target's bytes and permission bits, the error it
// returns, and that no part file stays behind. A callback fills the part, and the target is either
// replaced as a whole or left alone. The umask belongs to the whole process, so it is fixed before
// each test and put back after it.
mode_t modeOf(const QString& path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return mode_t(-1);
    return st.st_mode & 07777;
}

// Returns an empty text on success and a message otherwise, the same form the callback of
// writeThroughPart uses, so its result can be passed straight on.
QString fill(const QString& part, const QByteArray& bytes)
{
    QFile f(part);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return QStringLiteral("cannot fill the part");
    return QString();
}

// A file that cannot be opened reads as empty. The callers expect some content, so a missing file
// still fails.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestPartFile : public QObject {
    Q_OBJECT
private slots:
    // umask() returns the former mask while setting the new one; cleanup() needs that value, and
    // runs after a failed row too.
    void init() { umask_ = ::umask(022); }
    void cleanup() { ::umask(umask_); }
    void savedFileMode_data();
    void savedFileMode();
    void failedWriteKeepsOldFile();

private:
    mode_t umask_ = 022;
};

void TestPartFile::savedFileMode_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("oldMode"); // -1: no file there before
    QTest::addColumn<int>("expected");
    // A new file gets 0666 without the mask's bits: 022 gives 0644, 002 gives 0664 and 077 gives
    // 0600.
    QTest::newRow("new, umask 022") << 022 << -1 << 0644;
    QTest::newRow("new, umask 002") << 002 << -1 << 0664;
    QTest::newRow("new, umask 077") << 077 << -1 << 0600;
    QTest::newRow("replaces 0640") << 022 << 0640 << 0640;
    // Applying the mask here would give 0600, so 0664 shows that the old file's mode wins.
    QTest::newRow("replaces 0664 under umask 077") << 077 << 0664 << 0664;
    QTest::newRow("replaces 0600 under umask 0") << 0 << 0600 << 0600;
}

void TestPartFile::savedFileMode()
{
    QFETCH(int, mask);
    QFETCH(int, oldMode);
    QFETCH(int, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("labels.pdf"));
    if (oldMode >= 0) {
        QCOMPARE(fill(path, "old"), QString());
        // chmod ignores the umask, so the old file has exactly the row's mode.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(oldMode)), 0);
    }
    ::umask(mode_t(mask));
    QCOMPARE(writeThroughPart(path, [](const QString& part) { return fill(part, "%PDF-new"); }), QString());
    QCOMPARE(bytesOf(path), QByteArray("%PDF-new"));
    QCOMPARE(int(modeOf(path)), expected);
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.part-*")}, QDir::Files), QStringList());
}

void TestPartFile::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QCOMPARE(fill(path, "old"), QString());
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    // The callback fails after writing some bytes, so the old content survives only if the target
    // is untouched until success.
    const QString error = writeThroughPart(path, [](const QString& part) {
        fill(part, "half");
        return QStringLiteral("the printer stopped");
    });
    QCOMPARE(error, QStringLiteral("the printer stopped"));
    QCOMPARE(bytesOf(path), QByteArray("old"));
    QCOMPARE(int(modeOf(path)), 0640);
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.part-*")}, QDir::Files), QStringList());
}

// Files alone are involved, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestPartFile)
#include "tst_partfile.moc"
