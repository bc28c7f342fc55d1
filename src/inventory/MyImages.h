#pragma once
// The image list MyImages: "Icon" (48 by 48, the program's icon), "action", "actionDone" and
// "analysis" (16 by 16, the icons of the analysis and action tree).

#include <QIcon>
#include <QPixmap>

namespace MyImages {
enum Index { Icon = 0, action = 1, actionDone = 2, analysis = 3 };
QPixmap image(Index index);
QIcon icon(Index index);
// The program's window icon in all its sizes, 16 to 256 pixels.
QIcon windowIcon();
} // namespace MyImages

// Registers the images of MyImages and the program's window icon.
void registerImages();
