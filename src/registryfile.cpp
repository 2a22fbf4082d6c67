// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT

#include "registryfile.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace registryfile {

std::string pathFor(std::string_view user, std::string_view usersDir)
{
    std::string path;
    path.reserve(usersDir.size() + user.size() + kFileInHome.size());
    path.append(usersDir).append(user).append(kFileInHome);
    return path;
}

bool namesUserFolder(std::string_view user)
{
    return !user.empty() && user != "." && user != ".." &&
           user.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

Result removeFile(const std::string &path)
{
    if (::unlink(path.c_str()) == 0)
        return {Outcome::Removed, path};
    const int error = errno;
    // Both mean "no such file on this path": nothing was there to fix.
    if (error == ENOENT || error == ENOTDIR)
        return {Outcome::NothingToFix, path, error};
#ifdef __APPLE__
    // APFS holds only UTF-8 names, so a path that is not UTF-8 names no
    // file; macOS may say so with EILSEQ where it would say ENOENT.
    if (error == EILSEQ)
        return {Outcome::NothingToFix, path, error};
#endif
    return {Outcome::NotRemoved, path, error};
}

uid_t clientUser(std::string_view user, std::string_view usersDir)
{
    std::string folder;
    folder.append(usersDir).append(user);
    struct stat info = {};
    return ::stat(folder.c_str(), &info) == 0 ? info.st_uid : ::getuid();
}

Result repair(std::string_view user, std::string_view usersDir, ClientCheck clientRunning)
{
    std::string path = pathFor(user, usersDir);
    if (!namesUserFolder(user))
        return {Outcome::UnusableUser, std::move(path)};
    if (clientRunning(clientUser(user, usersDir)))
        return {Outcome::ClientRunning, std::move(path)};
    return removeFile(path);
}

} // namespace registryfile
