/*
 * Puts the generated PcbTypesLayout form on the window base a dialog chooses.
 */
#pragma once
#include "ui_PcbTypesLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithPcbTypesLayout = WithLayout<Ui::PcbTypesLayout, Base>;
