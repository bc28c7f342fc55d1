// "Import games…" in the main window's "File" menu, as the user meets it: the file dialog, the
// reading window, the summary and the box at the end. Which sets a machine list gives, game lists
// from pipes that never end or are slow, and a write that meets a file size limit.

#include "TestSupport.h"
#include "app/TESK.h"
#include "exchange/ExchangeCommands.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// "File" / "Import games…".
void importFromMenu(TESK& w)
{
    for (QAction* a : w.menuBar()->findChildren<QAction*>())
        if (a->text() == QStringLiteral("Import games…"))
            return a->trigger();
    QFAIL("no entry \"Import games…\"");
}

// Presses OK in the next message box, after `first` ran, and keeps its text; a progress window
// that comes before it is left to do its work.
struct BoxAfterProgress {
    QString* text;
    std::function<void()> first;
    void operator()(QWidget* w) const
    {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            if (!qobject_cast<QProgressDialog*>(w)) {
                qWarning("expected a QMessageBox, got a %s", w->metaObject()->className());
                w->close();
            }
            whenModal(*this);
            return;
        }
        if (first)
            first();
        *text = box->text();
        box->button(QMessageBox::Ok)->click();
    }
};
void answerBoxAfterProgress(QString* text, std::function<void()> first = {})
{
    whenModal(BoxAfterProgress{text, std::move(first)});
}

// Presses "Import" in the summary; a summary with nothing to import is cancelled and reported.
void pressImport()
{
    whenWindow<ImportSummaryDlg>([](ImportSummaryDlg* dlg) {
        if (!dlg->importButton()->isEnabled()) {
            qWarning("nothing to import: %s", qPrintable(dlg->findChild<QLabel*>()->text()));
            dlg->reject();
            return;
        }
        QTest::mouseClick(dlg->importButton(), Qt::LeftButton);
    });
}

QString writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The bytes the heap holds in live blocks (not those a sanitizer keeps back after a free).
qint64 liveHeap()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
#endif
}

// The most the live heap grew above its size at the start, sampled while events are handled.
class HeapPeak {
public:
    HeapPeak() : start_(liveHeap()), peak_(start_)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { peak_ = qMax(peak_, liveHeap()); });
        timer_.start(5);
    }
    qint64 growth() const { return peak_ - start_; }

private:
    qint64 start_, peak_;
    QTimer timer_;
};

// A shell that writes into a named pipe; it waits for the reader, and ends when the reader
// closes the pipe.
class PipeWriter {
public:
    PipeWriter(const QString& fifo, const QString& script)
    {
        if (mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
            qFatal("cannot make %s", qPrintable(fifo));
        sh.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"), "{ " + script + QStringLiteral("; } > \"$0\""), fifo});
        if (!sh.waitForStarted())
            qFatal("cannot start sh");
    }
    ~PipeWriter()
    {
        if (sh.state() != QProcess::NotRunning) {
            sh.kill();
            sh.waitForFinished();
        }
    }
    QProcess sh;
};

const char* const endlessSet = "<machine name=\\\"x\\\"><description>Gauntlet</description>"
                               "<manufacturer>Atari</manufacturer></machine>";

// While it lives, a write past `bytes` in any file fails (with EFBIG) instead of ending the
// process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = bytes;
        applied_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() { lift(); }
    bool applied() const { return applied_; }
    void lift()
    {
        if (!applied_)
            return;
        applied_ = false;
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit old_{};
    void (*signal_)(int) = nullptr;
    bool applied_ = false;
};

} // namespace

class TestImportMenu : public QObject {
    Q_OBJECT
private slots:
    void setsAsTheUserMeetsThem_data();
    void setsAsTheUserMeetsThem();
    void endlessPipeIsRefusedAtTheLimit_data();
    void endlessPipeIsRefusedAtTheLimit();
    void cancelWhileAPipeIsSlowWritesNothing();
    void writeUnderAFileSizeLimitKeepsTheDatabase_data();
    void writeUnderAFileSizeLimitKeepsTheDatabase();
};

// What the summary's Import writes, clones left out (as the window starts).
void TestImportMenu::setsAsTheUserMeetsThem_data()
{
    QTest::addColumn<QByteArray>("sets");
    QTest::addColumn<QStringList>("newMakers");
    QTest::addColumn<QStringList>("newGames"); // manufacturer|game
    // A Neo-Geo game names the BIOS in romof, but it is no clone: only cloneof makes one.
    QTest::newRow("a BIOS-based parent is imported, its clone is not")
        << QByteArray(R"(<machine name="neogeo" isbios="yes">
    <description>Neo-Geo MV-6</description><manufacturer>SNK</manufacturer></machine>
  <machine name="mslug" romof="neogeo">
    <description>Metal Slug - Super Vehicle-001</description><manufacturer>Nazca</manufacturer>
  </machine>
  <machine name="mslugj" cloneof="mslug" romof="mslug">
    <description>Metal Slug (Japan)</description><manufacturer>Nazca</manufacturer>
  </machine>)")
        << QStringList{"Nazca"} << QStringList{"Nazca|Metal Slug - Super Vehicle-001"};
    QTest::newRow("a manufacturer written with blanks and line breaks is the one that exists")
        << QByteArray("<machine name=\"strider\">\n    <description>\n      Strider\t\n    "
                      "</description>\n    <manufacturer>\n      Capcom  \n    </manufacturer>\n"
                      "  </machine>")
        << QStringList{} << QStringList{"Capcom|Strider"};
}

void TestImportMenu::setsAsTheUserMeetsThem()
{
    QFETCH(QByteArray, sets);
    QFETCH(QStringList, newMakers);
    QFETCH(QStringList, newGames);
    TestDb db;
    QVERIFY(db.session().execute("insert into MAKER(MAKER_NAME) values ('Capcom')"));
    const QStringList makers = db.rows("select MAKER_NAME from MAKER order by ID");
    const QString gamesSql = "select MAKER_NAME, GAME_NAME from GAME join MAKER on MAKER.ID = "
                             "GAME.MAKER_ID order by GAME.ID";
    const QStringList games = db.rows(gamesSql);
    const QString path = writeFile(db.dir() + "/mame.xml",
                                   "<?xml version=\"1.0\"?>\n<mame>\n  " + sets + "\n</mame>\n");
    TESK w;
    w.show();
    answerFileDialog(path);
    pressImport();
    QString done;
    answerBoxAfterProgress(&done);
    importFromMenu(w);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(done, QStringLiteral("%1 manufacturers and %2 games were imported.")
                       .arg(newMakers.size())
                       .arg(newGames.size()));
    QCOMPARE(db.rows("select MAKER_NAME from MAKER order by ID"), makers + newMakers);
    QCOMPARE(db.rows(gamesSql), games + newGames);
}

// The pipe is refused once it passes a limit, with the limit in the message, and what the
// import keeps does not grow with what it reads: one set, or one row, over and over.
void TestImportMenu::endlessPipeIsRefusedAtTheLimit_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<qint64>("limit"); // 0: the program's own
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a machine list that never ends")
        << QStringLiteral("printf '<mame>\\n'; exec yes \"%1\"").arg(QLatin1String(endlessSet))
        << qint64(32 * 1024 * 1024)
        << "The file is larger than 33,554,432 bytes, the most a game list may have.";
    QTest::newRow("CSV rows that never end")
        << "exec yes 'Atari,Gauntlet'" << qint64(0)
        << "At line 1000001: the file has more than 1,000,000 rows, the most a game list may "
           "have.";
}

void TestImportMenu::endlessPipeIsRefusedAtTheLimit()
{
    QFETCH(QString, script);
    QFETCH(qint64, limit);
    QFETCH(QString, refusal);
    TestDb db;
    setImportByteLimitForTests(limit);
    auto restore = qScopeGuard([] { setImportByteLimitForTests(0); });
    const QString fifo = db.dir() + "/endless.xml";
    PipeWriter writer(fifo, script);
    TESK w;
    w.show();
    const QStringList before = db.contents();
    answerFileDialog(fifo);
    QString said;
    answerBoxAfterProgress(&said);
    qint64 growth = 0;
    {
        HeapPeak heap;
        importFromMenu(w);
        growth = heap.growth();
    }
    QVERIFY(modalAnswersUsed());
    QCOMPARE(said, "The game list cannot be imported: " + refusal +
                       "\nNothing was written. Correct the file or choose another one.");
    QCOMPARE(db.contents(), before);
    QVERIFY2(growth < 8 * 1024 * 1024, qPrintable(QString::number(growth)));
    // The pipe was closed: its writer has ended.
    QTRY_VERIFY_WITH_TIMEOUT(writer.sh.state() == QProcess::NotRunning, 10000);
}

void TestImportMenu::cancelWhileAPipeIsSlowWritesNothing()
{
    TestDb db;
    const QString fifo = db.dir() + "/slow.xml";
    PipeWriter writer(fifo, QStringLiteral("printf '<mame>\\n'; while :; do echo \"%1\"; sleep "
                                           "0.05; done")
                                .arg(QLatin1String(endlessSet)));
    TESK w;
    w.show();
    const QStringList before = db.contents();
    NoOtherWindow only({"QFileDialog", "QProgressDialog"});
    answerFileDialog(fifo);
    QString label;
    bool busy = false;
    whenWindow<QProgressDialog>([&](QProgressDialog* dlg) {
        label = dlg->labelText();
        busy = dlg->maximum() == 0;
        QTest::mouseClick(dlg->findChild<QPushButton*>(), Qt::LeftButton);
    });
    importFromMenu(w);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(only.seen, QStringList());
    QCOMPARE(label, QStringLiteral("Reading slow.xml: 0 MB so far…"));
    QVERIFY(busy); // a pipe's size is not known
    QCOMPARE(db.contents(), before);
    QTRY_VERIFY_WITH_TIMEOUT(writer.sh.state() == QProcess::NotRunning, 10000);
}

// A write that meets a file size limit (as "ulimit -f" sets one) fails with a message that
// says what to do, and the database keeps what it had. The limit is the file's size (the file
// cannot grow) or 1 KiB (not even the journal can be written).
void TestImportMenu::writeUnderAFileSizeLimitKeepsTheDatabase_data()
{
    QTest::addColumn<bool>("atFileSize");
    QTest::newRow("the file's size") << true;
    QTest::newRow("1 KiB") << false;
}

void TestImportMenu::writeUnderAFileSizeLimitKeepsTheDatabase()
{
    QFETCH(bool, atFileSize);
    TestDb db;
    QByteArray csv;
    for (int i = 0; i < 4000; ++i)
        csv += "Maker " + QByteArray::number(i) + ",Game " + QByteArray::number(i) + "\n";
    const QString path = writeFile(db.dir() + "/games.csv", csv);
    TESK w;
    w.show();
    const QStringList before = db.contents();
    std::optional<FileSizeLimit> limit;
    answerFileDialog(path);
    whenWindow<ImportSummaryDlg>([&](ImportSummaryDlg* dlg) {
        limit.emplace(atFileSize ? rlim_t(QFileInfo(db.path()).size()) : rlim_t(1024));
        QTest::mouseClick(dlg->importButton(), Qt::LeftButton);
    });
    QString said;
    answerBoxAfterProgress(&said, [&] { limit.reset(); });
    importFromMenu(w);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(said.startsWith("The games could not be written, so nothing was imported.\nThe disk "
                             "that holds the database file is full. Free some space on it, then "
                             "try again.\n"),
             qPrintable(said));
    QCOMPARE(db.contents(), before);
    QCOMPARE(db.value("pragma integrity_check").toString(), QStringLiteral("ok"));
    QVERIFY(!QFile::exists(db.path() + "-journal"));
}

QTEST_MAIN(TestImportMenu)
#include "tst_importmenu.moc"
