/*
 * Leads the user through importing game lists and exporting boards: it asks for a file, runs the
 * work with progress and tells of failures. An import reads the list, shows a summary with the
 * plan of what is new, and writes that accepted plan; each stage starts only when the one before
 * it went through. The long steps call back into a progress window, whose false answer means that
 * the user cancelled. Exports choose a path first and then turn the outcome of the writing into a
 * message, while a cancelled one ends silently.
 */
#include "exchange/ExchangeCommands.h"

#include "exchange/InventoryExport.h"
#include "sql/DbFailure.h"
#include "widgets/BusyCursor.h"
#include "widgets/Prompts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The texts of this file, under the context their translations are found in.
struct ExchangeCommandsText {
    Q_DECLARE_TR_FUNCTIONS(ExchangeCommands)
};

// A progress window that shows itself when the work lasts longer than a moment.
class Progress : public QProgressDialog {
public:
    Progress(QWidget* parent, const QString& text, int maximum)
        : QProgressDialog(text, ExchangeCommandsText::tr("Cancel"), 0, maximum, parent)
    {
        setWindowModality(Qt::WindowModal);
        setMinimumDuration(400);
        // Without these two calls the dialog would reset and hide itself on reaching the maximum,
        // although the caller may still be finishing its work.
        setAutoClose(false);
        setAutoReset(false);
    }
    // false once the user cancelled.
    bool at(int value)
    {
        // The value is capped because the maximum is counted beforehand and the work may report
        // more. In a modal dialog setValue also handles waiting events, so a click on Cancel is
        // seen by the next line.
        setValue(qMin(value, maximum()));
        return !wasCanceled();
    }
};

QString startFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace

ImportSummaryDlg::ImportSummaryDlg(const GameListRead& list, Session* session, QWidget* parent)
    : QDialog(parent), list_(list), session_(session)
{
    setWindowTitle(ExchangeCommandsText::tr("Import games"));
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    summary_->setMinimumWidth(summary_->fontMetrics().averageCharWidth() * 60);
    layout->addWidget(summary_);
    includeClones_ = new QCheckBox(ExchangeCommandsText::tr("Include clones"), this);
    layout->addWidget(includeClones_);
    auto* buttons = new QDialogButtonBox(this);
    import_ = buttons->addButton(ExchangeCommandsText::tr("Import"), QDialogButtonBox::AcceptRole);
    buttons->addButton(ExchangeCommandsText::tr("Cancel"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(includeClones_, &QCheckBox::toggled, this, &ImportSummaryDlg::replan);
    // The first plan needs the label, the check box and the Import button, so it comes after all
    // three are made.
    replan();
    import_->setDefault(true);
}

// Runs once at construction and again whenever the clones box changes, so that plan_ always
// matches the summary on screen and is what an accepted dialog hands over.
void ImportSummaryDlg::replan()
{
    SqlError unread;
    plan_ = planImport(list_, includeClones_->isChecked(), session_, &unread);
    // A plan made without the database's games would show every game as new.
    summary_->setText(unread.failed()
                          ? ExchangeCommandsText::tr(
                                "The database's games cannot be read: %1\nNothing can be "
                                "imported now. Close the other programs that use the database "
                                "and try again.")
                                .arg(unread.text)
                          : importSummary(plan_));
    // New manufacturers alone are enough to import. When the list brings nothing new, or the
    // database's games could not be read, only Cancel is left.
    import_->setEnabled(!unread.failed() &&
                        (!plan_.newGames.isEmpty() || !plan_.newMakers.isEmpty()));
}

void importGames(QWidget* parent)
{
    const QString path =
        QFileDialog::getOpenFileName(parent, ExchangeCommandsText::tr("Import games"),
                                     startFolder(),
                                     ExchangeCommandsText::tr(
                                         "Game lists (*.xml *.csv);;XML machine lists (*.xml);;CSV "
                                         "files (*.csv);;All files (*)"));
    if (!path.isEmpty())
        importGamesFrom(parent, path);
}

namespace {

// The reading's window shows itself after this long, with its Cancel, also while a pipe gives
// nothing.
constexpr int kReadingShownAfterMs = 500;

// The progress of reading the game list: a bar of the file's size, or for a pipe a moving bar
// and the megabytes read so far. Until the window shows, the user's clicks and keys wait, so
// that nothing else starts while the file is read.
class ReadingWindow {
public:
    ReadingWindow(QWidget* parent, const QString& name)
        : name_(name), dlg_(ExchangeCommandsText::tr("Reading %1…").arg(name),
                            ExchangeCommandsText::tr("Cancel"), 0, 1000, parent)
    {
        dlg_.setWindowModality(Qt::WindowModal);
        dlg_.setMinimumDuration(kReadingShownAfterMs);
        dlg_.setAutoClose(false);
        dlg_.setAutoReset(false);
        clock_.start();
    }
    bool at(qint64 done, qint64 total)
    {
        if (total > 0) {
            // Progress is in thousandths of the file, which fits the dialog's int whatever the
            // size: 3 GB of 4 GB gives 750. The cap keeps the bar in range if more is read than
            // the total said.
            dlg_.setValue(int(qMin(done, total) * 1000 / total));
        } else {
            // A range of 0 to 0 turns the bar into a moving one without an end; it is set only
            // once.
            if (dlg_.maximum() != 0)
                dlg_.setRange(0, 0);
            const qint64 mb = done / (1024 * 1024);
            // The label is renewed only when another whole megabyte is reached, not at each call.
            // shownMb_ starts at -1, so "0 MB" is shown too.
            if (mb != shownMb_) {
                shownMb_ = mb;
                dlg_.setLabelText(ExchangeCommandsText::tr("Reading %1: %2 MB so far…")
                                      .arg(name_, QLocale(QLocale::English).toString(mb)));
            }
        }
        // Without a known size setValue is not called, so the clock decides here when the window
        // appears.
        if (!dlg_.isVisible() && clock_.elapsed() >= kReadingShownAfterMs)
            dlg_.show();
        // Excluded input is not lost but stays queued. Once the window shows, its modality keeps
        // input from the parent, and all events must be handled for Cancel to work.
        QCoreApplication::processEvents(dlg_.isVisible() ? QEventLoop::AllEvents
                                                         : QEventLoop::ExcludeUserInputEvents);
        return !dlg_.wasCanceled();
    }

private:
    QString name_;
    QProgressDialog dlg_;
    QElapsedTimer clock_;
    qint64 shownMb_ = -1;
};

} // namespace

// Reads, asks and writes in turn. Cancelling at any of the three stages gives Cancelled without a
// message; Failed has already been explained to the user when this returns.
ImportOutcome importGamesFrom(QWidget* parent, const QString& path)
{
    GameListRead list;
    {
        // The inner block closes the reading window before a message or the summary opens.
        ReadingWindow reading(parent, QFileInfo(path).fileName());
        list =
            readGameList(path, [&](qint64 done, qint64 total) { return reading.at(done, total); });
    }
    if (!list.ok) {
        if (!list.error.isEmpty())
            Exclamation(ExchangeCommandsText::tr(
                            "The game list cannot be imported: %1\nNothing was written. Correct "
                            "the file or choose another one.")
                            .arg(list.error));
        // A list that is not ok but has no error text means that the reading was cancelled.
        return list.error.isEmpty() ? ImportOutcome::Cancelled : ImportOutcome::Failed;
    }
    // The summary plans with the same null session that applyImport gets below; the two must
    // agree, or the plan would be written to a database it was not made for.
    ImportSummaryDlg summary(list, nullptr, parent);
    if (summary.exec() != QDialog::Accepted)
        return ImportOutcome::Cancelled;
    const ImportPlan& plan = summary.plan();
    SqlError error;
    ImportOutcome outcome;
    {
        // One bar covers manufacturers and games together. The maximum is at least 1, since Import
        // is disabled for an empty plan; 0 would give a bar without an end.
        Progress writing(parent, ExchangeCommandsText::tr("Importing games…"),
                         int(plan.newMakers.size() + plan.newGames.size()));
        outcome = applyImport(
            plan, nullptr, [&](int done, int) { return writing.at(done); }, &error);
    }
    if (outcome == ImportOutcome::Failed) {
        // What failed and what to do about it, as the other failed writes say it.
        const Session* s = Session::defaultSession();
        // The advice depends on the kind of failure, the step and the kind of session; the
        // database's own text follows it in the message.
        const QString advice =
            dbFailureAdvice(dbFailureKind(error, s->path()), DbStep::Change, s->kind());
        Exclamation(ExchangeCommandsText::tr(
                        "The games could not be written, so nothing was imported.\n%1\n%2")
                        .arg(advice, error.text));
    } else if (outcome == ImportOutcome::Written) {
        PromptOK(ExchangeCommandsText::tr("%1 manufacturers and %2 games were imported.")
                     .arg(plan.newMakers.size())
                     .arg(plan.newGames.size()));
    }
    return outcome;
}

namespace {

// The chosen file; a name typed without an extension gets the one of the chosen type.
QString askExportPath(QWidget* parent, const QString& caption, const QString& name)
{
    const QString csv = ExchangeCommandsText::tr("CSV files (*.csv)");
    const QString html = ExchangeCommandsText::tr("HTML files (*.html *.htm)");
    QString chosenType;
    QString path = QFileDialog::getSaveFileName(parent, caption, QDir(startFolder()).filePath(name),
                                                csv + QStringLiteral(";;") + html, &chosenType);
    // "boards" saved as the HTML type becomes boards.html, and any other type gives .csv;
    // "boards.txt" keeps its name. A cancelled dialog's empty path stays empty, which the callers
    // take as a reason to stop.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += chosenType == html ? QStringLiteral(".html") : QStringLiteral(".csv");
    return path;
}

void exportFailed(const QString& error)
{
    Exclamation(ExchangeCommandsText::tr("The export failed: %1\nThe file was not changed. Choose a folder you can "
                   "write to, or free disk space, and try again.")
                    .arg(error));
}


} // namespace

void exportInventory(QWidget* parent)
{
    const QString path = askExportPath(parent, ExchangeCommandsText::tr("Export inventory"),
                                       QStringLiteral("TESK-inventory.csv"));
    if (!path.isEmpty())
        exportInventoryTo(parent, path);
}

// True only when the file was written. False covers a cancelled export as well, which shows no
// message.
bool exportInventoryTo(QWidget* parent, const QString& path)
{
    int boards = 0;
    {
        // The count only sizes the progress bar, so a failure here is passed over and the export
        // itself reports what it cannot read. The block ends the query before the export starts.
        Sql count;
        if (count.execute(QStringLiteral("select count(*) from PCB")) && count.fetch())
            boards = count[0].toInt();
    }
    QString error;
    ExportOutcome outcome;
    {
        // An empty table, or a count that failed, still gets a maximum of 1, because 0 would show
        // a bar without an end.
        Progress progress(parent, ExchangeCommandsText::tr("Exporting the inventory…"), qMax(1, boards));
        outcome = exportInventoryFile(
            path, ExchangeCommandsText::tr("TESK inventory"), nullptr, [&](int done) { return progress.at(done); },
            &error);
    }
    switch (outcome) {
    case ExportOutcome::Written:
        return true;
    case ExportOutcome::Cancelled:
        return false;
    case ExportOutcome::ReadFailed:
        Exclamation(ExchangeCommandsText::tr("The boards could not be read: %1\nNothing was written. Close the "
                       "other programs that use the database and try again.")
                        .arg(error));
        return false;
    // Leaves the switch for the write failure's message below, which exportList shares.
    case ExportOutcome::WriteFailed:
        break;
    }
    exportFailed(error);
    return false;
}

void exportList(QWidget* parent, const ArrayCtrl& grid)
{
    const QString path = askExportPath(parent, ExchangeCommandsText::tr("Export list"), QStringLiteral("TESK-list.csv"));
    if (path.isEmpty())
        return;
    QString error;
    BusyCursor busy;
    const bool written = exportGrid(path, grid, ExchangeCommandsText::tr("Pcbs list"), &error);
    // Ended before the message, so that the user does not answer it under a busy cursor.
    busy.end();
    if (!written)
        exportFailed(error);
}
