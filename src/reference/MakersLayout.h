/*
 * Puts the generated MakersLayout form on the window base a dialog chooses.
 */
#pragma once
#include "ui_MakersLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithMakersLayout = WithLayout<Ui::MakersLayout, Base>;
