<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Ngoại lệ không xác định</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence: &quot;.&quot; in most languages, &quot;。&quot; in Chinese and Japanese</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>“OK” bỏ qua lỗi, có nguy cơ làm hỏng dữ liệu.</translation>
    </message>
    <message>
        <source>Press Cancel to kill the program.</source>
        <translation>“Hủy” kết thúc chương trình.</translation>
    </message>
</context>
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Giới thiệu về %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Tùy chọn…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dịch vụ</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Ẩn %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Ẩn Ứng dụng khác</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Hiển thị Tất cả</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Thoát %1</translation>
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
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&lt;p&gt;Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Xóa tệp registry.vdf của Steam. Steam sẽ tạo tệp mới ở lần khởi động tiếp theo: Steam có thể yêu cầu bạn đăng nhập lại, và các trò chơi của bạn vẫn được cài đặt. Hãy thoát Steam trước.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.</source>
        <translation>Xóa tệp registry.vdf của Steam. Steam sẽ tạo tệp mới ở lần khởi động tiếp theo: Steam có thể yêu cầu bạn đăng nhập lại, và các trò chơi của bạn vẫn được cài đặt. Hãy thoát Steam trước.</translation>
    </message>
    <message>
        <source>Fix Steam</source>
        <translation>Sửa lỗi</translation>
    </message>
    <message>
        <source>Quits Quillmark.</source>
        <translation>Thoát Quillmark.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>%1 FIXED !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 ĐÃ SỬA!</translation>
    </message>
    <message>
        <source>%1 Nothing to fix or allready fixed !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 Không có gì cần sửa hoặc đã sửa rồi!</translation>
    </message>
    <message>
        <source>%1 was not removed: USER does not name a user folder.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 chưa được xóa: USER không chỉ đến thư mục người dùng nào.</translation>
    </message>
    <message>
        <source>%1 was not removed: Steam is running. Quit Steam, or force it to quit if it does not respond, then try again.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 chưa được xóa: Steam đang chạy. Hãy thoát Steam, hoặc buộc thoát nếu Steam không phản hồi, rồi thử lại.</translation>
    </message>
    <message>
        <source>%1 was not removed: the folder that holds it belongs to another user.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 chưa được xóa: thư mục chứa tệp này thuộc về người dùng khác.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 không thể xóa: %2.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Quyền bị từ chối</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Thao tác không được phép</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Hệ thống tệp chỉ đọc</translation>
    </message>
    <message>
        <source>Resource busy</source>
        <translation>Tài nguyên đang bận</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Là một thư mục</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Quá nhiều cấp liên kết tượng trưng</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Tên tệp quá dài</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Lỗi nhập/xuất</translation>
    </message>
</context>
</TS>
