#include "db/BoardNotify.h"

#include "sql/PgSession.h"

#include <QList>

namespace {
// Every live watch of the process; several windows may watch the same session.
QList<BoardWatch*>& watches()
{
    static QList<BoardWatch*> all;
    return all;
}
} // namespace

QString boardsChannel()
{
    return QStringLiteral("tesk_boards");
}

SqlResult notifyBoardsChanged(Session* session)
{
    Session* s = session ? session : Session::defaultSession();
    if (!s)
        return notOpenError();
    return s->notify(boardsChannel(), QStringLiteral("PCB"));
}

BoardWatch::BoardWatch(std::function<void()> changed, Session* session)
    : changed_(std::move(changed))
{
    Session* s = session ? session : Session::defaultSession();
    if (!s || s->kind() != SessionKind::Postgres)
        return;
    // A refused LISTEN leaves the window working as before, only without hearing of other
    // sessions' writes.
    if (!s->listen(boardsChannel()))
        return;
    session_ = s;
    watches().append(this);
    s->setNotificationHandler([s](const SessionNotification& n) {
        if (!n.own && n.channel == boardsChannel())
            dispatch(s);
    });
}

BoardWatch::~BoardWatch()
{
    watches().removeAll(this);
}

bool BoardWatch::caughtUp()
{
    return session_ && session_->dropNotifications(boardsChannel());
}

void BoardWatch::dispatch(Session* session)
{
    // A handler may close its window, and with it the watch.
    const QList<BoardWatch*> now = watches();
    for (BoardWatch* w : now)
        if (watches().contains(w) && w->session_ == session && w->changed_)
            w->changed_();
}
