/*
 * Puts the generated LocationsLayout form on the window base a dialog chooses.
 */
#pragma once
#include "ui_LocationsLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithLocationsLayout = WithLayout<Ui::LocationsLayout, Base>;
