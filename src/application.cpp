#include "application.h"

#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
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

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // Only the name: a display name would be appended to the window's title.
    setApplicationName(QStringLiteral("Quillmark"));

    // Without its icon the program still runs, with the system's own.
    const QString icon = QStringLiteral(":/quillmark.ico");
    if (QFile::exists(icon))
        setWindowIcon(QIcon(icon));

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, quitPipe) != 0)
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

void Application::showError(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, applicationName(), errorText(message),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Cancel) {
        // A killed program must not look like one that ended normally.
        std::_Exit(EXIT_FAILURE);
    }
}
