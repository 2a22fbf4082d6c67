// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT

#include "registryfile.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>
#ifdef __linux__
#include <cstdio>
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
    buffer[length > 0 ? length : 0] = '\0';
    return length;
}

// The text after "\nKEY:\t" in a status file, or null.
const char *field(const char *status, const char *key)
{
    const char *line = std::strstr(status, key);
    return line ? line + std::strlen(key) : nullptr;
}

// Whether process pid, found in the table dir, is the client running as user.
// Its name is read first, and alone: it rules out nearly every process, and
// is far cheaper for the kernel to give than the rest.
bool isClientOf(int table, const char *pid, uid_t user)
{
    char path[64];
    char text[4096];
    std::snprintf(path, sizeof path, "%s/comm", pid);
    // The name ends in a newline.
    const ssize_t length = readAt(table, path, text, sizeof text);
    if (length <= 0 || text[length - 1] != '\n' ||
        std::string_view(text, static_cast<size_t>(length - 1)) != kClientName)
        return false;
    std::snprintf(path, sizeof path, "%s/status", pid);
    if (readAt(table, path, text, sizeof text) <= 0)
        return false;
    // A zombie, or a process on its way out, writes nothing more.
    const char *state = field(text, "\nState:\t");
    if (!state || *state == 'Z' || *state == 'X')
        return false;
    // The real user: the first of the four ids.
    const char *uid = field(text, "\nUid:\t");
    char *end = nullptr;
    const unsigned long real = uid ? std::strtoul(uid, &end, 10) : 0;
    return uid && end != uid && real == user;
}

} // namespace

bool clientRunning(const std::string &procDir)
{
    DIR *table = ::opendir(procDir.c_str());
    if (!table)
        return false;
    const uid_t user = ::getuid();
    bool running = false;
    // A process that ends meanwhile takes its files with it; it is skipped.
    while (const dirent *entry = ::readdir(table)) {
        const char *name = entry->d_name;
        if (*name >= '1' && *name <= '9' && std::strspn(name, "0123456789") == std::strlen(name) &&
            isClientOf(::dirfd(table), name, user)) {
            running = true;
            break;
        }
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
