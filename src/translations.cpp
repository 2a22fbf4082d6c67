// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT

#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <vector>

#ifdef Q_OS_MACOS
// CoreFoundation's calls, from Apple's header where Apple's SDK is there.
// The lint's macOS compile on Linux has no SDK, so the calls are declared by
// hand too: declared for that compile, and checked against Apple's in every
// build that has the header, so that a Mac build fails on any difference.
// CFString and QString's conversions come with Qt.
#include <cstddef>
#include <type_traits>
#if __has_include(<CoreFoundation/CoreFoundation.h>)
#include <CoreFoundation/CoreFoundation.h>
#define QUILLMARK_APPLE_CF 1
#else
#define QUILLMARK_APPLE_CF 0
Q_FORWARD_DECLARE_CF_TYPE(CFArray);
Q_FORWARD_DECLARE_CF_TYPE(CFAllocator);
#endif

namespace handmade {
using CFIndex = long;
struct CFArrayCallBacks {
    CFIndex version;
    const void *(*retain)(CFAllocatorRef, const void *);
    void (*release)(CFAllocatorRef, const void *);
    CFStringRef (*copyDescription)(const void *);
    unsigned char (*equal)(const void *, const void *); // Apple's Boolean
};
} // namespace handmade

#if !QUILLMARK_APPLE_CF
using handmade::CFArrayCallBacks;
using handmade::CFIndex;
#endif

// The calls' types, in the types above: Apple's where its header is there.
namespace handmade {
using ArrayCreate = CFArrayRef(CFAllocatorRef, const void **, ::CFIndex,
                               const ::CFArrayCallBacks *);
using ArrayGetCount = ::CFIndex(CFArrayRef);
using ArrayGetValueAtIndex = const void *(CFArrayRef, ::CFIndex);
using Release = void(const void *);
using LocaleCopyPreferredLanguages = CFArrayRef();
using BundleCopyLocalizationsForPreferences = CFArrayRef(CFArrayRef, CFArrayRef);
} // namespace handmade

#if QUILLMARK_APPLE_CF
static_assert(std::is_same_v<CFIndex, handmade::CFIndex>);
// Each field of the same type at the same place.
#define QUILLMARK_SAME_FIELD(field)                                                                \
    static_assert(std::is_same_v<decltype(CFArrayCallBacks::field),                                \
                                 decltype(handmade::CFArrayCallBacks::field)> &&                   \
                  offsetof(CFArrayCallBacks, field) ==                                             \
                      offsetof(handmade::CFArrayCallBacks, field))
QUILLMARK_SAME_FIELD(version);
QUILLMARK_SAME_FIELD(retain);
QUILLMARK_SAME_FIELD(release);
QUILLMARK_SAME_FIELD(copyDescription);
QUILLMARK_SAME_FIELD(equal);
#undef QUILLMARK_SAME_FIELD
static_assert(sizeof(CFArrayCallBacks) == sizeof(handmade::CFArrayCallBacks));
static_assert(std::is_same_v<decltype(kCFTypeArrayCallBacks), const CFArrayCallBacks>);
static_assert(std::is_same_v<decltype(CFArrayCreate), handmade::ArrayCreate>);
static_assert(std::is_same_v<decltype(CFArrayGetCount), handmade::ArrayGetCount>);
static_assert(std::is_same_v<decltype(CFArrayGetValueAtIndex), handmade::ArrayGetValueAtIndex>);
static_assert(std::is_same_v<decltype(CFRelease), handmade::Release>);
static_assert(std::is_same_v<decltype(CFLocaleCopyPreferredLanguages),
                             handmade::LocaleCopyPreferredLanguages>);
static_assert(std::is_same_v<decltype(CFBundleCopyLocalizationsForPreferences),
                             handmade::BundleCopyLocalizationsForPreferences>);
#else
// Declared by the types above, so that what is checked is what is declared.
extern "C" {
extern const CFArrayCallBacks kCFTypeArrayCallBacks;
handmade::ArrayCreate CFArrayCreate;
handmade::ArrayGetCount CFArrayGetCount;
handmade::ArrayGetValueAtIndex CFArrayGetValueAtIndex;
handmade::Release CFRelease;
handmade::LocaleCopyPreferredLanguages CFLocaleCopyPreferredLanguages;
handmade::BundleCopyLocalizationsForPreferences CFBundleCopyLocalizationsForPreferences;
}
#endif
#endif

namespace translations {

namespace {

constexpr QLatin1StringView kFolder(":/i18n/");

// Qt's own words for the message's buttons, for the languages Qt has no
// translation of: each translation carries them too.
[[maybe_unused]] constexpr const char *kQtWords[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    //: RTL for a language written from right to left, LTR for any other
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION"),
};

constexpr char kMenuContext[] = "MAC_APPLICATION_MENU";

#ifdef Q_OS_MACOS
// The items of macOS's application menu, by the texts Qt's Cocoa plugin asks
// its translations for; each translation names them in macOS's own words.
// lupdate reads them on any system.
[[maybe_unused]] constexpr const char *kMenuWords[] = {
    //: %1 is the program's name
    QT_TRANSLATE_NOOP("MAC_APPLICATION_MENU", "About %1"),
    QT_TRANSLATE_NOOP("MAC_APPLICATION_MENU", "Preferences..."),
    QT_TRANSLATE_NOOP("MAC_APPLICATION_MENU", "Services"),
    //: %1 is the program's name
    QT_TRANSLATE_NOOP("MAC_APPLICATION_MENU", "Hide %1"),
    QT_TRANSLATE_NOOP("MAC_APPLICATION_MENU", "Hide Others"),
    QT_TRANSLATE_NOOP("MAC_APPLICATION_MENU", "Show All"),
    //: %1 is the program's name
    QT_TRANSLATE_NOOP("MAC_APPLICATION_MENU", "Quit %1"),
};
#endif

// The program's own words for the application menu, asked before Qt's
// translation, whose words for it are not always macOS's ("Alle anzeigen"
// where macOS says "Alle einblenden"); for anything else it has no answer,
// so the message's buttons keep Qt's words. The Cocoa plugin asks for an
// item in the context QMenuBar first, then MAC_APPLICATION_MENU (qtbase,
// src/plugins/platforms/cocoa/messages.cpp): both get the same answer.
class MenuWords : public QTranslator {
    Q_OBJECT

public:
    explicit MenuWords(QObject *parent) : QTranslator(parent) {}

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override
    {
        if (qstrcmp(context, kMenuContext) != 0 && qstrcmp(context, "QMenuBar") != 0)
            return {};
        return QTranslator::translate(kMenuContext, sourceText, disambiguation, n);
    }
};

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

#ifdef Q_OS_MACOS
// Apple's names for the languages: zh-Hans and zh-Hant for the scripts.
QString appleName(const QString &name)
{
    if (name == QLatin1String("zh_CN"))
        return QStringLiteral("zh-Hans");
    if (name == QLatin1String("zh_TW"))
        return QStringLiteral("zh-Hant");
    return QString(name).replace(QLatin1Char('_'), QLatin1Char('-'));
}

QStringList fromArray(CFArrayRef array)
{
    QStringList list;
    for (CFIndex i = 0; array && i < CFArrayGetCount(array); ++i)
        list << QString::fromCFString(static_cast<CFStringRef>(CFArrayGetValueAtIndex(array, i)));
    return list;
}

// An array of its own, which the caller releases.
CFArrayRef toArray(const QStringList &list)
{
    std::vector<const void *> strings;
    for (const QString &text : list)
        strings.push_back(text.toCFString());
    const CFArrayRef array =
        CFArrayCreate(nullptr, strings.data(), CFIndex(strings.size()), &kCFTypeArrayCallBacks);
    for (const void *string : strings)
        CFRelease(string);
    return array;
}
#else
// The translation that serves a language tag (zh-Hant-TW, pt_PT.UTF-8,
// es-419): English's "en"; the language alone where it has one translation;
// by script or region where it has two.
QString servedBy(const QString &tag)
{
    const QStringList parts = tag.section(QLatin1Char('.'), 0, 0)
                                  .section(QLatin1Char('@'), 0, 0)
                                  .replace(QLatin1Char('_'), QLatin1Char('-'))
                                  .split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    const QString language = parts.front().toLower();
    QString script;
    QString region;
    const QStringList rest = parts.mid(1);
    for (const QString &part : rest) {
        if (part.size() == 4)
            script = part.toLower();
        else if (part.size() == 2 || (part.size() == 3 && part.front().isDigit()))
            region = part.toUpper();
    }
    const auto in = [&region](std::initializer_list<const char *> regions) {
        for (const char *one : regions)
            if (region == QLatin1String(one))
                return true;
        return false;
    };
    if (language == QLatin1String("c") || language == QLatin1String("posix"))
        return QStringLiteral("en");
    if (language == QLatin1String("zh")) {
        const bool traditional =
            script == QLatin1String("hant") || (script.isEmpty() && in({"TW", "HK", "MO"}));
        return traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
    }
    // Brazil's Portuguese where Brazil, or no country, is named; Portugal's
    // everywhere else (Angola, Mozambique, ...).
    if (language == QLatin1String("pt"))
        return region.isEmpty() || region == QLatin1String("BR") ? QStringLiteral("pt_BR")
                                                                 : QStringLiteral("pt_PT");
    // Spain's Spanish in Spain, or where no country is named; Latin America's
    // in the Americas (419, MX, AR, US, ...).
    if (language == QLatin1String("es"))
        return region.isEmpty() || in({"ES", "EA", "IC", "GQ"}) ? QStringLiteral("es")
                                                                : QStringLiteral("es_419");
    // Norwegian in Bokmål, for Norwegian and for Nynorsk.
    if (language == QLatin1String("no") || language == QLatin1String("nn"))
        return QStringLiteral("nb");
    return language;
}
#endif

} // namespace

QStringList shipped()
{
    QStringList names;
    const QStringList files = QDir(kFolder).entryList({QStringLiteral("quillmark_*.qm")});
    for (const QString &file : files)
        names << file.mid(10).chopped(3);
    return names;
}

QStringList preferred()
{
#ifdef Q_OS_MACOS
    const CFArrayRef languages = CFLocaleCopyPreferredLanguages();
    const QStringList list = fromArray(languages);
    if (languages)
        CFRelease(languages);
    return list;
#else
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty())
            break;
    }
    // Only C and POSIX themselves: C.UTF-8 is a locale of its own, and
    // LANGUAGE holds beside it, as gettext has it.
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return {QStringLiteral("C")};
    const QString languages = qEnvironmentVariable("LANGUAGE");
    if (!languages.isEmpty())
        return languages.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return {locale};
#endif
}

QString chosen(const QStringList &preferred)
{
    const QStringList offered = shipped();
#ifdef Q_OS_MACOS
    QStringList names{QStringLiteral("en")};
    for (const QString &name : offered)
        names << appleName(name);
    const CFArrayRef localizations = toArray(names);
    const CFArrayRef preferences = toArray(preferred);
    const CFArrayRef best = CFBundleCopyLocalizationsForPreferences(localizations, preferences);
    const QStringList matched = fromArray(best);
    for (const CFArrayRef array : {localizations, preferences, best})
        if (array)
            CFRelease(array);
    for (const QString &name : offered)
        if (!matched.isEmpty() && matched.front() == appleName(name))
            return name;
    return {};
#else
    // The first tag served, English's among them; one that none serves
    // (a language Qt does not know, say) is passed over.
    for (const QString &tag : preferred) {
        const QString name = servedBy(tag);
        if (name == QLatin1String("en"))
            return {};
        if (offered.contains(name))
            return name;
    }
    return {};
#endif
}

void install(QCoreApplication &app, const QString &name)
{
    if (name.isEmpty())
        return;
    // The translator installed last answers first.
    const QString file = QStringLiteral("quillmark_") + name;
    auto *own = new QTranslator(&app);
    if (own->load(file, kFolder))
        QCoreApplication::installTranslator(own);
    // Qt's for the same language, or its language alone (es for es_419);
    // where Qt has none, the program's own carries Qt's words it shows.
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + name, qtTranslations()))
        QCoreApplication::installTranslator(qt);
    auto *menu = new MenuWords(&app);
    if (menu->load(file, kFolder))
        QCoreApplication::installTranslator(menu);
}

#ifdef Q_OS_MACOS
std::unique_ptr<QMenuBar> applicationMenu()
{
    // Without a parent: the default menu bar, every window's.
    return std::make_unique<QMenuBar>();
}
#endif

} // namespace translations

#include "translations.moc"
