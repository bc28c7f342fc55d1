/*
 * Keeps the program painting while a statement waits. installServerWait registers waiting(), which
 * takes the time waited so far, or a negative number once the answer came, and returns false when
 * the user cancelled. One box at most exists at a time, held in shown().
 */
#include "widgets/ServerWait.h"

#include "sql/PgSession.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr qint64 showAfterMs = 2000;

QPointer<ServerWaitBox>& shown()
{
    static QPointer<ServerWaitBox> box;
    return box;
}

bool waiting(qint64 waitedMs)
{
    QPointer<ServerWaitBox>& box = shown();
    if (waitedMs < 0) { // the answer came
        // Null when the answer came before the box was due; deleting null does nothing.
        delete box.data();
        return true;
    }
    if (waitedMs < showAfterMs) {
        // The windows are painted again; what the user does waits until the answer came.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        return true;
    }
    if (!box) {
        box = new ServerWaitBox(QApplication::activeWindow());
        box->show();
        box->raise();
        box->activateWindow();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The events just handled may have destroyed the box, for example along with its parent
    // window; that counts as cancelled too.
    return box && !box->cancelled();
}
} // namespace

ServerWaitBox::ServerWaitBox(QWidget* over) : QDialog(over)
{
    setWindowTitle(tr("Waiting for the server…"));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Waiting for the server…"), this));
    cancel_ = new QPushButton(tr("Cancel"), this);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    cancel_->setDefault(true);
    cancel_->setFocus();
    connect(cancel_, &QPushButton::clicked, this, &ServerWaitBox::reject);
}

// QDialog::reject() is not called, so the box stays up with Cancel greyed out until waiting()
// deletes it; the flag makes waiting() return false.
void ServerWaitBox::reject()
{
    cancelled_ = true;
    cancel_->setEnabled(false);
}

void installServerWait()
{
    setServerWaitHandler(waiting);
}

ServerWaitBox* serverWaitBox()
{
    return shown().data();
}
