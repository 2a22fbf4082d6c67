<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Άγνωστη εξαίρεση</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence: &quot;.&quot; in most languages, &quot;。&quot; in Chinese and Japanese</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>Με «OK» το σφάλμα αγνοείται, με κίνδυνο αλλοίωσης δεδομένων.</translation>
    </message>
    <message>
        <source>Press Cancel to kill the program.</source>
        <translation>Με «Ακύρωση» το πρόγραμμα τερματίζεται.</translation>
    </message>
</context>
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Πληροφορίες για το %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Προτιμήσεις…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Υπηρεσίες</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Απόκρυψη %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Απόκρυψη άλλων</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Εμφάνιση όλων</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Τερματισμός %1</translation>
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
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&lt;p&gt;Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Αφαιρεί το αρχείο registry.vdf του Steam. Το Steam δημιουργεί νέο στην επόμενη εκκίνησή του: μπορεί να σας ζητήσει να συνδεθείτε ξανά, και τα παιχνίδια σας παραμένουν εγκατεστημένα. Τερματίστε πρώτα το Steam.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Removes Steam&apos;s registry.vdf. Steam makes a new one at its next start: it may ask you to sign in again, and your games stay installed. Quit Steam first.</source>
        <translation>Αφαιρεί το αρχείο registry.vdf του Steam. Το Steam δημιουργεί νέο στην επόμενη εκκίνησή του: μπορεί να σας ζητήσει να συνδεθείτε ξανά, και τα παιχνίδια σας παραμένουν εγκατεστημένα. Τερματίστε πρώτα το Steam.</translation>
    </message>
    <message>
        <source>Fix Steam</source>
        <translation>Διόρθωση</translation>
    </message>
    <message>
        <source>Quits Quillmark.</source>
        <translation>Τερματίζει το Quillmark.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>%1 FIXED !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 ΔΙΟΡΘΩΘΗΚΕ!</translation>
    </message>
    <message>
        <source>%1 Nothing to fix or allready fixed !</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 Τίποτα προς διόρθωση ή έχει ήδη διορθωθεί!</translation>
    </message>
    <message>
        <source>%1 was not removed: USER does not name a user folder.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 δεν αφαιρέθηκε: το USER δεν αντιστοιχεί σε φάκελο χρήστη.</translation>
    </message>
    <message>
        <source>%1 was not removed: Steam is running. Quit Steam, or force it to quit if it does not respond, then try again.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 δεν αφαιρέθηκε: το Steam εκτελείται. Τερματίστε το Steam ή, αν δεν αποκρίνεται, επιλέξτε «Αναγκαστικός τερματισμός» και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>%1 was not removed: the folder that holds it belongs to another user.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 δεν αφαιρέθηκε: ο φάκελος που το περιέχει ανήκει σε άλλον χρήστη.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 δεν ήταν δυνατό να αφαιρεθεί: %2.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Άρνηση πρόσβασης</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Η λειτουργία δεν επιτρέπεται</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Σύστημα αρχείων μόνο για ανάγνωση</translation>
    </message>
    <message>
        <source>Resource busy</source>
        <translation>Ο πόρος είναι απασχολημένος</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Είναι κατάλογος</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Πάρα πολλά επίπεδα συμβολικών συνδέσμων</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Πολύ μεγάλο όνομα αρχείου</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Σφάλμα εισόδου/εξόδου</translation>
    </message>
</context>
</TS>
