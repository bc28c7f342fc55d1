/*
 * The three fields share one scheme: setValue() stores the value in set_ and its text in shown_,
 * and value() returns set_ while the text still equals shown_, parsing the text otherwise. An
 * unreadable typed text gives a null value just as an empty one does, so error() is what tells
 * them apart. When focus leaves, the two date fields rewrite a readable text in the display
 * format, leaving set_ and shown_ alone.
 */
#include "widgets/EditDate.h"

#include "sql/DateFormat.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpressionValidator>

namespace {
QString nullNotAllowed()
{
    // Same context and text as in DropList::error(), so one translation serves both.
    return QCoreApplication::translate("ValueCtrl", "Null value not allowed.");
}

QString invalidDate()
{
    return QCoreApplication::translate("ValueCtrl", "Invalid date !");
}

QString invalidTime()
{
    return QCoreApplication::translate("ValueCtrl", "Invalid time !");
}

// A small calendar sheet for the field's pop-up button.
QIcon calendarIcon(const QPalette& pal)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor ink = pal.color(QPalette::Text);
    p.setPen(ink);
    p.setBrush(pal.color(QPalette::Base));
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, pal.color(QPalette::Highlight));
    // Three rows (y = 8, 10, 12) of four marks (x = 3, 6, 9, 12), each two pixels wide, which stay
    // inside the frame.
    for (int y = 8; y <= 12; y += 2)
        for (int x = 3; x <= 12; x += 3)
            p.fillRect(x, y, 2, 1, ink);
    return QIcon(pm);
}

// Values read back from the database or handed in by other code.
QDate dateOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    // The first ten characters are enough, so "2024-03-05 10:30:00" gives 5 March 2024. This form
    // is tried before the entry order, which might read the same digits differently.
    QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        scanDate(s, d);
    return d;
}

QDateTime dateTimeOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    const QString s = v.toString().trimmed();
    // Each format must match the whole text, so a text with seconds fails the second format
    // instead of losing them.
    for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-ddTHH:mm:ss"}) {
        const QDateTime dt = QDateTime::fromString(s, QLatin1String(f));
        if (dt.isValid())
            return dt;
    }
    const QDate d = QDate::fromString(s, QStringLiteral("yyyy-MM-dd"));
    if (d.isValid())
        return QDateTime(d, QTime(0, 0));
    // Starts out invalid; setValue() checks the result with isValid() and keeps the original value
    // when nothing could be read.
    QDateTime dt;
    scanDateTime(s, dt);
    return dt;
}
} // namespace

// ---------------------------------------------------------------------------------------------

EditDate::EditDate(QWidget* parent) : QLineEdit(parent)
{
    QAction* pick = addAction(calendarIcon(palette()), QLineEdit::TrailingPosition);
    pick->setToolTip(tr("Choose a date"));
    connect(pick, &QAction::triggered, this, &EditDate::showCalendar);
}

QDate EditDate::date() const
{
    // The set date is returned directly, because the display format and the entry order are
    // separate settings and reading the shown text back could give another date.
    if (text() == shown_ && set_.typeId() == QMetaType::QDate)
        return set_.toDate();
    QDate d;
    scanDate(text(), d);
    return d;
}

QVariant EditDate::value() const
{
    // This also hands back a set value that is no date, unchanged, as long as nobody edits its
    // text.
    if (text() == shown_)
        return set_;
    const QDate d = date();
    return d.isValid() ? QVariant(d) : QVariant();
}

void EditDate::setValue(const QVariant& v)
{
    // A text of blanks counts as null, in line with isBlank().
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())) {
        set_ = QVariant();
        shown_.clear();
    } else if (const QDate d = dateOf(v); d.isValid()) {
        set_ = d;
        shown_ = formatDate(d);
    } else {
        // A value that is no date is shown as it is; the field refuses it until it is corrected.
        set_ = v;
        shown_ = v.toString();
    }
    // Comes last because setText() emits textChanged at once, and a slot calling value() must
    // already find the new set_ and shown_.
    setText(shown_);
}

QString EditDate::error() const
{
    if (isBlank())
        return notNull_ ? nullNotAllowed() : QString();
    QDate d;
    // Only a real date skips the scan. A set value that is no date goes on to scanDate(), even
    // when its text is untouched.
    if (text() == shown_ && set_.typeId() == QMetaType::QDate)
        return {};
    return scanDate(text(), d) ? QString() : invalidDate();
}

bool EditDate::isBlank() const
{
    return text().trimmed().isEmpty();
}

void EditDate::reformat()
{
    // An untouched text must stay equal to shown_, or value() would stop returning set_.
    if (text() == shown_)
        return;
    QDate d;
    if (scanDate(text(), d)) {
        const QString t = formatDate(d);
        // Setting the same text again would still move the cursor and clear the undo history.
        if (t != text())
            setText(t);
    }
}

void EditDate::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    reformat();
}

void EditDate::showCalendar()
{
    auto* cal = new QCalendarWidget(this);
    cal->setWindowFlags(Qt::Popup);
    // The calendar deletes itself once closed, so each call builds a new one and no pointer to it
    // is kept.
    cal->setAttribute(Qt::WA_DeleteOnClose);
    cal->setGridVisible(true);
    const QDate d = date();
    cal->setSelectedDate(d.isValid() ? d : QDate::currentDate());
    const auto pickDate = [this, cal](const QDate& picked) {
        setText(formatDate(picked));
        // setText() emits only textChanged; sending textEdited by hand lets listeners treat the
        // pick like typing.
        emit textEdited(text());
        cal->close();
        setFocus();
    };
    // activated covers the Enter key and clicked a single mouse click; either one takes the date
    // and closes the pop-up.
    connect(cal, &QCalendarWidget::activated, this, pickDate);
    connect(cal, &QCalendarWidget::clicked, this, pickDate);
    cal->adjustSize();
    // A pop-up is a window of its own, so it is placed in screen coordinates.
    cal->move(mapToGlobal(QPoint(0, height())));
    cal->show();
    cal->setFocus();
}

// ---------------------------------------------------------------------------------------------

EditTime::EditTime(QWidget* parent) : QLineEdit(parent) {}

QDateTime EditTime::dateTime() const
{
    // Keeps what the text leaves out: with seconds hidden, 10:20:45 is shown without its 45, yet
    // comes back whole.
    if (text() == shown_ && set_.typeId() == QMetaType::QDateTime)
        return set_.toDateTime();
    QDateTime dt;
    scanDateTime(text(), dt);
    return dt;
}

QVariant EditTime::value() const
{
    if (text() == shown_)
        return set_;
    const QDateTime dt = dateTime();
    return dt.isValid() ? QVariant(dt) : QVariant();
}

void EditTime::setValue(const QVariant& v)
{
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())) {
        set_ = QVariant();
        shown_.clear();
    } else if (const QDateTime dt = dateTimeOf(v); dt.isValid()) {
        // Stored as a QDateTime whatever came in, so the text "2024-03-05" reads back as that day
        // at midnight.
        set_ = dt;
        shown_ = formatDateTime(dt, seconds_);
    } else {
        set_ = v;
        shown_ = v.toString();
    }
    setText(shown_);
}

QString EditTime::error() const
{
    if (text().trimmed().isEmpty())
        return notNull_ ? nullNotAllowed() : QString();
    if (text() == shown_ && set_.typeId() == QMetaType::QDateTime)
        return {};
    QDateTime dt;
    // Tells which half of the text failed, and so which message is shown.
    bool dateError = false;
    if (scanDateTime(text(), dt, &dateError))
        return {};
    return dateError ? invalidDate() : invalidTime();
}

void EditTime::setShowSeconds(bool on)
{
    if (seconds_ == on)
        return;
    // Must be worked out before shown_ changes. A text the user has typed is left as it is.
    const bool untouched = text() == shown_;
    seconds_ = on;
    if (untouched && set_.typeId() == QMetaType::QDateTime) {
        // shown_ changes together with the text, so the field still counts as untouched and set_
        // keeps its seconds.
        shown_ = formatDateTime(set_.toDateTime(), seconds_);
        setText(shown_);
    }
}

void EditTime::reformat()
{
    if (text() == shown_)
        return;
    QDateTime dt;
    if (scanDateTime(text(), dt)) {
        const QString t = formatDateTime(dt, seconds_);
        if (t != text())
            setText(t);
    }
}

void EditTime::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    reformat();
}

// ---------------------------------------------------------------------------------------------

EditInt::EditInt(QWidget* parent) : QLineEdit(parent)
{
    // The pattern limits typing, not range: 9999999999999999999 has 19 digits and passes, but
    // exceeds the 64-bit maximum of 9223372036854775807, so error() refuses it. A lone "-" passes
    // here too and is refused there. setText() bypasses the validator, so setValue() can show any
    // text.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\s*[-+]?[0-9]{0,19}\\s*")), this));
}

QVariant EditInt::value() const
{
    if (text() == shown_)
        return set_;
    bool ok = false;
    const qlonglong n = text().trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

void EditInt::setValue(const QVariant& v)
{
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())) {
        set_ = QVariant();
        shown_.clear();
    } else if (ok) {
        // Whatever type came in, the value is kept as a qlonglong: the text "007" is stored as 7
        // and shown as "7".
        set_ = n;
        shown_ = QString::number(n);
    } else {
        set_ = v;
        shown_ = v.toString();
    }
    setText(shown_);
}

QString EditInt::error() const
{
    const QString t = text().trimmed();
    if (t.isEmpty())
        return notNull_ ? nullNotAllowed() : QString();
    bool ok = false;
    // No shortcut for an untouched text is needed as in the date fields, since a number written by
    // setValue() always parses back.
    t.toLongLong(&ok);
    return ok ? QString() : tr("Invalid number !");
}
