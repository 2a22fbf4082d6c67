<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Bilinmeyen istisna</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>“Tamam” hatayı yok sayar; veriler bozulabilir.</translation>
    </message>
    <message>
        <source>Press Cancel to kill the program.</source>
        <translation>“İptal” programı kapatır.</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence: &quot;.&quot; in most languages, &quot;。&quot; in Chinese and Japanese</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 Hakkında</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Tercihler…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servisler</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1’ı Gizle</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Diğerlerini Gizle</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tümünü Göster</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1’tan Çık</translation>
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
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&lt;p&gt;Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Steam&apos;in registry.vdf dosyasını kaldırır. Steam bir sonraki açılışında yenisini oluşturur: yeniden oturum açmanızı isteyebilir, oyunlarınız yüklü kalır. Önce Steam&apos;den çıkın.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.</source>
        <translation>Steam&apos;in registry.vdf dosyasını kaldırır. Steam bir sonraki açılışında yenisini oluşturur: yeniden oturum açmanızı isteyebilir, oyunlarınız yüklü kalır. Önce Steam&apos;den çıkın.</translation>
    </message>
    <message>
        <source>Fix Steam</source>
        <translation>Onar</translation>
    </message>
    <message>
        <source>Quits Quillmark.</source>
        <translation>Quillmark&apos;tan çıkar.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>%1 FIXED !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 ONARILDI!</translation>
    </message>
    <message>
        <source>%1 Nothing to fix or allready fixed !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 Onarılacak bir şey yok ya da zaten onarıldı!</translation>
    </message>
    <message>
        <source>%1 was not removed: USER does not name a user folder.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 kaldırılmadı: USER bir kullanıcı klasörünü göstermiyor.</translation>
    </message>
    <message>
        <source>%1 was not removed: Steam is running. Quit Steam, or force it to quit if it does not respond, then try again.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 kaldırılmadı: Steam çalışıyor. Steam&apos;den çıkın ya da yanıt vermiyorsa Steam&apos;den zorla çıkın, sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 was not removed: the folder that holds it belongs to another user.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 kaldırılmadı: onu içeren klasör başka bir kullanıcıya ait.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 kaldırılamadı: %2.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Erişim engellendi</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>İşleme izin verilmiyor</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Salt okunur dosya sistemi</translation>
    </message>
    <message>
        <source>Resource busy</source>
        <translation>Kaynak meşgul</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Bir dizin</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Çok fazla sembolik bağlantı düzeyi</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dosya adı çok uzun</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Girdi/çıktı hatası</translation>
    </message>
</context>
</TS>
