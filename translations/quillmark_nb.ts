<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence: &quot;.&quot; in most languages, &quot;。&quot; in Chinese and Japanese</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Cancel to kill the program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>RTL for a language written from right to left, LTR for any other</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&lt;p&gt;Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix Steam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quits Quillmark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> FIXED !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nothing to fix or allready fixed !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> was not removed: USER does not name a user folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> was not removed: Steam is running. Quit Steam, or force it to quit if it does not respond, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> was not removed: the folder that holds it belongs to another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> could not be removed: %1.</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
