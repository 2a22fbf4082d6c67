<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>استثناء غير معروف</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence: &quot;.&quot; in most languages, &quot;。&quot; in Chinese and Japanese</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>يؤدي الضغط على «حسنًا» إلى تجاهل الخطأ، مع خطر تلف البيانات.</translation>
    </message>
    <message>
        <source>Press Cancel to kill the program.</source>
        <translation>يؤدي الضغط على «ألغِ» إلى إنهاء البرنامج.</translation>
    </message>
</context>
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>تفضيلات…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>خدمات</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>إخفاء %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>إخفاء الأخرى</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>إنهاء %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>RTL for a language written from right to left, LTR for any other</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&lt;p&gt;Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;يحذف ملف registry.vdf الخاص بـ Steam. ينشئ Steam ملفًا جديدًا عند بدء تشغيله التالي: قد يطلب منك تسجيل الدخول مرة أخرى، وتبقى ألعابك مثبتة. قم بإنهاء Steam أولًا.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.</source>
        <translation>يحذف ملف registry.vdf الخاص بـ Steam. ينشئ Steam ملفًا جديدًا عند بدء تشغيله التالي: قد يطلب منك تسجيل الدخول مرة أخرى، وتبقى ألعابك مثبتة. قم بإنهاء Steam أولًا.</translation>
    </message>
    <message>
        <source>Fix Steam</source>
        <translation>إصلاح</translation>
    </message>
    <message>
        <source>Quits Quillmark.</source>
        <translation>ينهي Quillmark.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>%1 FIXED !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 تم الإصلاح!</translation>
    </message>
    <message>
        <source>%1 Nothing to fix or allready fixed !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 لا شيء يحتاج إلى إصلاح، أو تم إصلاحه من قبل!</translation>
    </message>
    <message>
        <source>%1 was not removed: USER does not name a user folder.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 لم يُحذف: لا يشير USER إلى مجلد مستخدم.</translation>
    </message>
    <message>
        <source>%1 was not removed: Steam is running. Quit Steam, or force it to quit if it does not respond, then try again.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 لم يُحذف: Steam قيد التشغيل. قم بإنهاء Steam، أو استخدم «فرض الإنهاء» إذا لم يستجب، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 was not removed: the folder that holds it belongs to another user.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 لم يُحذف: المجلد الذي يحتويه يخص مستخدمًا آخر.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 تعذّر حذفه: %2.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>تم رفض الإذن</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>العملية غير مسموح بها</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>نظام ملفات للقراءة فقط</translation>
    </message>
    <message>
        <source>Resource busy</source>
        <translation>المورد مشغول</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>هذا دليل</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>عدد كبير جدًا من مستويات الروابط الرمزية</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>اسم الملف طويل جدًا</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>خطأ في الإدخال/الإخراج</translation>
    </message>
</context>
</TS>
