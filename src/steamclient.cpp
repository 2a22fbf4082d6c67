// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT

#include "steamclient.h"

#include <cstring>
#include <unistd.h>
#ifdef __linux__
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#endif
#ifdef __APPLE__
#include <cerrno>
#include <sys/proc.h>
#include <sys/sysctl.h>
#include <vector>
#endif

namespace steamclient {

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
        std::string_view(text, static_cast<size_t>(length - 1)) != kProcessName)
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

bool running(const std::string &procDir, uid_t user)
{
    DIR *table = ::opendir(procDir.c_str());
    if (!table)
        return false;
    bool found = false;
    // A process that ends meanwhile takes its files with it; it is skipped.
    while (const dirent *entry = ::readdir(table)) {
        const char *name = entry->d_name;
        if (*name >= '1' && *name <= '9' && std::strspn(name, "0123456789") == std::strlen(name) &&
            isClientOf(::dirfd(table), name, user)) {
            found = true;
            break;
        }
    }
    ::closedir(table);
    return found;
}

bool running(uid_t user)
{
    return running("/proc", user);
}
#elif defined(__APPLE__)
bool running(uid_t user)
{
    int query[] = {CTL_KERN, KERN_PROC, KERN_PROC_RUID, static_cast<int>(user)};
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
                        kProcessName &&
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
bool running(uid_t)
{
    return false;
}
#endif

} // namespace steamclient
