#pragma once
// A file written whole or not at all: through a temporary file beside it (<name>.part-XXXXXX),
// renamed over the name once it was filled.

#include <QString>
#include <functional>

// Makes the part, lets `write` fill it (it hands back its error, empty when it succeeded) and
// renames it to the path. On any failure the part is removed and the path left as it was; the
// error is handed back (empty on success).
QString writeThroughPart(const QString& path, const std::function<QString(const QString& part)>& write);
