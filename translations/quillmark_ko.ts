<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>알 수 없는 예외</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>‘확인’을 누르면 오류를 무시하지만 데이터가 손상될 수 있습니다.</translation>
    </message>
    <message>
        <source>Press Cancel to kill the program.</source>
        <translation>‘취소’를 누르면 프로그램을 종료합니다.</translation>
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
        <translation>%1에 관하여</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>환경설정…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 가리기</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>기타 가리기</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>모두 보기</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 종료</translation>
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
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&lt;p&gt;Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Steam의 registry.vdf 파일을 삭제합니다. Steam은 다음에 시작할 때 새 파일을 만듭니다. 다시 로그인하라는 요청이 있을 수 있으며, 게임은 설치된 상태로 유지됩니다. 먼저 Steam을 종료하세요.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.</source>
        <translation>Steam의 registry.vdf 파일을 삭제합니다. Steam은 다음에 시작할 때 새 파일을 만듭니다. 다시 로그인하라는 요청이 있을 수 있으며, 게임은 설치된 상태로 유지됩니다. 먼저 Steam을 종료하세요.</translation>
    </message>
    <message>
        <source>Fix Steam</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>Quits Quillmark.</source>
        <translation>Quillmark를 종료합니다.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>%1 FIXED !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 복구했습니다!</translation>
    </message>
    <message>
        <source>%1 Nothing to fix or allready fixed !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 복구할 것이 없거나 이미 복구되었습니다!</translation>
    </message>
    <message>
        <source>%1 was not removed: USER does not name a user folder.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 파일을 삭제하지 않았습니다: USER가 사용자 폴더를 가리키지 않습니다.</translation>
    </message>
    <message>
        <source>%1 was not removed: Steam is running. Quit Steam, or force it to quit if it does not respond, then try again.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 파일을 삭제하지 않았습니다: Steam이 실행 중입니다. Steam을 종료하거나, 응답하지 않으면 강제 종료한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>%1 was not removed: the folder that holds it belongs to another user.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 파일을 삭제하지 않았습니다: 이 파일이 있는 폴더는 다른 사용자의 것입니다.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 파일을 삭제할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>권한이 거부됨</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>허용되지 않는 작업</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>읽기 전용 파일 시스템</translation>
    </message>
    <message>
        <source>Resource busy</source>
        <translation>리소스 사용 중</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>디렉터리임</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>심볼릭 링크 단계가 너무 많음</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>파일 이름이 너무 김</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>입출력 오류</translation>
    </message>
</context>
</TS>
