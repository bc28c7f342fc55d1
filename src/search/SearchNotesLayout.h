/*
 * Ties the generated form class to whichever window base is chosen.
 */
#pragma once
#include "ui_SearchNotesLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithSearchNotesLayout = WithLayout<Ui::SearchNotesLayout, Base>;
