/*
 * Binds the generated form Ui::LocationLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_LocationLayout.h"

template <class Base>
using WithLocationLayout = WithLayout<Ui::LocationLayout, Base>;
