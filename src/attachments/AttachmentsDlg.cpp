/*
 * Runs the attachments window of one owner, where a grid of files and an inner picture viewer take
 * turns in the same place. Buttons, keys, the context menu and drops end in the same few methods,
 * which take their file from currentRow(), act on the store and call reload() after a change.
 * While the viewer is open, viewing_ holds its row and statusText_ the status line that its key
 * help covers. Store failures come back as AttachmentError and are shown in a message, or in the
 * status line when the list itself can't be read.
 */
#include "attachments/AttachmentsDlg.h"

#include "attachments/AttachmentContent.h"
#include "widgets/Prompts.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Lines of a list of failures shown at most; the rest are counted.
constexpr int shownFailures = 12;

QString failureText(const AttachmentError& error)
{
    // The detail gets a line of its own; without one no empty line is left at the end.
    return error.detail.isEmpty() ? error.message
                                  : error.message + QLatin1Char('\n') + error.detail;
}

// A name that can be used as a file name here: another program may have stored anything.
QString safeFileName(const QString& name)
{
    QString n = name;
    // A slash would turn the name into a path, so "a/b.pdf" becomes "a_b.pdf"; a null character
    // would cut the name short in system calls.
    n.replace(QLatin1Char('/'), QLatin1Char('_'));
    n.replace(QChar(0), QLatin1Char('_'));
    // These three can't name a file: the dots stand for folders. Tested after the replacements, so
    // the check sees the final name.
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        n = QStringLiteral("attachment");
    return n;
}

// The copies handed to the system's viewer live as long as the program.
QTemporaryDir& openedCopies()
{
    // Made at the first call, with the X's replaced to give a unique folder, and removed with its
    // contents when the program ends normally. A folder local to Open() would vanish while the
    // other program may still be reading the copy.
    static QTemporaryDir dir(QDir::temp().filePath(QStringLiteral("TESK-attachments-XXXXXX")));
    return dir;
}

// Collects files at any depth below the folder. The filter leaves out hidden and unreadable ones,
// and links to folders are not followed.
QStringList filesOf(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Readable | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // The iterator promises no order; sorting the full paths makes the order of adding repeatable.
    files.sort(Qt::CaseInsensitive);
    return files;
}

} // namespace

AttachmentsDlg::AttachmentsDlg(const AttachmentOwner& owner, const QString& title, QWidget* parent)
    : AttachmentsDlg(AttachmentStore::instance(), owner, title, parent)
{
}

// The store is kept by reference and must outlive the window. setUp() has to run first, because
// reload() works on the model made there.
AttachmentsDlg::AttachmentsDlg(AttachmentStore& store, const AttachmentOwner& owner,
                               const QString& title, QWidget* parent)
    : WithAttachmentsLayout<TopWindow>(parent), store_(store), owner_(owner), ownerTitle_(title)
{
    setUp();
    reload();
}

void AttachmentsDlg::setUp()
{
    applyLayout(664, 472);
    setTitle(tr("Attachments"));
    closeButton(BTN_Close);
    // In a dialog, Enter can press an auto-default button; with that off, Enter is left to the
    // grid's activated signal.
    for (QPushButton* b : {BTN_Add, BTN_Open, BTN_SaveAs, BTN_Remove, BTN_CleanUp})
        b->setAutoDefault(false);

    model_ = new AttachmentsModel(store_, owner_, this);
    // Has to come before the connections to selectionModel() below: setModel() gives the view a
    // new selection model, and connections to the earlier one would not follow.
    TAB_Files->setModel(model_);
    TAB_Files->setViewMode(QListView::IconMode);
    TAB_Files->setMovement(QListView::Static);
    TAB_Files->setResizeMode(QListView::Adjust);
    TAB_Files->setFlow(QListView::LeftToRight);
    TAB_Files->setWrapping(true);
    TAB_Files->setUniformItemSizes(true);
    TAB_Files->setWordWrap(true);
    TAB_Files->setTextElideMode(Qt::ElideMiddle);
    TAB_Files->setIconSize(QSize(scaled(120), scaled(120)));
    TAB_Files->setGridSize(QSize(scaled(148), scaled(168)));
    TAB_Files->setSpacing(scaled(4));
    TAB_Files->setSelectionMode(QAbstractItemView::SingleSelection);
    TAB_Files->setEditTriggers(QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::SelectedClicked);
    TAB_Files->setDragDropMode(QAbstractItemView::NoDragDrop);
    // The grid and its viewport refuse drops so that a drop over them passes up to the window,
    // where dropEvent() takes it.
    TAB_Files->setAcceptDrops(false);
    TAB_Files->viewport()->setAcceptDrops(false);
    TAB_Files->setContextMenuPolicy(Qt::CustomContextMenu);
    TAB_Files->installEventFilter(this);
    setAcceptDrops(true);
    L_Viewer->hide();

    connect(BTN_Add, &QPushButton::clicked, this, &AttachmentsDlg::Add);
    connect(BTN_Open, &QPushButton::clicked, this, &AttachmentsDlg::Open);
    connect(BTN_SaveAs, &QPushButton::clicked, this, &AttachmentsDlg::SaveAs);
    connect(BTN_Remove, &QPushButton::clicked, this, &AttachmentsDlg::Remove);
    connect(BTN_CleanUp, &QPushButton::clicked, this, &AttachmentsDlg::CleanUp);
    // Enter on the grid's current file opens it only when it is selected (the grid has a
    // current file as soon as it has the focus).
    connect(TAB_Files, &QListView::activated, this, [this](const QModelIndex& i) {
        if (TAB_Files->selectionModel()->isSelected(i))
            ShowViewer(i.row());
    });
    // currentRow() looks at both the current index and the selection, and either can change
    // without the other, so both signals refresh the buttons.
    connect(TAB_Files->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &AttachmentsDlg::updateButtons);
    connect(TAB_Files->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AttachmentsDlg::updateButtons);
    connect(TAB_Files, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex i = TAB_Files->indexAt(at);
        TAB_Files->setCurrentIndex(i); // the file under the pointer, or none on an empty area
        QMenu menu(this);
        menu.addAction(tr("Add…"), this, &AttachmentsDlg::Add);
        if (i.isValid()) {
            menu.addAction(tr("Open"), this, &AttachmentsDlg::Open);
            menu.addAction(tr("Save as…"), this, &AttachmentsDlg::SaveAs);
            menu.addAction(tr("Caption"), this, [this, i] { TAB_Files->edit(i); });
            menu.addAction(tr("Remove"), this, &AttachmentsDlg::Remove);
        }
        menu.exec(TAB_Files->viewport()->mapToGlobal(at));
    });
    connect(model_, &AttachmentsModel::failed, this, &AttachmentsDlg::showFailure);
    connect(L_Viewer, &AttachmentViewer::previousWanted, this, [this] { stepViewer(-1); });
    connect(L_Viewer, &AttachmentViewer::nextWanted, this, [this] { stepViewer(1); });
    connect(L_Viewer, &AttachmentViewer::closeWanted, this, &AttachmentsDlg::CloseViewer);
}

// Reads the files again and rewrites the status line. The model's reset clears the grid's
// selection; a row is selected again when `selectLink` is among the files, and the default 0
// stands for no link.
void AttachmentsDlg::reload(RecordId selectLink)
{
    AttachmentError error;
    const bool ok = model_->reload(&error);
    const int n = int(model_->attachments().size());
    if (!ok)
        L_Status->setText(failureText(error));
    else if (n == 0)
        L_Status->setText(tr("%1: no files yet. Add them with \"Add…\" or drop them here.")
                              .arg(ownerTitle_));
    else if (n == 1)
        L_Status->setText(tr("%1: 1 file").arg(ownerTitle_));
    else
        L_Status->setText(tr("%1: %2 files").arg(ownerTitle_).arg(n));
    // The line now shows the grid's own text, so one saved earlier is out of date. Null tells
    // ShowViewer() to save the new line and CloseViewer() that there is nothing to put back.
    statusText_ = QString();
    const int row = model_->rowOfLink(selectLink);
    if (row >= 0)
        TAB_Files->setCurrentIndex(model_->index(row));
    updateButtons();
}

void AttachmentsDlg::showFailure(const AttachmentError& error)
{
    Exclamation(failureText(error));
}

void AttachmentsDlg::updateButtons()
{
    // Adding and cleaning up need no current file, so their buttons are left alone.
    const bool one = currentRow() >= 0;
    BTN_Open->setEnabled(one);
    BTN_SaveAs->setEnabled(one);
    BTN_Remove->setEnabled(one);
}

int AttachmentsDlg::currentRow() const
{
    if (isViewing())
        return viewing_;
    // A current index need not be selected, for example when the grid has just got the focus. Such
    // a file counts as none (-1), so that Open() or Remove() can't act on a file the user did not
    // pick.
    const QModelIndex i = TAB_Files->currentIndex();
    return i.isValid() && TAB_Files->selectionModel()->isSelected(i) ? i.row() : -1;
}

bool AttachmentsDlg::isViewing() const
{
    // A child of a hidden window reports itself as not visible, so while the window is not shown
    // viewing_ decides.
    return L_Viewer->isVisible() || (!isVisible() && viewing_ >= 0);
}

void AttachmentsDlg::Add()
{
    QMenu menu(this);
    QAction* files = menu.addAction(tr("Files…"));
    QAction* folder = menu.addAction(tr("Whole folder…"));
    // Null when the menu is dismissed; then neither branch runs. A cancelled file dialog likewise
    // leaves `paths` empty, and nothing is added.
    QAction* chosen = menu.exec(BTN_Add->mapToGlobal(QPoint(0, BTN_Add->height())));
    QStringList paths;
    if (chosen == files) {
        paths = QFileDialog::getOpenFileNames(
            this, tr("Add files"), QDir::homePath(),
            tr("Pictures and documents (*.jpg *.jpeg *.png *.webp *.pdf *.txt);;All files (*)"),
            nullptr, QFileDialog::DontUseNativeDialog);
    } else if (chosen == folder) {
        const QString dir = QFileDialog::getExistingDirectory(
            this, tr("Add a folder"), QDir::homePath(),
            QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
        if (!dir.isEmpty())
            paths = filesOf(dir);
    }
    if (!paths.isEmpty())
        AddFiles(paths);
}

// Adds the files one after another; a failure is noted and the next file still gets its turn.
void AttachmentsDlg::AddFiles(const QStringList& paths)
{
    QStringList failures;
    RecordId last = 0;
    {
        // The enclosing block destroys this dialog before the grid is reloaded and before a
        // message about failures appears.
        QProgressDialog progress(tr("Adding files…"), tr("Cancel"), 0, int(paths.size()), this);
        progress.setWindowTitle(tr("Attachments"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(paths.size() > 1 ? 0 : 1000);
        progress.setAutoReset(false);
        progress.setAutoClose(false);
        for (int i = 0; i < paths.size(); ++i) {
            // On a window-modal dialog setValue() also handles pending events, which lets a click
            // on Cancel reach the check below.
            progress.setValue(i);
            // Each file is one transaction: what was added before a cancel stays whole.
            if (progress.wasCanceled())
                break;
            progress.setLabelText(tr("Adding %1 (%2 of %3)…")
                                      .arg(QFileInfo(paths[i]).fileName())
                                      .arg(i + 1)
                                      .arg(paths.size()));
            AttachmentError error;
            const RecordId link = store_.add(owner_, paths[i], &error);
            if (link > 0)
                last = link;
            else
                failures << failureText(error);
        }
        progress.setValue(int(paths.size()));
    }
    // Needed after a cancel or a failure too, since earlier files may already be stored. The last
    // file added is selected; `last` is still 0 when none was.
    reload(last);
    if (failures.isEmpty())
        return;
    // A single failure is shown by itself. With 15, the text gives the count 15, the first 12
    // failures and then "… and 3 more."
    QString text = failures.size() == 1
                       ? failures.first()
                       : tr("%1 files could not be added:").arg(failures.size()) +
                             QStringLiteral("\n\n") +
                             failures.mid(0, shownFailures).join(QStringLiteral("\n\n"));
    if (failures.size() > shownFailures)
        text += QStringLiteral("\n\n") + tr("… and %1 more.").arg(failures.size() - shownFailures);
    Exclamation(text);
}

void AttachmentsDlg::Open()
{
    // Without a current file the row is -1, for which at() returns null.
    const Attachment* a = model_->at(currentRow());
    if (!a)
        return;
    AttachmentError error;
    const QByteArray bytes = store_.content(a->sha256, &error);
    // The error decides, not the size of the content: an empty file also gives no bytes and is
    // opened like the others.
    if (!error.isEmpty()) {
        showFailure(error);
        return;
    }
    QTemporaryDir& copies = openedCopies();
    if (!copies.isValid()) {
        Exclamation(tr("There is no folder for a copy to open: %1").arg(copies.errorString()));
        return;
    }
    // A folder per file keeps its own name, and two files of the same name apart.
    const QString folder = copies.filePath(QString::number(a->link));
    // The result is not checked here: if the folder can't be made, opening the file inside it
    // fails below and is reported there.
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(safeFileName(a->name));
    // QSaveFile puts the file in place at commit(), so a failed write leaves an earlier copy
    // whole. Nothing reads the copy back: edits made in the other program don't reach the store,
    // and the next Open() replaces them.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        Exclamation(tr("A copy of %1 can't be written to %2.\n%3")
                        .arg(a->name, QDir::toNativeSeparators(path), out.errorString()));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        Exclamation(tr("There is no program to open %1.").arg(a->name));
}

void AttachmentsDlg::SaveAs()
{
    const Attachment* a = model_->at(currentRow());
    if (!a)
        return;
    // Copied because the file dialog runs an event loop; if the model were reloaded meanwhile, `a`
    // would point into rows that are gone.
    const Attachment chosen = *a;
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save as"), QDir::home().filePath(safeFileName(chosen.name)), QString(), nullptr,
        QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    // The content is read after the path is chosen, so a cancelled dialog costs no read.
    AttachmentError error;
    const QByteArray bytes = store_.content(chosen.sha256, &error);
    if (!error.isEmpty()) {
        showFailure(error);
        return;
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        Exclamation(tr("%1 can't be written.\n%2")
                        .arg(QDir::toNativeSeparators(path), out.errorString()));
}

void AttachmentsDlg::Remove()
{
    const int row = currentRow();
    const Attachment* a = model_->at(row);
    if (!a)
        return;
    // Taken before the question, so that the removal does not depend on `a` still being valid when
    // the prompt returns.
    const RecordId link = a->link;
    if (!PromptYesNo(tr("Remove \"%1\"?").arg(a->name)))
        return;
    AttachmentError error;
    if (!store_.remove(link, &error)) {
        showFailure(error);
        return;
    }
    const bool viewing = isViewing();
    reload();
    const int n = int(model_->attachments().size());
    // Selects the file that moved up into the row, or the new last one. Of 5 files, removing row 1
    // selects row 1 again, while removing row 4 gives min(4, 3) = 3.
    if (n > 0)
        TAB_Files->setCurrentIndex(model_->index(std::min(row, n - 1)));
    // The viewer goes on with that same file if it is a picture and closes otherwise. When the
    // last row was removed, CloseViewer() finds no file at its old row and leaves the selection
    // made above.
    if (viewing) {
        if (n > 0 && isPicture(std::min(row, n - 1)))
            ShowViewer(std::min(row, n - 1));
        else
            CloseViewer();
    }
    updateButtons();
}

void AttachmentsDlg::CleanUp()
{
    AttachmentError error;
    const QList<OrphanLink> orphans = store_.orphans(nullptr, &error);
    if (!error.isEmpty()) {
        showFailure(error);
        return;
    }
    if (orphans.isEmpty()) {
        PromptOK(tr("Every attachment belongs to a board or an entry that exists."));
        return;
    }
    // The list is cut, the removal is not: of 15 orphans 12 are named, "… and 3 more." follows,
    // and after a yes all 15 keys go to removeLinks().
    QStringList lines;
    for (const OrphanLink& o : orphans.mid(0, shownFailures))
        lines << (o.entry ? tr("%1 (board %2, entry %3)").arg(o.name).arg(o.board).arg(*o.entry)
                          : tr("%1 (board %2)").arg(o.name).arg(o.board));
    if (orphans.size() > shownFailures)
        lines << tr("… and %1 more.").arg(orphans.size() - shownFailures);
    const QString question =
        (orphans.size() == 1
             ? tr("One attachment belongs to a board or an entry that no longer exists:")
             : tr("%1 attachments belong to a board or an entry that no longer exists:")
                   .arg(orphans.size())) +
        QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
        tr("Remove them?");
    if (!PromptYesNo(question))
        return;
    QList<RecordId> links;
    for (const OrphanLink& o : orphans)
        links << o.link;
    if (!store_.removeLinks(links, &error)) {
        showFailure(error);
        return;
    }
    reload();
}

bool AttachmentsDlg::isPicture(int row) const
{
    // The thumbnail stands in for a test of the content, so stepping past files reads nothing from
    // the store.
    return model_->hasThumbnail(row);
}

void AttachmentsDlg::ShowViewer(int row)
{
    const Attachment* a = model_->at(row);
    if (!a)
        return;
    // Other files go to the system's program. Open() finds its file through currentRow(), so the
    // row must be made current first.
    if (!isPicture(row)) {
        TAB_Files->setCurrentIndex(model_->index(row));
        Open();
        return;
    }
    AttachmentError error;
    const QByteArray bytes = store_.content(a->sha256, &error);
    QImage image;
    if (error.isEmpty()) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // Applies the orientation stored in the picture, without which a photo taken sideways
        // would lie on its side.
        reader.setAutoTransform(true);
        image = reader.read();
    }
    // Leaves before viewing_ or a widget has changed, so a failed read keeps the window as it was.
    if (image.isNull()) {
        Exclamation(error.isEmpty() ? tr("%1 can't be shown: the picture can't be read.").arg(a->name)
                                    : failureText(error));
        return;
    }
    viewing_ = row;
    // The first of 3 files, named a.jpg with the caption "Front", is headed "1 / 3   Front —
    // a.jpg".
    const QString title = a->caption.isEmpty() ? a->name : a->caption + QStringLiteral(" — ") + a->name;
    L_Viewer->showImage(image, QStringLiteral("%1 / %2   %3")
                                   .arg(row + 1)
                                   .arg(model_->attachments().size())
                                   .arg(title));
    TAB_Files->setCurrentIndex(model_->index(row));
    TAB_Files->hide();
    L_Viewer->show();
    L_Viewer->setFocus();
    // Stepping to another picture comes here again while the line already shows the key help;
    // without the null check that help would be saved as the grid's text.
    if (statusText_.isNull())
        statusText_ = L_Status->text();
    L_Status->setText(tr("Left, Right: the previous, the next picture   1: 100 %   0: fit   "
                         "wheel, +, -: zoom   Escape: back to the files"));
    updateButtons();
}

void AttachmentsDlg::CloseViewer()
{
    // Remembered before viewing_ is cleared, so the grid can return to the picture seen last.
    const int row = viewing_;
    viewing_ = -1;
    L_Viewer->hide();
    TAB_Files->show();
    // After a reload in the viewer there is no saved text, and the line already holds the new
    // count.
    if (!statusText_.isNull())
        L_Status->setText(statusText_);
    statusText_ = QString();
    if (model_->at(row))
        TAB_Files->setCurrentIndex(model_->index(row));
    TAB_Files->setFocus();
    updateButtons();
}

// Looks for the next picture in the direction, -1 or 1, passing over other files. With a picture,
// a PDF without a thumbnail and a picture, a step forward from row 0 shows row 2. At either end
// nothing happens; it does not wrap round.
void AttachmentsDlg::stepViewer(int direction)
{
    const int n = int(model_->attachments().size());
    for (int row = viewing_ + direction; row >= 0 && row < n; row += direction) {
        if (isPicture(row)) {
            ShowViewer(row);
            return;
        }
    }
}

bool AttachmentsDlg::eventFilter(QObject* watched, QEvent* e)
{
    // Delete in the grid removes the selected file (after asking); while a caption is edited,
    // the keys go to its editor instead.
    if (watched == TAB_Files && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Delete with a modifier is passed on. Returning true keeps the grid from handling the key
        // as well.
        if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) {
            Remove();
            return true;
        }
    }
    return WithAttachmentsLayout<TopWindow>::eventFilter(watched, e);
}

void AttachmentsDlg::dragEnterEvent(QDragEnterEvent* e)
{
    // Takes any URLs for now; dropEvent() sorts out those that are not local files.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void AttachmentsDlg::dropEvent(QDropEvent* e)
{
    QStringList paths;
    for (const QUrl& url : e->mimeData()->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (QFileInfo(path).isDir())
            paths << filesOf(path);
        else
            paths << path;
    }
    // A drop with no local file, or with just empty folders, ends here without being accepted.
    if (paths.isEmpty())
        return;
    e->acceptProposedAction();
    AddFiles(paths);
}
