// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The program in its user's language: which translation a system's settings
// get, Qt's own words with it in every language, every caption within its
// control, and a right-to-left window mirrored.
#include "application.h"
#include "modalanswerer.h"
#include "picture.h"
#include "programcopy.h"
#include "translations.h"
#include "unit1.h"

#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <cerrno>
#include <tuple>

namespace {

// Set in a copy of this program, which then says what it would show, a line
// each: the translation (the system's choice for "system", else the one
// named), both captions, a repair's outcome and a refusal, the message's
// buttons, the window's direction, the error alert's first sentence, the
// reasons for a read-only disk, for a full one (the system's own words) and
// for a folder in the file's place, and Qt's own list of the languages.
const char kChildEnv[] = "QUILLMARK_LANGUAGE_CHILD";

int runChild()
{
    const QString wanted = qEnvironmentVariable(kChildEnv);
    const QString chosen = wanted == QLatin1String("system")
                               ? translations::chosen(translations::preferred())
                               : wanted;
    translations::install(*qApp, chosen);
    TForm1 window;
    const registryfile::Result removed{registryfile::Outcome::Removed, "/Users/x/registry.vdf"};
    const registryfile::Result refused{registryfile::Outcome::NotRemoved, "/Users/x/registry.vdf",
                                       EACCES};
    QMessageBox box(QMessageBox::Information, QString(), QString(),
                    QMessageBox::Ok | QMessageBox::Cancel);
    QTextStream out(stdout);
    out << (chosen.isEmpty() ? QStringLiteral("English") : chosen) << '\n'
        << window.ToggleBox1->text() << '\n'
        << window.Button1->text() << '\n'
        << TForm1::messageFor(removed) << '\n'
        << TForm1::messageFor(refused) << '\n'
        << box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')) << '\n'
        << box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')) << '\n'
        << (window.layoutDirection() == Qt::RightToLeft ? "RTL" : "LTR") << '\n'
        << Application::errorText(QStringLiteral("x")).section(QLatin1Char('\n'), 0, 0) << '\n'
        << TForm1::reasonFor(EROFS) << '\n'
        << TForm1::reasonFor(ENOSPC) << '\n'
        << TForm1::reasonFor(EISDIR) << '\n'
        << QLocale::system().uiLanguages().join(QLatin1Char(' ')) << '\n';
    return 0;
}

// What a copy of this program shows with this environment and language.
QStringList childShows(const QStringList &environment, const QString &language)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    for (const QString &setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    QProcess child;
    startCopy(child, kChildEnv, language, env);
    if (!child.waitForFinished(20000) || child.exitCode() != 0)
        return {QStringLiteral("the copy of the program failed: ") +
                QString::fromLocal8Bit(child.readAllStandardError())};
    return QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

enum Line {
    Language,
    Toggle,
    Exit,
    Fixed,
    Refusal,
    Ok,
    Cancel,
    Direction,
    Alert,
    ReadOnly,
    DiskFull,
    Folder,
    QtsList
};

// Lines of what a copy shows, by line.
using Lines = QMap<Line, QString>;

// The application menu's items, by the texts Qt's Cocoa plugin asks for, and
// what the installed translators answer for each as the plugin asks: in the
// context QMenuBar first, then MAC_APPLICATION_MENU (qtbase,
// src/plugins/platforms/cocoa/messages.cpp).
constexpr const char *kMenuItems[] = {"About %1",    "Preferences...", "Services", "Hide %1",
                                      "Hide Others", "Show All",       "Quit %1"};

QString menuWord(const char *item)
{
    const QString word = QCoreApplication::translate("QMenuBar", item);
    return word != QLatin1String(item) ? word
                                       : QCoreApplication::translate("MAC_APPLICATION_MENU", item);
}

} // namespace

Q_DECLARE_METATYPE(Lines)

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void shown_data();
    void shown();
    void qtWords_data();
    void qtWords();
    void menuWords_data();
    void menuWords();
    void captionsFit_data();
    void captionsFit();
    void mirrored();
};

void TestTranslations::choice_data()
{
    // The system as a person set it up: on Linux its environment, read in a
    // copy of the program (Qt's own list beside it, for the record); on a Mac
    // its list of preferred languages, as System Settings keeps it. An empty
    // column: a setting that system does not have.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("macList");
    QTest::addColumn<QString>("chosen");

    const QString english = QStringLiteral("English");
    QTest::newRow("region en_US, language German")
        << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de"} << QStringList{"de-US"} << "de";
    QTest::newRow("zh-Hans-SG") << QStringList{"LANG=zh_SG.UTF-8"} << QStringList{"zh-Hans-SG"}
                                << "zh_CN";
    QTest::newRow("zh-Hans-US") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=zh_Hans_US"}
                                << QStringList{"zh-Hans-US"} << "zh_CN";
    // A Simplified reader in Taiwan: the script, not the region, decides.
    QTest::newRow("zh-Hans-TW") << QStringList{"LANG=zh_TW.UTF-8", "LANGUAGE=zh_Hans_TW"}
                                << QStringList{"zh-Hans-TW"} << "zh_CN";
    QTest::newRow("zh-Hant-TW") << QStringList{"LANG=zh_TW.UTF-8"} << QStringList{"zh-Hant-TW"}
                                << "zh_TW";
    QTest::newRow("zh-Hant-CN, the traditional script")
        << QStringList{"LANG=zh_CN.UTF-8", "LANGUAGE=zh_Hant_CN"} << QStringList{"zh-Hant-CN"}
        << "zh_TW";
    QTest::newRow("zh_HK") << QStringList{"LANG=zh_HK.UTF-8"} << QStringList{"zh-Hant-HK"}
                           << "zh_TW";
    QTest::newRow("LANGUAGE=zh_TW:zh")
        << QStringList{"LANG=zh_TW.UTF-8", "LANGUAGE=zh_TW:zh"} << QStringList{} << "zh_TW";
    QTest::newRow("pt-PT") << QStringList{"LANG=pt_PT.UTF-8"} << QStringList{"pt-PT"} << "pt_PT";
    QTest::newRow("LANGUAGE=pt_PT:pt")
        << QStringList{"LANG=pt_PT.UTF-8", "LANGUAGE=pt_PT:pt"} << QStringList{} << "pt_PT";
    QTest::newRow("pt-BR") << QStringList{"LANG=pt_BR.UTF-8"} << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("es-419") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=es_419"}
                            << QStringList{"es-419"} << "es_419";
    QTest::newRow("es-MX") << QStringList{"LANG=es_MX.UTF-8"} << QStringList{"es-MX"} << "es_419";
    QTest::newRow("es-ES") << QStringList{"LANG=es_ES.UTF-8"} << QStringList{"es-ES"} << "es";
    QTest::newRow("nb-NO, de") << QStringList{"LANG=nb_NO.UTF-8", "LANGUAGE=nb_NO:de"}
                               << QStringList{"nb-NO", "de"} << "nb";
    QTest::newRow("en-GB, de") << QStringList{"LANG=en_GB.UTF-8", "LANGUAGE=en_GB:de"}
                               << QStringList{"en-GB", "de"} << english;
    QTest::newRow("csb, pl: a language Qt does not know, passed over")
        << QStringList{"LANG=pl_PL.UTF-8", "LANGUAGE=csb_PL:pl"} << QStringList{"csb", "pl"}
        << "pl";
    QTest::newRow("sv, ru: the first with a translation")
        << QStringList{"LANG=sv_SE.UTF-8", "LANGUAGE=sv:ru"} << QStringList{"sv-SE", "ru"} << "sv";
    QTest::newRow("Arabic") << QStringList{"LANG=ar_EG.UTF-8"} << QStringList{"ar-EG"} << "ar";
    QTest::newRow("Thai") << QStringList{"LANG=th_TH.UTF-8"} << QStringList{"th-TH"} << "th";
    QTest::newRow("Austrian German")
        << QStringList{"LANG=de_AT.UTF-8"} << QStringList{"de-AT"} << "de";
    QTest::newRow("none spoken") << QStringList{"LANG=is_IS.UTF-8"} << QStringList{"is-IS"}
                                 << english;
    // The locale C or POSIX is the program's exact English, whatever
    // LANGUAGE says, as gettext has it.
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << QStringList{} << english;
    QTest::newRow("LC_ALL=C over LANGUAGE")
        << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=C", "LANGUAGE=de"} << QStringList{} << english;
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << QStringList{} << "fr";
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8", "LC_ALL=it_IT.UTF-8"}
        << QStringList{} << "it";
    QTest::newRow("nothing set") << QStringList{} << QStringList{} << english;
    // No locale at all is C's, LANGUAGE or not.
    QTest::newRow("LANGUAGE=de, no locale")
        << QStringList{"LANGUAGE=de"} << QStringList{} << english;
    // C.UTF-8 is a locale of its own: LANGUAGE holds beside it.
    QTest::newRow("LANG=C.UTF-8, LANGUAGE=de")
        << QStringList{"LANG=C.UTF-8", "LANGUAGE=de"} << QStringList{} << "de";
    QTest::newRow("LANG=POSIX over LANGUAGE")
        << QStringList{"LANG=POSIX", "LANGUAGE=de"} << QStringList{} << english;
    // A language alone, where it has two translations: the likeliest.
    QTest::newRow("pt alone") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=pt"} << QStringList{}
                              << "pt_BR";
    QTest::newRow("pt_AO") << QStringList{"LANG=pt_AO.UTF-8"} << QStringList{} << "pt_PT";
    QTest::newRow("es alone") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=es"} << QStringList{}
                              << "es";
    QTest::newRow("nn_NO") << QStringList{"LANG=nn_NO.UTF-8"} << QStringList{} << "nb";
    QTest::newRow("no_NO, the macrolanguage")
        << QStringList{"LANG=no_NO.UTF-8"} << QStringList{} << "nb";
    QTest::newRow("zh_MO") << QStringList{"LANG=zh_MO.UTF-8"} << QStringList{} << "zh_TW";
}

void TestTranslations::choice()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, macList);
    QFETCH(QString, chosen);
#ifdef Q_OS_MACOS
    // The system's own matching of the bundle's languages, with the list
    // standing in for the user's.
    Q_UNUSED(environment);
    if (macList.isEmpty())
        QSKIP("a setting only Linux has");
    const QString got = translations::chosen(macList);
    QCOMPARE(got.isEmpty() ? QStringLiteral("English") : got, chosen);
#else
    Q_UNUSED(macList);
    const QStringList shown = childShows(environment, QStringLiteral("system"));
    QVERIFY2(shown.size() > QtsList, qPrintable(shown.join('\n')));
    QVERIFY2(shown.at(Language) == chosen,
             qPrintable(QStringLiteral("chose %1, not %2; Qt's own list was: %3")
                            .arg(shown.at(Language), chosen, shown.at(QtsList))));
#endif
}

void TestTranslations::shown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Lines>("lines");   // each as it reads
    QTest::addColumn<Lines>("endings"); // each as it ends, whatever comes before

    const QString path = QStringLiteral("/Users/x/registry.vdf");
    // A reason the program has no words of its own for is the system's.
    const QString full = QStringLiteral("No space left on device");
    QTest::newRow("English") << QString()
                             << Lines{{Language, "English"},
                                      {Toggle, "Fix Steam"},
                                      {Exit, "Exit"},
                                      {Fixed, path + " FIXED !"},
                                      {Refusal, path + " could not be removed: Permission denied."},
                                      {Ok, "OK"},
                                      {Cancel, "Cancel"},
                                      {Direction, "LTR"},
                                      {Alert, "x."},
                                      {ReadOnly, "Read-only file system"},
                                      {DiskFull, full},
                                      {Folder, "Is a directory"}}
                             << Lines{};
    // No English word in a German refusal.
    QTest::newRow("de") << "de"
                        << Lines{{Language, "de"},
                                 {Toggle, "Reparieren"},
                                 {Exit, "Beenden"},
                                 {Fixed, path + " REPARIERT!"},
                                 {Refusal,
                                  path + " konnte nicht entfernt werden: Zugriff verweigert."},
                                 {Ok, "OK"},
                                 {Cancel, "Abbrechen"},
                                 {Direction, "LTR"},
                                 {Alert, "x."},
                                 {ReadOnly, "Schreibgeschütztes Dateisystem"},
                                 {DiskFull, full},
                                 {Folder, "Ist ein Verzeichnis"}}
                        << Lines{};
    // The path a left-to-right island in a message that reads from the right.
    QTest::newRow("ar, right to left")
        << "ar"
        << Lines{{Language, "ar"},
                 {Fixed, QChar(0x2066) + path + QChar(0x2069) + " تم الإصلاح!"},
                 {Direction, "RTL"},
                 {DiskFull, full}}
        << Lines{};
    // Its own full stop, in the refusal and in the error alert.
    QTest::newRow("ja, its own full stop")
        << "ja" << Lines{{Language, "ja"},       {Toggle, "修復"},
                         {Exit, "終了"},         {Ok, "OK"},
                         {Cancel, "キャンセル"}, {Direction, "LTR"},
                         {Alert, "x。"},         {ReadOnly, "読み出し専用のファイルシステムです"},
                         {DiskFull, full}}
        << Lines{{Refusal, "。"}};
}

// What a user of the language sees, in a copy of the program; a line a row
// does not name is not compared.
void TestTranslations::shown()
{
    QFETCH(QString, language);
    QFETCH(Lines, lines);
    QFETCH(Lines, endings);
    const QStringList got = childShows({}, language);
    QVERIFY2(got.size() > Folder, qPrintable(got.join('\n')));
    for (auto line = lines.cbegin(); line != lines.cend(); ++line)
        QCOMPARE(got.at(line.key()), line.value());
    for (auto line = endings.cbegin(); line != endings.cend(); ++line)
        QVERIFY2(got.at(line.key()).endsWith(line.value()), qPrintable(got.at(line.key())));
}

void TestTranslations::qtWords_data()
{
    QTest::addColumn<QString>("language");
    const QStringList shipped = translations::shipped();
    QVERIFY(shipped.size() >= 28);
    for (const QString &language : shipped)
        QTest::newRow(qPrintable(language)) << language;
}

// The message's buttons speak the program's language, Qt's translation or
// not: Cancel differs from the English in every one.
void TestTranslations::qtWords()
{
    QFETCH(QString, language);
    const QStringList got = childShows({}, language);
    QVERIFY2(got.size() > Direction, qPrintable(got.join('\n')));
    QCOMPARE(got.at(Language), language);
    QVERIFY2(got.at(Cancel) != QLatin1String("Cancel"),
             qPrintable(language + QStringLiteral(": Cancel reads \"Cancel\"")));
    QVERIFY(!got.at(Ok).isEmpty());
    QCOMPARE(got.at(Direction),
             language == QLatin1String("ar") ? QStringLiteral("RTL") : QStringLiteral("LTR"));
}

void TestTranslations::menuWords_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : translations::shipped())
        QTest::newRow(qPrintable(language)) << language;
}

// The application menu in the program's own words, macOS's, in every
// language, through the translators the program installs: Qt's own, where
// it has them, are not always macOS's (German's "Alle anzeigen").
void TestTranslations::menuWords()
{
    QFETCH(QString, language);
    QTranslator own;
    QVERIFY(own.load(QStringLiteral("quillmark_") + language, QStringLiteral(":/i18n")));
    translations::install(*qApp, language);
    QStringList wrong;
    for (const char *item : kMenuItems) {
        const QString mine = own.translate("MAC_APPLICATION_MENU", item);
        const QString got = menuWord(item);
        if (mine.isEmpty() || got != mine)
            wrong << QStringLiteral("\"%1\" reads \"%2\", not \"%3\"")
                         .arg(QLatin1String(item), got, mine);
    }
    qDeleteAll(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    QVERIFY2(wrong.isEmpty(), qPrintable(language + QStringLiteral(": ") + wrong.join("; ")));
}

void TestTranslations::captionsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString &language : translations::shipped())
        QTest::newRow(qPrintable(language)) << language;
}

// Each caption within its control, at the window's 12-pixel text, in the
// fonts this system gives the program, the window at its own size; the
// buttons in their places, mirrored from right to left.
void TestTranslations::captionsFit()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("quillmark_") + language, QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&translator);
    }
    TForm1 window;
    const bool rtl = language == QLatin1String("ar");
    const QRect toggle(rtl ? 103 : 8, 160, 90, 25);
    const QRect exit(rtl ? 7 : 104, 160, 90, 25);
    QCoreApplication::removeTranslator(&translator);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(201, 193));
    QCOMPARE(window.ToggleBox1->geometry(), toggle);
    QCOMPARE(window.Button1->geometry(), exit);
    for (QPushButton *button : {window.ToggleBox1, window.Button1}) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        const QSize needed(metrics.horizontalAdvance(button->text()), metrics.height());
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QStringLiteral("%1: %2's caption \"%3\" needs %4 x %5 pixels, and "
                                           "has %6 x %7 (font %8)")
                                .arg(language.isEmpty() ? QStringLiteral("English") : language,
                                     button->objectName(), button->text())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height())
                                .arg(QFontInfo(button->font()).family())));
    }
}

// From right to left, the picture stands in the right corner, and the
// message is mirrored, its text against the right edge: a box made here, and
// the one a repair shows (in a users folder of its own, with no client).
void TestTranslations::mirrored()
{
    const auto pictureAt = [](Qt::LayoutDirection direction) {
        QGuiApplication::setLayoutDirection(direction);
        QTemporaryDir users;
        TForm1 window(nullptr, QFile::encodeName(users.path() + '/').toStdString(),
                      [](uid_t) { return false; });
        window.show();
        const bool exposed = QTest::qWaitForWindowExposed(&window);
        const QImage image = window.Image1->grab().toImage();
        QMessageBox box(QMessageBox::Information, QString(), QStringLiteral("x"), QMessageBox::Ok,
                        &window);
        useQtMessageBox(box);
        const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        // The box's direction, and which edge its text stands against.
        QString boxReads =
            QString::fromLatin1(box.layoutDirection() == Qt::RightToLeft ? "RTL " : "LTR ") +
            QString::fromLatin1(label && (label->alignment() & Qt::AlignRight) ? "right" : "left");
        ModalAnswerer answerer;
        answerer.onMessage = [&boxReads](const ModalAnswerer::Seen &) {
            const auto *shown = QApplication::activeModalWidget()->findChild<QLabel *>(
                QStringLiteral("qt_msgbox_label"));
            boxReads +=
                QLatin1String(shown && (shown->alignment() & Qt::AlignRight) ? " right" : " left");
        };
        window.ToggleBox1Change();
        QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
        return std::tuple{exposed, image, boxReads};
    };
    const auto [leftShown, left, leftBox] = pictureAt(Qt::LeftToRight);
    const auto [rightShown, right, rightBox] = pictureAt(Qt::RightToLeft);
    QVERIFY(leftShown && rightShown);
    QCOMPARE(leftBox, QStringLiteral("LTR left left"));
    QCOMPARE(rightBox, QStringLiteral("RTL right right"));
    const QSize size = TImage::kSize * left.devicePixelRatio();
    QCOMPARE(right.copy(QRect(QPoint(right.width() - size.width(), 0), size)),
             left.copy(QRect(QPoint(), size)));
    QVERIFY(right.copy(QRect(QPoint(), size)) != left.copy(QRect(QPoint(), size)));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildEnv))
        return runChild();
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
