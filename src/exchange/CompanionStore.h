#pragma once
// The attachments' store of an inventory file, for the code that works on a session of its own
// choosing (the windows, the report, the restore).

#include "attachments/AttachmentStore.h"

#include <memory>

class Session;

// The store beside the file of `inventory` (the default session when null): the shared instance
// when it is that file's, else one of its own for as long as this lives. Null without a file.
// On a server, the store of the server's own tables (the shared one for the default session).
class AttachmentsOf {
public:
    explicit AttachmentsOf(Session* inventory = nullptr);
    ~AttachmentsOf();
    AttachmentsOf(const AttachmentsOf&) = delete;
    AttachmentsOf& operator=(const AttachmentsOf&) = delete;
    // Null when the inventory has no file, or when its companion does not exist (then it holds
    // no links and nothing needs to be opened); on a server, the server's store.
    AttachmentStore* existing() const;

private:
    std::unique_ptr<AttachmentStore> own_;
    AttachmentStore* store_ = nullptr;
    bool server_ = false;
};
