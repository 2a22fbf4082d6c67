// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// Answers the modal messages a test provokes, the way a user would: reads
// each one and presses one of its buttons (or, with NoButton, leaves that to
// the test's onMessage).
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

class ModalAnswerer : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QString informativeText;
        QMessageBox::Icon icon;
        QStringList buttons;
        QString defaultButton; // the one Return presses
        QString heard;         // the text as a screen reader reads it out
        // Never to be shown as the platform's own alert: the box's own option,
        // or before Qt 6.6 the setting the program's application object
        // makes at its start, which only that object makes.
        bool qtOwn;
    };

    explicit ModalAnswerer(QMessageBox::StandardButton button = QMessageBox::Ok) : press(button)
    {
        connect(&poll, &QTimer::timeout, this, &ModalAnswerer::answer);
        poll.start(5);
    }

    QList<Seen> seen;
    // Called with each message read, before it is answered.
    std::function<void(const Seen &)> onMessage;
    // Whether a person could have read the message yet; until then it is
    // left alone (by default it is read at once).
    std::function<bool()> ready;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == read || (ready && !ready()))
            return;
        read = box;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        const bool qtOwn = box->testOption(QMessageBox::Option::DontUseNativeDialog);
#else
        const bool qtOwn = QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
#endif
        Seen message{box->windowTitle(),
                     box->text(),
                     box->informativeText(),
                     box->icon(),
                     {},
                     {},
                     {},
                     qtOwn};
        if (QPushButton *button = box->defaultButton())
            message.defaultButton = button->text().remove(QLatin1Char('&'));
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            if (QAccessibleInterface *text = QAccessible::queryAccessibleInterface(label))
                message.heard = text->text(QAccessible::Name);
        for (QAbstractButton *button : box->buttons())
            message.buttons << button->text().remove(QLatin1Char('&'));
        seen << message;
        if (onMessage)
            onMessage(message);
        if (QAbstractButton *button = box->button(press))
            button->click();
    }

    QMessageBox::StandardButton press;
    QPointer<QMessageBox> read; // the one last read, while it lasts
    QTimer poll;
};
