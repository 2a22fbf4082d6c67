<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Невідомий виняток</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence: &quot;.&quot; in most languages, &quot;。&quot; in Chinese and Japanese</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>«OK» — пропустити помилку, ризикуючи пошкодити дані.</translation>
    </message>
    <message>
        <source>Press Cancel to kill the program.</source>
        <translation>«Скасувати» — завершити програму.</translation>
    </message>
</context>
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Про %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Параметри…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Сервіси</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Сховати %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Сховати решту</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показати всі</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Завершити %1</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&lt;p&gt;Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Видаляє файл registry.vdf клієнта Steam. Під час наступного запуску Steam створить новий: можливо, він попросить увійти знову, а ваші ігри залишаться встановленими. Спершу завершіть Steam.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.</source>
        <translation>Видаляє файл registry.vdf клієнта Steam. Під час наступного запуску Steam створить новий: можливо, він попросить увійти знову, а ваші ігри залишаться встановленими. Спершу завершіть Steam.</translation>
    </message>
    <message>
        <source>Fix Steam</source>
        <translation>Виправити</translation>
    </message>
    <message>
        <source>Quits Quillmark.</source>
        <translation>Закриває Quillmark.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>%1 FIXED !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 ВИПРАВЛЕНО!</translation>
    </message>
    <message>
        <source>%1 Nothing to fix or allready fixed !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 Нічого виправляти або вже виправлено!</translation>
    </message>
    <message>
        <source>%1 was not removed: USER does not name a user folder.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 не видалено: USER не вказує на папку користувача.</translation>
    </message>
    <message>
        <source>%1 was not removed: Steam is running. Quit Steam, or force it to quit if it does not respond, then try again.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 не видалено: Steam запущено. Завершіть Steam або, якщо він не відповідає, завершіть його примусово, а тоді повторіть спробу.</translation>
    </message>
    <message>
        <source>%1 was not removed: the folder that holds it belongs to another user.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 не видалено: папка, у якій він міститься, належить іншому користувачеві.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 не вдалося видалити: %2.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Відмовлено в доступі</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Операцію не дозволено</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файлова система лише для читання</translation>
    </message>
    <message>
        <source>Resource busy</source>
        <translation>Ресурс зайнятий</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Це каталог</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Забагато рівнів символічних посилань</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Задовга назва файлу</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Помилка введення/виведення</translation>
    </message>
</context>
</TS>
