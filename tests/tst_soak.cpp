// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// A thousand repairs in one process, the file alternately there and gone:
// every outcome right, and nothing but the one file ever touched. Under the
// sanitizer build this also shows that nothing leaks.
#include "modalanswerer.h"
#include "registryfile.h"
#include "unit1.h"
#include "usersfolder.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <algorithm>
#include <sys/resource.h>

namespace {

constexpr int kRepairs = 1000;

// No process of the machine's (a developer's Steam, another test's stand-in)
// decides what a repair here does.
bool noClient(uid_t)
{
    return false;
}

// Every entry below root but the target, with what could change about it (a
// folder's own times change with the target coming and going).
QStringList snapshot(const QString &root, const QString &target)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.filePath() == target)
            continue;
        const bool folder = info.isDir() && !info.isSymLink();
        entries << QStringLiteral("%1 %2 %3 %4")
                       .arg(info.filePath())
                       .arg(folder ? -1 : info.size())
                       .arg(folder ? -1 : info.lastModified().toMSecsSinceEpoch())
                       .arg(int(info.permissions()));
    }
    entries.sort();
    return entries;
}

using usersfolder::UsersFolder;

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void init();
    void repairUnit();
    void windowHandler();

private:
    std::unique_ptr<UsersFolder> root;
    QString target;
    std::string usersDir;
};

void TestSoak::init()
{
    root = std::make_unique<UsersFolder>();
    QVERIFY(root->isValid());
    target = root->registryFile();
    usersDir = root->usersDir();
    // Neighbours that must outlive every repair.
    const QString steam = UsersFolder::steamFolder();
    QVERIFY(root->build({"f:" + steam + "/config.vdf", "f:" + steam + "/registry.vdf.bak",
                         "f:" + steam + "/../registry.vdf", "f:" + UsersFolder::homeFile("bob")}));
    qputenv("USER", "alice");
}

void TestSoak::repairUnit()
{
    // No more descriptors than a Mac gives a program (a soft limit of 256:
    // `ulimit -aS` on macOS 10.14, https://apple.stackexchange.com/q/366187),
    // so that one lost per repair runs out well within the thousand.
    rlimit limit = {};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit saved = limit;
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 256);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    const auto restore = qScopeGuard([&saved] { ::setrlimit(RLIMIT_NOFILE, &saved); });
    const QStringList before = snapshot(root->root(), target);
    for (int i = 0; i < kRepairs; ++i) {
        const bool present = i % 2 == 0;
        if (present)
            QVERIFY(root->createRegistryFile());
        const registryfile::Result result = registryfile::repair("alice", usersDir, noClient);
        QCOMPARE(result.outcome,
                 present ? registryfile::Outcome::Removed : registryfile::Outcome::NothingToFix);
        QVERIFY(!QFileInfo::exists(target));
    }
    QCOMPARE(snapshot(root->root(), target), before);
}

void TestSoak::windowHandler()
{
    TForm1 window(nullptr, usersDir, noClient);
    ModalAnswerer answerer;
    const QStringList before = snapshot(root->root(), target);
    for (int i = 0; i < kRepairs; ++i) {
        const bool present = i % 2 == 0;
        if (present)
            QVERIFY(root->createRegistryFile());
        window.ToggleBox1->toggle();
        QTRY_COMPARE(answerer.seen.size(), i + 1);
        QCOMPARE(answerer.seen.last().text,
                 target + (present ? " FIXED !" : " Nothing to fix or allready fixed !"));
    }
    QCOMPARE(window.ToggleBox1->isChecked(), kRepairs % 2 == 1);
    QCOMPARE(snapshot(root->root(), target), before);
    // Each message went with its repair.
    QCOMPARE(window.findChildren<QMessageBox *>().size(), 0);
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
