#pragma once
// The program's application style: the platform's own style, except that the icons of the menu
// bar's and tool bars' extension buttons are read only when such a button is first painted.
//
// Qt reads those icons from its resources as soon as a menu bar is built, and reading an image
// file of unknown format makes Qt load every image-format plugin installed on the machine (several
// shared libraries) to ask each whether it knows the file. The main window is built with a menu
// bar that always fits, so its extension button is never shown, and start-up need not pay this.

//
// The application's font keeps the platform's choice, named by a family that is installed: where
// no desktop sets a font, the platform names a generic one ("Sans Serif") that no font carries,
// and Qt would then sort fontconfig's whole list of fallbacks before the first letter it measures.
// The family fontconfig puts first for that name draws the same letters. When the default locale
// is Japanese, the family named first is the one fontconfig chooses for Japanese text.

// Installs the style and names the font's family on the application (which must exist); the
// application owns the style.
void installAppStyle();
