/*
 * Binds the generated form Ui::ActionLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_ActionLayout.h"

template <class Base>
using WithActionLayout = WithLayout<Ui::ActionLayout, Base>;
