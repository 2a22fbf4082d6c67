// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The application object: its name and icon, and what happens when a
// handler lets an exception escape.
#pragma once

#include <QApplication>

class Application : public QApplication {
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The alert's text for an exception with the given message.
    static QString errorText(const QString &message);

private:
    void showError(const QString &message);
};
