#pragma once
// The other sessions of a server hear when boards change: every write of a board announces it on
// one channel inside its own transaction (so it is heard once that commits, and never when it
// rolls back), and a window that shows boards watches that channel. On a file nothing is sent and
// nothing is watched.

#include "sql/Session.h"

#include <functional>

// The channel the writes of boards are announced on.
QString boardsChannel();

// Announces, inside the session's open transaction, that boards were written. Succeeds without a
// statement on a file. Hands back the server's refusal when it refused it.
[[nodiscard]] SqlResult notifyBoardsChanged(Session* session);

// Calls `changed` from the event loop each time another session of the server announces written
// boards; the session's own announcements are not passed on. Inert on a file and where the server
// refuses to listen. The watch must not outlive its session.
class BoardWatch {
public:
    explicit BoardWatch(std::function<void()> changed, Session* session = nullptr);
    ~BoardWatch();
    BoardWatch(const BoardWatch&) = delete;
    BoardWatch& operator=(const BoardWatch&) = delete;

    // Whether the server listens for this watch.
    bool isLive() const { return session_ != nullptr; }
    // Called just before the boards are read again: the announcements that came until now are
    // of changes that read sees, and are not passed on. Tells whether there were any.
    bool caughtUp();

private:
    static void dispatch(Session* session);
    Session* session_ = nullptr;
    std::function<void()> changed_;
};
