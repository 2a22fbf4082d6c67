// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// Preloaded into the program under LeakSanitizer: no library is unloaded
// before the process ends. LeakSanitizer checks only after the libraries a
// program unloaded are gone, and what such a library still held in its own
// globals then looks leaked, from an unknown module (Mesa's llvmpipe keeps
// the CPU's L3 cache map so, where the CPU reports one). Kept loaded, that
// memory stays reachable, as it was; a leak of the program's own still leaks.
extern "C" int dlclose(void *)
{
    return 0;
}
