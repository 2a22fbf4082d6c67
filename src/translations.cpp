// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT

#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace translations {

namespace {

constexpr QLatin1StringView kFolder(":/i18n/");

bool shipped(const QString &name)
{
    return QFile::exists(kFolder + QStringLiteral("quillmark_") + name + QStringLiteral(".qm"));
}

// Where Qt's own translations are: inside the bundle on macOS, whose deploy
// step leaves them out; the system's Qt's elsewhere.
QString qtTranslations()
{
#ifdef Q_OS_MACOS
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace

QString chosen(const QStringList &preferred)
{
    for (const QString &wanted : preferred) {
        const QLocale locale(wanted);
        // English is the program's own: a user who puts it first gets it.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        // The language with the country the tag names (zh-Hans-CN is zh_CN),
        // then the language alone (de-AT is de); never a country Qt would
        // guess for a tag that names none: Portugal's "pt-Latn" is not pt_BR.
        const QStringList parts =
            QString(wanted).replace(QLatin1Char('_'), QLatin1Char('-')).split(QLatin1Char('-'));
        QStringList candidates;
        for (const QString &part : parts.mid(1))
            if (part.size() == 2 || (part.size() == 3 && part.front().isDigit()))
                candidates << parts.front() + QLatin1Char('_') + part;
        candidates << parts.front();
        for (const QString &candidate : candidates)
            if (shipped(candidate))
                return candidate;
    }
    return {};
}

QString install(QCoreApplication &app, const QStringList &preferred)
{
    const QString name = chosen(preferred);
    if (name.isEmpty())
        return name;
    auto *own = new QTranslator(&app);
    if (own->load(QStringLiteral("quillmark_") + name, kFolder))
        QCoreApplication::installTranslator(own);
    // Without Qt's, its button reads "OK" whatever the language; the rest is ours.
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + name, qtTranslations()))
        QCoreApplication::installTranslator(qt);
    return name;
}

} // namespace translations
