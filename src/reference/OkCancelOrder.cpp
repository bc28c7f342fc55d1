/*
 * Compares the buttons' present order with the one the style wants and exchanges their geometries
 * if they differ.
 */
#include "reference/OkCancelOrder.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QStyle>

void arrangeOkCancel(QPushButton* ok, QPushButton* cancel)
{
    const int layout = ok->style()->styleHint(QStyle::SH_DialogButtonLayout, nullptr, ok);
    const bool cancelFirst =
        layout == QDialogButtonBox::GnomeLayout || layout == QDialogButtonBox::MacLayout;
    const bool okLeft = ok->geometry().x() < cancel->geometry().x();
    // Equal flags mean the wrong order. After a swap okLeft has changed, so a second call does
    // nothing.
    if (cancelFirst == okLeft) {
        const QRect g = ok->geometry();
        ok->setGeometry(cancel->geometry());
        cancel->setGeometry(g);
    }
}
