#pragma once
// "Labels for the list…" on the first 1,000 boards of the list: the window opened on them until
// its preview of the first page is painted; a window opened and its labels written as a PDF (A4
// 3×8, QR Code); and the preview drawn again after a change of an option. Each window makes its
// codes anew.

#include <QString>
#include <vector>

struct LabelsTimes {
    std::vector<double> pdf, preview, option; // milliseconds per run
    int pages = 0;
};

// Runs on the default session; the PDF goes into the folder. Empty times when the labels could
// not be made (the reason goes to standard error).
LabelsTimes timeLabels(const QString& folder, int runs, int boards = 1000);
