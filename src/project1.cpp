// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// Start-up: the application object, the user's language, the program's ways
// out besides the window, what assistive technologies reach, the one window,
// the event loop.
#include "accessibility.h"
#include "application.h"
#include "quitsignals.h"
#include "translations.h"
#include "unit1.h"

// The main window, for as long as the event loop runs.
static TForm1 *Form1 = nullptr;

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    translations::install(app, translations::chosen(translations::preferred()));
#ifdef Q_OS_MACOS
    // The application menu in the language just installed, before the window.
    const auto menuBar = translations::applicationMenu();
#endif
    const QuitSignals quitSignals;
    installAccessibility();

    TForm1 window;
    Form1 = &window;
    window.show();
    const int status = QApplication::exec();
    Form1 = nullptr;
    return status;
}
