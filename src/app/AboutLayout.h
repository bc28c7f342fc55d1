/*
 * Pairs the generated About layout with a window base class.
 */
#pragma once
#include "ui_AboutLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithAboutLayout = WithLayout<Ui::AboutLayout, Base>;
