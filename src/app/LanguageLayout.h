/*
 * Pairs the generated language layout with a window base class.
 */
#pragma once
#include "ui_LanguageLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithLanguageLayout = WithLayout<Ui::LanguageLayout, Base>;
