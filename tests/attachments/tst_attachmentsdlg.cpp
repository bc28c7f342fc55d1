// The "Attachments" window driven as a user does: keys with nothing selected and with a file
// selected, adding through the file dialog and by dropping, the caption edited in place, removal
// after the question, a cancelled add, the viewer's keys, the clean-up and a damaged file; the
// commands that read and write the attachments on a file's inventory and on a server's, a file
// over 50 MB, a content another program changed, told when it is opened, and a session the server
// ended.
#include "AttachmentBackends.h"
#include "AttachmentFiles.h"
#include "FocusRound.h"
#include "TestSupport.h"
#include "UserInput.h"
#include "attachments/AttachmentStore.h"
#include "attachments/AttachmentViewer.h"
#include "attachments/AttachmentsDlg.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

using namespace attachmentFiles;

// Takes the URLs the window hands to the system's viewer.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Each handed-over URL is kept in order, so a test can check both that exactly one came and
    // that none did.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, with the URL as its
    // argument, so it must stay a slot called "open" that takes a QUrl.
    void open(const QUrl& url) { urls << url; }
};

// Each test works on an inventory made afresh by init() and thrown away by cleanup(). Tests with a
// `_data` partner run once per row. Keys are sent to whatever widget has the focus, not to a named
// one, so the tests also check that the window moves the focus where the user expects it.
class TestAttachmentsDlg : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before every test row and cleanup() after it, also when the row failed
    // or was skipped.
    void init();
    void cleanup();

    void keysWithNothingSelected();
    void keysWithAFileSelected();
    void viewerKeysAndZoom();
    void addThroughTheFileDialog_data() { backendTable(); }
    void addThroughTheFileDialog();
    void dropFilesAndAFolder();
    void cancelledAddKeepsWholeFiles();
    void fileOver50MBRefused();
    void captionEditedInPlace_data() { backendTable(); }
    void captionEditedInPlace();
    void removeAsksFirst_data() { backendTable(); }
    void removeAsksFirst();
    void openAndSaveAs_data() { backendTable(); }
    void openAndSaveAs();
    void cleanUpAsksFirst_data() { backendTable(); }
    void cleanUpAsksFirst();
    void damagedCompanionShownAndWindowWorks();
    // This table has a second column, so it can't use backendTable().
    void changedContentIsToldWhenOpened_data();
    void changedContentIsToldWhenOpened();
    // There is no `_data` partner, since only a server can end a session; the test makes its
    // server inventory itself.
    void sessionEndedByTheServerIsTold();
    void tabGoesRound();

private:
    // Made for the "server" rows too, where its path serves to check that no companion file
    // appeared beside it.
    std::unique_ptr<TestDb> db;
    // Started by the first row that needs it and then kept for the later rows, because
    // ServerInventory::open() starts it only when it isn't running.
    PgServer pgServer;
    // Null means that the test runs on the file; the helpers and checks choose tables and expected
    // messages by this.
    std::unique_ptr<attachmentBackends::ServerInventory> onServer; // in the "server" rows
    static void backendTable();
    // In the "server" rows, the inventory is a server database holding the same board and entry.
    // False when the test is to end here.
    bool onBackend();
    // Holds the files to be attached and the saved copies, away from the inventory's own folder.
    std::unique_ptr<QTemporaryDir> files;
    std::unique_ptr<AttachmentsDlg> dlg;
    // Board 1's own files: a photo, a PDF that can't be read, a picture (stored in this order).
    void addBoardFiles();
    // The default owner is board 1 itself; {1, 10} is entry 10 of that board.
    AttachmentsDlg& open(const AttachmentOwner& owner = {1, {}});
    QPoint itemPoint(int row) const;
    // After a message box: the user's next key goes to the window again.
    void backToWindow();
    QStringList shownTexts() const;
    QListView* grid() const { return dlg->TAB_Files; }
    // Another program changes one byte in the middle of the stored content of the file `name`.
    void changeOneByte(const QString& name);
};

namespace {
// Board 1 and its entry 10.
SqlResult insertBoardAndEntry(Session& s)
{
    // The board goes in first, as the entry names it in PCB_ID. The first failure is returned and
    // the entry is then not tried.
    if (SqlResult board = s.execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG) "
                                    "values (1, 0, 1, 1, 'S1')");
        !board)
        return board;
    return s.execute("insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, COMMENTARY, FINISHED, "
                     "ACTION_TYPE) values (10, 1, 0, 'x', '0', 0)");
}
} // namespace

// Gives a test two rows, "file" and "server", whose only value is the flag that useBackend()
// fetches.
void TestAttachmentsDlg::backendTable()
{
    attachmentBackends::addBackendColumn();
    for (const auto& [name, server] : attachmentBackends::backends())
        QTest::newRow(name.constData()) << server;
}

// Must be called before the test first asks for AttachmentStore::instance(), so that the store is
// first used with the server's session already the default one. On false the row has been skipped
// or failed, and the caller has to return at once.
bool TestAttachmentsDlg::onBackend()
{
    if (!attachmentBackends::useBackend(pgServer, onServer))
        return false;
    // For "file" init() has already inserted the board and the entry.
    if (!onServer)
        return true;
    if (const SqlResult inserted = insertBoardAndEntry(onServer->session()); !inserted) {
        // QVERIFY can't be used here: on failure it returns without a value, and this function
        // returns bool.
        QTest::qFail(qPrintable(inserted.text()), __FILE__, __LINE__);
        return false;
    }
    return true;
}

// The store is dropped after the new inventory is made, so that nothing a previous test left in it
// is carried into this one.
void TestAttachmentsDlg::init()
{
    db = std::make_unique<TestDb>();
    files = std::make_unique<QTemporaryDir>();
    AttachmentStore::resetInstance();
    QVERIFY(insertBoardAndEntry(db->session()));
}

// Taken down from the user to the used: the window first, then the store it works with, then the
// server inventory whose session the store may be using, and the folders and file inventory last.
void TestAttachmentsDlg::cleanup()
{
    dlg.reset();
    AttachmentStore::resetInstance();
    onServer.reset();
    files.reset();
    db.reset();
}

// The files become rows 0, 1 and 2 of the window, and the tests address them by these numbers. The
// two pictures differ in size, 800 x 600 and 300 x 200, so a test can tell from the size which one
// is shown. A failed check here ends only this helper, not the test that called it.
void TestAttachmentsDlg::addBoardFiles()
{
    AttachmentStore& store = AttachmentStore::instance();
    QVERIFY(store.add({1, {}}, write(files->path(), "front.jpg", picture("JPEG", 800, 600))) > 0);
    QVERIFY(store.add({1, {}}, write(files->path(), "manual.pdf", "%PDF-1.4\nbroken")) > 0);
    QVERIFY(store.add({1, {}}, write(files->path(), "back.png",
                                     picture("PNG", 300, 200, Qt::green, Qt::yellow))) > 0);
}

// Shows the window and waits until it is active, since keys sent earlier could find no focus
// widget. The window is owned by `dlg`; the returned reference is good until the next open() or
// reset.
AttachmentsDlg& TestAttachmentsDlg::open(const AttachmentOwner& owner)
{
    dlg = std::make_unique<AttachmentsDlg>(owner, QStringLiteral("Strider S1"), nullptr);
    showExposed(*dlg);
    dlg->activateWindow();
    // QVERIFY leaves with a bare return, which a function returning a reference can't do, hence
    // the lambda around it.
    [&] { QVERIFY(QTest::qWaitForWindowActive(dlg.get())); }();
    // Puts the keyboard at a known start: the next key goes to the list of files.
    grid()->setFocus();
    return *dlg;
}

// A closed box or menu gives the focus back only after some events, and focusWidget() can be null
// meanwhile. The check is repeated until the focus is inside the window, so that the next key has
// somewhere to go.
void TestAttachmentsDlg::backToWindow()
{
    dlg->activateWindow();
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == dlg.get());
}

// The point is in the coordinates of the grid's viewport, so clicks must be sent to
// grid()->viewport() and not to the grid.
QPoint TestAttachmentsDlg::itemPoint(int row) const
{
    return grid()->visualRect(dlg->model()->index(row)).center();
}

namespace {
// Types the text into the widget a character at a time, as a keyboard of any language does.
void typeText(QWidget* w, const QString& text)
{
    // The events carry the character as text with key code 0, so no keyboard layout or key name is
    // needed, which suits the Arabic letters and the dash in the captions. Each UTF-16 unit is an
    // event of its own, so a character made of two units would arrive in halves.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// Drags the files from the file manager and drops them on the window.
bool dropOn(QWidget* window, const QStringList& paths)
{
    // Lives only until the function returns. That is enough because sendEvent() delivers each
    // event before it comes back.
    QMimeData data;
    QList<QUrl> urls;
    // An item with "://" in it is passed on as the URL it is, which lets a test drop a web address
    // among local paths.
    for (const QString& p : paths)
        urls << (p.contains(QLatin1String("://")) ? QUrl(p) : QUrl::fromLocalFile(p));
    data.setUrls(urls);
    const QPoint at(window->width() / 2, window->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window, &enter);
    // As in a real drag, a window that refuses the entering files gets no drop. True therefore
    // means that the drop was delivered, not that a file was added; the tests check that on the
    // model.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window, &drop);
    return true;
}
} // namespace

// Reads the model's display text: the caption where one is set, the file name otherwise.
QStringList TestAttachmentsDlg::shownTexts() const
{
    QStringList texts;
    for (int i = 0; i < dlg->model()->rowCount(); ++i)
        texts << dlg->model()->index(i).data().toString();
    return texts;
}

void TestAttachmentsDlg::keysWithNothingSelected()
{
    addBoardFiles();
    open();
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Attachments"));
    QCOMPARE(shownTexts(), (QStringList{"front.jpg", "manual.pdf", "back.png"}));
    QVERIFY(!dlg->BTN_Open->isEnabled());
    QVERIFY(!dlg->BTN_Remove->isEnabled());
    // Enter and Delete do nothing without a selected file; the window stays open.
    QVERIFY(opensNoModal([&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    }));
    QVERIFY(dlg->isVisible());
    QVERIFY(!dlg->isViewing());
    QCOMPARE(dlg->model()->rowCount(), 3);
    // A right click on the empty area offers adding only, and selects nothing.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, itemPoint(0));
    QStringList offered;
    // No entry of the menu has this name, so nothing is meant to be picked; the test only wants
    // the list of what was offered.
    whenMenu(QStringLiteral("no such entry"), &offered);
    // Five pixels from the lower right corner, which the three items leave free.
    rightClick(grid()->viewport(), QPoint(grid()->viewport()->width() - 5,
                                          grid()->viewport()->height() - 5));
    QTRY_VERIFY(!offered.isEmpty());
    QCOMPARE(offered, QStringList{"Add…"});
    // Row 0 was selected by the click above, so -1 shows that the right click cleared the
    // selection.
    QCOMPARE(dlg->currentRow(), -1);
    backToWindow();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->result(), int(TopWindow::IDCANCEL));
}

void TestAttachmentsDlg::keysWithAFileSelected()
{
    addBoardFiles();
    open();
    QStringList offered;
    whenMenu(QStringLiteral("no such entry"), &offered);
    rightClick(grid()->viewport(), itemPoint(1));
    QTRY_VERIFY(!offered.isEmpty());
    // The same menu over a file has four more entries than over the empty area.
    QCOMPARE(offered, (QStringList{"Add…", "Open", "Save as…", "Caption", "Remove"}));
    backToWindow(); // the closed menu may leave no focus behind under a busy machine

    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, itemPoint(0));
    QCOMPARE(dlg->currentRow(), 0);
    QVERIFY(dlg->BTN_Open->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(dlg->isViewing());
    QCOMPARE(dlg->L_Viewer->image().size(), QSize(800, 600));
    // The viewer must take the focus, or the Escape that follows would go to the grid and close
    // the window.
    QCOMPARE(QApplication::focusWidget(), dlg->L_Viewer);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dlg->isViewing());
    QVERIFY(dlg->isVisible()); // Escape left the viewer, not the window
    QCOMPARE(dlg->currentRow(), 0);
    QCOMPARE(QApplication::focusWidget(), grid());
    // Delete asks; No keeps the file.
    answerBox(QMessageBox::No);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    // Without this check a Delete that asked nothing would pass as well, since the three files
    // would be there either way.
    QVERIFY(modalAnswersUsed());
    QCOMPARE(dlg->model()->rowCount(), 3);
}

void TestAttachmentsDlg::viewerKeysAndZoom()
{
    addBoardFiles();
    // The picture is stored 400 wide and 200 high; orientation 6 means a quarter turn, so it has
    // to be shown as 200 x 400. It becomes row 3.
    QVERIFY(AttachmentStore::instance().add(
                {1, {}}, write(files->path(), "turned.jpg",
                               withExifOrientation(picture("JPEG", 400, 200), 6))) > 0);
    open();
    doubleClick(grid()->viewport(), itemPoint(0));
    QVERIFY(dlg->isViewing());
    AttachmentViewer* v = dlg->L_Viewer;
    QVERIFY(v->isFitted());
    QVERIFY(v->zoom() < 1.0); // 800 x 600 fitted into the smaller view
    // Key 1 sets the picture's own size, which gives the wheel step below a known zoom to start
    // from; key 0 fits it again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    QCOMPARE(v->zoom(), 1.0);
    // An angle of 120 is one notch of an ordinary wheel, turned away from the user.
    QWheelEvent wheel(QPointF(50, 50), v->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, 120),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(v, &wheel);
    QVERIFY(v->zoom() > 1.0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
    QVERIFY(v->isFitted());
    // Right goes to the next picture, past the PDF; at the end it stays; a photo is shown
    // turned by its EXIF orientation.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // From row 0 straight to row 2: row 1 is the PDF, which the viewer can't show.
    QCOMPARE(dlg->currentRow(), 2);
    QCOMPARE(v->image().size(), QSize(300, 200));
    QVERIFY(v->title().contains(QLatin1String("back.png")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(dlg->currentRow(), 3);
    QCOMPARE(v->image().size(), QSize(200, 400));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(dlg->currentRow(), 3);
    // Two steps back lead from row 3 to 2 and from 2 to 0, past the PDF again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(dlg->currentRow(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(dlg->currentRow(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dlg->isViewing());
    QVERIFY(dlg->isVisible());
}

void TestAttachmentsDlg::addThroughTheFileDialog()
{
    if (!onBackend())
        return;
    open({1, 10});
    QVERIFY(dlg->L_Status->text().contains(QLatin1String("no files yet")));
    const QString a = write(files->path(), "פינים.txt", "pin 1 GND\n");
    const QString b = write(files->path(), "photo.jpg", picture("JPEG", 64, 48));
    // The answers to the menu and the file dialog are prepared before the click, because the click
    // doesn't return until both are closed.
    whenMenu(QStringLiteral("Files…"));
    whenWindow<QFileDialog>([&](QFileDialog* fd) {
        fd->setDirectory(files->path());
        // Several quoted names on one line are how QFileDialog takes more than one file; they are
        // looked up in the directory set just before.
        typeIntoFileDialog(fd, QStringLiteral("\"%1\" \"%2\"").arg(QFileInfo(a).fileName(),
                                                          QFileInfo(b).fileName()));
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(fd, "accept");
    });
    QTest::mouseClick(dlg->BTN_Add, Qt::LeftButton);
    QVERIFY(modalAnswersUsed());
    QTRY_COMPARE(dlg->model()->rowCount(), 2);
    QCOMPARE(shownTexts(), (QStringList{"פינים.txt", "photo.jpg"}));
    QCOMPARE(AttachmentStore::instance().list({1, 10}).size(), 2);
    // The window was opened for entry 10, so the board's own list must stay empty.
    QVERIFY(AttachmentStore::instance().list({1, {}}).isEmpty());
    QCOMPARE(dlg->currentRow(), 1); // the last one added is selected
    QVERIFY(dlg->L_Status->text().contains(QLatin1String("2 files")));
}

void TestAttachmentsDlg::dropFilesAndAFolder()
{
    open();
    QDir(files->path()).mkpath("scans/old");
    const QString one = write(files->path(), "one.png", picture("PNG", 20, 20));
    // The heights 20, 21 and 22 make the three contents different, so none of them can stand in
    // for another.
    write(files->path() + "/scans", "s1.png", picture("PNG", 20, 21));
    write(files->path() + "/scans/old", "s2.png", picture("PNG", 20, 22));
    QVERIFY(dropOn(dlg.get(), {one, files->path() + "/scans", "https://example.com/x.png"}));
    QTRY_COMPARE(dlg->model()->rowCount(), 3);
    // A folder is taken with its subfolders, and the deeper file comes first: s2.png from
    // scans/old stands before s1.png from scans. The web address adds nothing.
    QCOMPARE(shownTexts(), (QStringList{"one.png", "s2.png", "s1.png"}));
}

void TestAttachmentsDlg::cancelledAddKeepsWholeFiles()
{
    open();
    QStringList paths;
    // Forty pictures keep the add busy long enough for the progress window to appear. The names
    // run from p00.jpg to p39.jpg, and the red value i * 6 reaches 234 at most, within the 255 a
    // colour allows, so each picture has its own shade.
    for (int i = 0; i < 40; ++i)
        paths << write(files->path(), QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')),
                       picture("JPEG", 600, 400, QColor(i * 6, 0, 0)));
    int shownAt = -1;
    whenWindow<QProgressDialog>([&](QProgressDialog* p) {
        // Stays -1 if the progress window never came, which the check below tells from a cancel at
        // value 0.
        shownAt = p->value();
        QTest::mouseClick(p->findChild<QPushButton*>(), Qt::LeftButton);
    });
    QVERIFY(dropOn(dlg.get(), paths));
    QVERIFY(modalAnswersUsed());
    QVERIFY(shownAt >= 0);
    const QList<Attachment> stored = AttachmentStore::instance().list({1, {}});
    // Fewer than 40 stored files show that the cancel really cut the add short.
    QVERIFY2(stored.size() < paths.size(), qPrintable(QString::number(stored.size())));
    QCOMPARE(dlg->model()->rowCount(), stored.size());
    // What was added is whole, in order from the first file.
    for (int i = 0; i < stored.size(); ++i) {
        QFile f(paths[i]);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Comparing stored file i with path i shows that the stored files are the first ones
        // dropped, with no gap between them.
        QCOMPARE(stored[i].name, QFileInfo(paths[i]).fileName());
        QCOMPARE(AttachmentStore::instance().content(stored[i].sha256), f.readAll());
    }
    QVERIFY(dlg->isVisible());
}

void TestAttachmentsDlg::fileOver50MBRefused()
{
    open();
    // Makes a file of the given size by resizing it, with no need to build 50 MB in memory. The
    // file is closed when the lambda returns, before the window reads it.
    const auto sized = [this](const QString& name, qint64 size) {
        QFile f(files->filePath(name));
        if (!f.open(QIODevice::WriteOnly) || !f.resize(size))
            QTest::qFail("cannot make the file", __FILE__, __LINE__);
        return f.fileName();
    };
    // One byte over 50 MB (52,428,800 bytes) is refused with a message naming the file.
    QString said;
    answerBox(QMessageBox::Ok, &said);
    QVERIFY(dropOn(dlg.get(), {sized("big scan.pdf", 52428801)}));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(said, QStringLiteral("\"%1\" is larger than 50 MB and can't be attached.")
                       .arg(files->filePath("big scan.pdf")));
    // The refused file left no entry behind.
    QCOMPARE(dlg->model()->rowCount(), 0);
    // Exactly 50 MB is taken.
    backToWindow();
    // 50 * 1024 * 1024 = 52,428,800, so the limit itself is still allowed.
    QVERIFY(dropOn(dlg.get(), {sized("scan.pdf", 52428800)}));
    QTRY_COMPARE(shownTexts(), QStringList{"scan.pdf"});
    QCOMPARE(dlg->model()->attachments().at(0).size, qint64(52428800));
}

void TestAttachmentsDlg::captionEditedInPlace()
{
    if (!onBackend())
        return;
    addBoardFiles();
    open();
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, itemPoint(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    // F2 has to open the item's editor and give it the focus; for any other focus widget the cast
    // yields null and the test stops.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    typeText(editor, QStringLiteral("Side B, \"after\" — ظهر"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The stored caption is the typed text alone, so what the editor held at first was replaced by
    // it.
    QTRY_COMPARE(AttachmentStore::instance().list({1, {}}).at(2).caption,
                 QStringLiteral("Side B, \"after\" — ظهر"));
    QCOMPARE(shownTexts().at(2), QStringLiteral("Side B, \"after\" — ظهر"));
    QVERIFY(dlg->isVisible()); // Enter ended the editing, not the window
    // Escape while editing gives up the change and keeps the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    // Each F2 starts a new editing, so the editor is looked up again and the earlier pointer isn't
    // used any more.
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    typeText(editor, QStringLiteral("dropped"));
    QTest::keyClick(editor, Qt::Key_Escape);
    // Waits for the editing to end before the store is read; otherwise the old caption could be
    // found merely because nothing had happened yet.
    QTRY_COMPARE(QApplication::focusWidget(), grid());
    QVERIFY(dlg->isVisible());
    QCOMPARE(AttachmentStore::instance().list({1, {}}).at(2).caption,
             QStringLiteral("Side B, \"after\" — ظهر"));
}

void TestAttachmentsDlg::removeAsksFirst()
{
    if (!onBackend())
        return;
    addBoardFiles();
    AttachmentStore& store = AttachmentStore::instance();
    // The same photo on the entry: removing it from the board keeps it there.
    QVERIFY(store.add({1, 10}, files->filePath("front.jpg")) > 0);
    open();
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, itemPoint(0));
    QString question;
    answerBox(QMessageBox::Yes, &question);
    QTest::mouseClick(dlg->BTN_Remove, Qt::LeftButton);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(question, QStringLiteral("Remove \"front.jpg\"?"));
    QCOMPARE(shownTexts(), (QStringList{"manual.pdf", "back.png"}));
    // The selection passes to the file that moved up into the removed one's place, now manual.pdf.
    QCOMPARE(dlg->currentRow(), 0);
    QCOMPARE(store.list({1, 10}).size(), 1);
    // The content is shared by both links, so it has to outlive the board's link for as long as
    // the entry's is there.
    QVERIFY(!store.content(store.list({1, 10}).at(0).sha256).isEmpty());
    // From the viewer too: the next picture is shown.
    backToWindow();
    // After the first removal back.png is row 1.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, itemPoint(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(dlg->isViewing());
    answerBox(QMessageBox::Yes);
    QTest::mouseClick(dlg->BTN_Remove, Qt::LeftButton);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(shownTexts(), QStringList{"manual.pdf"});
    // Only the PDF is left and the viewer has no picture to go on to, so it closes and the list is
    // shown.
    QVERIFY(!dlg->isViewing());
}

void TestAttachmentsDlg::openAndSaveAs()
{
    if (!onBackend())
        return;
    addBoardFiles();
    UrlCatcher catcher;
    // While this handler is set, QDesktopServices gives file URLs to the catcher and starts no
    // program of the system.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    open();
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, itemPoint(1));
    QTest::mouseClick(dlg->BTN_Open, Qt::LeftButton);
    // Taken off before the checks, because a failed check leaves the function at once and wouldn't
    // reach a later line.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.urls.size(), 1);
    QFile copy(catcher.urls[0].toLocalFile());
    // The copy handed out keeps the attachment's name, and its ending with it, by which a system
    // commonly picks the program.
    QCOMPARE(QFileInfo(copy).fileName(), QStringLiteral("manual.pdf"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("%PDF-1.4\nbroken"));

    const QString target = files->filePath("saved copy.pdf");
    whenWindow<QFileDialog>([&](QFileDialog* fd) {
        // One full path without quotes, so the space in the name doesn't split it.
        typeIntoFileDialog(fd, target);
        QMetaObject::invokeMethod(fd, "accept");
    });
    QTest::mouseClick(dlg->BTN_SaveAs, Qt::LeftButton);
    QVERIFY(modalAnswersUsed());
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("%PDF-1.4\nbroken"));
}

void TestAttachmentsDlg::cleanUpAsksFirst()
{
    if (!onBackend())
        return;
    // The three links below share one content and differ only in their owner; two of the owners
    // don't exist.
    AttachmentStore& store = AttachmentStore::instance();
    const QString f = write(files->path(), "n.txt", "n");
    QVERIFY(store.add({1, 10}, f) > 0);
    QVERIFY(store.add({2, {}}, f) > 0);  // no board 2
    QVERIFY(store.add({1, 77}, f) > 0);  // no entry 77
    open({1, 10});
    QString question;
    answerBox(QMessageBox::No, &question);
    QTest::mouseClick(dlg->BTN_CleanUp, Qt::LeftButton);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(question.contains(QLatin1String("n.txt (board 2)")), qPrintable(question));
    QVERIFY(question.contains(QLatin1String("n.txt (board 1, entry 77)")));
    // No must leave both orphans where they are.
    QCOMPARE(store.orphans().size(), 2);
    answerBox(QMessageBox::Yes);
    QTest::mouseClick(dlg->BTN_CleanUp, Qt::LeftButton);
    QVERIFY(modalAnswersUsed());
    QVERIFY(store.orphans().isEmpty());
    // The link of entry 10 has an owner and survives the clean-up, though it has the same content
    // as the two removed.
    QCOMPARE(dlg->model()->rowCount(), 1);
    // Nothing left to clean: said so.
    QString said;
    answerBox(QMessageBox::Ok, &said);
    QTest::mouseClick(dlg->BTN_CleanUp, Qt::LeftButton);
    QVERIFY(modalAnswersUsed());
    QVERIFY(!said.isEmpty());
    // On a server nothing was put beside the inventory's file.
    QCOMPARE(QFile::exists(AttachmentStore::companionPath(db->path())), !onServer);
}

void TestAttachmentsDlg::damagedCompanionShownAndWindowWorks()
{
    {
        // A SQLite database starts with a fixed text, so 2048 bytes of 0x7F can't be read as one.
        // The block closes the file before the window opens it.
        QFile f(AttachmentStore::companionPath(db->path()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2048, '\x7f'));
    }
    // Taken before the window opens, to show at the end that neither the opening nor the failed
    // add touched the inventory.
    const QStringList before = db->contents();
    open();
    QVERIFY2(dlg->L_Status->text().contains(QLatin1String("can't be opened")),
             qPrintable(dlg->L_Status->text()));
    QCOMPARE(dlg->model()->rowCount(), 0);
    const QString f = write(files->path(), "a.png", picture("PNG", 10, 10));
    QString said;
    answerBox(QMessageBox::Ok, &said);
    QVERIFY(dropOn(dlg.get(), {f}));
    QVERIFY(modalAnswersUsed());
    // The message has to name the companion file, so the user knows which file is at fault.
    QVERIFY2(said.contains(QLatin1String("TESK-files.db")), qPrintable(said));
    QCOMPARE(db->contents(), before);
    QVERIFY(dlg->isVisible());
    backToWindow();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dlg->isVisible());
}

// Writes over a connection of its own, past the program's store. The SHA256 column is left as it
// was and the length stays the same, so only comparing the digest with the bytes can reveal the
// change.
void TestAttachmentsDlg::changeOneByte(const QString& name)
{
    Session other;
    if (onServer)
        QVERIFY(other.openServer(onServer->conninfo()));
    else
        QVERIFY(other.open(AttachmentStore::companionPath(db->path())));
    const QString blobs = onServer ? "ATTACHMENT_BLOB" : "FILE_BLOB";
    const QString links = onServer ? "ATTACHMENT_LINK" : "FILE_LINK";
    Sql q(&other);
    QVERIFY(q.execute(QStringLiteral("select b.SHA256, b.CONTENT from %1 b join %2 l on l.SHA256 "
                                     "= b.SHA256 where l.FILE_NAME = ?")
                          .arg(blobs, links),
                      {name}));
    QVERIFY(q.fetch());
    const QString digest = q[0].toString();
    QByteArray bytes = q[1].toByteArray();
    // Makes sure that there is a middle byte to change. For manual.pdf, 15 bytes long, it is byte
    // 7, the "4" of "1.4": 0x34 with bit 0x04 flipped is 0x30, a "0".
    QVERIFY(bytes.size() > 8);
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x04);
    const SqlResult changed =
        other.execute(QStringLiteral("update %1 set CONTENT = ? where SHA256 = ?").arg(blobs),
                      {bytes, digest});
    QVERIFY2(changed, qPrintable(changed.text()));
}

void TestAttachmentsDlg::changedContentIsToldWhenOpened_data()
{
    attachmentBackends::addBackendColumn();
    QTest::addColumn<QString>("name");
    // Two places times two files give four rows, named for example "server: viewer".
    for (const auto& [place, server] : attachmentBackends::backends()) {
        // A document goes to the system's viewer, a photo to the window's own.
        QTest::addRow("%s: open", place.constData()) << server << "manual.pdf";
        QTest::addRow("%s: viewer", place.constData()) << server << "front.jpg";
    }
}

void TestAttachmentsDlg::changedContentIsToldWhenOpened()
{
    if (!onBackend())
        return;
    QFETCH(QString, name);
    addBoardFiles();
    changeOneByte(name);
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    open();
    // The files have no captions, so the shown text is the file name and finds the row.
    const int row = int(shownTexts().indexOf(name));
    QVERIFY(row >= 0);
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, itemPoint(row));
    QString said;
    answerBox(QMessageBox::Ok, &said);
    // Enter opens both kinds of file, so the same steps serve the document and the photo.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(modalAnswersUsed());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QVERIFY2(said.contains(QLatin1String("damaged")), qPrintable(said));
    QVERIFY2(said.contains(onServer ? QLatin1String("the server's database")
                                    : QLatin1String("TESK-files.db")),
             qPrintable(said));
    // Nothing of the changed content was shown or handed on; the window goes on.
    QVERIFY(catcher.urls.isEmpty());
    // For the photo row this is the check that counts: the viewer must not have opened on it.
    QVERIFY(!dlg->isViewing());
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->model()->rowCount(), 3);
    // The files whose content is whole still open.
    backToWindow();
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, itemPoint(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(dlg->isViewing());
    // back.png is 300 x 200, so the viewer shows the right file and not one left from before.
    QCOMPARE(dlg->L_Viewer->image().size(), QSize(300, 200));
}

void TestAttachmentsDlg::sessionEndedByTheServerIsTold()
{
    // onBackend() can't be used here, as it fetches a "server" column and this test has no table.
    onServer = std::make_unique<attachmentBackends::ServerInventory>();
    QString why;
    if (!onServer->open(pgServer, &why))
        QSKIP(qPrintable(why));
    QVERIFY(insertBoardAndEntry(onServer->session()));
    addBoardFiles();
    // The server's administrator ends the program's session, from a connection of their own.
    const auto endSession = [this] {
        // value() asks on a new connection, and pg_backend_pid() spares only that one; every other
        // session on this database is ended. The second argument lets each call wait up to 5000 ms
        // for the session to be gone. bool_and is true when all of them went, and null, read here
        // as false, when there was no session to end.
        return onServer->value("select bool_and(pg_terminate_backend(pid, 5000)) from "
                               "pg_stat_activity where datname = current_database() and pid <> "
                               "pg_backend_pid()")
            .toBool();
    };
    // The end of the sentence depends on where the loss is noticed: after a failed add, or when
    // the window opens.
    const QString lost = QStringLiteral(
        "The connection to the database server was lost; what failed was not stored. Check that "
        "the server is running and can be reached, then %1");
    open();
    const QString f = write(files->path(), "late.png", picture("PNG", 12, 12));
    QVERIFY(endSession());
    QString said;
    answerBox(QMessageBox::Ok, &said);
    QVERIFY(dropOn(dlg.get(), {f}));
    QVERIFY(modalAnswersUsed());
    QVERIFY2(said.contains(lost.arg(QLatin1String("try again."))), qPrintable(said));
    // Counted on a separate connection, so it is what the database holds: the three files from
    // before and nothing of the failed one.
    QCOMPARE(onServer->value("select count(*) from ATTACHMENT_LINK").toInt(), 3);
    // The next step connects again.
    QCOMPARE(dlg->model()->rowCount(), 3);
    backToWindow();
    QVERIFY(dropOn(dlg.get(), {f}));
    // The very same drop now succeeds, so the failed attempt left nothing behind that stands in
    // its way.
    QTRY_COMPARE(dlg->model()->rowCount(), 4);

    // The window opened once the session is ended says so in its status line.
    dlg.reset();
    // The second drop had connected again, so there is a session to end once more; without one
    // this check would fail.
    QVERIFY(endSession());
    open();
    // The list is empty because it couldn't be read, and the status line has to say so, or the
    // board would seem to have no files.
    QCOMPARE(dlg->model()->rowCount(), 0);
    QVERIFY2(dlg->L_Status->text().contains(lost.arg(QLatin1String("open the window again."))),
             qPrintable(dlg->L_Status->text()));
}

void TestAttachmentsDlg::tabGoesRound()
{
    addBoardFiles();
    open();
    QStringList problems;
    QList<QWidget*> stops = tabRound(dlg.get(), &problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    // The casts give all the elements the type QWidget*, which the braced list needs in order to
    // have a single type.
    for (QWidget* w : {static_cast<QWidget*>(grid()), static_cast<QWidget*>(dlg->BTN_Add),
                       static_cast<QWidget*>(dlg->BTN_CleanUp), static_cast<QWidget*>(dlg->BTN_Close)})
        QVERIFY(stops.contains(w));
    // The viewer isn't open yet, so Tab must not stop at it.
    QVERIFY(!stops.contains(dlg->L_Viewer));
    // In the viewer, the picture takes the grid's place in the round.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, itemPoint(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(dlg->isViewing());
    // The round is taken anew, as opening the viewer changes which widgets can be reached.
    stops = tabRound(dlg.get(), &problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    QVERIFY(stops.contains(dlg->L_Viewer));
    QVERIFY(stops.contains(dlg->BTN_Remove));
    QVERIFY(!stops.contains(grid()));
}

// Supplies main() with the application object that the widgets need. The classes with Q_OBJECT are
// defined in this .cpp file, so moc's output has to be included after them.
QTEST_MAIN(TestAttachmentsDlg)
#include "tst_attachmentsdlg.moc"
