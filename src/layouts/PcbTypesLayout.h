/*
 * Binds the generated form Ui::PcbTypesLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_PcbTypesLayout.h"

template <class Base>
using WithPcbTypesLayout = WithLayout<Ui::PcbTypesLayout, Base>;
