// A database that opens (its header and schema are sound) but whose data pages are garbage, as
// after a disk fault while the program runs. The windows show the database's own error text when
// they read or write the damaged table, never crash, and keep working on the tables that are
// sound.
#include "InPlaceGrid.h"
#include "TestSupport.h"
#include "db/Schema.h"
#include "db/Seed.h"
#include "reference/PcbStateDlg.h"
#include "sql/SqlConnection.h"
#include "widgets/ColorPusher.h"
#include "widgets/SqlArray.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

namespace {
const QString malformed = QStringLiteral("database disk image is malformed");

// A database with many rows in the reference tables.
bool makeDatabase(const QString& path)
{
    Session s;
    if (!s.open(path) || !upgradeSchema(&s))
        return false;
    Session::setDefault(&s);
    seedDefaults();
    Session::setDefault(nullptr);
    if (!s.begin())
        return false;
    for (const char* t : {"PCB_TYPE", "PCB_FAULT", "LOCATION"})
        for (int i = 0; i < 300; ++i)
            if (!s.execute(QStringLiteral("insert into %1 (LABEL) values (?)").arg(QLatin1String(t)),
                           {QStringLiteral("label %1 ").arg(i).repeated(8)}))
                return false;
    return s.commit().ok();
}

// Writes random bytes over every page of `table` and its indexes (found through SQLite's dbstat
// table where it is built in, else their root pages), leaving the header and the schema page
// intact, and marks the file as changed so that a connection that has it open reads it anew.
bool damage(const QString& path, const QString& table, quint32 seed)
{
    SqlConnection db;
    db.open(path, SqlConnection::Access::ReadOnly);
    const int pageSize = int(db.integer("pragma page_size").value_or(0));
    const QByteArray byStat = "select pageno from dbstat where name in (select name from "
                              "sqlite_master where tbl_name = '" + table.toLatin1() + "')";
    const QByteArray byRoot =
        "select rootpage from sqlite_master where tbl_name = '" + table.toLatin1() + "'";
    std::optional<QList<qint64>> found = db.integers(byStat.constData());
    if (!found)
        found = db.integers(byRoot.constData());
    const QList<qint64> pages = found.value_or(QList<qint64>());
    db.close();
    if (pages.isEmpty() || pageSize <= 0 || pages.contains(1))
        return false;

    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QRandomGenerator rng(seed);
    for (const qint64 page : pages) {
        QByteArray garbage(pageSize, Qt::Uninitialized);
        for (char& c : garbage)
            c = char(rng.bounded(256));
        garbage[0] = char(0x7F); // no B-tree page starts so, whatever the rest says
        f.seek((page - 1) * pageSize);
        f.write(garbage);
    }
    // The file change counter (offset 24, big-endian).
    f.seek(24);
    QByteArray counter = f.read(4);
    counter[3] = char(counter[3] + 1);
    f.seek(24);
    f.write(counter);
    return true;
}

// Answers the next modal window, keeping its title and all the text it shows.
void answerAny(QString* title, QString* text)
{
    whenModal([title, text](QWidget* w) {
        *title = w->windowTitle();
        QStringList parts;
        if (auto* box = qobject_cast<QMessageBox*>(w))
            parts << box->text() << box->informativeText() << box->detailedText();
        for (auto* l : w->findChildren<QLabel*>())
            parts << l->text();
        for (auto* e : w->findChildren<QPlainTextEdit*>())
            parts << e->toPlainText();
        *text = parts.join(u'\n');
        w->close();
    });
}
} // namespace

class TestDamagedFile : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { clearModalAnswers(); }
    void gridWindows_data();
    void gridWindows();
    void statesWindow();
};

void TestDamagedFile::gridWindows_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("action");
    for (const char* t : {"PCB_TYPE", "PCB_FAULT"})
        for (const char* a : {"insert", "rename", "delete"})
            QTest::addRow("%s, %s", t, a) << t << a;
}

namespace {
using GridWindow = InPlaceGrid;
} // namespace

void TestDamagedFile::gridWindows()
{
    QFETCH(QString, table);
    QFETCH(QString, action);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.db"));
    QVERIFY(makeDatabase(path));
    Session s;
    QVERIFY(s.open(path));
    Session::setDefault(&s);
    auto w = std::make_unique<GridWindow>(table);
    w->dlg->show();
    QVERIFY(w->grid->count() > 300);

    // The disk goes bad under the open window.
    QVERIFY(damage(path, table, 99));
    QString title, text;
    answerAny(&title, &text);
    if (action == u"insert") {
        QTest::keyClick(w->grid, Qt::Key_Insert);
        w->edit->setText(QStringLiteral("New"));
        QTest::keyClick(w->edit, Qt::Key_Return);
    } else if (action == u"rename") {
        w->grid->setCursor(5);
        QVERIFY(w->grid->doEdit());
        w->edit->setText(QStringLiteral("Renamed"));
        QTest::keyClick(w->edit, Qt::Key_Return);
    } else {
        w->grid->setCursor(5);
        // The boards are sound, so the in-use check passes and the question comes first.
        clearModalAnswers();
        answerBox(QMessageBox::Ok);
        answerAny(&title, &text);
        QTest::keyClick(w->grid, Qt::Key_Delete);
    }
    QVERIFY(QTest::qWaitFor([&] { return !title.isEmpty(); }, 5000));
    clearModalAnswers();
    QVERIFY2(text.contains(malformed), qPrintable(title + ": " + text));
    // The window goes on: the edit can be dropped and the window closed.
    if (w->grid->isEdit())
        QTest::keyClick(w->edit, Qt::Key_Escape);
    QVERIFY(!w->grid->isEdit());
    w.reset();

    // Opened again, the window says it cannot read the table, and shows what it could read.
    title.clear();
    text.clear();
    answerAny(&title, &text);
    w = std::make_unique<GridWindow>(table);
    QVERIFY2(modalAnswersUsed(0), "reading a damaged table showed no error");
    clearModalAnswers();
    QCOMPARE(title, QStringLiteral("Database error"));
    QVERIFY2(text.contains(malformed) && text.contains(QStringLiteral("Can't read records.")),
             qPrintable(text));
    w->dlg->show();
    w.reset();

    // The other tables are sound, and their window works.
    const QString other = table == u"PCB_TYPE" ? QStringLiteral("PCB_FAULT") : QStringLiteral("PCB_TYPE");
    w = std::make_unique<GridWindow>(other);
    const int rows = w->grid->count();
    QTest::keyClick(w->grid, Qt::Key_Insert);
    w->edit->setText(QStringLiteral("Still works"));
    QTest::keyClick(w->edit, Qt::Key_Return);
    QVERIFY(!w->grid->isEdit());
    QCOMPARE(w->grid->count(), rows + 1);
    Sql q(&s);
    QVERIFY(q.execute("select count(*) from " + other + " where LABEL = ?", {QStringLiteral("Still works")}) && q.fetch());
    QCOMPARE(q[0].toInt(), 1);
    w.reset();
    Session::setDefault(nullptr);
}

void TestDamagedFile::statesWindow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.db"));
    QVERIFY(makeDatabase(path));
    Session s;
    QVERIFY(s.open(path));
    Session::setDefault(&s);
    QString title, text;
    {
        PcbStateDlg dlg;
        dlg.show();
        QCOMPARE(dlg.TAB_pcbStateArray->count(), 8);
        QVERIFY(damage(path, QStringLiteral("PCB_STATE"), 7));
        // A new colour cannot be saved: the window says why.
        answerAny(&title, &text);
        auto* pusher = qobject_cast<ColorPusher*>(dlg.TAB_pcbStateArray->cellCtrl(2, 1));
        QVERIFY(pusher);
        pusher->setValue(255);
        if (pusher->whenAction)
            pusher->whenAction();
        QVERIFY(QTest::qWaitFor([&] { return !title.isEmpty(); }, 5000));
        QVERIFY2(text.contains(malformed), qPrintable(title + ": " + text));
    }
    title.clear();
    text.clear();
    answerAny(&title, &text);
    {
        PcbStateDlg dlg;
        QVERIFY2(modalAnswersUsed(0), "reading a damaged table showed no error");
        QVERIFY2(text.contains(malformed), qPrintable(title + ": " + text));
    }
    clearModalAnswers();
    Session::setDefault(nullptr);
}

QTEST_MAIN(TestDamagedFile)
#include "tst_damagedfile.moc"
