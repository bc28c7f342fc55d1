/*
 * Binds the generated attachments form to a given window base class.
 */
#pragma once
#include "ui_AttachmentsLayout.h"
#include "widgets/TopWindow.h"

template <class Base>
using WithAttachmentsLayout = WithLayout<Ui::AttachmentsLayout, Base>;
