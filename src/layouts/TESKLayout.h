/*
 * Binds the generated form Ui::TESKLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_TESKLayout.h"

template <class Base>
using WithTESKLayout = WithLayout<Ui::TESKLayout, Base>;
