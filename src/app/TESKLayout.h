/*
 * Lets a window class be built on the generated TESKLayout form.
 */
#pragma once
#include "ui_TESKLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithTESKLayout = WithLayout<Ui::TESKLayout, Base>;
