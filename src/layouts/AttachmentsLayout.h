/*
 * Binds the generated form Ui::AttachmentsLayout to a window base the dialog chooses.
 */
#pragma once
#include "toolkit/TopWindow.h"
#include "ui_AttachmentsLayout.h"

template <class Base>
using WithAttachmentsLayout = WithLayout<Ui::AttachmentsLayout, Base>;
