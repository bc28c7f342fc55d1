#pragma once
// Controls that carry a value: used by the record binding (Ctrls) and by the accept check of
// TopWindow. Our own controls implement ValueCtrl; for Qt's own the functions below know how to
// read and write QLineEdit (text), QPlainTextEdit / QTextEdit (plain text), QCheckBox (0 or 1).

#include <QString>
#include <QVariant>

class QWidget;

class ValueCtrl {
public:
    virtual ~ValueCtrl() = default;
    virtual QVariant value() const = 0;
    virtual void setValue(const QVariant& v) = 0;
    // The message that refuses the value ("Null value not allowed.", "Invalid date !" ...), or
    // an empty text when the value is acceptable.
    virtual QString error() const { return {}; }
};

QVariant ctrlValue(const QWidget* w);
void setCtrlValue(QWidget* w, const QVariant& v);
QString ctrlError(const QWidget* w);
bool isValueCtrl(const QWidget* w);

// Lets the one-line text field, and every one below it, hold a text of any length. Qt's own
// default stops at 32767 characters and cuts a longer paste or load without a word.
void acceptLongTexts(QWidget* root);
