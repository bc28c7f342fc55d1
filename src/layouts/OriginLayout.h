/*
 * Binds the generated form Ui::OriginLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_OriginLayout.h"

template <class Base>
using WithOriginLayout = WithLayout<Ui::OriginLayout, Base>;
