#pragma once
// "Labels for the list…" on the first 1,000 boards of the list: the window opened on them and
// their labels written as a PDF (A4 3×8, QR Code), and the preview's first page drawn again after
// a change of an option.

#include <QString>
#include <vector>

struct LabelsTimes {
    std::vector<double> pdf, preview; // milliseconds per run
    int pages = 0;
};

// Runs on the default session; the PDF goes into the folder. Empty times when the labels could
// not be made (the reason goes to standard error).
LabelsTimes timeLabels(const QString& folder, int runs, int boards = 1000);
