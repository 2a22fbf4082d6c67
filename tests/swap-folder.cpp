// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// Preloaded into tst_folderswap: a look through a descriptor at the folder
// that QUILLMARK_SWAP_FOLDER names (the repair's owner check) answers what it
// saw, but only after that folder has been moved aside, to NAME.away, and
// NAME.decoy put in its place: what its owner could do between the check
// and the removal. Once swapped, the name no longer leads to the folder
// looked at, so it happens once.
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <sys/stat.h>

// Linux alone: its C library declares its calls noexcept, as this must be
// too; a Mac declares them without, and would want an interpose section.
#ifdef __linux__
extern "C" int fstat(int fd, struct stat *info) noexcept
{
    using Fstat = int (*)(int, struct stat *);
    static const auto next = reinterpret_cast<Fstat>(::dlsym(RTLD_NEXT, "fstat"));
    const int result = next(fd, info);
    const char *folder = std::getenv("QUILLMARK_SWAP_FOLDER");
    struct stat named = {};
    if (result == 0 && folder && ::stat(folder, &named) == 0 && named.st_dev == info->st_dev &&
        named.st_ino == info->st_ino) {
        const std::string path(folder);
        // What failed shows in the test, which looks for both.
        if (std::rename(folder, (path + ".away").c_str()) == 0)
            std::rename((path + ".decoy").c_str(), folder);
    }
    return result;
}
#endif
