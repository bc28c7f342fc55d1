#pragma once
// Date and date-time fields and the integer field. They show their value in the process-wide
// date format (DateFormat.h), read what the user types with the entry order, and tell through
// error() why a text is refused. A text left as it was shown gives back the value that was set.

#include "widgets/ValueCtrl.h"

#include <QDate>
#include <QDateTime>
#include <QLineEdit>

class QCalendarWidget;

// A date field: value() is a QDate, or a null QVariant for an empty text.
class EditDate : public QLineEdit, public ValueCtrl {
    Q_OBJECT
public:
    explicit EditDate(QWidget* parent = nullptr);

    QVariant value() const override;
    // Takes a QDate, a QDateTime (its date), a text "yyyy-MM-dd" or a text in the entry order;
    // null clears the field.
    void setValue(const QVariant& v) override;
    // "Null value not allowed." (empty and not-null), "Invalid date !" (unreadable), or empty.
    QString error() const override;

    QDate date() const;

    void setNotNull(bool on = true) { notNull_ = on; }
    bool isNotNull() const { return notNull_; }

    // Opens the calendar pop-up under the field (also the field's button).
    void showCalendar();

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    void reformat();
    bool isBlank() const;
    bool notNull_ = false;
    QString shown_;  // the text set by setValue()
    QVariant set_;   // the value set by setValue()
};

// A date-time field: value() is a QDateTime (local time), or a null QVariant for an empty text.
class EditTime : public QLineEdit, public ValueCtrl {
    Q_OBJECT
public:
    explicit EditTime(QWidget* parent = nullptr);

    QVariant value() const override;
    // Takes a QDateTime, a QDate (midnight), a text "yyyy-MM-dd HH:mm:ss" / "yyyy-MM-dd HH:mm" /
    // "yyyy-MM-dd", or a text in the entry order; null clears the field.
    void setValue(const QVariant& v) override;
    // "Null value not allowed.", "Invalid date !" or "Invalid time !", or empty.
    QString error() const override;

    QDateTime dateTime() const;
    void setDateTime(const QDateTime& dt) { setValue(dt.isValid() ? QVariant(dt) : QVariant()); }

    void setNotNull(bool on = true) { notNull_ = on; }
    bool isNotNull() const { return notNull_; }
    // Shows hh:mm instead of hh:mm:ss (a value set keeps its seconds while its text is unchanged).
    void setShowSeconds(bool on);
    bool showSeconds() const { return seconds_; }

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    void reformat();
    bool notNull_ = false;
    bool seconds_ = true;
    QString shown_;
    QVariant set_;
};

// An integer field (64-bit, as keys are): value() is a qlonglong, or a null QVariant for an
// empty text. Only an optional minus sign and digits can be typed.
class EditInt : public QLineEdit, public ValueCtrl {
    Q_OBJECT
public:
    explicit EditInt(QWidget* parent = nullptr);

    QVariant value() const override;
    void setValue(const QVariant& v) override;
    // "Null value not allowed.", "Invalid number !" (not a 64-bit integer), or empty.
    QString error() const override;

    void setNotNull(bool on = true) { notNull_ = on; }
    bool isNotNull() const { return notNull_; }

private:
    bool notNull_ = false;
    QString shown_;
    QVariant set_;
};
