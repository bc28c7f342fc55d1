/*
 * Puts the generated LocationLayout form on the window base a dialog chooses.
 */
#pragma once
#include "ui_LocationLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithLocationLayout = WithLayout<Ui::LocationLayout, Base>;
