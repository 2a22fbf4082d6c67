// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The program in its user's own language: its own texts, and Qt's (the
// message's button) for the same language.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace translations {

// The translation to use for a list of preferred languages, most wanted
// first (QLocale::uiLanguages()): the first that has one, such as "de" or
// "pt_BR"; empty for the program's own English, where English comes first or
// none has one.
QString chosen(const QStringList &preferred);

// Installs the chosen translation, the program's and Qt's, into the
// application, which keeps them; returns what chosen() gave.
QString install(QCoreApplication &app,
                const QStringList &preferred = QLocale::system().uiLanguages());

} // namespace translations
