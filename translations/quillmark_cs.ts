<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Neznámá výjimka</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence: &quot;.&quot; in most languages, &quot;。&quot; in Chinese and Japanese</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>Tlačítko „OK“ chybu ignoruje, s rizikem poškození dat.</translation>
    </message>
    <message>
        <source>Press Cancel to kill the program.</source>
        <translation>Tlačítko „Zrušit“ program ukončí.</translation>
    </message>
</context>
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>O aplikaci %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Předvolby…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Služby</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Skrýt %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Skrýt ostatní</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Ukončit %1</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&lt;p&gt;Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Odstraní soubor registry.vdf aplikace Steam. Steam při dalším spuštění vytvoří nový: může vás požádat o nové přihlášení a vaše hry zůstanou nainstalované. Nejprve Steam ukončete.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.</source>
        <translation>Odstraní soubor registry.vdf aplikace Steam. Steam při dalším spuštění vytvoří nový: může vás požádat o nové přihlášení a vaše hry zůstanou nainstalované. Nejprve Steam ukončete.</translation>
    </message>
    <message>
        <source>Fix Steam</source>
        <translation>Opravit</translation>
    </message>
    <message>
        <source>Quits Quillmark.</source>
        <translation>Ukončí Quillmark.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>%1 FIXED !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 OPRAVENO!</translation>
    </message>
    <message>
        <source>%1 Nothing to fix or allready fixed !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 Není co opravovat, nebo už je opraveno!</translation>
    </message>
    <message>
        <source>%1 was not removed: USER does not name a user folder.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 nebyl odstraněn: USER neoznačuje žádnou uživatelskou složku.</translation>
    </message>
    <message>
        <source>%1 was not removed: Steam is running. Quit Steam, or force it to quit if it does not respond, then try again.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 nebyl odstraněn: Steam běží. Ukončete Steam, a pokud nereaguje, vynuťte jeho ukončení. Pak to zkuste znovu.</translation>
    </message>
    <message>
        <source>%1 was not removed: the folder that holds it belongs to another user.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 nebyl odstraněn: složka, ve které je, patří jinému uživateli.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 nelze odstranit: %2.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operace není povolena</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Systém souborů je jen pro čtení</translation>
    </message>
    <message>
        <source>Resource busy</source>
        <translation>Prostředek je zaneprázdněn</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Je adresářem</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Příliš mnoho úrovní symbolických odkazů</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Název souboru je příliš dlouhý</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Chyba vstupu/výstupu</translation>
    </message>
</context>
</TS>
