// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// A private folder standing in for /Users, for every test that repairs: the
// trees a repair meets there, another user's folder, and what the system
// says of a folder where the file should be. Qt Core alone, so that the
// repair's own tests need no more of the toolkit than they link.
#pragma once

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace usersfolder {

// unlink() of a folder: Linux says EISDIR where POSIX, and macOS, say EPERM.
#ifdef __linux__
inline constexpr int kFolderError = EISDIR;
#else
inline constexpr int kFolderError = EPERM;
#endif

// Whom root gives folders to. To anyone else, a folder of root's is
// another user's.
inline constexpr uid_t kNobody = 65534;

inline const QString kSteamInHome = QStringLiteral("/Library/Application Support/Steam");

// Whose a folder on a user's path is, as makeFolder() makes it.
enum class Whose {
    Hers,         // the user's own
    Given,        // given to another user (nobody)
    Linked,       // a link to a folder another user's (nobody's)
    LinkedToRoot, // a link to a folder of root's, her own tree given to nobody
};

class UsersFolder {
public:
    UsersFolder()
    {
        // Searchable by others, as /Users is: a repair by a child that gave
        // up root still reaches the tree.
        valid =
            dir.isValid() && QDir().mkpath(path()) &&
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ExeOther);
    }

    bool isValid() const { return valid; }
    // The temporary folder that holds Users, and what lies outside it.
    QString root() const { return dir.path(); }
    // The stand-in for /Users, and the form the repair takes it in.
    QString path() const { return dir.path() + QStringLiteral("/Users"); }
    std::string usersDir() const { return QFile::encodeName(path() + '/').toStdString(); }
    QString filePath(const QString &relative) const { return dir.filePath(relative); }

    // Paths relative to root(), as the rows of a table name them.
    static QString steamFolder(const QString &user = QStringLiteral("alice"))
    {
        return QStringLiteral("Users/") + user + kSteamInHome;
    }
    static QString homeFile(const QString &user = QStringLiteral("alice"))
    {
        return steamFolder(user) + QStringLiteral("/registry.vdf");
    }
    QString registryFile(const QString &user = QStringLiteral("alice")) const
    {
        return filePath(homeFile(user));
    }

    bool createRegistryFile(const QString &user = QStringLiteral("alice"))
    {
        return build({QStringLiteral("f:") + homeFile(user)});
    }

    // Builds a tree from lines "f:path" (a file), "d:path" (a folder) and
    // "l:path>target" (a symbolic link); paths are relative to root().
    bool build(const QStringList &entries)
    {
        for (const QString &entry : entries) {
            const QString rest = entry.mid(2);
            const QString at = filePath(rest.section(QLatin1Char('>'), 0, 0));
            bool made = QDir().mkpath(QFileInfo(at).path());
            switch (entry.at(0).toLatin1()) {
            case 'f': {
                QFile file(at);
                made = made && file.open(QIODevice::WriteOnly) &&
                       file.write("\"InstallConfigStore\" {}\n") > 0;
                break;
            }
            case 'd':
                made = made && QDir().mkpath(at);
                break;
            case 'l':
                made = made && QFile::link(rest.section(QLatin1Char('>'), 1), at);
                break;
            default:
                made = false;
            }
            if (!made) {
                qWarning() << "could not make" << entry;
                return false;
            }
        }
        return true;
    }

    // Makes relative, a folder on a user's path (her home, her Steam folder),
    // hers or another user's as whose says, with the registry file the
    // repair would reach through it, which reachedFile() names. Only root
    // can give a folder away: for anyone else, each way to another user's is
    // a link to "/", root's, where no file is made (reachedFile() is empty).
    bool makeFolder(const QString &relative, Whose whose)
    {
        const QString user = relative.section(QLatin1Char('/'), 1, 1);
        const QString below = homeFile(user).mid(relative.size() + 1);
        reached.clear();
        if (whose == Whose::Hers || (whose == Whose::Given && ::geteuid() == 0)) {
            if (!build({QStringLiteral("f:") + homeFile(user)}))
                return false;
            reached = registryFile(user);
            return whose == Whose::Hers || give(relative);
        }
        if (::geteuid() != 0)
            return build({QStringLiteral("l:") + relative + QStringLiteral(">/")});
        const QString target =
            (whose == Whose::Linked ? QStringLiteral("others/") : QStringLiteral("roots/")) +
            QFileInfo(relative).fileName();
        if (!build({QStringLiteral("f:") + target + '/' + below,
                    QStringLiteral("l:") + relative + '>' + filePath(target)}))
            return false;
        reached = filePath(target + '/' + below);
        return whose == Whose::Linked ? give(target) : giveTree(QStringLiteral("Users/") + user);
    }
    QString reachedFile() const { return reached; }

    // Hands relative to nobody, the folder alone or all it holds, as root may.
    bool give(const QString &relative) const
    {
        return ::lchown(QFile::encodeName(filePath(relative)).constData(), kNobody, kNobody) == 0;
    }
    bool giveTree(const QString &relative) const
    {
        QDirIterator entries(filePath(relative),
                             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                             QDirIterator::Subdirectories);
        bool given = give(relative);
        while (given && entries.hasNext())
            given = ::lchown(QFile::encodeName(entries.next()).constData(), kNobody, kNobody) == 0;
        return given;
    }

private:
    QTemporaryDir dir;
    bool valid = false;
    QString reached;
};

} // namespace usersfolder

Q_DECLARE_METATYPE(usersfolder::Whose)
