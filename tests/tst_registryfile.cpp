// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The repair against real files in a private folder standing in for /Users.
#include "registryfile.h"
#include "usersfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#endif

using registryfile::Outcome;
using usersfolder::UsersFolder;
using usersfolder::Whose;

Q_DECLARE_METATYPE(registryfile::Outcome)

namespace {

const QByteArray kFileInHome = QByteArray(registryfile::kFileInHome.data(),
                                          static_cast<qsizetype>(registryfile::kFileInHome.size()));

// What the look for a running Steam client answers here: never the
// machine's own processes (a developer's Steam, another test's stand-in).
bool noClient(uid_t)
{
    return false;
}
bool clientRuns(uid_t)
{
    return true;
}
// Answers that a client runs, for whichever user it was asked about last.
uid_t askedAbout = 0;
int asked = 0;
bool clientRunsAsked(uid_t user)
{
    askedAbout = user;
    ++asked;
    return true;
}

bool exists(const QString &path)
{
    // lstat: a dangling link still counts as there.
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

#ifdef __linux__
bool writeFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    return ::close(fd) == 0 && written;
}

// Makes this process see folder read-only, in a mount namespace of its own;
// without root, inside a user namespace that maps only this user.
bool seeReadOnly(const QByteArray &folder)
{
    if (::unshare(CLONE_NEWNS) != 0) {
        const QByteArray uid = QByteArray::number(::geteuid());
        const QByteArray gid = QByteArray::number(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            !writeFile("/proc/self/setgroups", "deny") ||
            !writeFile("/proc/self/uid_map", uid + ' ' + uid + " 1") ||
            !writeFile("/proc/self/gid_map", gid + ' ' + gid + " 1"))
            return false;
    }
    // A remount must keep the flags the folder's mount already has.
    struct statvfs fs = {};
    if (::statvfs(folder.constData(), &fs) != 0)
        return false;
    unsigned long kept = 0;
    for (const auto &[st, ms] :
         {std::pair{ST_NOSUID, MS_NOSUID}, std::pair{ST_NODEV, MS_NODEV},
          std::pair{ST_NOEXEC, MS_NOEXEC}, std::pair{ST_NOATIME, MS_NOATIME},
          std::pair{ST_NODIRATIME, MS_NODIRATIME}, std::pair{ST_RELATIME, MS_RELATIME}})
        if (fs.f_flag & st)
            kept |= ms;
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY | kept,
                   nullptr) == 0;
}
#endif

// The repair for alice, run by a child that first does setUp (false: it
// could not, and the caller skips): root may remove anything anywhere, so a
// refusal or a permission is tried by a child that gave up root, or sees a
// folder read-only. The child's outcome and errno, or its exit status where
// it could not answer.
constexpr int kCannot = 77;
struct ChildRepair {
    int status = -1;
    Outcome outcome = Outcome::NotRemoved;
    int error = 0;
};
ChildRepair repairInChild(const std::string &usersDir, const std::function<bool()> &setUp)
{
    ChildRepair answer;
    int channel[2];
    if (::pipe(channel) != 0)
        return answer;
    const pid_t child = ::fork();
    if (child == 0) {
        if (!setUp())
            ::_exit(kCannot);
        const registryfile::Result result = registryfile::repair("alice", usersDir, noClient);
        const int reply[2] = {static_cast<int>(result.outcome), result.error};
        ::_exit(::write(channel[1], reply, sizeof reply) == sizeof reply ? 0 : 3);
    }
    ::close(channel[1]);
    int reply[2] = {-1, -1};
    const ssize_t got = child > 0 ? ::read(channel[0], reply, sizeof reply) : 0;
    ::close(channel[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        // A child that could not set up answers nothing, and says so by its status.
        answer.status =
            WEXITSTATUS(status) != 0 || got == sizeof reply ? WEXITSTATUS(status) : 0x100;
    answer.outcome = static_cast<Outcome>(reply[0]);
    answer.error = reply[1];
    return answer;
}

// Root gives up root for nobody, whom the tree was given to: its groups too,
// or root's group would still decide what it may reach.
bool becomeNobody()
{
    return ::geteuid() != 0 ||
           (::setgroups(0, nullptr) == 0 && ::setgid(usersfolder::kNobody) == 0 &&
            ::setuid(usersfolder::kNobody) == 0);
}

} // namespace

class TestRegistryFile : public QObject {
    Q_OBJECT

private slots:
    void pathFor_data();
    void pathFor();
    void repair_data();
    void repair();
    void unprivileged_data();
    void unprivileged();
    void clientRunning_data();
    void clientRunning();
    void clientOfFolderOwner_data();
    void clientOfFolderOwner();
    void othersFolder_data();
    void othersFolder();
    void namedUsersFolder();
    void pathPastTheLimit();
};

void TestRegistryFile::pathFor_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("path");

    QTest::newRow("plain") << QByteArray("alice")
                           << QByteArray(
                                  "/Users/alice/Library/Application Support/Steam/registry.vdf");
    QTest::newRow("blank inside") << QByteArray("Jo Doe") << "/Users/Jo Doe" + kFileInHome;
    QTest::newRow("not UTF-8") << QByteArray("caf\xe9\xff") << "/Users/caf\xe9\xff" + kFileInHome;
    QTest::newRow("empty, two slashes")
        << QByteArray() << QByteArray("/Users//Library/Application Support/Steam/registry.vdf");
}

void TestRegistryFile::pathFor()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, path);
    const std::string built = registryfile::pathFor(user.toStdString());
    QCOMPARE(QByteArray::fromStdString(built), path);
}

void TestRegistryFile::repair_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("kept");

    const QString steam = UsersFolder::steamFolder();
    const QString target = UsersFolder::homeFile();
    const QString sibling = steam + QStringLiteral("/config.vdf");
    const QString elsewhere = QStringLiteral("elsewhere/registry.vdf");

    QTest::newRow("file removed, siblings kept")
        << QByteArray("alice") << QStringList{"f:" + target, "f:" + sibling} << Outcome::Removed
        << 0 << QStringList{target} << QStringList{sibling, steam};
    QTest::newRow("no file") << QByteArray("alice") << QStringList{"d:" + steam}
                             << Outcome::NothingToFix << ENOENT << QStringList{}
                             << QStringList{steam};
    QTest::newRow("folder on the way missing")
        << QByteArray("alice") << QStringList{"d:Users/alice"} << Outcome::NothingToFix << ENOENT
        << QStringList{} << QStringList{"Users/alice"};
    QTest::newRow("file on the way")
        << QByteArray("alice") << QStringList{"f:" + steam} << Outcome::NothingToFix << ENOTDIR
        << QStringList{} << QStringList{steam};
    QTest::newRow("link to a file: link removed, target kept")
        << QByteArray("alice")
        << QStringList{"f:" + elsewhere, "l:" + target + ">../../../../../" + elsewhere}
        << Outcome::Removed << 0 << QStringList{target} << QStringList{elsewhere};
    QTest::newRow("link to a folder: link removed, folder kept")
        << QByteArray("alice")
        << QStringList{"f:elsewhere/inner", "l:" + target + ">../../../../../elsewhere"}
        << Outcome::Removed << 0 << QStringList{target} << QStringList{"elsewhere/inner"};
    // A Steam folder moved to another disk, say, and linked back.
    QTest::newRow("Steam folder a link to one of the user's own")
        << QByteArray("alice")
        << QStringList{"f:elsewhere/Steam/registry.vdf", "f:elsewhere/Steam/config.vdf",
                       "l:" + steam + ">../../../../elsewhere/Steam"}
        << Outcome::Removed << 0 << QStringList{"elsewhere/Steam/registry.vdf"}
        << QStringList{"elsewhere/Steam/config.vdf", steam};
    QTest::newRow("dangling link removed")
        << QByteArray("alice") << QStringList{"l:" + target + ">nowhere"} << Outcome::Removed << 0
        << QStringList{target} << QStringList{};
    QTest::newRow("empty folder in its place")
        << QByteArray("alice") << QStringList{"d:" + target} << Outcome::NotRemoved
        << usersfolder::kFolderError << QStringList{} << QStringList{target};
    QTest::newRow("folder with content in its place")
        << QByteArray("alice") << QStringList{"f:" + target + "/inner"} << Outcome::NotRemoved
        << usersfolder::kFolderError << QStringList{} << QStringList{target + "/inner"};
    QTest::newRow("path longer than the system takes")
        << QByteArray(5000, 'a') << QStringList{} << Outcome::NotRemoved << ENAMETOOLONG
        << QStringList{} << QStringList{};
    QTest::newRow("newline in the name")
        << QByteArray("Jo\nDoe") << QStringList{"f:Users/Jo\nDoe/" + kFileInHome.mid(1)}
        << Outcome::Removed << 0 << QStringList{"Users/Jo\nDoe/" + kFileInHome.mid(1)}
        << QStringList{};
    QTest::newRow("name not UTF-8, no such folder")
        << QByteArray("caf\xe9") << QStringList{"d:Users/alice"} << Outcome::NothingToFix << ENOENT
        << QStringList{} << QStringList{"Users/alice"};
    QTest::newRow("blank in the name")
        << QByteArray("Jo Doe") << QStringList{"f:Users/Jo Doe/" + kFileInHome.mid(1)}
        << Outcome::Removed << 0 << QStringList{"Users/Jo Doe/" + kFileInHome.mid(1)}
        << QStringList{};

    // Each unusable name would reach a real file outside its own folder;
    // that file must survive.
    const QString home = QString::fromLatin1(kFileInHome);
    QTest::newRow("unset or empty")
        << QByteArray() << QStringList{"f:Users" + home} << Outcome::UnusableUser << 0
        << QStringList{} << QStringList{"Users" + home};
    QTest::newRow("dot") << QByteArray(".") << QStringList{"f:Users" + home}
                         << Outcome::UnusableUser << 0 << QStringList{}
                         << QStringList{"Users" + home};
    QTest::newRow("dot dot") << QByteArray("..") << QStringList{"f:" + home.mid(1)}
                             << Outcome::UnusableUser << 0 << QStringList{}
                             << QStringList{home.mid(1)};
    QTest::newRow("climbs to another user")
        << QByteArray("x/../bob") << QStringList{"d:Users/x", "f:Users/bob" + home}
        << Outcome::UnusableUser << 0 << QStringList{} << QStringList{"Users/bob" + home};
    QTest::newRow("slash alone") << QByteArray("/") << QStringList{"f:Users" + home}
                                 << Outcome::UnusableUser << 0 << QStringList{}
                                 << QStringList{"Users" + home};
    QTest::newRow("slash at the end")
        << QByteArray("bob/") << QStringList{"f:Users/bob" + home} << Outcome::UnusableUser << 0
        << QStringList{} << QStringList{"Users/bob" + home};
    QTest::newRow("NUL cuts the path")
        << QByteArray("bob\0x", 5) << QStringList{"f:Users/bob"} << Outcome::UnusableUser << 0
        << QStringList{} << QStringList{"Users/bob"};
}

void TestRegistryFile::repair()
{
    QFETCH(QByteArray, user);
    QFETCH(QStringList, tree);
    QFETCH(Outcome, outcome);
    QFETCH(int, error);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, kept);

    UsersFolder users;
    QVERIFY(users.isValid());
    QVERIFY(users.build(tree));

    const std::string usersDir = users.usersDir();
    const registryfile::Result result =
        registryfile::repair(user.toStdString(), usersDir, noClient);

    QCOMPARE(result.outcome, outcome);
#ifdef Q_OS_MACOS
    // APFS holds only UTF-8 names; for one that is not, macOS may say so.
    if (error == ENOENT && QString::fromUtf8(user).toUtf8() != user && result.error == EILSEQ)
        error = EILSEQ;
#endif
    if (error)
        QCOMPARE(result.error, error);
    QCOMPARE(result.path, registryfile::pathFor(user.toStdString(), usersDir));
    for (const QString &path : gone)
        QVERIFY2(!exists(users.filePath(path)), qPrintable(path));
    for (const QString &path : kept)
        QVERIFY2(exists(users.filePath(path)), qPrintable(path));
}

void TestRegistryFile::unprivileged_data()
{
    QTest::addColumn<int>("mode"); // the Steam folder's
    QTest::addColumn<bool>("readOnlyMount");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("error");
    // Nobody may write it, its owner included.
    QTest::newRow("folder the user may not write")
        << 0505 << false << Outcome::NotRemoved << EACCES;
    QTest::newRow("read-only file system") << 0705 << true << Outcome::NotRemoved << EROFS;
    // Written and searched but not listed, by its owner, who needs no more.
    QTest::newRow("search-only folder (0311)") << 0311 << false << Outcome::Removed << 0;
}

// Each repair is made by a child: root may remove anything anywhere, so a
// root child gives up root first; the read-only folder is the child's view.
void TestRegistryFile::unprivileged()
{
    QFETCH(int, mode);
    QFETCH(bool, readOnlyMount);
    QFETCH(Outcome, outcome);
    QFETCH(int, error);
#ifndef __linux__
    if (readOnlyMount)
        QSKIP("a read-only view of one folder is set up with Linux namespaces only");
#endif

    UsersFolder users;
    QVERIFY(users.isValid());
    const QString steam = users.filePath(UsersFolder::steamFolder());
    QVERIFY(users.build(
        {"f:" + UsersFolder::homeFile(), "f:" + UsersFolder::steamFolder() + "/config.vdf"}));
    // The child's own tree, where it may write.
    if (mode & 0200 && !readOnlyMount && ::geteuid() == 0)
        QVERIFY(users.giveTree(QStringLiteral("Users")));
    const QByteArray steamPath = QFile::encodeName(steam);
    QCOMPARE(::chmod(steamPath.constData(), static_cast<mode_t>(mode)), 0);
    const auto restore = qScopeGuard([&] { ::chmod(steamPath.constData(), 0755); });
    const QByteArray rootPath = QFile::encodeName(users.root());

    const ChildRepair child = repairInChild(users.usersDir(), [&] {
#ifdef __linux__
        if (readOnlyMount)
            return seeReadOnly(rootPath);
#endif
        return becomeNobody();
    });
    if (child.status == kCannot)
        QSKIP(readOnlyMount ? "the kernel allows no mount or user namespace here"
                            : "root could not become nobody");
    QCOMPARE(child.status, 0);
    QCOMPARE(child.outcome, outcome);
    QCOMPARE(child.error, error);
    QCOMPARE(QFileInfo::exists(steam + "/registry.vdf"), outcome != Outcome::Removed);
    QVERIFY(QFileInfo::exists(steam + "/config.vdf"));
}

void TestRegistryFile::clientRunning_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("file kept") << QByteArray("alice") << Outcome::ClientRunning;
    // The name is judged first, with or without a client.
    QTest::newRow("name unusable all the same") << QByteArray("..") << Outcome::UnusableUser;
}

// A client that runs keeps the file from being removed; once it has quit, the
// next repair removes the file as usual.
void TestRegistryFile::clientRunning()
{
    QFETCH(QByteArray, user);
    QFETCH(Outcome, outcome);
    UsersFolder users;
    QVERIFY(users.isValid());
    QVERIFY(users.createRegistryFile());
    const std::string usersDir = users.usersDir();

    registryfile::Result result = registryfile::repair(user.toStdString(), usersDir, clientRuns);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.path, registryfile::pathFor(user.toStdString(), usersDir));
    QVERIFY(exists(users.registryFile()));

    result = registryfile::repair("alice", usersDir, noClient);
    QCOMPARE(result.outcome, Outcome::Removed);
    QVERIFY(!exists(users.registryFile()));
}

void TestRegistryFile::clientOfFolderOwner_data()
{
    QTest::addColumn<Whose>("home");
    QTest::newRow("folder of this user") << Whose::Hers;
    QTest::newRow("folder of another user") << Whose::Given;
    // Whose the folder is where the link leads, not whose the link is.
    QTest::newRow("link to another user's folder") << Whose::Linked;
}

// The client that would write the file again is the one of the user whose
// folder holds it, not necessarily the one running the repair (root after su
// without -, say).
void TestRegistryFile::clientOfFolderOwner()
{
    QFETCH(Whose, home);
    UsersFolder users;
    QVERIFY(users.isValid());
    QVERIFY(users.makeFolder(QStringLiteral("Users/alice"), home));
    const uid_t owner = QFileInfo(QFileInfo(users.path() + "/alice").canonicalFilePath()).ownerId();
    QCOMPARE(owner == ::getuid(), home == Whose::Hers);

    asked = 0;
    const registryfile::Result result =
        registryfile::repair("alice", users.usersDir(), clientRunsAsked);
    QCOMPARE(asked, 1);
    QCOMPARE(askedAbout, owner);
    QCOMPARE(result.outcome, Outcome::ClientRunning);
    if (!users.reachedFile().isEmpty())
        QVERIFY(exists(users.reachedFile()));
}

void TestRegistryFile::othersFolder_data()
{
    QTest::addColumn<Whose>("steam");
    QTest::newRow("Steam a link to another user's folder") << Whose::Linked;
    QTest::newRow("Steam folder another user's") << Whose::Given;
    // Root's folder is another user's to alice too, root repairing or not.
    QTest::newRow("Steam a link to a folder of root's") << Whose::LinkedToRoot;
}

// Root repairing for alice (su without -) must not reach another user's file
// through her folder: her Steam folder a link to bob's, or bob's own folder
// in her Library. Only root can give a folder away; anyone else links to one
// of root's. Root's own folder is reached from hers, given to nobody.
void TestRegistryFile::othersFolder()
{
    QFETCH(Whose, steam);
    if (steam == Whose::Given && ::geteuid() != 0)
        QSKIP("only root can give a folder to another user");
    UsersFolder users;
    QVERIFY(users.isValid());
    QVERIFY(users.makeFolder(UsersFolder::steamFolder(), steam));

    const registryfile::Result result = registryfile::repair("alice", users.usersDir(), noClient);
    QCOMPARE(result.outcome, Outcome::OtherUsers);
    QCOMPARE(result.error, 0);
    if (::geteuid() == 0)
        QVERIFY(QFileInfo::exists(users.reachedFile()));
}

// Root repairing for alice (su without -), her whole tree hers: her file is
// removed, since her folder holds it; the folder's owner is compared with
// hers, not with whoever runs the repair. No client is looked for where she
// has no folder at all: "Steam is running" is never said of a path that
// cannot exist.
void TestRegistryFile::namedUsersFolder()
{
    UsersFolder users;
    QVERIFY(users.isValid());
    QVERIFY(users.build({"f:" + UsersFolder::homeFile(), "d:Users/bob"}));
    const std::string usersDir = users.usersDir();

    asked = 0;
    const registryfile::Result nobody = registryfile::repair("carol", usersDir, clientRunsAsked);
    QCOMPARE(nobody.outcome, Outcome::NothingToFix);
    QCOMPARE(nobody.error, ENOENT);
    QCOMPARE(asked, 0);

    if (::geteuid() != 0)
        QSKIP("only root can give a tree to another user");
    QVERIFY(users.giveTree(QStringLiteral("Users/alice")));
    const registryfile::Result result = registryfile::repair("alice", usersDir, noClient);
    QCOMPARE(result.outcome, Outcome::Removed);
    QVERIFY(!exists(users.registryFile()));
}

// A Steam folder whose path the system takes, and whose file's full path is
// past the system's limit: the removal names the file by itself, in the
// folder it holds open, so the file goes all the same.
void TestRegistryFile::pathPastTheLimit()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString steamInHome = QStringLiteral("/Library/Application Support/Steam");
    // Folders of 200 bytes each, then one to bring the Steam folder's path
    // to PATH_MAX - 6 bytes (its NUL included), the file's to past PATH_MAX.
    QString users = dir.path();
    const int wanted = PATH_MAX - 7 - 6 - int(steamInHome.size()) - 6;
    while (users.size() + 201 < wanted - 20)
        users += '/' + QString(200, 'd');
    users += '/' + QString(wanted - users.size() - 1, 'e') + QStringLiteral("/Users");
    const QString steam = users + "/alice" + steamInHome;
    QCOMPARE(QFile::encodeName(steam).size(), qsizetype(PATH_MAX - 7));
    QVERIFY(QDir().mkpath(steam));
    const int folder = ::open(QFile::encodeName(steam).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(folder >= 0);
    const int file = ::openat(folder, "registry.vdf", O_WRONLY | O_CREAT, 0644);
    QVERIFY(file >= 0);
    ::close(file);
    const std::string path = registryfile::pathFor("alice", (users + '/').toStdString());
    QVERIFY(path.size() >= size_t(PATH_MAX));
    QCOMPARE(::unlink(path.c_str()), -1);
    QCOMPARE(errno, ENAMETOOLONG);

    const registryfile::Result result =
        registryfile::repair("alice", (users + '/').toStdString(), noClient);
    QCOMPARE(result.outcome, Outcome::Removed);
    struct stat info = {};
    QCOMPARE(::fstatat(folder, "registry.vdf", &info, AT_SYMLINK_NOFOLLOW), -1);
    QCOMPARE(errno, ENOENT);
    ::close(folder);
}

QTEST_GUILESS_MAIN(TestRegistryFile)
#include "tst_registryfile.moc"
