// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// macOS's application menu in the program's language: the titles AppKit
// shows in its items, read in a copy of this program that starts in the
// language as the program does. Cocoa's alone; the build checks it elsewhere.
#include "application.h"
#include "translations.h"
#include "unit1.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

#ifdef Q_OS_MACOS
// The Objective-C runtime's calls, declared here rather than taken from its
// headers, which only Apple's SDK has, so that this compiles wherever the
// code is checked.
extern "C" {
struct objc_object;
struct objc_selector;
objc_object *objc_getClass(const char *name);
objc_selector *sel_registerName(const char *name);
void objc_msgSend();
void *objc_autoreleasePoolPush();
void objc_autoreleasePoolPop(void *pool);
}
#endif

namespace {

// Set in a copy of this program, which then starts in the translation named
// here ("English" for none) and says, a line each, the titles of the
// application menu's items that show; then, each after a "=", the words its
// translations give for the items below.
const char kChildEnv[] = "QUILLMARK_MENU_CHILD";

// The items always shown, by the texts Qt asks its translations for.
constexpr const char *kItems[] = {"Services", "Hide %1", "Hide Others", "Show All", "Quit %1"};

#ifdef Q_OS_MACOS
// A message to an object, answered with a value of the type given.
template <typename Answer, typename... Arguments>
Answer send(objc_object *receiver, const char *selector, Arguments... arguments)
{
    using Call = Answer (*)(objc_object *, objc_selector *, Arguments...);
    return reinterpret_cast<Call>(&objc_msgSend)(receiver, sel_registerName(selector),
                                                 arguments...);
}

// What the menu bar's first menu, the application's, shows: the titles of
// its items, less its separators and hidden items. BOOL is a signed char on
// Intel and a bool on Apple silicon: one byte either way.
QStringList applicationMenuTitles()
{
    auto *app = send<objc_object *>(objc_getClass("NSApplication"), "sharedApplication");
    auto *bar = send<objc_object *>(app, "mainMenu");
    if (!bar || send<long>(bar, "numberOfItems") < 1)
        return {};
    auto *menu = send<objc_object *>(send<objc_object *>(bar, "itemAtIndex:", 0L), "submenu");
    QStringList titles;
    for (long i = 0; menu && i < send<long>(menu, "numberOfItems"); ++i) {
        auto *item = send<objc_object *>(menu, "itemAtIndex:", i);
        if (send<signed char>(item, "isSeparatorItem") || send<signed char>(item, "isHidden"))
            continue;
        // An NSString is a CFString.
        titles << QString::fromCFString(
            reinterpret_cast<CFStringRef>(send<objc_object *>(item, "title")));
    }
    return titles;
}
#endif

// The program's start, up to its shown window, in the translation named.
int runChild()
{
    const QString name = qEnvironmentVariable(kChildEnv);
    translations::install(*qApp, name == QLatin1String("English") ? QString() : name);
#ifdef Q_OS_MACOS
    const auto menuBar = translations::applicationMenu();
#endif
    TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    QTextStream out(stdout);
#ifdef Q_OS_MACOS
    // What AppKit hands back is released here, outside Qt's event loop.
    void *pool = objc_autoreleasePoolPush();
    const QStringList titles = applicationMenuTitles();
    objc_autoreleasePoolPop(pool);
    for (const QString &title : titles)
        out << title << '\n';
#endif
    for (const char *item : kItems)
        out << '=' << QCoreApplication::translate("MAC_APPLICATION_MENU", item) << '\n';
    return 0;
}

} // namespace

class TestApplicationMenu : public QObject {
    Q_OBJECT

private slots:
    void titles_data();
    void titles();
};

void TestApplicationMenu::titles_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("showAll"); // as macOS says it

    QTest::newRow("English") << "English" << false << "Show All";
    // The program's words, macOS's, before Qt's "Alle anzeigen".
    QTest::newRow("de") << "de" << true << "Alle einblenden";
    // Where the Qt the release bundles has none (Swedish before Qt 6.9).
    QTest::newRow("sv") << "sv" << true << "Visa alla";
}

// Each item named as the installed translations name it, and in a language
// other than English not in English.
void TestApplicationMenu::titles()
{
    QFETCH(QString, language);
    QFETCH(bool, translated);
    QFETCH(QString, showAll);
#ifndef Q_OS_MACOS
    QSKIP("the application menu is macOS's");
#endif
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildEnv), language);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY2(child.waitForFinished(30000) && child.exitCode() == 0,
             qPrintable(QStringLiteral("the copy of the program failed: ") +
                        QString::fromLocal8Bit(child.readAllStandardError())));
    QStringList shown;
    QStringList words;
    const QStringList lines =
        QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString &line : lines)
        (line.startsWith('=') ? words : shown) << line.mid(line.startsWith('=') ? 1 : 0);
    QCOMPARE(words.size(), int(std::size(kItems)));
    // Outside a bundle, Qt names the program by its file.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    for (int i = 0; i < words.size(); ++i) {
        const QString english = QString::fromLatin1(kItems[i]);
        if (translated)
            QVERIFY2(words.at(i) != english,
                     qPrintable(language + QStringLiteral(": no translation of ") + english));
        const QString expected = QString(words.at(i)).replace(QLatin1String("%1"), program);
        QVERIFY2(shown.contains(expected),
                 qPrintable(QStringLiteral("%1: no item \"%2\" among those shown: %3")
                                .arg(language, expected, shown.join(QStringLiteral(" | ")))));
    }
    QVERIFY2(shown.contains(showAll), qPrintable(language + QStringLiteral(": no item \"") +
                                                 showAll + QStringLiteral("\"")));
}

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildEnv))
        return runChild();
    TestApplicationMenu test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applicationmenu.moc"
