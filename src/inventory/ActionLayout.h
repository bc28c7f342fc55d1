/*
 * Binds the Designer form ActionLayout to a window base class.
 */
#pragma once
#include "ui_ActionLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithActionLayout = WithLayout<Ui::ActionLayout, Base>;
