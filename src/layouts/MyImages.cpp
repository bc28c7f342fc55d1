#include "layouts/MyImages.h"

#include <QString>

namespace MyImages {
QPixmap image(Index index)
{
    static const char* const names[] = {"Icon", "action", "actionDone", "analysis"};
    return QPixmap(QStringLiteral(":/MyImages/%1.png").arg(QLatin1String(names[index])));
}

QIcon icon(Index index)
{
    return QIcon(image(index));
}
} // namespace MyImages
