#pragma once

#include <QByteArray>

#include <ftw.h>
#include <stdio.h>

// Removes a folder and everything in it by the exact bytes of the names, which Qt's own
// removal cannot reach when a name is not valid UTF-8.
inline void removeFolderByBytes(const QByteArray &folder)
{
    ::nftw(
        folder.constData(), [](const char *path, const struct stat *, int, FTW *) { return ::remove(path); },
        16, FTW_DEPTH | FTW_PHYS);
}
