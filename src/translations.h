// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The program in its user's own language, chosen as the user's own system
// chooses it: its own texts, macOS's application menu in macOS's words, and
// Qt's (the message's buttons) for the same language.
#pragma once

#include <QString>
#include <QStringList>

#ifdef Q_OS_MACOS
#include <QMenuBar>
#include <memory>
#endif

class QCoreApplication;

namespace translations {

// The user's preferred languages, most wanted first, as the system hands them
// over: on macOS its list (System Settings, or the one chosen there for this
// program alone); elsewhere gettext's order: LANGUAGE, unless the locale is C
// or POSIX, then the first of LC_ALL, LC_MESSAGES and LANG that is set.
QStringList preferred();

// The translation for such a list, such as "de" or "zh_TW"; empty for the
// program's own English, where English (or C, or POSIX) comes before any
// language the program speaks, or none of them does. On macOS the system
// matches them, as it picks any bundle's language.
QString chosen(const QStringList &preferred);

// Installs a translation chosen() gave, the program's and Qt's, into the
// application, which keeps them, with the program's words for the
// application menu answering before Qt's; nothing for English.
void install(QCoreApplication &app, const QString &name);

// Every translation the program carries ("ar", "de", ..., "zh_TW").
QStringList shipped();

#ifdef Q_OS_MACOS
// The menu bar that names the items of macOS's application menu (Services,
// Hide, Show All, Quit) in the installed translation's language: Qt names
// them only while it sets up a menu bar, and an application without one
// gets none set up. Made after install(), before any window shows; the
// caller keeps it for as long as the application runs.
std::unique_ptr<QMenuBar> applicationMenu();
#endif

} // namespace translations
