/*
 * Binds the PcbLayout form to the window class given as Base.
 */
#pragma once
#include "ui_PcbLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithPcbLayout = WithLayout<Ui::PcbLayout, Base>;
