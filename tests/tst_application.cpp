// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The application object: an exception escaping a handler, and quit
// requests from the system.
#include "application.h"
#include "modalanswerer.h"
#include "programcopy.h"
#include "quitsignals.h"
#include "unit1.h"
#include "waysout.h"

#include <QProcess>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// Set in a copy of this program that throws from a handler and answers the
// alert with the button given here (a QMessageBox::StandardButton).
const char kChildEnv[] = "QUILLMARK_ALERT_CHILD";

// Set in a copy of this program that has no descriptor left when it sets up
// its quit signals, then leaves its window the way given here (a WayOut).
const char kNoDescriptorsEnv[] = "QUILLMARK_NO_DESCRIPTORS_CHILD";

int runWithoutDescriptors(WayOut way)
{
    // Every descriptor taken, below a limit lowered for a few to do.
    rlimit limit = {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 98;
    const rlimit saved = limit;
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 256);
    std::vector<int> taken;
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 98;
    for (int fd; (fd = ::dup(STDIN_FILENO)) >= 0;)
        taken.push_back(fd);
    if (errno != EMFILE)
        return 98;
    const QuitSignals quitSignals;
    for (const int fd : taken)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);

    TForm1 window;
    window.show();
    QTimer::singleShot(0, &window, [&] { leave(window, way); });
    return QApplication::exec();
}

// Set in a copy of this program started with the named signal ignored: it
// answers each line on its standard input with one on its output.
const char kIgnoredEnv[] = "QUILLMARK_IGNORED_CHILD";

int runEcho()
{
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char line[64];
        const ssize_t got = ::read(STDIN_FILENO, line, sizeof line);
        if (got <= 0) {
            input.setEnabled(false);
            QCoreApplication::exit(3);
            return;
        }
        [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, "pong\n", 5);
    });
    return QApplication::exec();
}

int runChild(QMessageBox::StandardButton answer)
{
    ModalAnswerer answerer(answer);
    QTimer::singleShot(0, [] { throw std::runtime_error("handler failed"); });
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    const int status = QApplication::exec();
    // Only a loop that ended comes back here: a killed program never does,
    // so no handler still queued, and no quit request, can run after Cancel.
    std::fputs("loop left\n", stdout);
    return answerer.seen.size() == 1 ? status : 99;
}

} // namespace

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void names();
    void iconLoaded();
    void errorText_data();
    void errorText();
    void exceptionShowsAlertAndOkGoesOn();
    void alertAnswered_data();
    void alertAnswered();
    void quitSignals_data();
    void quitSignals();
    void quitSignalKeepsErrno();
    void quitSignalsFailedAloud_data();
    void quitSignalsFailedAloud();
    void ignoredSignalsStayIgnored_data();
    void ignoredSignalsStayIgnored();
};

void TestApplication::names()
{
    // The title the alert shows, and what Wayland compositors and docks use
    // to match the window with its desktop entry.
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Quillmark"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.quillmark.Quillmark"));
}

void TestApplication::iconLoaded()
{
#ifdef Q_OS_MACOS
    // The Dock keeps the bundle's own icon.
    QVERIFY(QApplication::windowIcon().isNull());
#else
    QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(200, 150)});
#endif
}

void TestApplication::errorText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("first");
    QTest::newRow("full stop added") << "Access violation"
                                     << "Access violation.";
    QTest::newRow("full stop kept") << "Range check error."
                                    << "Range check error.";
    QTest::newRow("empty") << ""
                           << ".";
}

void TestApplication::errorText()
{
    QFETCH(QString, message);
    QFETCH(QString, first);
    QCOMPARE(Application::errorText(message),
             first + "\n\nPress OK to ignore and risk data corruption.\n"
                     "Press Cancel to kill the program.");
}

void TestApplication::exceptionShowsAlertAndOkGoesOn()
{
    ModalAnswerer answerer(QMessageBox::Ok);
    bool after = false;
    QTimer::singleShot(0, [] { throw std::runtime_error("handler failed"); });
    QTimer::singleShot(0, [&] {
        after = true;
        QCoreApplication::exit(5);
    });
    QCOMPARE(QApplication::exec(), 5);
    QVERIFY(after);
    QCOMPARE(answerer.seen.size(), 1);
    const ModalAnswerer::Seen &alert = answerer.seen.at(0);
#ifdef Q_OS_MACOS
    // No title on macOS: the bold text names the program, the message follows.
    QCOMPARE(alert.text, QStringLiteral("Quillmark"));
    QCOMPARE(alert.informativeText, Application::errorText("handler failed"));
#else
    QCOMPARE(alert.title, QStringLiteral("Quillmark"));
    QCOMPARE(alert.text, Application::errorText("handler failed"));
#endif
    QCOMPARE(alert.icon, QMessageBox::Critical);
    QCOMPARE(alert.buttons, (QStringList{"OK", "Cancel"}));
    // Return goes on, as OK does: Cancel ends the program.
    QCOMPARE(alert.defaultButton, QStringLiteral("OK"));
    QVERIFY(alert.qtOwn);
}

void TestApplication::alertAnswered_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("output");
    // OK goes back to the loop, which then ends normally; Cancel ends the
    // program on the spot, and says it failed.
    QTest::newRow("OK") << QMessageBox::Ok << 0 << QByteArray("loop left\n");
    QTest::newRow("Cancel") << QMessageBox::Cancel << EXIT_FAILURE << QByteArray();
}

// The error alert answered in a copy of this program.
void TestApplication::alertAnswered()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, status);
    QFETCH(QByteArray, output);
    QProcess child;
    startCopy(child, kChildEnv, QString::number(answer));
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), status);
    QCOMPARE(child.readAllStandardOutput(), output);
}

void TestApplication::quitSignals_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestApplication::quitSignals()
{
    QFETCH(int, signal);
    // Unhandled, the signal would kill this test; handled, the loop ends with 0,
    // even with a modal message open.
    QTimer::singleShot(0, [signal] {
        QTimer::singleShot(0, [signal] { ::raise(signal); });
        QMessageBox::information(nullptr, QString(), QStringLiteral("open"));
    });
    QCOMPARE(QApplication::exec(), 0);
}

// A signal may come between a failed call and the look at its errno: the
// handler leaves errno as it was, its own write failing too, once the socket
// is full (here after a few hundred, nothing reading it meanwhile).
void TestApplication::quitSignalKeepsErrno()
{
    int seen = EDOM;
    for (int i = 0; i < 50000 && seen == EDOM; ++i) {
        errno = EDOM;
        ::raise(SIGTERM);
        seen = errno;
    }
    QCOMPARE(std::strerror(seen), std::strerror(EDOM));
    // The requests are all read, and end the loop with 0, as one does.
    QCOMPARE(QApplication::exec(), 0);
}

void TestApplication::quitSignalsFailedAloud_data()
{
    QTest::addColumn<WayOut>("way");
    QTest::newRow("Exit") << WayOut::Exit;
    QTest::newRow("close button") << WayOut::CloseButton;
    QTest::newRow("quit request from the system") << WayOut::QuitRequest;
}

// Without the socket the signals need, the program says which call failed and
// why, in one line, and goes on: every way out still ends it with 0.
void TestApplication::quitSignalsFailedAloud()
{
    QFETCH(WayOut, way);
    QProcess child;
    startCopy(child, kNoDescriptorsEnv, QString::number(static_cast<int>(way)));
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // Qt's own warnings aside.
    QStringList said;
    for (const QByteArray &line : child.readAllStandardError().split('\n'))
        if (line.startsWith("Quillmark:"))
            said << QString::fromLocal8Bit(line);
    QCOMPARE(said, QStringList{QStringLiteral("Quillmark: socketpair failed: %1; SIGTERM, SIGINT "
                                              "and SIGHUP will kill the program")
                                   .arg(QString::fromLocal8Bit(std::strerror(EMFILE)))});
}

void TestApplication::ignoredSignalsStayIgnored_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGHUP, after nohup") << SIGHUP;
    QTest::newRow("SIGINT, in a script's background job") << SIGINT;
}

// A signal the program was started with ignored stays ignored: the copy
// still answers after it; SIGTERM still ends it with 0.
void TestApplication::ignoredSignalsStayIgnored()
{
    QFETCH(int, signal);
    QProcess child;
    // As nohup, or a shell for its background jobs, starts a program.
    child.setChildProcessModifier([signal] { ::signal(signal, SIG_IGN); });
    startCopy(child, kIgnoredEnv, QStringLiteral("1"));
    QVERIFY(child.waitForStarted(20000));
    const auto answers = [&child] {
        child.write("ping\n");
        return child.waitForReadyRead(20000) && child.readLine() == "pong\n";
    };
    // Its loop runs, with the quit signals set up before it.
    QVERIFY(answers());
    QCOMPARE(::kill(static_cast<pid_t>(child.processId()), signal), 0);
    // Two answers after it: a quit it had set off would end the loop that
    // read the first, so the second would never come.
    QVERIFY(answers());
    QVERIFY(answers());
    QCOMPARE(child.state(), QProcess::Running);
    QCOMPARE(::kill(static_cast<pid_t>(child.processId()), SIGTERM), 0);
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    if (qEnvironmentVariableIsSet(kNoDescriptorsEnv))
        return runWithoutDescriptors(
            static_cast<WayOut>(qEnvironmentVariableIntValue(kNoDescriptorsEnv)));
    const QuitSignals quitSignals;
    if (qEnvironmentVariableIsSet(kChildEnv))
        return runChild(
            static_cast<QMessageBox::StandardButton>(qEnvironmentVariableIntValue(kChildEnv)));
    if (qEnvironmentVariableIsSet(kIgnoredEnv))
        return runEcho();
    TestApplication test;
    // QtTest's own handlers for fatal signals would stand in front of the
    // program's quit signals, which are under test here.
    QStringList arguments = QCoreApplication::arguments();
    arguments << QStringLiteral("-nocrashhandler");
    return QTest::qExec(&test, arguments);
}

#include "tst_application.moc"
