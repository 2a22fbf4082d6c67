// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT

#include "quitsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler may only do async-signal-safe things, so it writes one
// byte into a socket that the event loop watches.
int pipeEnds[2] = {-1, -1};
struct sigaction previous[std::size(kSignals)];
bool installed[std::size(kSignals)] = {};

void onQuitSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

// One line, with errno as the call left it.
void sayFailed(const char *call)
{
    std::fprintf(stderr,
                 "Quillmark: %s failed: %s; SIGTERM, SIGINT and SIGHUP will kill the program\n",
                 call, std::strerror(errno));
}

void closePipe()
{
    for (int &end : pipeEnds) {
        if (end != -1)
            ::close(end);
        end = -1;
    }
}

// Flags set one by one: macOS has no SOCK_CLOEXEC or SOCK_NONBLOCK.
bool openPipe()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pipeEnds) != 0) {
        sayFailed("socketpair");
        pipeEnds[0] = pipeEnds[1] = -1;
        return false;
    }
    for (const int fd : pipeEnds) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags == -1 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == -1 ||
            ::fcntl(fd, F_SETFD, FD_CLOEXEC) == -1) {
            sayFailed("fcntl");
            closePipe();
            return false;
        }
    }
    return true;
}

} // namespace

QuitSignals::QuitSignals()
{
    if (!openPipe())
        return;
    requests = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(requests.get(), &QSocketNotifier::activated, [] {
        char buffer[16];
        while (::read(pipeEnds[0], buffer, sizeof buffer) > 0) {
        }
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        // One ignored at start (nohup, a script's background job) stays so.
        if (::sigaction(kSignals[i], nullptr, &previous[i]) != 0) {
            sayFailed("sigaction");
            continue;
        }
        if (previous[i].sa_handler == SIG_IGN)
            continue;
        installed[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
        if (!installed[i])
            sayFailed("sigaction");
    }
}

QuitSignals::~QuitSignals()
{
    // No handler writes, and no notifier watches, once the socket is closed.
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        if (installed[i])
            ::sigaction(kSignals[i], &previous[i], nullptr);
        installed[i] = false;
    }
    requests.reset();
    closePipe();
}
