/*
 * Binds the generated form Ui::MakersLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_MakersLayout.h"

template <class Base>
using WithMakersLayout = WithLayout<Ui::MakersLayout, Base>;
