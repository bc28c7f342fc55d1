/*
 * Binds the generated form Ui::OriginsLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_OriginsLayout.h"

template <class Base>
using WithOriginsLayout = WithLayout<Ui::OriginsLayout, Base>;
