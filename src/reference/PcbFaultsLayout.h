/*
 * Puts the generated PcbFaultsLayout form on the window base a dialog chooses.
 */
#pragma once
#include "ui_PcbFaultsLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithPcbFaultsLayout = WithLayout<Ui::PcbFaultsLayout, Base>;
