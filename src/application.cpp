// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT

#include "application.h"

#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may only do async-signal-safe things, so it writes one
// byte into a socket that the event loop watches.
int quitPipe[2] = {-1, -1};

void onQuitSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(quitPipe[1], &byte, 1);
    errno = saved;
}

// Flags set one by one: macOS has no SOCK_CLOEXEC or SOCK_NONBLOCK.
bool openQuitPipe()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, quitPipe) != 0)
        return false;
    for (const int fd : quitPipe) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags == -1 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == -1 ||
            ::fcntl(fd, F_SETFD, FD_CLOEXEC) == -1) {
            ::close(quitPipe[0]);
            ::close(quitPipe[1]);
            quitPipe[0] = quitPipe[1] = -1;
            return false;
        }
    }
    return true;
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // Only the name: a display name would be appended to the window's title.
    setApplicationName(QStringLiteral("Quillmark"));

    // Lets Wayland compositors and docks match the window with its desktop entry.
    setDesktopFileName(QStringLiteral("org.quillmark.Quillmark"));

    // Without its icon the program still runs, with the system's own.
    const QString icon = QStringLiteral(":/quillmark.ico");
    if (QFile::exists(icon)) {
#ifdef Q_OS_MACOS
        // The Dock draws its tile square and would squeeze the picture.
        setWindowIcon(QIcon(squared(QPixmap(icon))));
#else
        setWindowIcon(QIcon(icon));
#endif
    }

    if (!openQuitPipe())
        return;
    quitRequests = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, this);
    connect(quitRequests, &QSocketNotifier::activated, this, [] {
        char buffer[16];
        while (::read(quitPipe[0], buffer, sizeof buffer) > 0) {
        }
        // A quit request from the system ends the program like "Exit" does.
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

Application::~Application()
{
    if (!quitRequests)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    ::close(quitPipe[0]);
    ::close(quitPipe[1]);
    quitPipe[0] = quitPipe[1] = -1;
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showError(QStringLiteral("Unknown exception"));
    }
    return false;
}

QString Application::errorText(const QString &message)
{
    QString text = message;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text + QStringLiteral("\n\nPress OK to ignore and risk data corruption."
                                 "\nPress Cancel to kill the program.");
}

QPixmap Application::squared(const QPixmap &picture)
{
    const int side = qMax(picture.width(), picture.height());
    QPixmap square(side, side);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawPixmap((side - picture.width()) / 2, (side - picture.height()) / 2, picture);
    return square;
}

void Application::showError(const QString &message)
{
#ifdef Q_OS_MACOS
    // A macOS alert has no title; its bold first line names the program.
    QMessageBox box(QMessageBox::Critical, QString(), applicationName(),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setInformativeText(errorText(message));
#else
    QMessageBox box(QMessageBox::Critical, applicationName(), errorText(message),
                    QMessageBox::Ok | QMessageBox::Cancel);
#endif
    box.setDefaultButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Cancel) {
        // A killed program must not look like one that ended normally.
        std::_Exit(EXIT_FAILURE);
    }
}
