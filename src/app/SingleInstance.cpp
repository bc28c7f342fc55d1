#include "app/SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace {
const QByteArray kRaise("raise\n");
const QByteArray kDone("done\n");
// How long a later start waits for the running copy's answer. Only a copy that hangs makes it
// wait that long; nothing waits when no copy runs, since connecting then fails at once.
constexpr int kAnswerMs = 3000;
} // namespace

QString SingleInstance::serverName(const QString& databasePath)
{
    const QFileInfo file(databasePath);
    QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty()) {
        const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
        canonical = QDir(folder.isEmpty() ? file.absolutePath() : folder).filePath(file.fileName());
    }
    const QByteArray hash =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("TESK-") + QString::fromLatin1(hash.left(32));
}

SingleInstance::SingleInstance(const QString& databasePath)
{
    const QString name = serverName(databasePath);
    if (askRunningCopy(name)) {
        otherIsRunning_ = true;
        return;
    }
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
    if (server_->listen(name))
        return;
    // A socket left behind by a copy that was killed or crashed: nobody answers on it. A copy
    // that started at this very moment would answer now.
    if (server_->serverError() == QAbstractSocket::AddressInUseError) {
        if (askRunningCopy(name)) {
            otherIsRunning_ = true;
            close();
            return;
        }
        QLocalServer::removeServer(name);
        if (server_->listen(name))
            return;
    }
    // Without the socket (no temporary folder, say) the program still runs, unguarded.
    close();
}

SingleInstance::~SingleInstance()
{
    close();
}

void SingleInstance::close()
{
    if (server_) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
}

bool SingleInstance::askRunningCopy(const QString& name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    // Fails at once when no server listens (no socket, or one left by a dead copy).
    if (!socket.waitForConnected(kAnswerMs))
        return false;
    socket.write(kRaise);
    socket.waitForBytesWritten(kAnswerMs);
    // The running copy answers once its window is in front; a copy that is busy or hangs is
    // still running, so this start ends either way.
    while (!socket.canReadLine() && socket.waitForReadyRead(kAnswerMs)) {
    }
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::answer()
{
    while (QLocalSocket* socket = server_ ? server_->nextPendingConnection() : nullptr) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                if (socket->readLine() == kRaise) {
                    bringToFront();
                    socket->write(kDone);
                    socket->flush();
                }
            }
            // Anything else is not ours: a line that never ends is not kept.
            if (socket->bytesAvailable() > 256)
                socket->abort();
        });
    }
}

void SingleInstance::bringToFront()
{
    if (!window_)
        return;
    if (window_->isMinimized())
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
    // A window open over the main window stays in front of it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}
