// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include "picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

namespace {

// Qt's own accessible button carries out Toggle inside the assistive
// technology's call (so the call waits for the repair's message to be
// dismissed) and Press from a timer that a modal message does not stop. Here
// both are answered at once and become a click from the event loop, taken
// only while no modal message is up, as a person's click would be.
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(QPushButton *button)
        : QAccessibleWidget(button,
                            button->isCheckable() ? QAccessible::CheckBox : QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = !state.checked && button()->isDown();
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        QString text;
        if (t == QAccessible::Name) {
            text = widget()->accessibleName();
            if (text.isEmpty())
                text = QString(button()->text()).remove(QLatin1Char('&'));
        }
        return text.isEmpty() ? QAccessibleWidget::text(t) : text;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) {
            if (button()->isCheckable())
                names << toggleAction();
            names << pressAction();
        }
        return names << QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        // Nothing acts on the window while a message is up, focus included.
        if (!widget()->isEnabled() || QApplication::activeModalWidget())
            return;
        if (action != toggleAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        QPushButton *target = button();
        QMetaObject::invokeMethod(
            target,
            [target] {
                if (target->isEnabled() && !QApplication::activeModalWidget())
                    target->click();
            },
            Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction() && !button()->shortcut().isEmpty())
            return {button()->shortcut().toString()};
        return {};
    }

private:
    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }
};

// The picture, as screen readers met it when it was a label showing an image.
class AccessiblePicture : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessiblePicture(QWidget *picture) : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return widget()->toolTip(); }
    QSize imageSize() const override { return TImage::kSize; }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

QAccessibleInterface *accessibleForm(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // A plain widget reaches screen readers as a filler; the main window is a
    // frame, named by its caption, as they expect of a top-level window.
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("TToggleBox") || className == QLatin1String("TButton"))
        return new AccessibleButton(static_cast<QPushButton *>(object));
    if (className == QLatin1String("TImage"))
        return new AccessiblePicture(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(accessibleForm);
}
