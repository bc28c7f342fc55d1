/*
 * The constructor puts one fault in place and notes in applied_ whether it took hold. undo() acts
 * on that flag and clears it, so a second call, such as the destructor's after one by hand, does
 * nothing. The size limit, the signal handling and the effective user belong to the whole process,
 * not just to the database file.
 */
#include "FileFault.h"

#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <unistd.h>

FileFault::FileFault(Kind kind, const QString& path) : kind_(kind), path_(path)
{
    const QString folder = QFileInfo(path).absolutePath();
    switch (kind) {
    case Deleted:
        applied_ = QFile::remove(path);
        break;
    case Replaced:
        // A handle already open keeps the old file, while the path now leads to a new file with
        // the same bytes.
        applied_ = QFile::copy(path, path + ".new")
                   && std::rename(QFile::encodeName(path + ".new").constData(),
                                  QFile::encodeName(path).constData()) == 0;
        break;
    case ReadOnlyFolder:
        applied_ = QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner
                                                     | QFile::ReadGroup | QFile::ExeGroup
                                                     | QFile::ReadOther | QFile::ExeOther);
        if (applied_ && geteuid() == 0) {
            asNobody_ = seteuid(65534) == 0;
            applied_ = asNobody_;
        }
        break;
    case DiskFull:
        if (getrlimit(RLIMIT_FSIZE, &limit_) == 0) {
            // SIGXFSZ ends a process by default; ignored, a write past the limit fails with an
            // error instead.
            sigxfsz_ = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = limit_;
            // Just the soft limit goes down, so undo() can raise it again without special rights.
            small.rlim_cur = 1024;
            applied_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
        }
        break;
    }
}

void FileFault::undo()
{
    if (!applied_)
        return;
    applied_ = false;
    if (kind_ == ReadOnlyFolder) {
        // Root comes back first, because "nobody" may not change the permissions of a folder it
        // does not own.
        if (asNobody_ && seteuid(0) != 0)
            qFatal("cannot become root again");
        QFile::setPermissions(QFileInfo(path_).absolutePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else if (kind_ == DiskFull) {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, sigxfsz_);
    }
}
