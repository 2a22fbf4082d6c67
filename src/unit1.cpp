// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT

#include "unit1.h"

#include "application.h"
#include "picture.h"
#include "ui_unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <cerrno>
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
    // In a language written from right to left the window is the same seen
    // from the reader's side: the buttons' places mirrored, as a layout
    // mirrors its own.
    if (layoutDirection() == Qt::RightToLeft)
        for (QWidget *button : {ToggleBox1, Button1})
            button->setGeometry(QStyle::visualRect(Qt::RightToLeft, rect(), button->geometry()));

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

void TForm1::setVisible(bool visible)
{
    // Centred on the primary screen's full area, wherever that screen lies,
    // each time the window is shown, before it reaches the screen; the stored
    // position is never used. Moving before the native window exists makes
    // the window manager place the frame's corner there, not the client
    // area's. A Wayland compositor places windows itself, and is left to.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const bool placeable = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (visible && !isVisible() && screen && placeable) {
        const QRect full = screen->geometry();
        move(full.x() + (full.width() - width()) / 2, full.y() + (full.height() - height()) / 2);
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
    const registryfile::Result result = registryfile::repair(USER, m_usersDir, m_clientRunning);
    FILENAME = result.path;
    // Plain text: the path shows exactly as built, whatever the name holds.
    QMessageBox box(iconFor(result.outcome), QString(), messageFor(result), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    useQtMessageBox(box);
    box.exec();
}

QMessageBox::Icon TForm1::iconFor(registryfile::Outcome outcome)
{
    using registryfile::Outcome;
    return outcome == Outcome::Removed || outcome == Outcome::NothingToFix
               ? QMessageBox::Information
               : QMessageBox::Warning;
}

QString TForm1::messageFor(const registryfile::Result &result)
{
    using registryfile::Outcome;
    QString path = QString::fromUtf8(result.path);
    // From right to left the path stays a left-to-right island, and the
    // sentence around it, not the path, sets the direction the message reads.
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft)
        path = QChar(0x2066) + path + QChar(0x2069);
    // Whole sentences, so that each language puts the path where it reads
    // best; the arguments go in at once, so that a % in the user's name is
    // never taken for a place of the sentence.
    switch (result.outcome) {
    case Outcome::Removed:
        //: %1 is the file's path
        return tr("%1 FIXED !").arg(path);
    case Outcome::NothingToFix:
        //: %1 is the file's path
        return tr("%1 Nothing to fix or allready fixed !").arg(path);
    case Outcome::UnusableUser:
        //: %1 is the file's path
        return tr("%1 was not removed: USER does not name a user folder.").arg(path);
    case Outcome::ClientRunning:
        //: %1 is the file's path
        return tr("%1 was not removed: Steam is running. Quit Steam, or force it to quit if it "
                  "does not respond, then try again.")
            .arg(path);
    case Outcome::OtherUsers:
        //: %1 is the file's path
        return tr("%1 was not removed: the folder that holds it belongs to another user.")
            .arg(path);
    case Outcome::NotRemoved:
        //: %1 is the file's path, %2 the system's reason, such as "Permission denied"
        return tr("%1 could not be removed: %2.").arg(path, reasonFor(result.error));
    }
    return path;
}

QString TForm1::reasonFor(int error)
{
    // The refusals a repair can meet, in the user's language: the system's
    // own words follow the C library's locale data, which a Mac has only in
    // English. Any other stays as the system says it.
    switch (error) {
    case EACCES:
        return tr("Permission denied");
    case EPERM:
        return tr("Operation not permitted");
    case EROFS:
        return tr("Read-only file system");
    case EBUSY:
        return tr("Resource busy");
    case EISDIR:
        return tr("Is a directory");
    case ELOOP:
        return tr("Too many levels of symbolic links");
    case ENAMETOOLONG:
        return tr("File name too long");
    case EIO:
        return tr("Input/output error");
    }
    return QString::fromLocal8Bit(std::strerror(error));
}
