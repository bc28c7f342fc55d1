/*
 * Looks up boards by tag and opens the editor for each one found. Control runs from the field
 * through submit(), which only queues the tag, to findNext(), which empties the queue one tag at a
 * time and ends in open(). Both the editor and the choice list run modally inside findNext(), so
 * submit() can be called while the loop is still on the stack; finding_ keeps that call from
 * starting a second loop, and the running one takes the new tag from pending_.
 */
#include "inventory/FindBoardDlg.h"

#include "inventory/BoardScan.h"
#include "inventory/ScanField.h"
#include "inventory/PcbDlg.h"
#include "widgets/DatabaseErrorDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

FindBoardDlg::FindBoardDlg(QWidget* parent)
    : QDialog(parent), field_(new QLineEdit(this)), status_(new QLabel(this)),
      close_(new QPushButton(tr("Close"), this))
{
    setWindowTitle(tr("Find board"));
    auto* form = new QFormLayout;
    form->addRow(tr("Tag"), field_);
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    // Enter belongs to the field: it never presses Close.
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    new ScanField(field_, [this] { submit(); });
    field_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    field_->setFocus();
}

void FindBoardDlg::submit()
{
    const QString tag = scannedTag(field_->text());
    if (tag.isEmpty())
        return; // the line feed after a scanner's carriage return, or an empty Enter
    // The field is emptied at once: what is typed while the board is looked up and its editor
    // opens belongs to the next scan.
    field_->clear();
    pending_ << tag;
    // The zero timer lets the key event that brought the tag finish before any modal window opens.
    if (!finding_)
        QTimer::singleShot(0, this, &FindBoardDlg::findNext);
    finding_ = true;
}

void FindBoardDlg::findNext()
{
    // Tested anew for each tag: once the window is closed, no further editor opens for the tags
    // still queued.
    while (!pending_.isEmpty() && isVisible()) {
        const QString tag = pending_.takeFirst();
        QList<ScannedBoard> boards;
        SqlResult error;
        if (!boardsWithTag(tag, &boards, &error)) {
            // A failed read drops the waiting tags too. finding_ must be cleared on this early
            // return as well, or submit() would queue later tags without ever starting a lookup.
            pending_.clear();
            finding_ = false;
            reportFailure(tr("Can't read records."), DbStep::Read, error);
            return;
        }
        if (boards.isEmpty()) {
            status_->setText(tr("No board has the tag %1.").arg(tag));
            // Kept for the next scan, which replaces it, unless more was typed meanwhile.
            if (field_->text().isEmpty() && pending_.isEmpty()) {
                field_->setText(tag);
                field_->selectAll();
            }
            continue;
        }
        status_->clear();
        RecordId id = boards[0].id;
        if (boards.size() > 1) {
            QList<std::pair<RecordId, QString>> named;
            for (const ScannedBoard& b : boards)
                named.append({b.id, b.place.isEmpty() ? b.name : tr("%1, %2").arg(b.name, b.place)});
            ChooseBoardDlg choose(tag, named, this);
            // Cancelling skips this tag only; the loop goes on with the next one.
            if (choose.exec() != QDialog::Accepted || choose.chosen() == 0) {
                field_->setFocus();
                continue;
            }
            id = choose.chosen();
        }
        open(id);
    }
    finding_ = false;
}

void FindBoardDlg::open(RecordId id)
{
    {
        // The inner block destroys the editor before this window is activated again.
        PcbDlg dlg;
        // Set but never reset, so one accepted edit counts however many later ones are cancelled.
        if (dlg.RunEdit(id))
            changed_ = true;
    }
    activateWindow();
    field_->setFocus();
}

ChooseBoardDlg::ChooseBoardDlg(const QString& tag, const QList<std::pair<RecordId, QString>>& boards,
                               QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this))
{
    setWindowTitle(tr("Boards with the tag %1").arg(tag));
    for (const auto& [id, name] : boards) {
        auto* item = new QListWidgetItem(name, list_);
        item->setData(Qt::UserRole, qlonglong(id));
    }
    list_->setCurrentRow(0);
    auto* text =
        new QLabel(tr("%n boards have the tag %1. Choose one:", nullptr, int(boards.size()))
                       .arg(tag),
                   this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    list_->setAccessibleName(text->text()); // a list has no buddy for a screen reader
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    list_->setFocus();
}

RecordId ChooseBoardDlg::chosen() const
{
    // Without a current row the result is 0, which findNext() treats like a cancelled choice.
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

bool FindBoard(QWidget* parent)
{
    FindBoardDlg dlg(parent);
    // The dialog's result is ignored, as Close rejects even after boards were edited;
    // changedBoards() carries the answer.
    dlg.exec();
    return dlg.changedBoards();
}
