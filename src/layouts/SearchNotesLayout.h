/*
 * Binds the generated form Ui::SearchNotesLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_SearchNotesLayout.h"

template <class Base>
using WithSearchNotesLayout = WithLayout<Ui::SearchNotesLayout, Base>;
