// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The Steam folder swapped between the repair's owner check and its removal,
// by swap-folder.cpp, which CTest preloads: the removal stays in the folder
// that was checked.
#include "registryfile.h"
#include "usersfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

namespace {

bool noClient(uid_t)
{
    return false;
}

} // namespace

class TestFolderSwap : public QObject {
    Q_OBJECT

private slots:
    void swappedAfterTheCheck();
};

// Root repairing for alice (su without -), who, once her folder has passed
// as hers, puts a link to bob's in its place: bob's file must stay.
void TestFolderSwap::swappedAfterTheCheck()
{
    using usersfolder::UsersFolder;
    UsersFolder users;
    QVERIFY(users.isValid());
    const QString steam = users.filePath(UsersFolder::steamFolder());
    const QString bobs = users.filePath(UsersFolder::steamFolder(QStringLiteral("bob")));
    QVERIFY(users.createRegistryFile());
    QVERIFY(users.createRegistryFile(QStringLiteral("bob")));
    QVERIFY(QFile::link(bobs, steam + ".decoy"));

    const registryfile::Result result = [&] {
        qputenv("QUILLMARK_SWAP_FOLDER", QFile::encodeName(steam));
        const auto disarm = qScopeGuard([] { qunsetenv("QUILLMARK_SWAP_FOLDER"); });
        return registryfile::repair("alice", users.usersDir(), noClient);
    }();

    QVERIFY2(QFileInfo::exists(steam + ".away") && QFileInfo(steam).isSymLink(),
             "the folder was not swapped: the repair made no fstat() of it, or swap-folder "
             "was not preloaded (CTest preloads it)");
    QCOMPARE(result.outcome, registryfile::Outcome::Removed);
    QVERIFY(QFileInfo::exists(bobs + "/registry.vdf"));
    QVERIFY(!QFileInfo::exists(steam + ".away/registry.vdf"));
}

QTEST_GUILESS_MAIN(TestFolderSwap)
#include "tst_folderswap.moc"
