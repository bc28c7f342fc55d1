/*
 * Binds the generated form Ui::PcbFaultsLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_PcbFaultsLayout.h"

template <class Base>
using WithPcbFaultsLayout = WithLayout<Ui::PcbFaultsLayout, Base>;
