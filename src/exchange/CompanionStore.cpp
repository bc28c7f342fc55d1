/*
 * Chooses the attachments' store that belongs to a session: the shared instance where it serves
 * the same data, otherwise one owned by this object. The constructor chooses once, and existing()
 * hands out that choice, looking at each call whether a companion file is there.
 */
#include "exchange/CompanionStore.h"

#include "sql/Session.h"

#include <QDir>

AttachmentsOf::AttachmentsOf(Session* inventory)
{
    Session* s = inventory ? inventory : Session::defaultSession();
    if (s && s->kind() == SessionKind::Postgres) {
        // On a server the attachments are in the inventory's own database.
        server_ = true;
        if (s == Session::defaultSession()) {
            store_ = &AttachmentStore::instance();
            return;
        }
        own_ = std::make_unique<AttachmentStore>(*s);
        store_ = own_.get();
        return;
    }
    if (!s || s->path().isEmpty())
        return;
    const QString file = AttachmentStore::companionPath(s->path());
    AttachmentStore& shared = AttachmentStore::instance();
    // Cleaned paths make "a/./b.db" and "a/b.db" equal; otherwise a second store would be made for
    // the shared one's file.
    if (QDir::cleanPath(shared.path()) == QDir::cleanPath(file)) {
        store_ = &shared;
        return;
    }
    own_ = std::make_unique<AttachmentStore>(file);
    store_ = own_.get();
}

AttachmentsOf::~AttachmentsOf() = default;

AttachmentStore* AttachmentsOf::existing() const
{
    return store_ && (server_ || store_->exists()) ? store_ : nullptr;
}
