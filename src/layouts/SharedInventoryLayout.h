/*
 * Binds the generated form Ui::SharedInventoryLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_SharedInventoryLayout.h"

template <class Base>
using WithSharedInventoryLayout = WithLayout<Ui::SharedInventoryLayout, Base>;
