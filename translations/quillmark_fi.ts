<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Tuntematon poikkeus</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence: &quot;.&quot; in most languages, &quot;。&quot; in Chinese and Japanese</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>”OK” ohittaa virheen, jolloin tietoja voi vahingoittua.</translation>
    </message>
    <message>
        <source>Press Cancel to kill the program.</source>
        <translation>”Peru” lopettaa ohjelman.</translation>
    </message>
</context>
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Tietoja: %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Asetukset…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Palvelut</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Kätke %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Kätke muut</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Näytä kaikki</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Lopeta %1</translation>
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
        <translation>Peru</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&lt;p&gt;Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Poistaa Steamin registry.vdf-tiedoston. Steam luo uuden seuraavalla käynnistyskerralla: se voi pyytää sinua kirjautumaan uudelleen, ja pelisi pysyvät asennettuina. Lopeta Steam ensin.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.</source>
        <translation>Poistaa Steamin registry.vdf-tiedoston. Steam luo uuden seuraavalla käynnistyskerralla: se voi pyytää sinua kirjautumaan uudelleen, ja pelisi pysyvät asennettuina. Lopeta Steam ensin.</translation>
    </message>
    <message>
        <source>Fix Steam</source>
        <translation>Korjaa</translation>
    </message>
    <message>
        <source>Quits Quillmark.</source>
        <translation>Lopettaa Quillmarkin.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>%1 FIXED !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 KORJATTU!</translation>
    </message>
    <message>
        <source>%1 Nothing to fix or allready fixed !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 Ei korjattavaa tai jo korjattu!</translation>
    </message>
    <message>
        <source>%1 was not removed: USER does not name a user folder.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 jäi poistamatta: USER ei osoita mihinkään käyttäjäkansioon.</translation>
    </message>
    <message>
        <source>%1 was not removed: Steam is running. Quit Steam, or force it to quit if it does not respond, then try again.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 jäi poistamatta: Steam on käynnissä. Lopeta Steam tai, jos se ei vastaa, pakota se lopettamaan. Yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>%1 was not removed: the folder that holds it belongs to another user.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 jäi poistamatta: sen sisältävä kansio kuuluu toiselle käyttäjälle.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 ei voitu poistaa: %2.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Lupa evätty</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Toiminto ei ole sallittu</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Vain luku -tiedostojärjestelmä</translation>
    </message>
    <message>
        <source>Resource busy</source>
        <translation>Resurssi on varattu</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>On hakemisto</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Liian monta symbolisten linkkien tasoa</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Tiedostonimi on liian pitkä</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Syöttö-/tulostusvirhe</translation>
    </message>
</context>
</TS>
