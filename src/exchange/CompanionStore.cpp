#include "exchange/CompanionStore.h"

#include "toolkit/Session.h"

#include <QDir>

AttachmentsOf::AttachmentsOf(Session* inventory)
{
    Session* s = inventory ? inventory : Session::defaultSession();
    if (!s || s->path().isEmpty())
        return;
    const QString file = AttachmentStore::companionPath(s->path());
    AttachmentStore& shared = AttachmentStore::instance();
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
    return store_ && store_->exists() ? store_ : nullptr;
}
