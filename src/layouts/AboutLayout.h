/*
 * Binds the generated form Ui::AboutLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_AboutLayout.h"

template <class Base>
using WithAboutLayout = WithLayout<Ui::AboutLayout, Base>;
