// What a removal leaves of the attachments' contents: a board removed from the list, or an entry
// removed from its tree, takes every content that no remaining link uses, and keeps, whole, each
// content still linked to another board or entry. On a server, a user who may remove boards but
// not their attachments is told that these stay.
#include "AnalysisTreeFixture.h"
#include "PcbsDlgFixture.h"
#include "attachments/AttachmentFiles.h"
#include "attachments/AttachmentStore.h"

#include <QCryptographicHash>

namespace {
// The files of the fixture and where each is linked: entry keys of board `board`, 0 for the
// board's own files. Two files of the same content share one stored content.
struct Linked {
    const char* name;
    QByteArray bytes;
    qint64 board;
    QList<qint64> entries;
};

QList<Linked> linkedFiles()
{
    return {
        {"board1.txt", "board 1 only", 1, {0, 11}},
        {"shared.png", attachmentFiles::picture("PNG", 30, 20), 1, {0}},
        {"shared copy.png", attachmentFiles::picture("PNG", 30, 20), 2, {0, 21}},
        {"c only.txt", "notes of c", 1, {15}},
        {"a and c.txt", "A and c", 1, {11, 15}},
    };
}

QByteArray digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}
} // namespace

class TestRemovedContents : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerImages(); }
    void init();
    void cleanup();

    void removalTakesUnusedContents_data();
    void removalTakesUnusedContents();
    void attachmentsThatCannotGoAreTold();

private:
    std::unique_ptr<TestDb> db;
    // The digests of the contents stored, in order.
    QStringList storedContents();
};

void TestRemovedContents::init()
{
    AttachmentStore::resetInstance();
    db = std::make_unique<TestDb>();
    addInventoryFixture(*db);
    addEntries(*db);
    for (const Linked& f : linkedFiles()) {
        const QString path = attachmentFiles::write(db->dir(), QString::fromUtf8(f.name), f.bytes);
        for (qint64 e : f.entries) {
            AttachmentError error;
            QVERIFY2(AttachmentStore::instance().add(
                         {f.board, e ? std::optional<qint64>(e) : std::nullopt}, path, &error) > 0,
                     qPrintable(error.message + u' ' + error.detail));
        }
    }
    QCOMPARE(storedContents().size(), 4);
}

void TestRemovedContents::cleanup()
{
    AttachmentStore::resetInstance();
    db.reset();
}

QStringList TestRemovedContents::storedContents()
{
    if (db->onServer())
        return db->rows(QStringLiteral("select SHA256 from ATTACHMENT_BLOB order by SHA256"));
    Session companion;
    if (const SqlResult opened = companion.open(AttachmentStore::companionPath(db->path()));
        !opened)
        return {QStringLiteral("cannot open: ") + opened.text()};
    QStringList found;
    Sql q(&companion);
    if (const SqlResult read =
            q.execute(QStringLiteral("select SHA256 from FILE_BLOB order by SHA256"));
        !read)
        return {read.text()};
    while (q.fetch())
        found << q[0].toString();
    return found;
}

void TestRemovedContents::removalTakesUnusedContents_data()
{
    QTest::addColumn<bool>("board"); // board 1 from the list, else its entry c from the tree
    QTest::addColumn<QStringList>("kept"); // the files whose content stays
    QTest::newRow("board") << true << QStringList{"shared copy.png"};
    QTest::newRow("entry") << false << QStringList{"board1.txt", "shared.png", "shared copy.png", "a and c.txt"};
}

void TestRemovedContents::removalTakesUnusedContents()
{
    QFETCH(bool, board);
    QFETCH(QStringList, kept);
    if (board) {
        PcbsDlg dlg;
        showExposed(dlg);
        answerBox(QMessageBox::Yes);
        listMenu(dlg, int(keys(dlg).indexOf(1)), "Remove");
        QVERIFY(modalAnswersUsed());
        QCOMPARE(db->count("PCB"), 2);
    } else {
        inEditor(1, [](PcbDlg* w) {
            answerBox(QMessageBox::Yes);
            treeMenu(w, itemNamed(w, "c"), "Remove");
            QVERIFY(modalAnswersUsed());
            QVERIFY(!itemNamed(w, "c"));
        });
    }
    QStringList expected;
    for (const Linked& f : linkedFiles())
        if (kept.contains(QString::fromUtf8(f.name)))
            expected << QString::fromLatin1(digestOf(f.bytes));
    expected.sort();
    expected.removeDuplicates();
    QCOMPARE(storedContents(), expected);
    // What stays is whole, and its links open it.
    AttachmentStore& store = AttachmentStore::instance();
    for (const Linked& f : linkedFiles()) {
        for (qint64 e : f.entries) {
            const bool gone = board ? f.board == 1 : e == 15;
            const QList<Attachment> now =
                store.list({f.board, e ? std::optional<qint64>(e) : std::nullopt});
            QStringList names;
            for (const Attachment& a : now) {
                names << a.name;
                if (a.name == QString::fromUtf8(f.name)) {
                    AttachmentError error;
                    QCOMPARE(store.content(a.sha256, &error), f.bytes);
                    QVERIFY2(error.isEmpty(), qPrintable(error.message));
                }
            }
            QCOMPARE(names.contains(QString::fromUtf8(f.name)), !gone);
        }
    }
}

void TestRemovedContents::attachmentsThatCannotGoAreTold()
{
    if (onFile())
        QSKIP("on a server only: the file's case is the companion file's own");
    // A bench whose role was given the inventory's tables, and only a look at the attachments.
    const QString role = QStringLiteral("bench_") + db->value("select current_database()").toString();
    for (const QString& grant :
         {QStringLiteral("create role %1 login"),
          QStringLiteral("grant select, insert, update, delete on all tables in schema public to %1"),
          QStringLiteral("grant usage, select on all sequences in schema public to %1"),
          QStringLiteral("revoke insert, update, delete on ATTACHMENT_BLOB, ATTACHMENT_LINK from %1")})
        QVERIFY_SQL(db->session().execute(grant.arg(role)));
    Session bench;
    QVERIFY_SQL(db->openAnother(bench, role));
    Session::setDefault(&bench);
    AttachmentStore::resetInstance();
    QString told;
    {
        PcbsDlg dlg;
        showExposed(dlg);
        answerBox(QMessageBox::Yes);
        answerBox(QMessageBox::Ok, &told);
        listMenu(dlg, int(keys(dlg).indexOf(1)), "Remove");
        QVERIFY(modalAnswersUsed());
        QCOMPARE(keys(dlg), (QList<int>{2, 3}));
    }
    AttachmentStore::resetInstance();
    Session::setDefault(&db->session());
    QVERIFY2(told.startsWith(QLatin1String("The attachments in the server's database could not be "
                                           "updated for this change; the change itself is saved.")),
             qPrintable(told));
    QCOMPARE(db->count("PCB"), 2);
    // The board's files stay, for the clean-up of someone who may change them.
    QCOMPARE(AttachmentStore::instance().orphans().size(), 6);
    QCOMPARE(storedContents().size(), 4);
}

TESK_TEST_MAIN_ON_BOTH(TestRemovedContents)
#include "tst_removedcontents.moc"
