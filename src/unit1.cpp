// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT

#include "unit1.h"

#include "ui_unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <utility>

std::string USER;
std::string FILENAME;

TForm1::TForm1(QWidget *parent, std::string usersDir, registryfile::ClientCheck clientRunning)
    : QWidget(parent), ui(new Ui::TForm1), m_usersDir(std::move(usersDir)),
      m_clientRunning(clientRunning)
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
    // The ratio changed, on the same screen or with another one.
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event->type() == QEvent::DevicePixelRatioChange)
        choosePicture();
#else
    // Before Qt 6.6 nothing public tells of a change of ratio on the same
    // screen; Qt sends its internal screen-change event for it.
    if (event->type() == QEvent::ScreenChangeInternal)
        choosePicture();
#endif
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
    // Moved to a screen of another ratio. The native window exists from the
    // first show on.
    if (QWindow *native = windowHandle())
        connect(native, &QWindow::screenChanged, this, &TForm1::choosePicture,
                Qt::UniqueConnection);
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
    const registryfile::Result result = registryfile::repair(USER, m_usersDir, m_clientRunning);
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
        return text + QStringLiteral(" was not removed: Steam is running. Quit Steam, or force it "
                                     "to quit if it does not respond, then try again.");
    case Outcome::NotRemoved:
        return text + QStringLiteral(" could not be removed: ") +
               QString::fromLocal8Bit(std::strerror(result.error)) + QLatin1Char('.');
    }
    return text;
}
