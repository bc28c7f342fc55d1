/*
 * Combines a window base class with the widgets of Ui::PcbsLayout.
 */
#pragma once
#include "ui_PcbsLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithPcbsLayout = WithLayout<Ui::PcbsLayout, Base>;
