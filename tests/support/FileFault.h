#pragma once
// A fault of the database file made real while the program has it open: the file deleted, or
// replaced by a copy, its folder made read-only, or a disk that takes no more bytes (every file
// is limited to its first kilobyte). Permissions mean nothing to root, so as root the process
// acts as "nobody" while a read-only folder is in place. undo() (or the destructor) gives back
// what can be given back: the folder's permissions, the user, the size limit.

#include <QString>
#include <sys/resource.h>

class FileFault {
public:
    enum Kind { Deleted, Replaced, ReadOnlyFolder, DiskFull };
    FileFault(Kind kind, const QString& path);
    ~FileFault() { undo(); }
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;

    bool isApplied() const { return applied_; }
    void undo();

private:
    Kind kind_;
    QString path_;
    bool applied_ = false;
    bool asNobody_ = false;
    rlimit limit_{};
    void (*sigxfsz_)(int) = nullptr;
};

// The lines the failure boxes add for these faults (and for a lock); "%1" is where the ending
// for the step goes ("press OK again.", "try again.", "open the window again.").
namespace failureLine {
inline const char* locked = "Another program is using the database file. Close it, then %1";
inline const char* readOnly =
    "The database file or its folder is read-only. Allow writing to both, then %1";
inline const char* gone =
    "The database file was deleted or replaced while the program was running, so nothing more "
    "can be stored in it. Note what you typed, then close the program and start it again.";
inline const char* diskFull =
    "The disk that holds the database file is full. Free some space on it, then %1";
inline const char* damaged =
    "The database file is damaged. Close the program, keep a copy of the file, and restore a "
    "backup.";
inline const char* other = "The database reported the error below. Correct its cause, then %1";
} // namespace failureLine
