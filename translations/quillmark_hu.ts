<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Ismeretlen kivétel</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence: &quot;.&quot; in most languages, &quot;。&quot; in Chinese and Japanese</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>Az „OK” figyelmen kívül hagyja a hibát, ami adatsérüléssel járhat.</translation>
    </message>
    <message>
        <source>Press Cancel to kill the program.</source>
        <translation>A „Mégse” leállítja a programot.</translation>
    </message>
</context>
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>A %1 névjegye</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Beállítások…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Szolgáltatások</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 elrejtése</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>A többi elrejtése</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Összes megjelenítése</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Kilépés a %1ból</translation>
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
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&lt;p&gt;Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eltávolítja a Steam registry.vdf fájlját. A Steam a következő indításkor újat hoz létre: előfordulhat, hogy újra be kell jelentkeznie, és a játékai telepítve maradnak. Először lépjen ki a Steamből.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.</source>
        <translation>Eltávolítja a Steam registry.vdf fájlját. A Steam a következő indításkor újat hoz létre: előfordulhat, hogy újra be kell jelentkeznie, és a játékai telepítve maradnak. Először lépjen ki a Steamből.</translation>
    </message>
    <message>
        <source>Fix Steam</source>
        <translation>Javítás</translation>
    </message>
    <message>
        <source>Quits Quillmark.</source>
        <translation>Kilép a Quillmarkból.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>%1 FIXED !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 KIJAVÍTVA!</translation>
    </message>
    <message>
        <source>%1 Nothing to fix or allready fixed !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 Nincs mit javítani, vagy már ki van javítva!</translation>
    </message>
    <message>
        <source>%1 was not removed: USER does not name a user folder.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 nem lett eltávolítva: a USER nem jelöl meg felhasználói mappát.</translation>
    </message>
    <message>
        <source>%1 was not removed: Steam is running. Quit Steam, or force it to quit if it does not respond, then try again.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 nem lett eltávolítva: a Steam fut. Lépjen ki a Steamből, vagy ha nem válaszol, kényszerítse kilépésre, majd próbálja újra.</translation>
    </message>
    <message>
        <source>%1 was not removed: the folder that holds it belongs to another user.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 nem lett eltávolítva: az azt tartalmazó mappa egy másik felhasználóé.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 nem távolítható el: %2.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Hozzáférés megtagadva</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>A művelet nem engedélyezett</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Csak olvasható fájlrendszer</translation>
    </message>
    <message>
        <source>Resource busy</source>
        <translation>Az erőforrás foglalt</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ez egy könyvtár</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Túl sok szintű szimbolikus hivatkozás</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Túl hosszú fájlnév</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Bemeneti/kimeneti hiba</translation>
    </message>
</context>
</TS>
