/*
 * Binds the generated form Ui::DatabaseErrorLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_DatabaseErrorLayout.h"

template <class Base>
using WithDatabaseErrorLayout = WithLayout<Ui::DatabaseErrorLayout, Base>;
