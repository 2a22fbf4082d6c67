// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The ways a person leaves the window, each as it reaches the program.
#pragma once

#include "unit1.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QPushButton>
#include <QTest>

enum class WayOut {
    Exit,        // a click on Exit
    CloseButton, // the window's close button
    QuitRequest, // what macOS's Quit menu item, Cmd+Q and the quit Apple event become
};
Q_DECLARE_METATYPE(WayOut)

inline void leave(TForm1 &window, WayOut way)
{
    switch (way) {
    case WayOut::Exit:
        QTest::mouseClick(window.Button1, Qt::LeftButton);
        return;
    case WayOut::CloseButton:
        window.close();
        return;
    case WayOut::QuitRequest:
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
        return;
    }
}
