#pragma once
// The "Attachments" window opened on an entry with 200 files: photos whose thumbnails were made
// when they were added, in a companion file of its own.

#include <QString>
#include <vector>

// Writes the companion file (once, kept while its file count is right) into the folder and times
// each run: the store opened, the window built and shown until painted. Milliseconds; an empty
// result means the file could not be written (the reason goes to standard error).
std::vector<double> timeAttachmentsWindow(const QString& folder, int runs, int files = 200);
