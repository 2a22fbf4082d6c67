// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// What assistive technologies reach of the window: the two button classes
// the form promotes, and the accessible interfaces Qt is given for them, for
// the picture and for the window's frame.
#pragma once

#include <QPushButton>

// Gives Qt the program's accessible interfaces. Qt may describe the form to
// screen readers while it is still being built, and keeps the first
// description it made; so this comes after the application object and
// before the window.
void installAccessibility();

// Classes of their own, so that assistive technologies reach the buttons
// through the program's own accessible interface: an action on them acts as a
// click does, from the event loop, and not past a modal message.
class TToggleBox : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;
};

class TButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;
};
