// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The look at the process table for a running Steam client, without any
// toolkit: a client that runs would write its registry file again on quitting.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

namespace steamclient {

// The Steam client's process name on macOS, launcher and client alike.
inline constexpr std::string_view kProcessName = "steam_osx";

// Whether a Steam client runs as the given real user: a process of that user
// named exactly kProcessName that has not ended. False when the process
// table cannot be read at all, so that an unreadable table never stops a
// repair.
bool running(uid_t user);
#ifdef __linux__
// The same, from a proc file system mounted at procDir.
bool running(const std::string &procDir, uid_t user);
#endif

} // namespace steamclient
