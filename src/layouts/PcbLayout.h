/*
 * Binds the generated form Ui::PcbLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_PcbLayout.h"

template <class Base>
using WithPcbLayout = WithLayout<Ui::PcbLayout, Base>;
