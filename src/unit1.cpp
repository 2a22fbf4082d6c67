// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT

#include "unit1.h"

#include "ui_unit1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <cstdlib>
#include <cstring>
#include <utility>

std::string USER;
std::string FILENAME;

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
    return nullptr;
}

// Qt may describe the form to screen readers while the form is still being
// built, and keeps the first description it made; so the factory is in place
// from the moment the application object exists.
void installAccessibleForm()
{
    QAccessible::installFactory(accessibleForm);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installAccessibleForm)

TForm1::TForm1(QWidget *parent, std::string usersDir)
    : QWidget(parent), ui(new Ui::TForm1), m_usersDir(std::move(usersDir))
{
    ui->setupUi(this);
    Button1 = ui->Button1;
    Image1 = ui->Image1;
    ToggleBox1 = ui->ToggleBox1;

    // The form creates the picture after the buttons; keep it underneath them.
    Image1->lower();
    choosePicture();

    // Direct: the repair and its modal message run inside the change, so
    // input that arrives meanwhile goes to the message, not to the window.
    connect(ToggleBox1, &QPushButton::toggled, this, &TForm1::ToggleBox1Change);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    // Designer forms only store point sizes; the buttons are laid out for
    // 12-pixel text whatever the display's resolution.
    for (QPushButton *button : {ToggleBox1, Button1}) {
        QFont font = button->font();
        font.setPixelSize(12);
        button->setFont(font);
    }
}

TForm1::~TForm1()
{
    delete ui;
}

void TForm1::choosePicture()
{
    // Above ratio 1, drawn from a rendering at least as dense as the display
    // (where there is one), scaled smoothly to the display's own pixels. The
    // form's own picture serves ratio 1; nothing is redone for the same ratio.
    const qreal ratio = qMax(devicePixelRatioF(), qreal(1));
    if (qFuzzyCompare(Image1->pixmap().devicePixelRatio(), ratio))
        return;
    if (ratio == 1) {
        Image1->setPixmap(QPixmap(QStringLiteral(":/picture.jpg")));
        return;
    }
    const QImage dense(ratio <= 2 ? QStringLiteral(":/picture@2x.jpg")
                                  : QStringLiteral(":/picture@4x.jpg"));
    const QSize pixels(qRound(200 * ratio), qRound(150 * ratio));
    QPixmap picture =
        QPixmap::fromImage(dense.size() == pixels ? dense
                                                  : dense.scaled(pixels, Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation));
    picture.setDevicePixelRatio(ratio);
    Image1->setPixmap(picture);
}

bool TForm1::event(QEvent *event)
{
    // Moved to a screen of another ratio, or the ratio of its own changed.
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    )
        choosePicture();
    return QWidget::event(event);
}

void TForm1::setVisible(bool visible)
{
    // Centre on the primary screen's full area each time the window is
    // shown, before it reaches the screen; the stored position is never used.
    // Moving before the native window exists makes the window manager place
    // the frame's corner there, not the client area's. A Wayland compositor
    // places windows itself, and is left to do so.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const bool placeable = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (visible && !isVisible() && screen && placeable) {
        const QSize full = screen->geometry().size();
        move((full.width() - width()) / 2, (full.height() - height()) / 2);
    }
    QWidget::setVisible(visible);
}

void TForm1::Button1Click()
{
    QCoreApplication::exit(0);
}

void TForm1::ToggleBox1Change()
{
    // Qt tells screen readers of the toggle's new state only once this
    // handler has returned, which is after the message; tell them first.
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent announcement(ToggleBox1, checked);
    QAccessible::updateAccessibility(&announcement);

    const char *value = std::getenv("USER");
    USER = value ? value : "";
    const registryfile::Result result = registryfile::repair(USER, m_usersDir);
    FILENAME = result.path;
    QMessageBox::information(this, QString(), messageFor(result));
}

QString TForm1::messageFor(const registryfile::Result &result)
{
    using registryfile::Outcome;
    const QString text = QString::fromUtf8(result.path);
    switch (result.outcome) {
    case Outcome::Removed:
        return text + QStringLiteral(" FIXED !");
    case Outcome::NothingToFix:
        return text + QStringLiteral(" Nothing to fix or allready fixed !");
    case Outcome::UnusableUser:
        return text + QStringLiteral(" was not removed: USER does not name a user folder.");
    case Outcome::ClientRunning:
        return text +
               QStringLiteral(" was not removed: Steam is running. Quit Steam, then try again.");
    case Outcome::NotRemoved:
        return text + QStringLiteral(" could not be removed: ") +
               QString::fromLocal8Bit(std::strerror(result.error)) + QLatin1Char('.');
    }
    return text;
}
