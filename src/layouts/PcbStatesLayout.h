/*
 * Binds the generated form Ui::PcbStatesLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_PcbStatesLayout.h"

template <class Base>
using WithPcbStatesLayout = WithLayout<Ui::PcbStatesLayout, Base>;
