/*
 * Puts the generated PcbStatesLayout form on the window base a dialog chooses.
 */
#pragma once
#include "ui_PcbStatesLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithPcbStatesLayout = WithLayout<Ui::PcbStatesLayout, Base>;
