#pragma once
// The attachment store's statements on the companion file beside an inventory file: its tables
// FILE_BLOB (each content once, by its digest) and FILE_LINK (the links that name one).

#include "attachments/AttachmentsPgSql.h"

namespace AttachmentsFileSql {
const AttachmentsSql& statements();
} // namespace AttachmentsFileSql
