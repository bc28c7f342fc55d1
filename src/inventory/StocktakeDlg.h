#pragma once
// "Stocktake…": a location, then one scan after another; each scan moves its board there at once
// and is listed with what became of it. "Undo last" puts the last moved board back; "Finish"
// lists the boards stored there that were not scanned, with "Export list…".

#include "inventory/BoardScan.h"

#include <QDialog>

class ArrayCtrl;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class StocktakeDlg : public QDialog {
    Q_OBJECT
public:
    explicit StocktakeDlg(QWidget* parent = nullptr);

    QComboBox* location() const { return location_; }
    QLineEdit* field() const { return field_; }
    QTreeWidget* scans() const { return scans_; }
    QPushButton* undoButton() const { return undo_; }
    QPushButton* finishButton() const { return finish_; }
    QPushButton* closeButton() const { return close_; }
    bool changedBoards() const { return changed_; }

    // The text a scan's row shows for its outcome.
    static QString outcomeText(const StocktakeScan& scan);

private:
    void scan();
    void undoLast();
    void finish();
    void locationPicked();
    RecordId locationId() const;
    void showRow(int index);

    QComboBox* location_;
    QLineEdit* field_;
    QTreeWidget* scans_;
    QPushButton* undo_;
    QPushButton* finish_;
    QPushButton* close_;
    QList<StocktakeScan> done_;
    bool changed_ = false;
};

// The boards of the location that were not scanned, with "Export list…".
class UnscannedDlg : public QDialog {
    Q_OBJECT
public:
    UnscannedDlg(const QString& location, const QList<ScannedBoard>& boards, QWidget* parent = nullptr);
    ArrayCtrl* list() const { return list_; }
    QPushButton* exportButton() const { return export_; }

private:
    ArrayCtrl* list_;
    QPushButton* export_;
};

// Runs "Stocktake…" modally; true when boards were moved through it.
bool Stocktake(QWidget* parent = nullptr);
