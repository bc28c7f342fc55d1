/*
 * Joins the generated form to whichever window class Base names.
 */
#pragma once
#include "ui_SharedInventoryLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithSharedInventoryLayout = WithLayout<Ui::SharedInventoryLayout, Base>;
