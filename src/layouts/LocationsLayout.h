/*
 * Binds the generated form Ui::LocationsLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_LocationsLayout.h"

template <class Base>
using WithLocationsLayout = WithLayout<Ui::LocationsLayout, Base>;
