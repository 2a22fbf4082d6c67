// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The look for a running Steam client: against a stand-in process table, and
// against real processes in a way that holds while a real client runs too
// (a developer's Steam, another test's stand-in).
#include "steamclient.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A program of the given name, started from a copy of sleep (or, to end at
// once, of true). Killed and reaped at the end, unless it was already.
class NamedProcess {
public:
    NamedProcess(const QString &folder, const QString &name, bool endAtOnce)
    {
        const QString program = folder + QLatin1Char('/') + name;
        if (!QFile::copy(QString::fromLatin1(endAtOnce ? "/bin/true" : "/bin/sleep"), program) ||
            !QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner))
            return;
        const QByteArray path = QFile::encodeName(program);
        char seconds[] = "60";
        char *argv[] = {const_cast<char *>(path.constData()), seconds, nullptr};
        // Closed on exec: once it reads as closed, the copy runs.
        int exec[2];
        if (::pipe(exec) != 0)
            return;
        if (::fcntl(exec[1], F_SETFD, FD_CLOEXEC) == 0 && (pid = ::fork()) == 0) {
            ::close(exec[0]);
            ::execv(argv[0], argv);
            const char failed = 1;
            [[maybe_unused]] const ssize_t n = ::write(exec[1], &failed, 1);
            ::_exit(127);
        }
        ::close(exec[1]);
        char failed = 0;
        if (pid > 0 && ::read(exec[0], &failed, 1) != 0)
            end();
        ::close(exec[0]);
        // Ended, but not reaped: a zombie until end() or the destructor.
        siginfo_t info = {};
        if (pid > 0 && endAtOnce)
            ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
    }
    ~NamedProcess() { end(); }
    NamedProcess(const NamedProcess &) = delete;
    NamedProcess &operator=(const NamedProcess &) = delete;

    pid_t id() const { return pid; }
    void end()
    {
        if (pid <= 0)
            return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }

private:
    pid_t pid = -1;
};

#ifdef __linux__
// Any user but this one; for root, nobody.
uid_t otherUser()
{
    return ::getuid() == 0 ? 65534 : 0;
}

// A status file as the kernel writes it, cut down to what matters.
QByteArray statusFile(const char *state, uid_t real, uid_t effective)
{
    return QByteArray("Name:\tsteam_osx\nUmask:\t0022\nState:\t") + state +
           "\nTgid:\t42\nPid:\t42\nPPid:\t1\nUid:\t" + QByteArray::number(real) + '\t' +
           QByteArray::number(effective) + '\t' + QByteArray::number(effective) + '\t' +
           QByteArray::number(effective) + "\nGid:\t0\t0\t0\t0\n";
}

// A process folder in a stand-in table: each file given, a folder where the
// text is "<folder>", left out where it is null.
bool addProcess(const QString &table, const QString &pid, const QByteArray &comm,
                const QByteArray &statusText)
{
    const QString folder = table + QLatin1Char('/') + pid;
    if (!QDir().mkpath(folder))
        return false;
    for (const auto &[name, text] : {std::pair{QStringLiteral("comm"), comm},
                                     std::pair{QStringLiteral("status"), statusText}}) {
        const QString path = folder + QLatin1Char('/') + name;
        if (text.isNull())
            continue;
        if (text == "<folder>") {
            if (!QDir().mkpath(path))
                return false;
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return false;
    }
    return true;
}
#endif

} // namespace

class TestSteamClient : public QObject {
    Q_OBJECT

private slots:
    // Declared everywhere, so that moc's output compiles for macOS too; the
    // stand-in table is a Linux proc file system.
    void standInTable_data();
    void standInTable();
    void realProcess_data();
    void realProcess();
    void noDescriptorKept();
};

void TestSteamClient::standInTable_data()
{
#ifdef __linux__
    QTest::addColumn<QByteArray>("comm");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("askOther"); // about the other user, not this one

    const uid_t me = ::getuid();
    const uid_t other = otherUser();
    const QByteArray sleeping = statusFile("S (sleeping)", me, me);

    QTest::newRow("client of this user") << QByteArray("steam_osx\n") << sleeping << true << false;
    QTest::newRow("client running on a core")
        << QByteArray("steam_osx\n") << statusFile("R (running)", me, me) << true << false;
    QTest::newRow("client stopped")
        << QByteArray("steam_osx\n") << statusFile("T (stopped)", me, me) << true << false;
    // The name: exactly the client's.
    QTest::newRow("longer name") << QByteArray("steam_osx_old\n") << sleeping << false << false;
    QTest::newRow("shorter name") << QByteArray("steam_os\n") << sleeping << false << false;
    QTest::newRow("other case") << QByteArray("Steam_osx\n") << sleeping << false << false;
    QTest::newRow("trailing blank") << QByteArray("steam_osx \n") << sleeping << false << false;
    QTest::newRow("helper") << QByteArray("Steam Helper\n") << sleeping << false << false;
    QTest::newRow("ipcserver") << QByteArray("ipcserver\n") << sleeping << false << false;
    // The state: a process that has ended writes nothing more.
    QTest::newRow("zombie") << QByteArray("steam_osx\n") << statusFile("Z (zombie)", me, me)
                            << false << false;
    QTest::newRow("dead") << QByteArray("steam_osx\n") << statusFile("X (dead)", me, me) << false
                          << false;
    // The user: the real one, the first of the ids.
    QTest::newRow("client of another user")
        << QByteArray("steam_osx\n") << statusFile("S (sleeping)", other, other) << false << false;
    QTest::newRow("another user's, run as this user")
        << QByteArray("steam_osx\n") << statusFile("S (sleeping)", other, me) << false << false;
    QTest::newRow("this user's, run as another")
        << QByteArray("steam_osx\n") << statusFile("S (sleeping)", me, other) << true << false;
    QTest::newRow("client of the user asked about")
        << QByteArray("steam_osx\n") << statusFile("S (sleeping)", other, other) << true << true;
    QTest::newRow("this user's, another asked about")
        << QByteArray("steam_osx\n") << sleeping << false << true;
    // Files that cannot be read, or not whole: a process ending meanwhile.
    QTest::newRow("no comm") << QByteArray() << sleeping << false << false;
    QTest::newRow("no status") << QByteArray("steam_osx\n") << QByteArray() << false << false;
    QTest::newRow("comm unreadable") << QByteArray("<folder>") << sleeping << false << false;
    QTest::newRow("status unreadable")
        << QByteArray("steam_osx\n") << QByteArray("<folder>") << false << false;
    QTest::newRow("comm empty") << QByteArray("") << sleeping << false << false;
    QTest::newRow("comm cut short") << QByteArray("steam_osx") << sleeping << false << false;
    QTest::newRow("comm without its newline")
        << QByteArray("steam_osx!") << sleeping << false << false;
    QTest::newRow("status empty") << QByteArray("steam_osx\n") << QByteArray("") << false << false;
    QTest::newRow("status cut before the state")
        << QByteArray("steam_osx\n") << QByteArray("Name:\tsteam_osx\nUmask:\t0022\n") << false
        << false;
    QTest::newRow("status cut before the user")
        << QByteArray("steam_osx\n") << sleeping.left(sleeping.indexOf("Uid:")) << false << false;
    QTest::newRow("status cut inside the user")
        << QByteArray("steam_osx\n") << sleeping.left(sleeping.indexOf("Uid:") + 5) << false
        << false;
#endif
}

// One process, pid 42, among others that are no client, in a table read as
// the look reads /proc.
void TestSteamClient::standInTable()
{
#ifndef __linux__
    QSKIP("a stand-in process table is read on Linux only; macOS asks the kernel");
#else
    QFETCH(QByteArray, comm);
    QFETCH(QByteArray, status);
    QFETCH(bool, running);
    QFETCH(bool, askOther);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString table = root.path() + QStringLiteral("/proc");
    const QByteArray sleeping = statusFile("S (sleeping)", ::getuid(), ::getuid());
    QVERIFY(addProcess(table, QStringLiteral("1"), "init\n", sleeping));
    QVERIFY(addProcess(table, QStringLiteral("42"), comm, status));
    QVERIFY(addProcess(table, QStringLiteral("43"), "sleep\n", sleeping));
    // Not processes: the look passes them by, whatever they hold.
    QVERIFY(addProcess(table, QStringLiteral("self"), "steam_osx\n", sleeping));
    QVERIFY(addProcess(table, QStringLiteral("042"), "steam_osx\n", sleeping));
    const uid_t user = askOther ? otherUser() : ::getuid();
    QCOMPARE(steamclient::running(QFile::encodeName(table).toStdString(), user), running);

    // Where the table cannot be read at all, the repair goes ahead.
    QVERIFY(!steamclient::running(QFile::encodeName(root.path() + "/none").toStdString(), user));
#endif
}

void TestSteamClient::realProcess_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("zombie");
    QTest::addColumn<bool>("client");
    QTest::newRow("client") << QStringLiteral("steam_osx") << false << true;
    QTest::newRow("zombie client") << QStringLiteral("steam_osx") << true << false;
    QTest::newRow("longer name") << QStringLiteral("steam_osx_old") << false << false;
    QTest::newRow("helper") << QStringLiteral("Steam Helper") << false << false;
}

// A real process of this user, as the system describes it. A client of this
// user may already run (a developer's Steam, another test's stand-in), so the
// machine's table is asked only what holds all the same: that it finds a
// client once one is started, and, where none ran before, none after. So on a
// Mac with Steam open, which has no stand-in table either, this asserts less:
// neither that a look-alike is passed by nor that a client is no longer seen
// once it has ended.
void TestSteamClient::realProcess()
{
    QFETCH(QString, name);
    QFETCH(bool, zombie);
    QFETCH(bool, client);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const bool clientBefore = steamclient::running(::getuid());
    NamedProcess process(root.path(), name, zombie);
    QVERIFY(process.id() > 0);
    if (client || clientBefore)
        QVERIFY(steamclient::running(::getuid()));
    else
        QCOMPARE(steamclient::running(::getuid()), false);

#ifdef __linux__
    // The process's own files, as the kernel wrote them, in a table of their
    // own: the look's verdict on that process alone.
    const QString table = root.path() + QStringLiteral("/proc");
    const QString pid = QString::number(process.id());
    const QString real = QStringLiteral("/proc/") + pid + QLatin1Char('/');
    QFile comm(real + QStringLiteral("comm"));
    QFile status(real + QStringLiteral("status"));
    QVERIFY(comm.open(QIODevice::ReadOnly) && status.open(QIODevice::ReadOnly));
    QVERIFY(addProcess(table, pid, comm.readAll(), status.readAll()));
    QCOMPARE(steamclient::running(QFile::encodeName(table).toStdString(), ::getuid()), client);
#endif

    process.end();
    if (!clientBefore)
        QCOMPARE(steamclient::running(::getuid()), false);
}

// Every file the look opens is closed again: run a few hundred times with
// only a few descriptors to spare, it still finds the client every time.
void TestSteamClient::noDescriptorKept()
{
#ifndef __linux__
    QSKIP("a stand-in process table is read on Linux only; macOS asks the kernel");
#else
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const std::string table =
        QFile::encodeName(root.path() + QStringLiteral("/proc")).toStdString();
    const QByteArray sleeping = statusFile("S (sleeping)", ::getuid(), ::getuid());
    for (int pid = 1; pid <= 40; ++pid)
        QVERIFY(addProcess(QString::fromStdString(table), QString::number(pid),
                           pid == 40 ? "steam_osx\n" : "sleep\n", sleeping));

    rlimit saved = {};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    // The lowest free descriptor, and a few above it: enough for one look.
    const int lowest = ::dup(STDIN_FILENO);
    QVERIFY(lowest >= 0);
    ::close(lowest);
    rlimit lowered = saved;
    lowered.rlim_cur = static_cast<rlim_t>(lowest) + 8;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    int found = 0;
    constexpr int kLooks = 300;
    for (int look = 0; look < kLooks; ++look)
        found += steamclient::running(table, ::getuid()) ? 1 : 0;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    QCOMPARE(found, kLooks);
#endif
}

QTEST_GUILESS_MAIN(TestSteamClient)
#include "tst_steamclient.moc"
