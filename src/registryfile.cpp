// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT

#include "registryfile.h"

#include <cerrno>
#include <fcntl.h>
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

namespace {

Result failed(const std::string &path, int error)
{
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

} // namespace

Result removeOwnedFile(const std::string &path, uid_t owner)
{
    const std::string::size_type slash = path.rfind('/');
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = path.substr(slash + 1);
    // Opened to look at it and to remove from it, as unlink() would need:
    // not to read it, so that a folder its owner may search but not list
    // (mode 0311, say) is repaired too.
#if defined(O_PATH)
    int dir = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
#elif defined(O_SEARCH)
    int dir = ::open(folder.c_str(), O_SEARCH | O_DIRECTORY | O_CLOEXEC);
    // A system older than the SDK (macOS 12) may not know the flag.
    if (dir < 0 && errno == EINVAL)
        dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#else
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
    if (dir < 0)
        return failed(path, errno);
    struct stat info = {};
    Result result{Outcome::Removed, path};
    if (::fstat(dir, &info) != 0)
        result = failed(path, errno);
    else if (info.st_uid != owner)
        result = {Outcome::OtherUsers, path};
    else if (::unlinkat(dir, name.c_str(), 0) != 0)
        result = failed(path, errno);
    ::close(dir);
    return result;
}

Result repair(std::string_view user, std::string_view usersDir, ClientCheck clientRunning)
{
    std::string path = pathFor(user, usersDir);
    if (!namesUserFolder(user))
        return {Outcome::UnusableUser, std::move(path)};
    // Whose client would write the file again: the owner of the user folder
    // that holds it, links followed. No such folder, no file: nothing to
    // fix, whatever runs. A folder that cannot be looked at leaves this
    // process's own user, and the removal to say why.
    std::string home;
    home.append(usersDir).append(user);
    struct stat info = {};
    if (::stat(home.c_str(), &info) != 0) {
        Result none = failed(path, errno);
        if (none.outcome == Outcome::NothingToFix)
            return none;
        info.st_uid = ::getuid();
    }
    if (clientRunning(info.st_uid))
        return {Outcome::ClientRunning, std::move(path)};
    return removeOwnedFile(path, info.st_uid);
}

} // namespace registryfile
