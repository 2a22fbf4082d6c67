#include "unit1.h"

#include "ui_unit1.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <cstdlib>
#include <cstring>
#include <utility>

std::string USER;
std::string FILENAME;

TForm1::TForm1(QWidget *parent, std::string usersDir)
    : QWidget(parent), ui(new Ui::TForm1), m_usersDir(std::move(usersDir))
{
    ui->setupUi(this);
    Button1 = ui->Button1;
    Image1 = ui->Image1;
    ToggleBox1 = ui->ToggleBox1;

    // The form creates the picture after the buttons; keep it underneath them.
    Image1->lower();

    // Dense displays get the picture rendered for them, drawn at the same size.
    if (devicePixelRatioF() >= 2) {
        QPixmap dense(QStringLiteral(":/picture@2x.jpg"));
        dense.setDevicePixelRatio(2);
        Image1->setPixmap(dense);
    }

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
    // Centre on the primary screen's full area each time the window is
    // shown, before it reaches the screen; the stored position is never used.
    // Moving before the native window exists makes the window manager place
    // the frame's corner there, not the client area's.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (visible && !isVisible() && screen) {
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
    case Outcome::NotRemoved:
        return text + QStringLiteral(" could not be removed: ") +
               QString::fromLocal8Bit(std::strerror(result.error)) + QLatin1Char('.');
    }
    return text;
}
