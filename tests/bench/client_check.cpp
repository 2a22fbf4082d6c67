// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// What the look for a running Steam client adds to one repair: the check
// timed on its own, with a few hundred more processes running.
//   client_check [PROCESSES] [RUNS]
#include "steamclient.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

int main(int argc, char *argv[])
{
    const int processes = argc > 1 ? std::atoi(argv[1]) : 300;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 200;

    std::vector<pid_t> started;
    char program[] = "/bin/sleep";
    char seconds[] = "120";
    char *arguments[] = {program, seconds, nullptr};
    for (int i = 0; i < processes; ++i) {
        pid_t pid = 0;
        if (::posix_spawn(&pid, program, nullptr, nullptr, arguments, environ) != 0) {
            std::fprintf(stderr, "client_check: could not start process %d\n", i + 1);
            break;
        }
        started.push_back(pid);
    }

    std::vector<double> ms;
    bool running = false;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        running = steamclient::running(::getuid());
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        ms.push_back(took.count());
    }
    for (const pid_t pid : started) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }

    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("the Steam client check, %d runs with %zu extra processes running "
                "(client seen: %s)\n",
                runs, started.size(), running ? "yes" : "no");
    std::printf("  median %.3f ms   95th percentile %.3f ms   max %.3f ms   (goal: under 5 ms)\n",
                median, ms[ms.size() * 95 / 100], ms.back());
    return median < 5 ? 0 : 1;
}
