/*
 * Pairs the generated Ui::DatabaseErrorLayout with any base class through WithLayout.
 */
#pragma once
#include "ui_DatabaseErrorLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithDatabaseErrorLayout = WithLayout<Ui::DatabaseErrorLayout, Base>;
