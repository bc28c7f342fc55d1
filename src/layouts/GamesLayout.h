/*
 * Binds the generated form Ui::GamesLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_GamesLayout.h"

template <class Base>
using WithGamesLayout = WithLayout<Ui::GamesLayout, Base>;
