// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The Steam folder swapped between the repair's owner check and its removal,
// by swap-folder.cpp, which CTest preloads: the removal stays in the folder
// that was checked.
#include "registryfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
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
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString steam = dir.path() + "/Users/alice/Library/Application Support/Steam";
    const QString bobs = dir.path() + "/Users/bob/Library/Application Support/Steam";
    for (const QString &folder : {steam, bobs}) {
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + "/registry.vdf");
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(bobs, steam + ".decoy"));
    const std::string usersDir = QFile::encodeName(dir.path() + "/Users/").toStdString();

    const registryfile::Result result = [&] {
        qputenv("QUILLMARK_SWAP_FOLDER", QFile::encodeName(steam));
        const auto disarm = qScopeGuard([] { qunsetenv("QUILLMARK_SWAP_FOLDER"); });
        return registryfile::repair("alice", usersDir, noClient);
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
