// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// Listens to the program as a screen reader does, for as long as it exists,
// and records what it is told of checked states, in order, as
// "<object name> pressed" or "<object name> released". One at a time.
#pragma once

#include <QStringList>

class ScreenReader {
public:
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    QStringList told;
};
