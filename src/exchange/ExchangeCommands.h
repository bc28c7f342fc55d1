#pragma once
// The commands that move data in and out of the database, each with its file dialog, progress
// and messages: "Import games…", "Export inventory…" and the board list's "Export list…".

#include "exchange/GameImport.h"

#include <QDialog>

class ArrayCtrl;
class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

// Asks for a game list and imports it.
void importGames(QWidget* parent);
// Imports the file: reads it, shows the summary, and on "Import" writes it.
ImportOutcome importGamesFrom(QWidget* parent, const QString& path);

// Asks for a file and writes every board to it.
void exportInventory(QWidget* parent);
bool exportInventoryTo(QWidget* parent, const QString& path);

// Asks for a file and writes the grid's rows as shown.
void exportList(QWidget* parent, const ArrayCtrl& grid);

// What an import will do, before anything is written: "Import" or "Cancel". "Include clones"
// (off at first) counts the clones in or out.
class ImportSummaryDlg : public QDialog {
    Q_OBJECT
public:
    ImportSummaryDlg(const GameListRead& list, Session* session, QWidget* parent = nullptr);
    const ImportPlan& plan() const { return plan_; }

    QCheckBox* includeClones() const { return includeClones_; }
    QPushButton* importButton() const { return import_; }

private:
    void replan();
    const GameListRead& list_;
    Session* session_;
    ImportPlan plan_;
    QLabel* summary_;
    QCheckBox* includeClones_;
    QPushButton* import_;
};
