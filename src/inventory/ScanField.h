#pragma once
// A field that takes scans: a USB scanner types the tag, then Enter (or a tab). Enter in the
// field, and Tab while it holds text, end the scan; with nothing typed Tab moves on as always.

#include <QObject>
#include <functional>

class QLineEdit;

class ScanField : public QObject {
public:
    // Installs itself on the field (which owns it) and runs `scanned` at the end of each scan.
    ScanField(QLineEdit* field, std::function<void()> scanned);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLineEdit* field_;
    std::function<void()> scanned_;
};
