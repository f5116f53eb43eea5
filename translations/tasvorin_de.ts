<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes ready-to-paste Visual Basic MsgBox and InputBox lines.
Describe the dialog in the window; Copy puts its line on the clipboard.</source>
        <translation>Schreibt Visual-Basic-Zeilen mit MsgBox und InputBox zum Einfügen.
Beschreiben Sie das Dialogfeld im Fenster; Kopieren legt seine Zeile in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Copy also writes the code to standard output and ends the program with status 0; leaving any other way writes nothing and ends it with status 1.
Example, in Vim: :r !tasvorin --stdout</source>
        <translation>Kopieren schreibt den Code auch in die Standardausgabe und beendet das Programm mit Status 0; jedes andere Beenden schreibt nichts und endet mit Status 1.
Beispiel in Vim: :r !tasvorin --stdout</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from standard input into the form first, then works as --stdout.
Example, in Vim: :&apos;&lt;,&apos;&gt;!tasvorin --edit</source>
        <translation>Liest zuerst einen MsgBox- oder InputBox-Aufruf aus der Standardeingabe in das Formular und arbeitet dann wie --stdout.
Beispiel in Vim: :&apos;&lt;,&apos;&gt;!tasvorin --edit</translation>
    </message>
    <message>
        <source>Tasvorin needs a graphical display and none was found: run it from a desktop session, or start a virtual one with &apos;Xvfb :99 &amp;&apos; and run it with DISPLAY=:99.</source>
        <translation>Tasvorin benötigt eine grafische Anzeige, es wurde aber keine gefunden: Starten Sie es in einer Desktopsitzung, oder starten Sie eine virtuelle mit &apos;Xvfb :99 &amp;&apos; und führen Sie es mit DISPLAY=:99 aus.</translation>
    </message>
</context>
<context>
    <name>tasvorin::AboutFrm</name>
    <message>
        <source>About Tas-Vorin</source>
        <translation>Info über Tas-Vorin</translation>
    </message>
    <message>
        <source>Blinking spider</source>
        <translation>Blinzelnde Spinne</translation>
    </message>
    <message>
        <source>Tas-Vorin V1.0</source>
        <translation>Tas-Vorin V1.0</translation>
    </message>
    <message>
        <source>The Tasvorin team</source>
        <translation>Das Tasvorin-Team</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodeInput</name>
    <message>
        <source>Tasvorin cannot read standard input: it is larger than %1 MiB.</source>
        <translation>Tasvorin kann die Standardeingabe nicht lesen: Sie ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read standard input: it is not UTF-8 text.</source>
        <translation>Tasvorin kann die Standardeingabe nicht lesen: Sie ist kein UTF-8-Text.</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodeOptions</name>
    <message>
        <source>&amp;Assign to Variable</source>
        <translation>&amp;Variable zuweisen</translation>
    </message>
    <message>
        <source>&amp;Call Without Result</source>
        <translation>&amp;Ohne Ergebnis aufrufen</translation>
    </message>
    <message>
        <source>&amp;If ... Then</source>
        <translation>&amp;If ... Then</translation>
    </message>
    <message>
        <source>&amp;Select Case</source>
        <translation>&amp;Select Case</translation>
    </message>
    <message>
        <source>VB&amp;6, VBA and twinBASIC</source>
        <translation>VB&amp;6, VBA und twinBASIC</translation>
    </message>
    <message>
        <source>VB&amp;Script</source>
        <translation>VB&amp;Script</translation>
    </message>
    <message>
        <source>VB.&amp;NET</source>
        <translation>VB.&amp;NET</translation>
    </message>
    <message>
        <source>&amp;Named Constants</source>
        <translation>&amp;Benannte Konstanten</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>&amp;Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Dialect</source>
        <translation>&amp;Dialekt</translation>
    </message>
    <message>
        <source>ASCII-&amp;Safe Text</source>
        <translation>ASCII-&amp;sicherer Text</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodePane</name>
    <message>
        <source>&apos; A text longer than %1 characters is shown shortened, with its length; Copy copies it whole.</source>
        <translation>&apos; Ein Text mit mehr als %1 Zeichen wird gekürzt und mit seiner Länge angezeigt; Kopieren kopiert ihn vollständig.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>... (%1 characters)</source>
        <translation>... (%1 Zeichen)</translation>
    </message>
</context>
<context>
    <name>tasvorin::MainFrm</name>
    <message>
        <source>Please select an icon.</source>
        <translation>Bitte wählen Sie ein Symbol aus.</translation>
    </message>
    <message>
        <source>You can&apos;t select an icon for an inputbox.</source>
        <translation>Für ein Eingabefeld können Sie kein Symbol auswählen.</translation>
    </message>
    <message>
        <source>The code could not be copied to the clipboard.</source>
        <translation>Der Code konnte nicht in die Zwischenablage kopiert werden.</translation>
    </message>
    <message>
        <source>The code holds more than one MsgBox or InputBox call; the first one was read.</source>
        <translation>Der Code enthält mehr als einen MsgBox- oder InputBox-Aufruf; der erste wurde gelesen.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Read Code from Clipboard</source>
        <translation>Code aus Zwischenablage &amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Code Pane</source>
        <translation>&amp;Codebereich</translation>
    </message>
    <message>
        <source>&amp;More Dialog Options...</source>
        <translation>&amp;Weitere Dialogoptionen...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info über Tasvorin</translation>
    </message>
    <message>
        <source>Message Box</source>
        <translation>Meldungsfeld</translation>
    </message>
    <message>
        <source>Use this option for message boxes.</source>
        <translation>Verwenden Sie diese Option für Meldungsfelder.</translation>
    </message>
    <message>
        <source>Input Box   </source>
        <translation>Eingabefeld   </translation>
    </message>
    <message>
        <source>Use this when you want a inputbox.</source>
        <translation>Verwenden Sie diese Option für ein Eingabefeld.</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Click here to preview your master-creation.</source>
        <translation>Klicken Sie hier für eine Vorschau Ihres Meisterwerks.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Click here to copy the code to the clipboard.</source>
        <translation>Klicken Sie hier, um den Code in die Zwischenablage zu kopieren.</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Click here to clear all the entries.</source>
        <translation>Klicken Sie hier, um alle Eingaben zu löschen.</translation>
    </message>
    <message>
        <source>DUH....wonders whats this for??</source>
        <translation>TJA....wozu ist der wohl da??</translation>
    </message>
    <message>
        <source>Button Options</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>Select a button-option</source>
        <translation>Wählen Sie die Schaltflächen aus</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Insert all your text which you want to appear in the dialogbox.</source>
        <translation>Geben Sie den ganzen Text ein, der im Dialogfeld erscheinen soll.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Zeile 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Zeile 2</translation>
    </message>
    <message>
        <source>Line 3</source>
        <translation>Zeile 3</translation>
    </message>
    <message>
        <source>The variable:</source>
        <translation>Die Variable:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK / Cancel</source>
        <translation>OK / Abbr.</translation>
    </message>
    <message>
        <source>Yes / No</source>
        <translation>Ja / Nein</translation>
    </message>
    <message>
        <source>Retry / Cancel</source>
        <translation>Wiederh. / Abbr.</translation>
    </message>
    <message>
        <source>Yes / No / Cancel</source>
        <translation>Ja / Nein / Abbr.</translation>
    </message>
    <message>
        <source>Abort / Retry / Ignore</source>
        <translation>Abbr. / Wiederh. / Ignorieren</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Exclamation</source>
        <translation>Ausrufezeichen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>tasvorin::MoreOptionsDialog</name>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Zweite</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Dritte</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Vierte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The help file and the context number go together: give both or neither.</source>
        <translation>Hilfedatei und Kontextnummer gehören zusammen: Geben Sie beide oder keine an.</translation>
    </message>
    <message>
        <source>These apply to a message box only.</source>
        <translation>Diese gelten nur für ein Meldungsfeld.</translation>
    </message>
    <message>
        <source>These apply to an input box only.</source>
        <translation>Diese gelten nur für ein Eingabefeld.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>More Dialog Options</source>
        <translation>Weitere Dialogoptionen</translation>
    </message>
    <message>
        <source>Message box</source>
        <translation>Meldungsfeld</translation>
    </message>
    <message>
        <source>Default button</source>
        <translation>Standardschaltfläche</translation>
    </message>
    <message>
        <source>&amp;Default button:</source>
        <translation>&amp;Standardschaltfläche:</translation>
    </message>
    <message>
        <source>&amp;Application modal</source>
        <translation>&amp;Anwendungsgebunden</translation>
    </message>
    <message>
        <source>S&amp;ystem modal</source>
        <translation>Syste&amp;mgebunden</translation>
    </message>
    <message>
        <source>The dialog stays above every other window.</source>
        <translation>Das Dialogfeld bleibt über allen anderen Fenstern.</translation>
    </message>
    <message>
        <source>Modality:</source>
        <translation>Modalität:</translation>
    </message>
    <message>
        <source>Help button</source>
        <translation>Hilfe-Schaltfläche</translation>
    </message>
    <message>
        <source>Text aligned right</source>
        <translation>Text rechtsbündig</translation>
    </message>
    <message>
        <source>Right-to-left reading</source>
        <translation>Von rechts nach links lesen</translation>
    </message>
    <message>
        <source>Set foreground</source>
        <translation>Als Vordergrundfenster</translation>
    </message>
    <message>
        <source>Help, for both kinds</source>
        <translation>Hilfe, für beide Arten</translation>
    </message>
    <message>
        <source>Input box</source>
        <translation>Eingabefeld</translation>
    </message>
    <message>
        <source>Help &amp;file:</source>
        <translation>Hilfe&amp;datei:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>&amp;Context number:</source>
        <translation>&amp;Kontextnummer:</translation>
    </message>
    <message>
        <source>Default &amp;text:</source>
        <translation>Standard&amp;text:</translation>
    </message>
    <message>
        <source>&amp;X position (twips):</source>
        <translation>&amp;X-Position (Twips):</translation>
    </message>
    <message>
        <source>centred across the screen</source>
        <translation>waagerecht zentriert</translation>
    </message>
    <message>
        <source>&amp;Y position (twips):</source>
        <translation>&amp;Y-Position (Twips):</translation>
    </message>
    <message>
        <source>a third of the way down</source>
        <translation>ein Drittel von oben</translation>
    </message>
    <message>
        <source>From the screen&apos;s left edge.</source>
        <translation>Vom linken Bildschirmrand aus.</translation>
    </message>
    <message>
        <source>From the screen&apos;s top edge.</source>
        <translation>Vom oberen Bildschirmrand aus.</translation>
    </message>
    <message>
        <source>The context number</source>
        <translation>Die Kontextnummer</translation>
    </message>
    <message>
        <source>The X position</source>
        <translation>Die X-Position</translation>
    </message>
    <message>
        <source>The Y position</source>
        <translation>Die Y-Position</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647.</source>
        <translation>%1 muss eine ganze Zahl von -2147483648 bis 2147483647 sein.</translation>
    </message>
    <message>
        <source>Give the context number too, or clear the help file.</source>
        <translation>Geben Sie auch die Kontextnummer an, oder leeren Sie die Hilfedatei.</translation>
    </message>
    <message>
        <source>Give the help file too, or clear the context number.</source>
        <translation>Geben Sie auch die Hilfedatei an, oder leeren Sie die Kontextnummer.</translation>
    </message>
</context>
<context>
    <name>tasvorin::Preview</name>
    <message>
        <source>Please enter a title first.</source>
        <translation>Bitte geben Sie zuerst einen Titel ein.</translation>
    </message>
    <message>
        <source>ENTER TITLE</source>
        <translation>TITEL EINGEBEN</translation>
    </message>
</context>
</TS>
