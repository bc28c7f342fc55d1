// Where a board's attachments are reached: the list's and the tree's "Attachments…", the tree's
// clip mark, the links that go with their board or entry, and the thumbnails in the report.
#include "CompanionFault.h"
#include "Inventory.h"
#include "attachments/AttachmentFiles.h"
#include "attachments/AttachmentStore.h"
#include "attachments/AttachmentsDlg.h"
#include "exchange/Report.h"
#include "inventory/ActionDlg.h"
#include "inventory/ClipMark.h"
#include "inventory/MyImages.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbsDlg.h"

#include <QTextDocument>
#include <QTreeWidget>

using OwnerList = QList<qint64>; // entry keys; 0 stands for the board's own files

class TestAttachmentReach : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerImages(); }
    void init();
    void cleanup();

    void clipMarkOnEntriesWithFiles_data();
    void clipMarkOnEntriesWithFiles();
    void treeCommandOpensTheEntrysFiles_data();
    void treeCommandOpensTheEntrysFiles();
    void listCommandOpensTheBoardsFiles();
    void removalTakesTheLinks_data();
    void removalTakesTheLinks();
    void reusedKeyStartsWithoutFiles_data();
    void reusedKeyStartsWithoutFiles();
    void unusableCompanionIsTold_data();
    void unusableCompanionIsTold();
    void reportShowsTheThumbnails();

private:
    std::unique_ptr<TestDb> db;
};

namespace {
// Board 1 "Strider" with A (11), a1 (12) under A, B (13); board 2 "Gauntlet" with C (21).
void addBoards(TestDb& db)
{
    QVERIFY(db.session().execute(
        "insert into PCB (ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG) values "
        "(1, 1, 1, 1, 'S-1'), (2, 3, 1, 1, 'G-1')"));
    QVERIFY(db.session().execute(
        "insert into PCB_ACTION (ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
        "ACTION_TYPE) values (11, 1, 0, '2012-01-01 10:00:00', 'A', '0', 0), "
        "(12, 1, 1, '2012-01-02 10:00:00', 'a1', '0', 1), "
        "(13, 1, 0, '2012-01-03 10:00:00', 'B', '0', 0), "
        "(21, 2, 0, '2012-01-01 10:00:00', 'C', '0', 0)"));
}

AttachmentOwner ownerOf(qint64 board, qint64 entry)
{
    return {board, entry ? std::optional<qint64>(entry) : std::nullopt};
}

// Links a small picture (or, with `picture` false, a text file) to each owner; returns the names.
QStringList attach(TestDb& db, qint64 board, const OwnerList& entries, bool picture = true)
{
    static int n = 0;
    QStringList names;
    for (qint64 e : entries) {
        const QString name = QStringLiteral("file-%1.%2").arg(++n).arg(picture ? "png" : "txt");
        const QByteArray bytes = picture ? attachmentFiles::picture("PNG", 40, 30)
                                         : QByteArray("notes ") + QByteArray::number(n);
        AttachmentError error;
        if (!AttachmentStore::instance().add(ownerOf(board, e),
                                             attachmentFiles::write(db.dir(), name, bytes), &error))
            qWarning("cannot attach: %s %s", qPrintable(error.message), qPrintable(error.detail));
        names << name;
    }
    return names;
}

// The names the Attachments window shows.
QStringList shownNames(AttachmentsDlg* a)
{
    QStringList out;
    for (const Attachment& f : a->model()->attachments())
        out << f.name;
    return out;
}

int linksOf(qint64 board, qint64 entry)
{
    AttachmentError error;
    const int n = int(AttachmentStore::instance().list(ownerOf(board, entry), &error).size());
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error.message));
    return n;
}

QStringList marked(PcbDlg* w)
{
    QStringList out;
    for (QTreeWidgetItemIterator it(w->TC_AnalysisAction); *it; ++it)
        if ((*it)->data(0, ClipMarkRole).toBool())
            out << (*it)->text(0);
    return out;
}

QTreeWidgetItem* itemNamed(PcbDlg* w, const QString& text)
{
    const auto found = w->TC_AnalysisAction->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

void treeMenu(PcbDlg* w, QTreeWidgetItem* item, const QString& entry)
{
    QWidget* v = w->TC_AnalysisAction->viewport();
    whenMenu(entry);
    rightClick(v, item ? w->TC_AnalysisAction->visualItemRect(item).center()
                       : QPoint(10, v->height() - 5));
}

void inEditor(qint64 board, std::function<void(PcbDlg*)> body)
{
    PcbDlg dlg;
    whenWindow<PcbDlg>([body](PcbDlg* w) {
        body(w);
        QTest::mouseClick(w->cancel, Qt::LeftButton);
    });
    dlg.RunEdit(board);
    QVERIFY(modalAnswersUsed());
}

void listMenu(PcbsDlg& dlg, qint64 board, const QString& entry)
{
    int row = -1;
    for (int i = 0; i < dlg.TAB_pcbs->count(); ++i)
        if (dlg.TAB_pcbs->key(i).toLongLong() == board)
            row = i;
    QVERIFY(row >= 0);
    whenMenu(entry);
    rightClick(dlg.TAB_pcbs->viewport(), rowPoint(dlg.TAB_pcbs, row, 1));
}
} // namespace

void TestAttachmentReach::init()
{
    AttachmentStore::resetInstance();
    db = std::make_unique<TestDb>();
    addInventoryFixture(*db);
    addBoards(*db);
}

void TestAttachmentReach::cleanup()
{
    AttachmentStore::resetInstance();
    db.reset();
}

void TestAttachmentReach::clipMarkOnEntriesWithFiles_data()
{
    QTest::addColumn<OwnerList>("withFiles");
    QTest::addColumn<QStringList>("marks");
    QTest::newRow("none") << OwnerList{} << QStringList{};
    QTest::newRow("the board only") << OwnerList{0} << QStringList{"Analysis & Actions"};
    QTest::newRow("an action under an analysis") << OwnerList{12} << QStringList{"a1"};
    QTest::newRow("board and two analyses")
        << OwnerList{0, 11, 13} << QStringList{"Analysis & Actions", "A", "B"};
    // Another board's files, and a link naming an entry of another board, mark nothing here.
    QTest::newRow("other board") << OwnerList{} << QStringList{};
}

void TestAttachmentReach::clipMarkOnEntriesWithFiles()
{
    QFETCH(OwnerList, withFiles);
    QFETCH(QStringList, marks);
    // The tree as it is built without a companion file: its statements, and its texts.
    db->startTrace();
    QStringList plainTexts;
    inEditor(1, [&](PcbDlg* w) {
        for (QTreeWidgetItemIterator it(w->TC_AnalysisAction); *it; ++it)
            plainTexts << (*it)->text(0);
    });
    const QStringList plainTrace = db->trace();

    attach(*db, 1, withFiles);
    if (QLatin1String(QTest::currentDataTag()) == "other board") {
        attach(*db, 2, {0, 21});
        attach(*db, 2, {12});
    }
    db->clearTrace();
    inEditor(1, [&](PcbDlg* w) {
        QCOMPARE(marked(w), marks);
        QStringList texts;
        for (QTreeWidgetItemIterator it(w->TC_AnalysisAction); *it; ++it)
            texts << (*it)->text(0);
        QCOMPARE(texts, plainTexts);
        // The mark is painted after the entry's text, within its row: what changes when it goes.
        QTreeWidget* tree = w->TC_AnalysisAction;
        for (const QString& m : marks) {
            QTreeWidgetItem* item = itemNamed(w, m);
            const QImage with = tree->viewport()->grab().toImage();
            item->setData(0, ClipMarkRole, false);
            const QImage without = tree->viewport()->grab().toImage();
            item->setData(0, ClipMarkRole, true);
            QRect changed;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    if (with.pixel(x, y) != without.pixel(x, y))
                        changed |= QRect(x, y, 1, 1);
            const QRect row = tree->visualItemRect(item);
            QVERIFY2(!changed.isEmpty(), qPrintable(m));
            QVERIFY2(row.contains(changed), qPrintable(m));
            QVERIFY2(changed.left() > row.left() + tree->fontMetrics().horizontalAdvance(m),
                     qPrintable(m));
        }
    });
    QCOMPARE(db->trace(), plainTrace);
}

void TestAttachmentReach::treeCommandOpensTheEntrysFiles_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<qint64>("entry");
    QTest::newRow("root: the board's own") << "Analysis & Actions" << qint64(0);
    QTest::newRow("action") << "a1" << qint64(12);
}

void TestAttachmentReach::treeCommandOpensTheEntrysFiles()
{
    QFETCH(QString, node);
    QFETCH(qint64, entry);
    const QStringList own = attach(*db, 1, {entry});
    for (qint64 other : {0, 11, 12})
        if (other != entry)
            attach(*db, 1, {other});
    attach(*db, 2, {0});
    QStringList shown;
    inEditor(1, [&](PcbDlg* w) {
        QVERIFY(marked(w).contains(node));
        whenWindow<AttachmentsDlg>([&](AttachmentsDlg* a) {
            shown = shownNames(a);
            // The file goes (as another window of the program could do), then the window closes.
            for (const Attachment& f : a->model()->attachments())
                QVERIFY(AttachmentStore::instance().remove(f.link));
            QTest::mouseClick(a->BTN_Close, Qt::LeftButton);
        });
        treeMenu(w, itemNamed(w, node), "Attachments…");
        QVERIFY(modalAnswersUsed());
        // The mark is read again once the window is closed.
        QVERIFY(!marked(w).contains(node));
        QCOMPARE(marked(w).size(), 2);
    });
    QCOMPARE(shown, own);
}

void TestAttachmentReach::listCommandOpensTheBoardsFiles()
{
    const QStringList own = attach(*db, 2, {0});
    attach(*db, 2, {21});
    attach(*db, 1, {0});
    PcbsDlg dlg;
    showExposed(dlg);
    QStringList shown;
    QString title, status;
    whenWindow<AttachmentsDlg>([&](AttachmentsDlg* a) {
        shown = shownNames(a);
        title = a->windowTitle();
        status = a->L_Status->text();
        QTest::mouseClick(a->BTN_Close, Qt::LeftButton);
    });
    listMenu(dlg, 2, "Attachments…");
    QVERIFY(modalAnswersUsed());
    QCOMPARE(shown, own);
    QCOMPARE(title, QStringLiteral("Attachments"));
    // The status line names the board by its game, as the list's first column shows it.
    QCOMPARE(status, QStringLiteral("Atari - Gauntlet: 1 file"));
}

void TestAttachmentReach::removalTakesTheLinks_data()
{
    QTest::addColumn<bool>("board"); // the board from the list, else the entry B from the tree
    QTest::newRow("board") << true;
    QTest::newRow("entry") << false;
}

void TestAttachmentReach::removalTakesTheLinks()
{
    QFETCH(bool, board);
    attach(*db, 1, {0, 11, 12, 13});
    attach(*db, 2, {0, 21});
    if (board) {
        PcbsDlg dlg;
        showExposed(dlg);
        answerBox(QMessageBox::Yes);
        listMenu(dlg, 1, "Remove");
        QVERIFY(modalAnswersUsed());
        QCOMPARE(db->count("PCB"), 1);
    } else {
        inEditor(1, [&](PcbDlg* w) {
            answerBox(QMessageBox::Yes);
            treeMenu(w, itemNamed(w, "B"), "Remove");
            QVERIFY(modalAnswersUsed());
            QCOMPARE(marked(w), (QStringList{"Analysis & Actions", "A", "a1"}));
        });
    }
    QCOMPARE(linksOf(1, 0), board ? 0 : 1);
    QCOMPARE(linksOf(1, 11), board ? 0 : 1);
    QCOMPARE(linksOf(1, 12), board ? 0 : 1);
    QCOMPARE(linksOf(1, 13), 0);
    QCOMPARE(linksOf(2, 0), 1);
    QCOMPARE(linksOf(2, 21), 1);
}

void TestAttachmentReach::reusedKeyStartsWithoutFiles_data()
{
    QTest::addColumn<bool>("board"); // a new board, else a new analysis of board 1
    QTest::newRow("board") << true;
    QTest::newRow("entry") << false;
}

void TestAttachmentReach::reusedKeyStartsWithoutFiles()
{
    QFETCH(bool, board);
    // Another program removed board 2 and its entry 21, the last rows, and left their links;
    // an entry 14 (the next key once 21 is gone) had links too.
    attach(*db, 2, {0, 21});
    attach(*db, 1, {14});
    attach(*db, 2, {14});
    QVERIFY(db->session().execute("delete from PCB_ACTION where ID = 21"));
    if (board) {
        QVERIFY(db->session().execute("delete from PCB where ID = 2"));
        PcbsDlg dlg;
        showExposed(dlg);
        answerFormWith<PcbDlg>([](PcbDlg* w) {
            QVERIFY(pickEntry(w->DL_Game, "Capcom - Forgotten Worlds"));
            QVERIFY(pickEntry(w->DL_Type, "Original"));
            QVERIFY(pickEntry(w->DL_State, "Fully working"));
            QTest::keyClicks(w->ES_Tag, "NEW");
        });
        answerBox(QMessageBox::No); // no initial analysis
        whenMenu("Create");
        rightClick(dlg.TAB_pcbs->viewport(), QPoint(20, dlg.TAB_pcbs->viewport()->height() - 5));
        QVERIFY(modalAnswersUsed());
        QCOMPARE(db->value("select max(ID) from PCB").toLongLong(), 2);
        QCOMPARE(linksOf(2, 0), 0);
        QCOMPARE(linksOf(2, 21), 0);
        QCOMPARE(linksOf(1, 14), 1); // another board's link is not this board's
        return;
    }
    inEditor(1, [&](PcbDlg* w) {
        whenWindow<ActionDlg>([](ActionDlg* a) {
            QTest::keyClicks(a->DE_Comment, "new");
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        treeMenu(w, nullptr, "Add analysis");
        QVERIFY(modalAnswersUsed());
        QVERIFY(itemNamed(w, "new"));
        QCOMPARE(marked(w), QStringList{});
    });
    QCOMPARE(db->value("select ID from PCB_ACTION where COMMENTARY = 'new'").toLongLong(), 14);
    QCOMPARE(linksOf(1, 14), 0);
    QCOMPARE(linksOf(2, 14), 1);
}

void TestAttachmentReach::unusableCompanionIsTold_data()
{
    QTest::addColumn<bool>("locked"); // locked by another program, else damaged
    QTest::newRow("locked") << true;
    QTest::newRow("damaged") << false;
}

void TestAttachmentReach::unusableCompanionIsTold()
{
    QFETCH(bool, locked);
    attach(*db, 1, {0, 11});
    AttachmentStore::resetInstance();
    std::optional<DbLock> lock;
    QVERIFY(spoilCompanion(AttachmentStore::companionPath(db->path()), locked, lock));
    // The board is removed all the same, and the user is told that its files could not go.
    PcbsDlg dlg;
    showExposed(dlg);
    QString told;
    answerBox(QMessageBox::Yes);
    answerBox(QMessageBox::Ok, &told);
    listMenu(dlg, 1, "Remove");
    QVERIFY(modalAnswersUsed());
    QVERIFY2(told.contains("could not be updated"), qPrintable(told));
    QCOMPARE(db->count("PCB"), 1);
    QCOMPARE(db->count("PCB_ACTION"), 1);
    // The other board's editor still opens and works, without marks; its new entry is stored
    // and the user is told again that the attachments could not follow.
    inEditor(2, [&](PcbDlg* w) {
        QCOMPARE(marked(w), QStringList{});
        QVERIFY(itemNamed(w, "C"));
        whenWindow<ActionDlg>([](ActionDlg* a) {
            QTest::keyClicks(a->DE_Comment, "still works");
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        told.clear();
        answerBox(QMessageBox::Ok, &told);
        treeMenu(w, nullptr, "Add analysis");
        QVERIFY(modalAnswersUsed());
        QVERIFY(itemNamed(w, "still works"));
    });
    QVERIFY2(told.contains("could not be updated"), qPrintable(told));
    QCOMPARE(db->value("select count(*) from PCB_ACTION where COMMENTARY = 'still works'").toInt(), 1);
}

void TestAttachmentReach::reportShowsTheThumbnails()
{
    attach(*db, 1, {0, 12});
    attach(*db, 1, {13}, false); // a text file has no thumbnail
    QString error;
    std::unique_ptr<QTextDocument> doc(boardReport(1, {}, &error));
    QVERIFY2(doc, qPrintable(error));
    const QString html = doc->toHtml();
    QCOMPARE(html.count("src=\"thumb:"), 2);
    for (const char* name : {"thumb:0", "thumb:1"}) {
        const QImage image = doc->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
        QVERIFY2(!image.isNull(), name);
    }
    // The board's own picture stands before the tree, a1's after a1's line.
    const QString text = doc->toPlainText();
    QVERIFY(html.indexOf("thumb:0") < html.indexOf("Analysis &amp; Actions"));
    QVERIFY(html.indexOf("thumb:1") > html.indexOf("a1"));
    QVERIFY(text.contains("file-"));
}

QTEST_MAIN(TestAttachmentReach)
#include "tst_attachmentreach.moc"
