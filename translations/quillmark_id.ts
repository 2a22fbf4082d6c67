<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Pengecualian tidak dikenal</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence: &quot;.&quot; in most languages, &quot;。&quot; in Chinese and Japanese</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>“OK” mengabaikan kesalahan, dengan risiko data rusak.</translation>
    </message>
    <message>
        <source>Press Cancel to kill the program.</source>
        <translation>“Batalkan” menghentikan program.</translation>
    </message>
</context>
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Mengenai %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferensi…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Layanan</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Sembunyikan %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Sembunyikan Lainnya</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tampilkan Semua</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Tutup %1</translation>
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
        <translation>Batalkan</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&lt;p&gt;Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Menghapus registry.vdf milik Steam. Steam membuat yang baru saat dimulai berikutnya: Steam mungkin meminta Anda masuk lagi, dan game Anda tetap terinstal. Keluar dari Steam terlebih dahulu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.</source>
        <translation>Menghapus registry.vdf milik Steam. Steam membuat yang baru saat dimulai berikutnya: Steam mungkin meminta Anda masuk lagi, dan game Anda tetap terinstal. Keluar dari Steam terlebih dahulu.</translation>
    </message>
    <message>
        <source>Fix Steam</source>
        <translation>Perbaiki</translation>
    </message>
    <message>
        <source>Quits Quillmark.</source>
        <translation>Menutup Quillmark.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>%1 FIXED !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 DIPERBAIKI!</translation>
    </message>
    <message>
        <source>%1 Nothing to fix or allready fixed !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 Tidak ada yang perlu diperbaiki atau sudah diperbaiki!</translation>
    </message>
    <message>
        <source>%1 was not removed: USER does not name a user folder.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 tidak dihapus: USER tidak menunjuk ke folder pengguna.</translation>
    </message>
    <message>
        <source>%1 was not removed: Steam is running. Quit Steam, or force it to quit if it does not respond, then try again.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 tidak dihapus: Steam sedang berjalan. Keluar dari Steam, atau paksa keluar jika Steam tidak merespons, lalu coba lagi.</translation>
    </message>
    <message>
        <source>%1 was not removed: the folder that holds it belongs to another user.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 tidak dihapus: folder yang memuatnya milik pengguna lain.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 tidak dapat dihapus: %2.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Izin ditolak</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operasi tidak diizinkan</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistem file hanya-baca</translation>
    </message>
    <message>
        <source>Resource busy</source>
        <translation>Sumber daya sibuk</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Merupakan direktori</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Terlalu banyak tingkat tautan simbolis</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nama file terlalu panjang</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Kesalahan masukan/keluaran</translation>
    </message>
</context>
</TS>
