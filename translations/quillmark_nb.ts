<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Ukjent unntak</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence: &quot;.&quot; in most languages, &quot;。&quot; in Chinese and Japanese</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>«OK» overser feilen, med fare for skadede data.</translation>
    </message>
    <message>
        <source>Press Cancel to kill the program.</source>
        <translation>«Avbryt» avslutter programmet.</translation>
    </message>
</context>
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Valg…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Tjenester</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Skjul %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Skjul andre</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Avslutt %1</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&lt;p&gt;Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Fjerner Steams registry.vdf. Steam lager en ny ved neste oppstart: Du kan bli bedt om å logge på igjen, og spillene dine forblir installert. Avslutt Steam først.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.</source>
        <translation>Fjerner Steams registry.vdf. Steam lager en ny ved neste oppstart: Du kan bli bedt om å logge på igjen, og spillene dine forblir installert. Avslutt Steam først.</translation>
    </message>
    <message>
        <source>Fix Steam</source>
        <translation>Reparer</translation>
    </message>
    <message>
        <source>Quits Quillmark.</source>
        <translation>Avslutter Quillmark.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>%1 FIXED !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 REPARERT!</translation>
    </message>
    <message>
        <source>%1 Nothing to fix or allready fixed !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 Ingenting å reparere, eller allerede reparert!</translation>
    </message>
    <message>
        <source>%1 was not removed: USER does not name a user folder.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 ble ikke fjernet: USER angir ingen brukermappe.</translation>
    </message>
    <message>
        <source>%1 was not removed: Steam is running. Quit Steam, or force it to quit if it does not respond, then try again.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 ble ikke fjernet: Steam kjører. Avslutt Steam, eller tvangsavslutt det hvis det ikke svarer, og prøv igjen.</translation>
    </message>
    <message>
        <source>%1 was not removed: the folder that holds it belongs to another user.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 ble ikke fjernet: mappen som inneholder den, tilhører en annen bruker.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 kunne ikke fjernes: %2.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Ingen tilgang</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operasjonen er ikke tillatt</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Skrivebeskyttet filsystem</translation>
    </message>
    <message>
        <source>Resource busy</source>
        <translation>Ressursen er opptatt</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Er en katalog</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>For mange nivåer av symbolske lenker</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Filnavnet er for langt</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Inn/ut-feil</translation>
    </message>
</context>
</TS>
