// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The program in its user's own language, chosen as the user's own system
// chooses it: its own texts, and Qt's (the message's buttons) for the same
// language.
#pragma once

#include <QString>
#include <QStringList>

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
// matches them, as it does for the application menu.
QString chosen(const QStringList &preferred);

// Installs a translation chosen() gave, the program's and Qt's, into the
// application, which keeps them; nothing for English.
void install(QCoreApplication &app, const QString &name);

// Every translation the program carries ("ar", "de", ..., "zh_TW").
QStringList shipped();

} // namespace translations
