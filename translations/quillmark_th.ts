<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>ข้อยกเว้นที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence: &quot;.&quot; in most languages, &quot;。&quot; in Chinese and Japanese</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>“ตกลง” จะข้ามข้อผิดพลาดนี้ ซึ่งเสี่ยงต่อความเสียหายของข้อมูล</translation>
    </message>
    <message>
        <source>Press Cancel to kill the program.</source>
        <translation>“ยกเลิก” จะปิดโปรแกรม</translation>
    </message>
</context>
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>เกี่ยวกับ %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>การตั้งค่า…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>บริการ</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>ซ่อน %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>ซ่อนอื่นๆ</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>แสดงทั้งหมด</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>ออกจาก %1</translation>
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
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&lt;p&gt;Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ลบไฟล์ registry.vdf ของ Steam แล้ว Steam จะสร้างไฟล์ใหม่เมื่อเปิดครั้งถัดไป: อาจขอให้คุณลงชื่อเข้าอีกครั้ง และเกมของคุณจะยังคงติดตั้งอยู่ โปรดออกจาก Steam ก่อน&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.</source>
        <translation>ลบไฟล์ registry.vdf ของ Steam แล้ว Steam จะสร้างไฟล์ใหม่เมื่อเปิดครั้งถัดไป: อาจขอให้คุณลงชื่อเข้าอีกครั้ง และเกมของคุณจะยังคงติดตั้งอยู่ โปรดออกจาก Steam ก่อน</translation>
    </message>
    <message>
        <source>Fix Steam</source>
        <translation>ซ่อมแซม</translation>
    </message>
    <message>
        <source>Quits Quillmark.</source>
        <translation>ออกจาก Quillmark</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>%1 FIXED !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 ซ่อมแซมแล้ว!</translation>
    </message>
    <message>
        <source>%1 Nothing to fix or allready fixed !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 ไม่มีอะไรต้องซ่อมแซม หรือซ่อมแซมแล้ว!</translation>
    </message>
    <message>
        <source>%1 was not removed: USER does not name a user folder.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 ไม่ได้ถูกลบ: USER ไม่ได้ระบุโฟลเดอร์ผู้ใช้</translation>
    </message>
    <message>
        <source>%1 was not removed: Steam is running. Quit Steam, or force it to quit if it does not respond, then try again.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 ไม่ได้ถูกลบ: Steam กำลังทำงานอยู่ โปรดออกจาก Steam หรือบังคับออกหาก Steam ไม่ตอบสนอง แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 was not removed: the folder that holds it belongs to another user.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 ไม่ได้ถูกลบ: โฟลเดอร์ที่เก็บไฟล์นี้เป็นของผู้ใช้อื่น</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 ไม่สามารถลบได้: %2</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>ไม่ได้รับอนุญาตให้เข้าถึง</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>ไม่อนุญาตให้ดำเนินการ</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>ระบบไฟล์อ่านได้อย่างเดียว</translation>
    </message>
    <message>
        <source>Resource busy</source>
        <translation>ทรัพยากรไม่ว่าง</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>เป็นไดเรกทอรี</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>ลิงก์สัญลักษณ์ซ้อนกันหลายระดับเกินไป</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ชื่อไฟล์ยาวเกินไป</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>ข้อผิดพลาดของอินพุต/เอาต์พุต</translation>
    </message>
</context>
</TS>
