<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Неизвестно изключение</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence: &quot;.&quot; in most languages, &quot;。&quot; in Chinese and Japanese</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>„Добре“ пренебрегва грешката с риск от повреда на данни.</translation>
    </message>
    <message>
        <source>Press Cancel to kill the program.</source>
        <translation>„Отказ“ прекратява програмата.</translation>
    </message>
</context>
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Относно %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Предпочитания…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Услуги</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Скриване на %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Скриване на останалите</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показване на всички</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Изход от %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>RTL for a language written from right to left, LTR for any other</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&lt;p&gt;Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Премахва файла registry.vdf на Steam. При следващото си стартиране Steam създава нов: може да ви поиска да влезете отново, а игрите ви остават инсталирани. Първо излезте от Steam.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.</source>
        <translation>Премахва файла registry.vdf на Steam. При следващото си стартиране Steam създава нов: може да ви поиска да влезете отново, а игрите ви остават инсталирани. Първо излезте от Steam.</translation>
    </message>
    <message>
        <source>Fix Steam</source>
        <translation>Поправи</translation>
    </message>
    <message>
        <source>Quits Quillmark.</source>
        <translation>Затваря Quillmark.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>%1 FIXED !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 ПОПРАВЕНО!</translation>
    </message>
    <message>
        <source>%1 Nothing to fix or allready fixed !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 Няма нищо за поправяне или вече е поправено!</translation>
    </message>
    <message>
        <source>%1 was not removed: USER does not name a user folder.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 не е премахнат: USER не посочва потребителска папка.</translation>
    </message>
    <message>
        <source>%1 was not removed: Steam is running. Quit Steam, or force it to quit if it does not respond, then try again.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 не е премахнат: Steam работи. Излезте от Steam или, ако не отговаря, го затворете принудително, след което опитайте отново.</translation>
    </message>
    <message>
        <source>%1 was not removed: the folder that holds it belongs to another user.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 не е премахнат: папката, която го съдържа, принадлежи на друг потребител.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 не може да бъде премахнат: %2.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказан достъп</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Операцията не е позволена</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловата система е само за четене</translation>
    </message>
    <message>
        <source>Resource busy</source>
        <translation>Ресурсът е зает</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Това е директория</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Твърде много нива на символни връзки</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Твърде дълго име на файл</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Входно-изходна грешка</translation>
    </message>
</context>
</TS>
