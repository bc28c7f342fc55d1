#pragma once
// What the exchange commands share around a long copy: the progress window that can cancel it,
// the file dialogs' filter for database files, and the choice of a copy to restore.

#include <QString>
#include <QtGlobal>
#include <functional>

class QProgressDialog;
class QWidget;

// Makes `dlg` window-modal, shown once the copy has taken half a second, and returns the progress
// the copy calls after each step: the bar shows done of total (in thousandths, so that any count
// fits), events are handled, and false means the user pressed Cancel.
std::function<bool(qint64 done, qint64 total)> progressWindow(QProgressDialog& dlg);

// "Database files (*.db);;All files (*)", translated.
QString databaseFileFilter();

// Asks for the backup copy to restore, the dialog opening in `folder`, and checks that it is a
// TESK database; when it is not, says so ("Nothing was restored." and why). Empty when the user
// chose nothing or the copy was refused.
QString chooseBackupToRestore(QWidget* parent, const QString& folder);
