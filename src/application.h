// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The application object: its name and icon, and what happens when a
// handler lets an exception escape.
#pragma once

#include <QApplication>
#include <QMessageBox>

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

// Shows the box as Qt's own, never as the platform's alert: on macOS 26 the
// alert Qt shows before 6.10.1 takes no clicks, and its warning looks like
// its information. Before Qt 6.6 only the application-wide setting can say
// so, which the application object makes at its start. From right to left,
// its text stands against the right edge.
void useQtMessageBox(QMessageBox &box);
