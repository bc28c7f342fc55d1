/*
 * Puts the generated GamesLayout form on the window base a dialog chooses.
 */
#pragma once
#include "ui_GamesLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithGamesLayout = WithLayout<Ui::GamesLayout, Base>;
