<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Excepție necunoscută</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence: &quot;.&quot; in most languages, &quot;。&quot; in Chinese and Japanese</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>„OK” ignoră eroarea, cu riscul coruperii datelor.</translation>
    </message>
    <message>
        <source>Press Cancel to kill the program.</source>
        <translation>„Anulați” închide programul.</translation>
    </message>
</context>
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Despre %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferințe…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicii</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Ascunde %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Ascunde restul</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Afișează tot</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Termină %1</translation>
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
        <translation>Anulați</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&lt;p&gt;Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Elimină fișierul registry.vdf al Steam. Steam creează unul nou la următoarea pornire: vă poate cere să vă autentificați din nou, iar jocurile dvs. rămân instalate. Ieșiți mai întâi din Steam.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.</source>
        <translation>Elimină fișierul registry.vdf al Steam. Steam creează unul nou la următoarea pornire: vă poate cere să vă autentificați din nou, iar jocurile dvs. rămân instalate. Ieșiți mai întâi din Steam.</translation>
    </message>
    <message>
        <source>Fix Steam</source>
        <translation>Reparați</translation>
    </message>
    <message>
        <source>Quits Quillmark.</source>
        <translation>Închide Quillmark.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>%1 FIXED !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 REPARAT!</translation>
    </message>
    <message>
        <source>%1 Nothing to fix or allready fixed !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 Nimic de reparat sau deja reparat!</translation>
    </message>
    <message>
        <source>%1 was not removed: USER does not name a user folder.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 nu a fost eliminat: USER nu indică niciun dosar de utilizator.</translation>
    </message>
    <message>
        <source>%1 was not removed: Steam is running. Quit Steam, or force it to quit if it does not respond, then try again.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 nu a fost eliminat: Steam rulează. Ieșiți din Steam sau, dacă nu răspunde, forțați ieșirea, apoi încercați din nou.</translation>
    </message>
    <message>
        <source>%1 was not removed: the folder that holds it belongs to another user.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 nu a fost eliminat: dosarul care îl conține aparține altui utilizator.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 nu a putut fi eliminat: %2.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permisiune refuzată</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operație nepermisă</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistem de fișiere numai pentru citire</translation>
    </message>
    <message>
        <source>Resource busy</source>
        <translation>Resursă ocupată</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Este un director</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Prea multe niveluri de legături simbolice</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nume de fișier prea lung</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Eroare de intrare/ieșire</translation>
    </message>
</context>
</TS>
