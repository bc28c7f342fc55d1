// The program as a desktop sees it: the window icon, the desktop entry and metadata as the
// validators judge them, and the portable package unpacked, added to a menu and started.
#include "app/SingleInstance.h"
#include "inventory/MyImages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString binaryDir()
{
    // The build directory must hold tesk.desktop, tesk.metainfo.xml and CPackConfig.cmake, which
    // the tests below look up in it by name.
    return qEnvironmentVariable("TESK_TEST_BINARY_DIR");
}

// A file that cannot be opened reads as empty, so a check that some text is present fails, while a
// check that text is absent passes.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Run {
    // Stays -1 when the program could not start, ran out of time or crashed, so a test for code 0
    // fails in those cases too.
    int code = -1;
    QByteArray out;
};

// Runs a program to its end; the output holds standard output and error together.
Run runProgram(const QString& program, const QStringList& args,
               const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Run r;
    // Also false when the program never started, for example because it is not installed; the
    // output then begins with "did not finish".
    if (!p.waitForFinished(40000)) {
        p.kill();
        // The second wait lets the killed process end before its remaining output is read and the
        // QProcess is destroyed.
        p.waitForFinished();
        r.out = "did not finish: " + p.readAll();
        return r;
    }
    // exitCode() means something only after a normal exit.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAll();
    return r;
}
} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void windowIconHasEverySize();
    void validatorsAcceptTheFiles_data();
    void validatorsAcceptTheFiles();
    void metadataCarriesTheVersion();
    void packageInstallsAMenuEntryAndRuns();
    void installerWritesNothingOutsideHome();
};

void TestDesktop::windowIconHasEverySize()
{
    registerImages();
    const QIcon icon = QApplication::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int s : {16, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(s, s)), qPrintable(QString::number(s)));
    // At 144 dpi a 32-pixel icon needs 48 pixels: drawn at that size, not scaled up.
    QCOMPARE(icon.pixmap(QSize(32, 32), 1.5).size(), QSize(48, 48));
}

void TestDesktop::validatorsAcceptTheFiles_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate")
                                   << QStringList{QStringLiteral("tesk.desktop")};
    // With --no-net the result does not depend on a network connection.
    QTest::newRow("metadata") << QStringLiteral("appstreamcli")
                              << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                                             QStringLiteral("--pedantic"),
                                             QStringLiteral("tesk.metainfo.xml")};
}

void TestDesktop::validatorsAcceptTheFiles()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    // The rows give a bare file name as their last argument and it becomes a full path here, so a
    // new row must keep its file last.
    args.last() = QDir(binaryDir()).filePath(args.last());
    // Tells a file that was not built from one the validator rejects.
    QVERIFY(QFile::exists(args.last()));
    const Run r = runProgram(program, args);
    QVERIFY2(r.code == 0, r.out.constData());
    // desktop-file-validate prints its hints and warnings but still succeeds: none are wanted.
    if (program == QLatin1String("desktop-file-validate"))
        QVERIFY2(r.out.trimmed().isEmpty(), r.out.constData());
}

void TestDesktop::metadataCarriesTheVersion()
{
    const QByteArray xml = readAll(QDir(binaryDir()).filePath(QStringLiteral("tesk.metainfo.xml")));
    // The version is written out here and in the package names of the next test; a new release has
    // to change them all.
    QVERIFY(xml.contains("<release version=\"1.0.1\""));
    // A leftover @ would be a CMake placeholder that was not filled in. An unreadable file has
    // none either, so the check above has to come first.
    QVERIFY(!xml.contains('@'));
}

void TestDesktop::packageInstallsAMenuEntryAndRuns()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir root(tmp.path());
    // cpack reads the build's own configuration, but -B puts the package in the temporary folder,
    // so the build directory gets no archive.
    const Run pack = runProgram(QStringLiteral("cpack"),
                                {QStringLiteral("--config"),
                                 QDir(binaryDir()).filePath(QStringLiteral("CPackConfig.cmake")),
                                 QStringLiteral("-B"), root.filePath(QStringLiteral("out"))});
    QVERIFY2(pack.code == 0, pack.out.constData());
    const QString archive = root.filePath(QStringLiteral("out/tesk-1.0.1.tar.gz"));
    QVERIFY2(QFile::exists(archive), pack.out.constData());

    // One folder holds everything.
    const Run list = runProgram(QStringLiteral("tar"), {QStringLiteral("-tzf"), archive});
    QCOMPARE(list.code, 0);
    const QStringList entries = QString::fromUtf8(list.out).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& e : entries)
        QVERIFY2(e.startsWith(QLatin1String("tesk-1.0.1/")), qPrintable(e));
    for (const char* f : {"tesk", "README.md", "tesk.desktop", "tesk.metainfo.xml",
                          "install-menu-entry.sh", "icons/tesk.svg", "icons/tesk-16.png",
                          "icons/tesk-256.png"})
        QVERIFY2(entries.contains(QStringLiteral("tesk-1.0.1/") + QLatin1String(f)), f);

    // Unpacked into a folder whose name has a space, as a user's folder may.
    const QString into = root.filePath(QStringLiteral("my boards"));
    QVERIFY(QDir().mkpath(into));
    QCOMPARE(runProgram(QStringLiteral("tar"), {QStringLiteral("-xzf"), archive, QStringLiteral("-C"), into}).code, 0);
    const QDir folder(QDir(into).filePath(QStringLiteral("tesk-1.0.1")));

    const QString home = root.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With HOME moved and XDG_DATA_HOME unset, the data folder falls back to .local/share under
    // the new home. A value inherited from the tester's session would send the files elsewhere.
    env.insert(QStringLiteral("HOME"), home);
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    const QString installer = folder.filePath(QStringLiteral("install-menu-entry.sh"));
    // Started by its path, without naming a shell, so the script's execute permission must survive
    // packing and unpacking.
    const Run add = runProgram(installer, {}, env);
    QVERIFY2(add.code == 0, add.out.constData());

    const QDir data(QDir(home).filePath(QStringLiteral(".local/share")));
    const QString entry = data.filePath(QStringLiteral("applications/tesk.desktop"));
    const QByteArray text = readAll(entry);
    const QString exe = folder.filePath(QStringLiteral("tesk"));
    // Exec is split at spaces, so the path through "my boards" has to stand in quotes; Path takes
    // the whole line as it is. The line breaks on both sides make the whole line match, not just a
    // part of it.
    QVERIFY2(text.contains("\nExec=\"" + exe.toUtf8() + "\"\n"), text.constData());
    QVERIFY2(text.contains("\nPath=" + folder.path().toUtf8() + "\n"), text.constData());
    // A bare name, not a path: the desktop looks it up in the icon theme, which is why the hicolor
    // files below must exist.
    QVERIFY(text.contains("\nIcon=tesk\n"));
    const Run valid = runProgram(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY2(valid.code == 0 && valid.out.trimmed().isEmpty(), valid.out.constData());
    const QStringList installed{QStringLiteral("icons/hicolor/16x16/apps/tesk.png"),
                                QStringLiteral("icons/hicolor/256x256/apps/tesk.png"),
                                QStringLiteral("icons/hicolor/scalable/apps/tesk.svg"),
                                QStringLiteral("metainfo/tesk.metainfo.xml")};
    for (const QString& f : installed)
        QVERIFY2(QFile::exists(data.filePath(f)), qPrintable(f));

    // The program of the unpacked folder starts from elsewhere and makes its file beside itself.
    const QString db = folder.filePath(QStringLiteral("TESK.db"));
    // Shows that the file found later was made by the program started here and did not come in the
    // archive.
    QVERIFY(!QFile::exists(db));
    QProcess program;
    QProcessEnvironment offscreen = env;
    // Needs no display.
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(offscreen);
    // The working directory differs from the program's folder, so a database placed by working
    // directory would turn up in home, where the check after the kill looks.
    program.setWorkingDirectory(home);
    program.start(exe, {});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(db), 20000);
    QTest::qWait(300); // let it get to its window before it is stopped
    // Making the file is not enough: a program that then quit with an error would fail here.
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
    QFile::remove(SingleInstance::socketPath(db)); // left by the killed copy
    QVERIFY(!QFile::exists(QDir(home).filePath(QStringLiteral("TESK.db"))));

    // --remove takes away all it added.
    const Run remove = runProgram(installer, {QStringLiteral("--remove")}, env);
    QVERIFY2(remove.code == 0, remove.out.constData());
    QVERIFY(!QFile::exists(entry));
    for (const QString& f : installed)
        QVERIFY2(!QFile::exists(data.filePath(f)), qPrintable(f));
}

void TestDesktop::installerWritesNothingOutsideHome()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir root(tmp.path());
    // The installer as it lies in an unpacked folder, beside a program and the files it copies.
    const QString src = QFINDTESTDATA("../../desktop/install-menu-entry.sh");
    QVERIFY(!src.isEmpty());
    const QString home = root.filePath(QStringLiteral("home"));
    // Only named, never created here, so if it exists afterwards the installer made it.
    const QString outside = root.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(home));
    const QString installer = root.filePath(QStringLiteral("install-menu-entry.sh"));
    QVERIFY(QFile::copy(src, installer));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), outside);
    // Run through sh, so the copy needs no execute permission.
    const Run r = runProgram(QStringLiteral("sh"), {installer}, env);
    // A shell that failed to start would also give a code other than 0, so the message is checked
    // as well.
    QVERIFY(r.code != 0);
    QVERIFY2(r.out.contains("outside"), r.out.constData());
    QVERIFY(!QFile::exists(outside));
    // Hidden entries count, since .local would otherwise go unnoticed.
    QCOMPARE(QDir(home).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
