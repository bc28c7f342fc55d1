/*
 * Puts the generated OriginsLayout form on the window base a dialog chooses.
 */
#pragma once
#include "ui_OriginsLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithOriginsLayout = WithLayout<Ui::OriginsLayout, Base>;
