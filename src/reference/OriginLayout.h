/*
 * Puts the generated OriginLayout form on the window base a dialog chooses.
 */
#pragma once
#include "ui_OriginLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithOriginLayout = WithLayout<Ui::OriginLayout, Base>;
