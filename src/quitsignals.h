// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// SIGTERM, SIGINT and SIGHUP end the event loop with status 0, as "Exit"
// does, for as long as an object of this class lives; those ignored when it
// is made stay ignored.
#pragma once

#include <memory>

class QSocketNotifier;

class QuitSignals {
public:
    // Needs the application object. A call that fails is named on standard
    // error, with the system's reason; the program goes on without them.
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals &) = delete;
    QuitSignals &operator=(const QuitSignals &) = delete;

private:
    std::unique_ptr<QSocketNotifier> requests;
};
