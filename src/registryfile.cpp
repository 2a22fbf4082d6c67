// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT

#include "registryfile.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>
#ifdef __linux__
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#endif
#ifdef __APPLE__
#include <sys/proc.h>
#include <sys/sysctl.h>
#include <vector>
#endif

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

#ifdef __linux__
namespace {

// Reads a small file below dir into buffer, NUL-terminated; its length, or -1.
ssize_t readAt(int dir, const char *name, char *buffer, size_t size)
{
    const int fd = ::openat(dir, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const ssize_t length = ::read(fd, buffer, size - 1);
    ::close(fd);
    if (length >= 0)
        buffer[length] = '\0';
    return length;
}

// The real user of the process whose folder is dir: the first of the four
// ids on the "Uid:" line of its status.
bool realUser(int dir, uid_t *uid)
{
    char status[4096];
    if (readAt(dir, "status", status, sizeof status) < 0)
        return false;
    const char *line = std::strstr(status, "\nUid:");
    if (!line)
        return false;
    char *end = nullptr;
    const unsigned long value = std::strtoul(line + 5, &end, 10);
    if (end == line + 5)
        return false;
    *uid = static_cast<uid_t>(value);
    return true;
}

// Whether the process whose folder is dir is the client, running as user:
// "PID (NAME) STATE ..." in its stat, where NAME may hold anything up to the
// last ')'. The name is read first, as it rules out nearly every process.
bool isClientOf(int dir, uid_t user)
{
    char stat[512];
    if (readAt(dir, "stat", stat, sizeof stat) < 0)
        return false;
    const char *open = std::strchr(stat, '(');
    const char *close = std::strrchr(stat, ')');
    if (!open || !close || close < open || close[1] != ' ')
        return false;
    if (std::string_view(open + 1, static_cast<size_t>(close - open - 1)) != kClientName)
        return false;
    // A zombie, or a process on its way out, writes nothing more.
    const char state = close[2];
    if (state == 'Z' || state == 'X' || state == 'x')
        return false;
    uid_t uid = 0;
    return realUser(dir, &uid) && uid == user;
}

} // namespace

bool clientRunning(const std::string &procDir)
{
    DIR *table = ::opendir(procDir.c_str());
    if (!table)
        return false;
    const uid_t user = ::getuid();
    bool running = false;
    while (const dirent *entry = ::readdir(table)) {
        const char *name = entry->d_name;
        if (*name < '1' || *name > '9' || std::strspn(name, "0123456789") != std::strlen(name))
            continue;
        // A process that ends meanwhile takes its folder with it; it is skipped.
        const int dir = ::openat(::dirfd(table), name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0)
            continue;
        running = isClientOf(dir, user);
        ::close(dir);
        if (running)
            break;
    }
    ::closedir(table);
    return running;
}

bool clientRunning()
{
    return clientRunning("/proc");
}
#elif defined(__APPLE__)
bool clientRunning()
{
    int query[] = {CTL_KERN, KERN_PROC, KERN_PROC_RUID, static_cast<int>(::getuid())};
    std::vector<kinfo_proc> table;
    // The table may grow between asking its size and reading it.
    for (int attempt = 0; attempt < 4; ++attempt) {
        size_t size = 0;
        if (::sysctl(query, 4, nullptr, &size, nullptr, 0) != 0)
            return false;
        table.resize(size / sizeof(kinfo_proc) + 32);
        size = table.size() * sizeof(kinfo_proc);
        if (::sysctl(query, 4, table.data(), &size, nullptr, 0) == 0) {
            table.resize(size / sizeof(kinfo_proc));
            for (const kinfo_proc &process : table) {
                const char *name = process.kp_proc.p_comm;
                if (std::string_view(name, ::strnlen(name, sizeof process.kp_proc.p_comm)) ==
                        kClientName &&
                    process.kp_proc.p_stat != SZOMB)
                    return true;
            }
            return false;
        }
        if (errno != ENOMEM)
            return false;
    }
    return false;
}
#else
bool clientRunning()
{
    return false;
}
#endif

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

Result repair(std::string_view user, std::string_view usersDir)
{
    std::string path = pathFor(user, usersDir);
    if (!namesUserFolder(user))
        return {Outcome::UnusableUser, std::move(path)};
    if (clientRunning())
        return {Outcome::ClientRunning, std::move(path)};
    return removeFile(path);
}

} // namespace registryfile
