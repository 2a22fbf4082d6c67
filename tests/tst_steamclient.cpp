// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The look for a running Steam client, against real processes and a
// stand-in process table, and what it means for a repair.
#include "registryfile.h"
#include "steamclient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using registryfile::Outcome;

namespace {

const QString kFileInHome = QString::fromLatin1(
    registryfile::kFileInHome.data(), static_cast<qsizetype>(registryfile::kFileInHome.size()));

// A program of the given name, started from a copy of sleep (or, to end at
// once, of true); as another user when one is given. Killed and reaped at
// the end, unless it was already.
class NamedProcess {
public:
    NamedProcess(const QString &folder, const QString &name, bool endAtOnce, uid_t as = ::getuid())
    {
        const QString program = folder + QLatin1Char('/') + name;
        if (!QFile::copy(QString::fromLatin1(endAtOnce ? "/bin/true" : "/bin/sleep"), program) ||
            !QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther))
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
            if (as == ::getuid() || (::setgid(as) == 0 && ::setuid(as) == 0))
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

    bool started() const { return pid > 0; }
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

} // namespace

class TestSteamClient : public QObject {
    Q_OBJECT

private slots:
    void clientRunning_data();
    void clientRunning();
    void unreadableProcessTable();
};

void TestSteamClient::clientRunning_data()
{
    QTest::addColumn<QString>("name"); // empty: no process of our own
    QTest::addColumn<bool>("zombie");
    QTest::addColumn<bool>("otherUser");
    QTest::addColumn<bool>("running");

    QTest::newRow("no client") << QString() << false << false << false;
    QTest::newRow("client of this user") << QStringLiteral("steam_osx") << false << false << true;
    QTest::newRow("zombie client") << QStringLiteral("steam_osx") << true << false << false;
    QTest::newRow("helper") << QStringLiteral("Steam Helper") << false << false << false;
    QTest::newRow("longer name") << QStringLiteral("steam_osx_old") << false << false << false;
    QTest::newRow("client of another user")
        << QStringLiteral("steam_osx") << false << true << false;
}

// A client that runs keeps the file from being removed, and only then; once
// it has quit, the next repair removes the file as usual.
void TestSteamClient::clientRunning()
{
    QFETCH(QString, name);
    QFETCH(bool, zombie);
    QFETCH(bool, otherUser);
    QFETCH(bool, running);
    if (otherUser && ::getuid() != 0)
        QSKIP("starting a process as another user takes root");

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString target = root.path() + "/Users/alice" + kFileInHome;
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Another user must be able to run the copy.
    QVERIFY(QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner | QFileDevice::ExeOther));
    const std::string usersDir = QFile::encodeName(root.path() + "/Users/").toStdString();

    std::optional<NamedProcess> process;
    if (!name.isEmpty()) {
        process.emplace(root.path(), name, zombie, otherUser ? 65534 : ::getuid());
        QVERIFY(process->started());
    }
    QCOMPARE(steamclient::running(), running);
    registryfile::Result result = registryfile::repair("alice", usersDir);
    QCOMPARE(result.outcome, running ? Outcome::ClientRunning : Outcome::Removed);
    QCOMPARE(QFileInfo::exists(target), running);
    QCOMPARE(result.path, registryfile::pathFor("alice", usersDir));

    if (process)
        process->end();
    QVERIFY(!steamclient::running());
    result = registryfile::repair("alice", usersDir);
    QCOMPARE(result.outcome, running ? Outcome::Removed : Outcome::NothingToFix);
    QVERIFY(!QFileInfo::exists(target));
}

void TestSteamClient::unreadableProcessTable()
{
#ifndef __linux__
    QSKIP("a stand-in process table is read on Linux only; macOS asks the kernel");
#else
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString procDir = root.path() + QStringLiteral("/proc");
    // A client of this user, seen in a table that can be read...
    QVERIFY(QDir().mkpath(procDir + QStringLiteral("/42")));
    const QList<std::pair<QString, QByteArray>> files = {
        {QStringLiteral("comm"), "steam_osx\n"},
        {QStringLiteral("status"), "Name:\tsteam_osx\nState:\tS (sleeping)\nUid:\t" +
                                       QByteArray::number(::getuid()) + "\t0\t0\t0\n"}};
    for (const auto &[name, text] : files) {
        QFile file(procDir + QStringLiteral("/42/") + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QVERIFY(steamclient::running(QFile::encodeName(procDir).toStdString()));
    // ...and none where the table cannot be read: the repair goes ahead.
    QVERIFY(!steamclient::running(QFile::encodeName(root.path() + "/none").toStdString()));
#endif
}

QTEST_GUILESS_MAIN(TestSteamClient)
#include "tst_steamclient.moc"
