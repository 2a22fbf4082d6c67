// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The program in its user's language: which translation a list of preferred
// languages gets, Qt's own texts with it, and every caption within its
// control in every language.
#include "translations.h"
#include "unit1.h"

#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

namespace {

// Set in a copy of this program, which then says what it would show: the
// translation chosen, both captions, a message and Qt's OK, a line each.
const char kChildEnv[] = "QUILLMARK_LANGUAGE_CHILD";

int runChild()
{
    const QString chosen = translations::install(*qApp);
    TForm1 window;
    registryfile::Result removed{registryfile::Outcome::Removed, "/Users/x/registry.vdf"};
    QMessageBox box(QMessageBox::Information, QString(), QString(), QMessageBox::Ok);
    QTextStream out(stdout);
    out << (chosen.isEmpty() ? QStringLiteral("English") : chosen) << '\n'
        << window.ToggleBox1->text() << '\n'
        << window.Button1->text() << '\n'
        << TForm1::messageFor(removed) << '\n'
        << box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')) << '\n';
    return 0;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void preferred_data();
    void preferred();
    void chosenInOrder_data();
    void chosenInOrder();
    void captionsFit_data();
    void captionsFit();
};

void TestTranslations::preferred_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("shown"); // language, captions, a message, Qt's OK

    const QString fixed = QStringLiteral("/Users/x/registry.vdf FIXED !");
    const QStringList english{"English", "Fix Steam", "Exit", fixed, "OK"};
    QTest::newRow("LANGUAGE=fr:de")
        << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=fr:de"}
        << QStringList{"fr", "Réparer", "Quitter", "/Users/x/registry.vdf RÉPARÉ\u00a0!", "OK"};
    QTest::newRow("LANG=de_DE.UTF-8")
        << QStringList{"LANG=de_DE.UTF-8"}
        << QStringList{"de", "Reparieren", "Beenden", "/Users/x/registry.vdf BEHOBEN!", "OK"};
    QTest::newRow("LANG=pt_BR.UTF-8")
        << QStringList{"LANG=pt_BR.UTF-8"}
        << QStringList{"pt_BR", "Reparar", "Sair", "/Users/x/registry.vdf CORRIGIDO!", "OK"};
    // Qt's own button in the same language as the program's texts.
    QTest::newRow("LANG=es_ES.UTF-8")
        << QStringList{"LANG=es_ES.UTF-8"}
        << QStringList{"es", "Reparar", "Salir", "/Users/x/registry.vdf ¡ARREGLADO!", "Aceptar"};
    QTest::newRow("LANG=ja_JP.UTF-8")
        << QStringList{"LANG=ja_JP.UTF-8"}
        << QStringList{"ja", "修復", "終了", "/Users/x/registry.vdf 修復しました！", "OK"};
    // European Portuguese is not Brazilian: the program's own English rather
    // than another country's spelling and words.
    QTest::newRow("LANG=pt_PT.UTF-8") << QStringList{"LANG=pt_PT.UTF-8"} << english;
    QTest::newRow("LANG=sv_SE.UTF-8") << QStringList{"LANG=sv_SE.UTF-8"} << english;
    QTest::newRow("LANG=zh_TW.UTF-8, not the simplified script")
        << QStringList{"LANG=zh_TW.UTF-8"} << english;
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << english;
    QTest::newRow("LANGUAGE=en:de, English first")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << english;
}

// Through the environment, as the system hands it over, in a copy of this
// program: the system's locale is read once in a process.
void TestTranslations::preferred()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, shown);
#ifdef Q_OS_MACOS
    QSKIP("macOS takes the preferred languages from System Settings, not the environment");
#endif
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    for (const QString &setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    env.insert(QString::fromLatin1(kChildEnv), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, shown);
}

void TestTranslations::chosenInOrder_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("the first with a translation") << QStringList{"sv-SE", "ru-RU", "de"} << "ru";
    QTest::newRow("language and country") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("simplified Chinese") << QStringList{"zh-Hans-CN"} << "zh_CN";
    QTest::newRow("English before the rest") << QStringList{"en-GB", "fr-FR"} << QString();
    // As Qt 6.11 lists them, each tag followed by its language with its
    // script, and alone, which Qt would take for its likeliest country.
    QTest::newRow("Portugal's Portuguese")
        << QStringList{"pt-Latn-PT", "pt-PT", "pt-Latn", "pt"} << QString();
    QTest::newRow("traditional Chinese")
        << QStringList{"zh-Hant-TW", "zh-TW", "zh-Hant", "zh"} << QString();
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de"} << "de";
    QTest::newRow("none") << QStringList{} << QString();
}

// The order of a Mac's System Settings, as QLocale hands it over.
void TestTranslations::chosenInOrder()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, chosen);
    QCOMPARE(translations::chosen(preferred), chosen);
}

void TestTranslations::captionsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    // Every translation the program carries.
    const QStringList shipped = QDir(QStringLiteral(":/i18n")).entryList({"quillmark_*.qm"});
    QVERIFY(!shipped.isEmpty());
    for (const QString &file : shipped) {
        const QString language = file.mid(10).chopped(3);
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Each caption within its control, at the window's 12-pixel text, in the
// fonts this system gives the program, the window at its own size.
void TestTranslations::captionsFit()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("quillmark_") + language, QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&translator);
    }
    TForm1 window;
    QCoreApplication::removeTranslator(&translator);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(201, 193));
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

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildEnv))
        return runChild();
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
