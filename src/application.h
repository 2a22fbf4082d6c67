// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The application object: its name and icon, and what happens when a
// handler lets an exception escape.
#pragma once

#include <QApplication>
#include <QPixmap>

class Application : public QApplication {
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The alert's text for an exception with the given message.
    static QString errorText(const QString &message);

    // The picture centred on a transparent square, for icons drawn square.
    static QPixmap squared(const QPixmap &picture);

private:
    void showError(const QString &message);
};
