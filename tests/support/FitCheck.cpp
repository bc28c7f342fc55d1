/*
 * Measures a shown window with its own style and fonts and describes each finding in a line of
 * text; an empty list means nothing was found. fitFailures() sends each visible widget to the
 * check for its kind, then compares the positions of controls that share a container.
 * nameFailures() walks the same sibling groups, built by collectSiblings(), and compares the names
 * that announcedName() gets from Qt's accessibility interface. The checks append to a list the
 * caller passes in and leave the widgets as they are.
 */
#include "FitCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace {
// The pattern removes an ampersand unless another follows it, so "&Save" becomes "Save" and "R&&D"
// becomes "R&D". simplified() then puts a caption of several lines on one line, which keeps a
// failure to a single line.
QString caption(const QString& text)
{
    QString t = text;
    t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return t.simplified();
}

// Gives "okButton (QPushButton)" for a widget with an object name and the bare class name for one
// without.
QString nameOf(const QWidget* w)
{
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    return w->objectName().isEmpty() ? cls : w->objectName() + u' ' + u'(' + cls + u')';
}

// The text is passed through caption() here, so callers hand over the raw text with its mnemonics.
QString tooWide(const QWidget* w, const QString& what, const QString& text, int need, int have)
{
    return QStringLiteral("%1 %2 \"%3\": needs %4 px, has %5 px")
        .arg(nameOf(w), what, caption(text))
        .arg(need)
        .arg(have);
}

// The width the text takes in the widget's font, mnemonics left out, the widest line counted.
int textWidth(const QWidget* w, const QString& text)
{
    return QFontMetrics(w->font()).size(Qt::TextShowMnemonic, text).width();
}

// A widget that a grid shows in its cells: one per row, checked by the grid's own suites.
bool inCell(const QWidget* w)
{
    // Cell widgets are children of the view's viewport, so the climb looks for a parent that is
    // the viewport of an item view. The grid's headers hang on the view itself, not on its
    // viewport, and are still checked. The climb ends at the window, so a grid outside it has no
    // say.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p->isWindow())
            return false;
        if (auto* view = qobject_cast<const QAbstractItemView*>(p->parentWidget()))
            if (view->viewport() == p)
                return true;
    }
    return false;
}

// A widget that holds the window's controls at positions of their own (not a control made of
// parts, such as a grid, a drop-down list or a date field).
bool isContainer(const QWidget* w)
{
    if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QDialogButtonBox*>(w))
        return true;
    // The class name is compared exactly: a subclass with its own Q_OBJECT macro has another name
    // and counts as one control, whose inner parts are not compared.
    const QByteArray cls = w->metaObject()->className();
    return cls == "QWidget" || cls == "QFrame";
}

// Adds one list of visible children per container, inner containers before the one that holds
// them. A nested container appears in its parent's list too, so it is compared with its own
// neighbours as well as searched.
void collectSiblings(QWidget* container, QWidget* window, QList<QList<QWidget*>>& groups)
{
    QList<QWidget*> kids;
    for (QObject* o : container->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        // Child windows such as dialogs have positions on the screen, not in this container.
        // isVisibleTo() also leaves out what lies on a hidden page, where controls may share the
        // same place without ever being seen together.
        if (!c || c->isWindow() || !c->isVisibleTo(window))
            continue;
        kids << c;
        if (isContainer(c))
            collectSiblings(c, window, groups);
    }
    groups << kids;
}

bool isControl(const QWidget* w)
{
    // TabFocus is one bit of the policy, which StrongFocus and WheelFocus contain as well. Buttons
    // count even when Tab passes them by.
    return (w->focusPolicy() & Qt::TabFocus) || qobject_cast<const QAbstractButton*>(w);
}

void checkLabel(const QLabel* l, QStringList& out)
{
    if (l->text().isEmpty())
        return;
    // A wrapped label can always break into more lines, so its width says little; what can run out
    // is the height those lines need at the present width.
    if (l->wordWrap()) {
        const int need = l->heightForWidth(l->width());
        if (need > l->height())
            out << QStringLiteral("%1 label \"%2\": needs %3 px high, has %4 px")
                       .arg(nameOf(l), caption(l->text()))
                       .arg(need)
                       .arg(l->height());
        return;
    }
    // The hint holds the text with the label's margins, indent and frame.
    const int need = l->sizeHint().width();
    if (need > l->width())
        out << tooWide(l, QStringLiteral("label"), l->text(), need, l->width());
}

// Compares the width of the caption, plus an icon on a push button, with the contents area the
// style leaves inside the button's frame or beside its indicator. The style option is filled by
// hand because the buttons' own initStyleOption() is protected.
void checkButton(const QAbstractButton* b, QStringList& out)
{
    if (b->text().isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    int need = textWidth(b, b->text());
    QStyle::SubElement area = QStyle::SE_PushButtonContents;
    QString what = QStringLiteral("button");
    if (qobject_cast<const QCheckBox*>(b)) {
        area = QStyle::SE_CheckBoxContents;
        what = QStringLiteral("check box");
    } else if (qobject_cast<const QRadioButton*>(b)) {
        area = QStyle::SE_RadioButtonContents;
        what = QStringLiteral("radio button");
    } else if (auto* p = qobject_cast<const QPushButton*>(b)) {
        // A style may keep room for a default frame around such buttons, which makes the contents
        // area narrower; without these flags the result could be too generous.
        if (p->autoDefault() || p->isDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (p->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        // The icon shares the contents area with the caption: one 16 px wide adds 20 px to the
        // need.
        if (!opt.icon.isNull())
            need += opt.iconSize.width() + 4;
    } else {
        return; // tool buttons and the like size themselves
    }
    const int have = b->style()->subElementRect(area, &opt, b).width();
    if (need > have)
        out << tooWide(b, what, b->text(), need, have);
}

void checkGroupBox(const QGroupBox* g, QStringList& out)
{
    if (g->title().isEmpty())
        return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    // A checkable box has its check box before the title, which moves the label to the right and
    // so raises the need.
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label =
        g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // The title keeps the inset it has on its left on its right too.
    const int need = label.width() + 2 * std::max(0, label.x());
    // A title 100 px wide that starts at x 8 needs 100 + 2 * 8 = 116 px; a negative x counts as 0.
    if (need > g->width())
        out << tooWide(g, QStringLiteral("group title"), g->title(), need, g->width());
}

// Only column titles are checked. Each section is given to the style as if it stood alone at 0,0,
// since only its size matters for the room left to the label.
void checkHeader(const QHeaderView* h, QStringList& out)
{
    if (!h->model() || h->orientation() != Qt::Horizontal)
        return;
    for (int logical = 0; logical < h->count(); ++logical) {
        const int size = h->sectionSize(logical);
        if (h->isSectionHidden(logical) || size <= 0)
            continue;
        const QString text =
            h->model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        QStyleOptionHeader opt;
        opt.initFrom(h);
        opt.rect = QRect(0, 0, size, h->height());
        opt.section = logical;
        opt.text = text;
        opt.orientation = Qt::Horizontal;
        opt.textAlignment = h->defaultAlignment();
        // The sort arrow takes its room from the label, so a title that fits may stop fitting once
        // its column is sorted.
        if (h->isSortIndicatorShown() && h->sortIndicatorSection() == logical)
            opt.sortIndicator = h->sortIndicatorOrder() == Qt::AscendingOrder
                                    ? QStyleOptionHeader::SortDown
                                    : QStyleOptionHeader::SortUp;
        const int have = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h).width();
        const int need = QFontMetrics(h->font()).horizontalAdvance(text);
        // The header's parent is the grid, whose name tells a reader more than that of the header.
        if (need > have)
            out << tooWide(h->parentWidget() ? h->parentWidget() : h,
                           QStringLiteral("header"), text, need, have);
    }
}

// A chart (or any drawing) shortens a text that does not fit its place with "...".
void checkDrawing(const QGraphicsView* view, QStringList& out)
{
    if (!view->scene())
        return;
    for (const QGraphicsItem* item : view->scene()->items()) {
        if (!item->isVisible())
            continue;
        // QGraphicsItem is not a QObject, so qobject_cast cannot be used here. Texts drawn by
        // other kinds of items are not looked at.
        if (auto* t = dynamic_cast<const QGraphicsTextItem*>(item)) {
            const QString text = t->toPlainText();
            if (text.endsWith(QStringLiteral("...")) || text.endsWith(QChar(0x2026)))
                out << QStringLiteral("%1 drawing: \"%2\" is shortened").arg(nameOf(view), text);
        }
    }
}

void checkMenuBar(const QMenuBar* bar, QStringList& out)
{
    for (QAction* a : bar->actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        const QRect g = bar->actionGeometry(a);
        // An entry that got no place has an empty rectangle and is reported as ending at -1 px.
        // QRect::right() is the last pixel inside, so an entry at x 100 that is 50 px wide has
        // right() 149 and ends at 150.
        if (g.isEmpty() || !bar->rect().contains(g))
            out << QStringLiteral("menu bar entry \"%1\": ends at %2 px, the bar has %3 px")
                       .arg(caption(a->text()))
                       .arg(g.isEmpty() ? -1 : g.right() + 1)
                       .arg(bar->width());
    }
    const int need = bar->sizeHint().width();
    if (need > bar->width())
        out << tooWide(bar, QStringLiteral("menu bar"), QString(), need, bar->width());
}
} // namespace

QStringList fitFailures(QWidget* window)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Widgets inside grid cells are left out of the text checks only; the position check below
        // does not reach them because a grid is not a container.
        if (w->isWindow() || !w->isVisibleTo(window) || inCell(w))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            checkLabel(l, out);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            checkButton(b, out);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            checkGroupBox(g, out);
        else if (auto* h = qobject_cast<QHeaderView*>(w))
            checkHeader(h, out);
        else if (auto* m = qobject_cast<QMenuBar*>(w))
            checkMenuBar(m, out);
        else if (auto* v = qobject_cast<QGraphicsView*>(w))
            checkDrawing(v, out);
    }

    QList<QList<QWidget*>> groups;
    // The window starts the walk whatever its class is, so a dialog's direct children form a group
    // although isContainer() would not accept the dialog itself.
    collectSiblings(window, window, groups);
    for (const QList<QWidget*>& kids : groups) {
        for (int i = 0; i < kids.size(); ++i) {
            const QRect a = kids[i]->geometry();
            const QWidget* parent = kids[i]->parentWidget();
            // geometry() is given in the parent's coordinates, where the parent's own rect()
            // starts at 0,0, so the two can be compared directly.
            if (!parent->rect().contains(a))
                out << QStringLiteral("%1: %2,%3 %4x%5 reaches out of %6 (%7x%8)")
                           .arg(nameOf(kids[i]))
                           .arg(a.x())
                           .arg(a.y())
                           .arg(a.width())
                           .arg(a.height())
                           .arg(parent == window ? QStringLiteral("the window") : nameOf(parent))
                           .arg(parent->width())
                           .arg(parent->height());
            // Starting after i compares each pair once and no control with itself.
            for (int j = i + 1; j < kids.size(); ++j) {
                const QRect b = kids[j]->geometry();
                // A group box frames the controls that lie inside it.
                const bool framed = (qobject_cast<QGroupBox*>(kids[i]) && a.contains(b)) ||
                                    (qobject_cast<QGroupBox*>(kids[j]) && b.contains(a));
                // Touching edges are no overlap: a control at x 0 that is 100 px wide ends at
                // pixel 99 and shares none with a neighbour at x 100. A control that lies only
                // partly inside a group box is reported.
                if (a.intersects(b) && !framed)
                    out << QStringLiteral("%1 and %2 overlap: %3,%4 %5x%6 and %7,%8 %9x%10")
                               .arg(nameOf(kids[i]), nameOf(kids[j]))
                               .arg(a.x())
                               .arg(a.y())
                               .arg(a.width())
                               .arg(a.height())
                               .arg(b.x())
                               .arg(b.y())
                               .arg(b.width())
                               .arg(b.height());
            }
        }
    }
    return out;
}

QString announcedName(QWidget* control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        return control->accessibleName();
    // Relations to objects other than a QLabel are passed over. The label's text goes through
    // caption() so that it compares equal to captions without mnemonics.
    for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
        Q_UNUSED(relation);
        if (label && qobject_cast<QLabel*>(label->object()))
            return caption(label->text(QAccessible::Name));
    }
    return iface->text(QAccessible::Name).simplified();
}

QStringList nameFailures(QWidget* window)
{
    QStringList out;
    QList<QList<QWidget*>> groups;
    collectSiblings(window, window, groups);
    // One map serves the whole window, so two controls with the same name are found even when they
    // stand in different containers.
    QHash<QString, QWidget*> byName;
    for (const QList<QWidget*>& kids : groups) {
        for (QWidget* w : kids) {
            // A label can have a Tab focus policy when its text can be selected or holds links,
            // but it is not a control to be named.
            if (!isControl(w) || !w->isEnabled() || qobject_cast<QLabel*>(w))
                continue;
            const QString name = announcedName(w);
            if (name.isEmpty()) {
                out << QStringLiteral("%1: announced without a name").arg(nameOf(w));
                // Unnamed controls stay out of the map; otherwise any two of them would be
                // reported again as having the same name.
                continue;
            }
            // With the caption "&Delete", the name "Delete board 5" passes and "Remove" is
            // reported.
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                // A name may tell more than the caption, after it.
                if (!b->text().isEmpty() && !name.startsWith(caption(b->text())))
                    out << QStringLiteral("%1: announced as \"%2\", its caption is \"%3\"")
                               .arg(nameOf(w), name, caption(b->text()));
            } else {
                // Only drop-down lists and line edits have their value compared; for other
                // controls it stays empty and the test below is skipped.
                QString value;
                if (auto* c = qobject_cast<QComboBox*>(w))
                    value = c->currentText();
                else if (auto* e = qobject_cast<QLineEdit*>(w))
                    value = e->text();
                // A name equal to the value tells what is in the field but not what the field is
                // for, and changes with every entry.
                if (!value.isEmpty() && name == value.simplified())
                    out << QStringLiteral("%1: announced by its value \"%2\"").arg(nameOf(w), name);
            }
            // The first holder of a name stays in the map, so three controls with one name give
            // two lines, both naming the first.
            if (QWidget* other = byName.value(name))
                out << QStringLiteral("%1 and %2: both announced as \"%3\"")
                           .arg(nameOf(other), nameOf(w), name);
            else
                byName.insert(name, w);
        }
    }
    return out;
}
