// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// A copy of the test program that runs it, told by one variable of its
// environment what to do instead of its tests (its main() reads it).
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

inline void startCopy(QProcess &child, const char *variable, const QString &value,
                      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
{
    environment.insert(QString::fromLatin1(variable), value);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
}
