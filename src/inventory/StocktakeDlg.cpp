/*
 * Takes scans for one chosen location and moves each board there as its tag arrives. A scan is
 * appended to done_ and shown in the row of the same index; undo, the button states and the final
 * comparison are all worked out from done_. Choosing a location enables the field, and the first
 * scan locks the location, since undoing and finishing use the location currently chosen.
 * Finishing compares the boards stored there with the scans and opens a second dialog with the
 * rest; it writes nothing, so scanning can go on afterwards.
 */
#include "inventory/StocktakeDlg.h"

#include "exchange/ExchangeCommands.h"
#include "inventory/ScanField.h"
#include "widgets/ArrayCtrl.h"
#include "widgets/DatabaseErrorDlg.h"
#include "widgets/Prompts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

StocktakeDlg::StocktakeDlg(QWidget* parent)
    : QDialog(parent), location_(new QComboBox(this)), field_(new QLineEdit(this)),
      scans_(new QTreeWidget(this)), undo_(new QPushButton(tr("Undo last"), this)),
      finish_(new QPushButton(tr("Finish"), this)), close_(new QPushButton(tr("Close"), this))
{
    setWindowTitle(tr("Stocktake"));
    Sql q;
    if (q.execute(QStringLiteral("select ID, LABEL from LOCATION order by LABEL, ID")))
        while (q.fetch())
            location_->addItem(q[1].toString(), q[0]);
    if (q.failed())
        reportFailure(tr("Can't read the locations."), DbStep::Read, q.error());

    auto* form = new QFormLayout;
    form->addRow(tr("Location"), location_);
    form->addRow(tr("Tag"), field_);
    scans_->setColumnCount(4);
    scans_->setHeaderLabels({tr("Tag"), tr("Board"), tr("Old location"), tr("Result")});
    scans_->setRootIsDecorated(false);
    scans_->setUniformRowHeights(true);
    scans_->setFocusPolicy(Qt::TabFocus);
    scans_->setAccessibleName(tr("Stocktake")); // the list of scans has no label of its own
    const int w = fontMetrics().averageCharWidth();
    // With an average character width of 7, column 0 gets 14 * 7 = 98 pixels unless its header
    // needs more. The last column is left out, as a tree's header stretches it over the remaining
    // width.
    for (const auto& [col, chars] : {std::pair{0, 14}, {1, 30}, {2, 16}})
        // At least as wide as its header's text, however long its translation.
        scans_->header()->resizeSection(col,
                                        std::max(w * chars, scans_->header()->sectionSizeHint(col)));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(undo_);
    buttons->addStretch();
    buttons->addWidget(finish_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(scans_);
    layout->addLayout(buttons);
    for (QPushButton* b : {undo_, finish_, close_})
        b->setAutoDefault(false); // Enter belongs to the scan field
    undo_->setEnabled(false);
    resize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 30);

    connect(location_, &QComboBox::currentIndexChanged, this, &StocktakeDlg::locationPicked);
    connect(undo_, &QPushButton::clicked, this, &StocktakeDlg::undoLast);
    connect(finish_, &QPushButton::clicked, this, &StocktakeDlg::finish);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    // No pointer is kept: the field is the filter's parent and deletes it.
    new ScanField(field_, [this] { scan(); });
    // Nothing is moved before a location is chosen.
    location_->setCurrentIndex(-1);
    // Called by hand too, because without locations the index is -1 already and setCurrentIndex()
    // sends no signal; the field and "Finish" would stay enabled.
    locationPicked();
    location_->setFocus();
}

RecordId StocktakeDlg::locationId() const
{
    // 0 stands for no location chosen; scan() refuses to move anything then.
    return location_->currentIndex() < 0 ? 0 : location_->currentData().toLongLong();
}

void StocktakeDlg::locationPicked()
{
    const bool chosen = location_->currentIndex() >= 0;
    field_->setEnabled(chosen);
    finish_->setEnabled(chosen);
    // The scans and their undo belong to one location.
    location_->setEnabled(done_.isEmpty());
}

QString StocktakeDlg::outcomeText(const StocktakeScan& scan)
{
    // Tested before the outcome, because a scan that was put back keeps the outcome Moved.
    if (scan.undone)
        return tr("put back");
    switch (scan.outcome) {
    case ScanOutcome::Moved:
        return tr("moved");
    case ScanOutcome::AlreadyHere:
        return tr("already here");
    case ScanOutcome::NoBoard:
        return tr("no board has this tag");
    case ScanOutcome::Several:
        return tr("several boards have this tag: not moved");
    case ScanOutcome::Removed:
        return tr("board removed meanwhile");
    case ScanOutcome::Changed:
        return tr("board changed meanwhile: not moved");
    case ScanOutcome::Failed:
        return tr("not moved: the database failed");
    }
    return QString();
}

void StocktakeDlg::showRow(int index)
{
    // Rows and done_ must keep the same order, so the tree may not be sorted. A missing row is
    // appended at its end, which fits only the newest scan; undoLast() comes here again to rewrite
    // an existing row.
    const StocktakeScan& s = done_[index];
    QTreeWidgetItem* item = scans_->topLevelItem(index);
    if (!item)
        item = new QTreeWidgetItem(scans_);
    // With no match or several there is no single board whose name and old place could be shown.
    const bool known = s.outcome != ScanOutcome::NoBoard && s.outcome != ScanOutcome::Several;
    item->setText(0, s.tag);
    item->setText(1, known ? s.board.name : QString());
    item->setText(2, known ? s.board.place : QString());
    item->setText(3, outcomeText(s));
}

void StocktakeDlg::scan()
{
    const QString tag = scannedTag(field_->text());
    // Cleared before the database is asked, so the next tag does not run into this one, even when
    // the scan is ignored.
    field_->clear();
    if (tag.isEmpty() || locationId() == 0)
        return;
    SqlResult error;
    done_ << stocktakeMove(tag, locationId(), &error);
    showRow(int(done_.size()) - 1);
    scans_->scrollToItem(scans_->topLevelItem(int(done_.size()) - 1));
    const StocktakeScan& s = done_.constLast();
    // Only a real move can be undone or counts as a change. A tag without a board still gets its
    // row and locks the location, but leaves "Undo last" and changed_ as they were. An undo does
    // not reset changed_.
    if (s.outcome == ScanOutcome::Moved) {
        changed_ = true;
        undo_->setEnabled(true);
    }
    location_->setEnabled(false);
    if (s.outcome == ScanOutcome::Failed)
        reportFailure(tr("Can't update record."), DbStep::Change, error);
    field_->setFocus();
}

void StocktakeDlg::undoLast()
{
    int last = int(done_.size()) - 1;
    // Goes back to the newest move still in force. With moved, moved and put back, already here,
    // the indexes 2 and 1 are skipped and 0 is put back.
    while (last >= 0 && (done_[last].outcome != ScanOutcome::Moved || done_[last].undone))
        --last;
    if (last < 0)
        return;
    QString refusal;
    SqlResult error;
    if (stocktakeUndo(done_[last], locationId(), &refusal, &error)) {
        done_[last].undone = true;
        showRow(last);
    } else if (!refusal.isEmpty()) {
        Exclamation(refusal);
    } else {
        reportFailure(tr("Can't update record."), DbStep::Change, error);
    }
    // Worked out anew from all scans: after a refused or failed undo the scan is still a move in
    // force and keeps the button enabled.
    bool more = false;
    for (const StocktakeScan& s : done_)
        more = more || (s.outcome == ScanOutcome::Moved && !s.undone);
    undo_->setEnabled(more);
    field_->setFocus();
}

void StocktakeDlg::finish()
{
    QList<ScannedBoard> stored;
    SqlResult error;
    if (!boardsAt(locationId(), &stored, &error)) {
        reportFailure(tr("Can't read records."), DbStep::Read, error);
        // Without the stored boards no list is opened, since an empty one would claim that
        // everything was scanned.
        return;
    }
    // Boards found here count as scanned just like moved ones. With 4, 7 and 9 stored, 4 moved and
    // 9 already here, only 7 is missing.
    QSet<RecordId> scanned;
    for (const StocktakeScan& s : done_)
        if (s.outcome == ScanOutcome::Moved || s.outcome == ScanOutcome::AlreadyHere)
            scanned.insert(s.board.id);
    QList<ScannedBoard> missing;
    for (const ScannedBoard& b : stored)
        if (!scanned.contains(b.id))
            missing << b;
    UnscannedDlg list(location_->currentText(), missing, this);
    list.exec();
    field_->setFocus();
}

UnscannedDlg::UnscannedDlg(const QString& location, const QList<ScannedBoard>& boards, QWidget* parent)
    : QDialog(parent), list_(new ArrayCtrl(this)), export_(new QPushButton(tr("Export list…"), this))
{
    setWindowTitle(tr("Not scanned at %1").arg(location));
    // An empty list is a result of its own: the text says so and the export is disabled. The
    // translation fills in %n first, then arg() puts the location in place of %1.
    auto* text =
        new QLabel(boards.isEmpty()
                       ? tr("Every board stored at %1 was scanned.").arg(location)
                       : tr("%n boards stored at %1 were not scanned:", nullptr, int(boards.size()))
                             .arg(location),
                   this);
    // The location's name is part of the text and must not be taken for rich text.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    list_->setAccessibleName(text->text()); // a list has no buddy for a screen reader
    list_->addKey();
    list_->addColumn(tr("Board"));
    list_->addColumn(tr("Tag"));
    list_->setColumnWidths(QStringLiteral("300 120"));
    list_->beginLoad();
    // The key comes first, then the values of the two columns.
    for (const ScannedBoard& b : boards)
        list_->add({qlonglong(b.id), b.name, b.tag});
    list_->endLoad();
    auto* close = new QPushButton(tr("Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(export_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    export_->setEnabled(!boards.isEmpty());
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(export_, &QPushButton::clicked, this, [this] { exportList(this, *list_); });
    resize(fontMetrics().averageCharWidth() * 70, fontMetrics().height() * 25);
}

bool Stocktake(QWidget* parent)
{
    StocktakeDlg dlg(parent);
    dlg.exec();
    return dlg.changedBoards();
}
