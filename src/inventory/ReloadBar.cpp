/*
 * Builds the hidden bar and lays it over the bottom of its sibling list whenever a reload is
 * offered.
 */
#include "inventory/ReloadBar.h"

#include "widgets/TopWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ReloadBar::ReloadBar(QWidget* over, std::function<void()> reload)
    : QFrame(over->parentWidget()), over_(over), reload_(std::move(reload))
{
    setObjectName(QStringLiteral("L_Reload"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    text_ = new QLabel(tr("Another user has changed the boards."), this);
    button_ = new QPushButton(tr("Reload"), this);
    button_->setObjectName(QStringLiteral("BTN_Reload"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(TopWindow::scaled(6), TopWindow::scaled(2), TopWindow::scaled(2),
                            TopWindow::scaled(2));
    row->addWidget(text_, 1);
    row->addWidget(button_);
    // Hidden before the reload runs, because a reload that fails may offer the bar again; hiding
    // afterwards would lose that offer.
    connect(button_, &QPushButton::clicked, this, [this] {
        hide();
        if (reload_)
            reload_();
    });
    hide();
}

void ReloadBar::offer()
{
    const QRect list = over_->geometry();
    // A list with top 0 and height 200 has bottom() 199; a bar 30 high then starts at 169 and ends
    // at 198, leaving the frame's last line free.
    const int height = qMax(TopWindow::scaled(30), sizeHint().height());
    // Inside the list's frame, over its last rows.
    setGeometry(list.left() + 1, list.bottom() - height, list.width() - 2, height);
    raise();
    show();
}
