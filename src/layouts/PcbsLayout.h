/*
 * Binds the generated form Ui::PcbsLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_PcbsLayout.h"

template <class Base>
using WithPcbsLayout = WithLayout<Ui::PcbsLayout, Base>;
