// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The framework's floor: the same window as quillmark's (caption, picture,
// two buttons), built the same way, doing nothing else.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quillmark "));
    window.resize(201, 193);
    auto *picture = new QLabel(&window);
    picture->setGeometry(0, 0, 201, 193);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap(QStringLiteral(":/picture.jpg")));
    auto *toggle = new QPushButton(QStringLiteral("Fix Steam"), &window);
    toggle->setGeometry(8, 160, 90, 25);
    toggle->setCheckable(true);
    auto *exit = new QPushButton(QStringLiteral("Exit"), &window);
    exit->setGeometry(104, 160, 90, 25);
    window.show();
    return QApplication::exec();
}
