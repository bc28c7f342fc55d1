#pragma once
// "Find board…": one field for a tag, typed or scanned. Enter (or a scanner's trailing tab)
// opens "Edit PCB" for the board of that tag, a list to choose from when several boards have it,
// and says so when none has it. After the editor the field is empty and has the focus again, so
// that the next scan follows; scans typed while an editor opens are kept in order.

#include "sql/RecordId.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class FindBoardDlg : public QDialog {
    Q_OBJECT
public:
    explicit FindBoardDlg(QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    QLabel* status() const { return status_; }
    QPushButton* closeButton() const { return close_; }
    // Whether an editor was closed with OK since the window opened (the list reloads then).
    bool changedBoards() const { return changed_; }

private:
    void submit();
    void findNext();
    void open(RecordId id);

    QLineEdit* field_;
    QLabel* status_;
    QPushButton* close_;
    QStringList pending_; // scans not looked up yet, in the order typed
    bool finding_ = false;
    bool changed_ = false;
};

// The list of the boards that share a scanned tag: Enter or a double click opens the chosen one.
class ChooseBoardDlg : public QDialog {
    Q_OBJECT
public:
    ChooseBoardDlg(const QString& tag, const QList<std::pair<RecordId, QString>>& boards,
                   QWidget* parent = nullptr);
    QListWidget* list() const { return list_; }
    RecordId chosen() const;

private:
    QListWidget* list_;
};

// Runs "Find board…" modally; true when a board was changed through it.
bool FindBoard(QWidget* parent = nullptr);
