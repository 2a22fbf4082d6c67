// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The repair itself, kept free of any toolkit so that it can be reasoned
// about (and traced) on its own: a path from a user name, a look at whether
// the Steam client runs (steamclient.h), whose the file's folder is, one
// unlinkat, an outcome.
#pragma once

#include "steamclient.h"

#include <string>
#include <string_view>

namespace registryfile {

inline constexpr std::string_view kUsersDir = "/Users/";
inline constexpr std::string_view kFileInHome = "/Library/Application Support/Steam/registry.vdf";

enum class Outcome {
    Removed,       // the entry is gone
    NothingToFix,  // there was no such file
    UnusableUser,  // the user name does not name a folder of its own; nothing was tried
    NotRemoved,    // the file may be there, but the system refused to remove it
    ClientRunning, // Steam runs and would write the file again; nothing was tried
    OtherUsers,    // the folder holding it, links followed, is not the user's; kept
};

struct Result {
    Outcome outcome;
    std::string path; // the path built for the user, tried or not
    int error = 0;    // errno of the failed call, for NotRemoved
};

// usersDir + user + kFileInHome, byte for byte.
std::string pathFor(std::string_view user, std::string_view usersDir = kUsersDir);

// A name that, put between usersDir and kFileInHome, stays inside one user
// folder: not empty, not "." or "..", and without a slash or a NUL (which
// would cut the path short).
bool namesUserFolder(std::string_view user);

// Removes the file at path with a single unlinkat(), and only if the folder
// that holds it, links followed, belongs to owner: a user's own link (a Steam
// folder on another disk) still counts, one into another user's files does
// not. The folder is opened once and both the look and the removal go
// through it, so it cannot be swapped between them. Nothing but that one
// directory entry can ever be removed.
Result removeOwnedFile(const std::string &path, uid_t owner);

// Whether a Steam client of the given user runs. The program asks the
// system; tests give their own answer, so that no other process decides theirs.
using ClientCheck = bool (*)(uid_t user);

// The whole repair for one user: rejects an unusable name before any file
// call; finds nothing to fix where there is no user folder usersDir + user;
// leaves the file to a running Steam client of that folder's owner (which
// would only write it again when it quits; this process's own user where
// the folder cannot be looked at); otherwise removes pathFor(user, usersDir)
// where that owner owns its folder.
Result repair(std::string_view user, std::string_view usersDir = kUsersDir,
              ClientCheck clientRunning = steamclient::running);

} // namespace registryfile
