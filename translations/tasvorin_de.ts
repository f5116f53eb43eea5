<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>Enter a number, TRUE or FALSE.</source>
        <translation>Geben Sie eine Zahl, TRUE oder FALSE ein.</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Enter TRUE or FALSE.</source>
        <translation>Geben Sie TRUE oder FALSE ein.</translation>
    </message>
    <message>
        <source>There is no workbook here: a formula, a range or an array is taken as text.</source>
        <translation>Hier gibt es keine Arbeitsmappe: Eine Formel, ein Bereich oder eine Matrix wird als Text übernommen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes ready-to-paste Visual Basic MsgBox and InputBox lines.
Describe the dialog in the window; Copy puts its line on the clipboard.</source>
        <translation>Schreibt Visual-Basic-Zeilen mit MsgBox und InputBox zum Einfügen.
Beschreiben Sie das Dialogfeld im Fenster; Kopieren legt seine Zeile in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Tasvorin needs a graphical display and none was found: run it from a desktop session, or start a virtual one with &apos;Xvfb :99 &amp;&apos; and run it with DISPLAY=:99.</source>
        <translation>Tasvorin benötigt eine grafische Anzeige, es wurde aber keine gefunden: Starten Sie es in einer Desktopsitzung, oder starten Sie eine virtuelle mit &apos;Xvfb :99 &amp;&apos; und führen Sie es mit DISPLAY=:99 aus.</translation>
    </message>
    <message>
        <source>Copy also writes the code to standard output and ends the program with status 0; leaving any other way writes nothing and ends it with status 1.
Example, in Vim: :r !tasvorin --stdout 2&gt;/dev/null</source>
        <translation>Kopieren schreibt den Code auch in die Standardausgabe und beendet das Programm mit Status 0; jedes andere Beenden schreibt nichts und endet mit Status 1.
Beispiel in Vim: :r !tasvorin --stdout 2&gt;/dev/null</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from standard input into the form first. Copy then writes that input to standard output again, changed only where you changed the call, and ends the program with status 0; leaving any other way writes it back unchanged and ends it with status 1.
Example, in Vim: select the lines with V, press : and type
!tasvorin --edit 2&gt;/dev/null</source>
        <translation>Liest zuerst einen MsgBox- oder InputBox-Aufruf aus der Standardeingabe in das Formular. Kopieren schreibt diese Eingabe dann wieder in die Standardausgabe, nur dort geändert, wo Sie den Aufruf geändert haben, und beendet das Programm mit Status 0; jedes andere Beenden schreibt sie unverändert zurück und endet mit Status 1.
Beispiel in Vim: Zeilen mit V wählen, : drücken und eingeben
!tasvorin --edit 2&gt;/dev/null</translation>
    </message>
    <message>
        <source>Checks the dialog calls of Visual Basic files and directories, one finding a line; needs no display.
tasvorin --check --help tells more.</source>
        <translation>Prüft die Dialogaufrufe von Visual-Basic-Dateien und -Ordnern, ein Befund je Zeile; braucht keine Anzeige.
tasvorin --check --help sagt mehr.</translation>
    </message>
    <message>
        <source>Serves editors as a language server over standard input and output (LSP); needs no display.</source>
        <translation>Dient Editoren als Language Server über Standardein- und -ausgabe (LSP); braucht keine Anzeige.</translation>
    </message>
    <message>
        <source>Windows: stays in the notification area. Select a MsgBox or InputBox call in any program and press Ctrl+Shift+M: the window opens on it, and Copy puts the changed call in the selection&apos;s place.</source>
        <translation>Windows: bleibt im Infobereich. Markieren Sie in einem beliebigen Programm einen MsgBox- oder InputBox-Aufruf und drücken Sie Strg+Umschalt+M: Das Fenster öffnet sich damit, und Kopieren setzt den geänderten Aufruf an die Stelle der Auswahl.</translation>
    </message>
    <message>
        <source>tasvorin --resident runs on Windows only.</source>
        <translation>tasvorin --resident läuft nur unter Windows.</translation>
    </message>
    <message>
        <source>Tasvorin does not know the option &apos;%1&apos;; tasvorin --help lists the ones it knows.</source>
        <translation>Tasvorin kennt die Option &apos;%1&apos; nicht; tasvorin --help listet die Optionen auf, die es kennt.</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from the text last selected in any program, or from the clipboard where nothing is selected, into the form first. Copy then puts that text on the clipboard, changed only where you changed the call, to be pasted over the selection; leaving any other way changes nothing.</source>
        <translation>Liest zuerst einen MsgBox- oder InputBox-Aufruf aus dem Text, der zuletzt in einem beliebigen Programm markiert wurde, oder aus der Zwischenablage, wenn nichts markiert ist, in das Formular. Kopieren legt diesen Text dann in die Zwischenablage, nur dort geändert, wo Sie den Aufruf geändert haben, zum Einfügen über der Markierung; jedes andere Beenden ändert nichts.</translation>
    </message>
</context>
<context>
    <name>ReadError</name>
    <message>
        <source>a string has no closing quote</source>
        <translation>Einer Zeichenfolge fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>the text ends inside the call; copy the whole call</source>
        <translation>Der Text endet mitten im Aufruf; kopieren Sie den ganzen Aufruf</translation>
    </message>
    <message>
        <source>the line ends inside the call; end it with &quot; _&quot; to go on with the call on the next line</source>
        <translation>Die Zeile endet mitten im Aufruf; beenden Sie sie mit „ _“, um den Aufruf in der nächsten Zeile fortzusetzen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of place</source>
        <translation>„%1“ steht an falscher Stelle</translation>
    </message>
    <message>
        <source>the call has no prompt; give the text the dialog is to show</source>
        <translation>Dem Aufruf fehlt der Prompt; geben Sie den Text an, den das Dialogfeld zeigen soll</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs its arguments in parentheses here</source>
        <translation>„%1“ braucht hier seine Argumente in Klammern</translation>
    </message>
    <message>
        <source>%1 has no argument named %2</source>
        <translation>%1 hat kein Argument namens %2</translation>
    </message>
    <message>
        <source>an argument without a name follows a named one; name it too, or move it before the named ones</source>
        <translation>Auf ein benanntes Argument folgt eines ohne Namen; benennen Sie es auch oder stellen Sie es vor die benannten</translation>
    </message>
    <message>
        <source>%1 takes at most %2 arguments</source>
        <translation>%1 nimmt höchstens %2 Argumente an</translation>
    </message>
    <message>
        <source>the call gives %1 twice</source>
        <translation>%1 steht zweimal im Aufruf</translation>
    </message>
    <message>
        <source>the value given for %1 is outside a Long&apos;s range, -2147483648 to 2147483647</source>
        <translation>%1 hat einen Wert außerhalb des Bereichs eines Long, -2147483648 bis 2147483647</translation>
    </message>
    <message>
        <source>the parentheses nest deeper than %1 levels</source>
        <translation>Die Klammern sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is not a whole number written in digits, &amp;H or &amp;O</source>
        <translation>%1 hat den Wert „%2“, der keine mit Ziffern, &amp;H oder &amp;O geschriebene ganze Zahl ist</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is too large for a Long</source>
        <translation>%1 hat den Wert „%2“, der für einen Long zu groß ist</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is read by VB6 as a negative Integer and by VB.NET as a positive number; end it with &amp; to make it a Long in both</source>
        <translation>%1 hat den Wert „%2“, den VB6 als negativen Integer und VB.NET als positive Zahl liest; hängen Sie &amp; an, damit er in beiden ein Long ist</translation>
    </message>
    <message>
        <source>the help file comes without a context number; give both or neither</source>
        <translation>Die Hilfedatei ist ohne Kontextnummer angegeben; geben Sie beide an oder keine</translation>
    </message>
    <message>
        <source>the context number comes without a help file; give both or neither</source>
        <translation>Die Kontextnummer ist ohne Hilfedatei angegeben; geben Sie beide an oder keine</translation>
    </message>
    <message>
        <source>the style %1 is negative</source>
        <translation>Der Stil %1 ist negativ</translation>
    </message>
    <message>
        <source>the style %1 holds %2, which Tasvorin knows no constant for</source>
        <translation>Der Stil %1 enthält %2, wofür Tasvorin keine Konstante kennt</translation>
    </message>
    <message>
        <source>the button code %1 is not one of the six button sets Tasvorin offers, whose codes are 0 to 5</source>
        <translation>Der Schaltflächencode %1 ist keine der sechs Schaltflächengruppen, die Tasvorin bietet; ihre Codes sind 0 bis 5</translation>
    </message>
    <message>
        <source>the icon code %1 is not one of the four icons Tasvorin offers, whose codes are 16, 32, 48 and 64</source>
        <translation>Der Symbolcode %1 ist keines der vier Symbole, die Tasvorin bietet; ihre Codes sind 16, 32, 48 und 64</translation>
    </message>
    <message>
        <source>the default button is button %1, but the box has no button %1</source>
        <translation>Die Standardschaltfläche ist Schaltfläche %1, das Feld hat aber keine Schaltfläche %1</translation>
    </message>
    <message>
        <source>the seconds to wait, %1, are negative; give 0 for a box that waits for a button</source>
        <translation>Die Wartezeit in Sekunden, %1, ist negativ; geben Sie 0 an, damit das Feld auf eine Schaltfläche wartet</translation>
    </message>
    <message>
        <source>the type %1 is neither 0 nor a sum of 1, 2, 4, 8, 16 and 64, the types Application.InputBox knows</source>
        <translation>Der Typ %1 ist weder 0 noch eine Summe aus 1, 2, 4, 8, 16 und 64, den Typen, die Application.InputBox kennt</translation>
    </message>
    <message>
        <source>the value given for %1 is not of the enumeration that argument takes</source>
        <translation>%1 hat einen Wert, der nicht zur Enumeration dieses Arguments gehört</translation>
    </message>
    <message>
        <source>the help navigator is not HelpNavigator.TopicId, the only one Tasvorin reads</source>
        <translation>Der Hilfenavigator ist nicht HelpNavigator.TopicId, der einzige, den Tasvorin liest</translation>
    </message>
    <message>
        <source>the prompt</source>
        <translation>Der Prompt</translation>
    </message>
    <message>
        <source>the style</source>
        <translation>Der Stil</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>Der Titel</translation>
    </message>
    <message>
        <source>the help file</source>
        <translation>Die Hilfedatei</translation>
    </message>
    <message>
        <source>the context number</source>
        <translation>Die Kontextnummer</translation>
    </message>
    <message>
        <source>the default text</source>
        <translation>Der Standardtext</translation>
    </message>
    <message>
        <source>the x position</source>
        <translation>Die X-Position</translation>
    </message>
    <message>
        <source>the y position</source>
        <translation>Die Y-Position</translation>
    </message>
    <message>
        <source>the seconds to wait</source>
        <translation>Die Wartezeit in Sekunden</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>Der Typ</translation>
    </message>
    <message>
        <source>the buttons</source>
        <translation>Die Schaltflächenangabe</translation>
    </message>
    <message>
        <source>the icon</source>
        <translation>Das Symbol</translation>
    </message>
    <message>
        <source>the default button</source>
        <translation>Die Standardschaltfläche</translation>
    </message>
    <message>
        <source>the options</source>
        <translation>Die Optionsangabe</translation>
    </message>
    <message>
        <source>the help file or Help button</source>
        <translation>Die Hilfedatei bzw. Hilfe-Schaltfläche</translation>
    </message>
    <message>
        <source>the help navigator</source>
        <translation>Der Hilfenavigator</translation>
    </message>
    <message>
        <source>Tasvorin cannot read this call: %1 (line %2, column %3).</source>
        <translation>Tasvorin kann diesen Aufruf nicht lesen: %1 (Zeile %2, Spalte %3).</translation>
    </message>
    <message>
        <source>there is no call of MsgBox, InputBox, Popup, MessageBox.Show or Application.InputBox in the text</source>
        <translation>Der Text enthält keinen Aufruf von MsgBox, InputBox, Popup, MessageBox.Show oder Application.InputBox</translation>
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
    <message>
        <source>Tasvorin cannot read the selected text: it is larger than %1 MiB.</source>
        <translation>Tasvorin kann den markierten Text nicht lesen: Er ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the selected text: it is not UTF-8 text.</source>
        <translation>Tasvorin kann den markierten Text nicht lesen: Er ist kein UTF-8-Text.</translation>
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
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Code in &amp;Texts {…}</source>
        <translation>Code in &amp;Texten {…}</translation>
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
    <name>tasvorin::LicencesFrm</name>
    <message>
        <source>Licences</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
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
        <translation>Ja / Nein / Abbrechen</translation>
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
    <message>
        <source>Tasvorin cannot read the clipboard: it holds no text.</source>
        <translation>Tasvorin kann die Zwischenablage nicht lesen: Sie enthält keinen Text.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read this call: the name of its variable holds a line break.</source>
        <translation>Tasvorin kann diesen Aufruf nicht lesen: Der Name seiner Variablen enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>&amp;Licences...</source>
        <translation>&amp;Lizenzen...</translation>
    </message>
    <message>
        <source>The code calls %1, which Tasvorin writes in %2 only: the dialect is now %3.</source>
        <translation>Der Code ruft %1 auf, das Tasvorin nur in %2 schreibt: Der Dialekt ist jetzt %3.</translation>
    </message>
    <message>
        <source>Code in Texts is on for this window: the texts hold code.</source>
        <translation>Code in Texten ist für dieses Fenster eingeschaltet: Die Texte enthalten Code.</translation>
    </message>
    <message>
        <source>Copy writes the statement anew: you chose its result form or dialect in the Options menu.</source>
        <translation>Kopieren schreibt die Anweisung neu: Sie haben im Menü Optionen ihre Ergebnisform oder ihren Dialekt gewählt.</translation>
    </message>
    <message>
        <source>The line tests for %1, which %2 never gives.</source>
        <translation>Die Zeile prüft auf %1, das %2 nie liefert.</translation>
    </message>
    <message>
        <source>The line is written in %1: the dialect is %1 for this window.</source>
        <translation>Die Zeile ist in %1 geschrieben: Der Dialekt ist für dieses Fenster %1.</translation>
    </message>
    <message>
        <source>The code holds more than one MsgBox or InputBox call; the first one was read.</source>
        <translation>Der Code enthält mehr als einen MsgBox- oder InputBox-Aufruf; der erste wurde gelesen.</translation>
    </message>
    <message>
        <source>Kept as written: %1, %2.</source>
        <translation>Wie geschrieben übernommen: %1, %2.</translation>
    </message>
    <message>
        <source>Replaced by your choice: %1, formerly %2.</source>
        <translation>Durch Ihre Auswahl ersetzt: %1, bisher %2.</translation>
    </message>
    <message>
        <source>Nothing was copied: the line would need more than %1 line continuations, and the VB6 and VBA editor takes no more in one statement. Shorten the texts, or choose another dialect under Options &gt; Dialect.</source>
        <translation>Nichts wurde kopiert: Die Zeile bräuchte mehr als %1 Zeilenfortsetzungen, und der Editor von VB6 und VBA nimmt in einer Anweisung nicht mehr. Kürzen Sie die Texte, oder wählen Sie unter Optionen &gt; Dialekt einen anderen Dialekt.</translation>
    </message>
    <message>
        <source>This cannot be assigned to.</source>
        <translation>Dem kann nichts zugewiesen werden.</translation>
    </message>
    <message>
        <source>%1 cannot assign to the variable&apos;s text; Copy writes it as typed.</source>
        <translation>%1 kann dem Text der Variablen nichts zuweisen; Kopieren schreibt ihn wie eingegeben.</translation>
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
    <message>
        <source>VB.NET&apos;s MsgBox and InputBox take no help file.</source>
        <translation>MsgBox und InputBox von VB.NET nehmen keine Hilfedatei an.</translation>
    </message>
    <message>
        <source>%1 takes only a whole number from -2147483648 to 2147483647; it stays as it was.</source>
        <translation>%1 nimmt nur eine ganze Zahl von -2147483648 bis 2147483647 an; sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 is written in %2 only; choose it under Options &gt; Dialect.</source>
        <translation>%1 gibt es nur in %2; wählen Sie den Dialekt unter Optionen &gt; Dialekt.</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>F&amp;unction:</source>
        <translation>F&amp;unktion:</translation>
    </message>
    <message>
        <source>C&amp;lose after (seconds):</source>
        <translation>Sch&amp;ließen nach (Sekunden):</translation>
    </message>
    <message>
        <source>0: waits for a button</source>
        <translation>0: wartet auf eine Schaltfläche</translation>
    </message>
    <message>
        <source>Ty&amp;pe:</source>
        <translation>Ty&amp;p:</translation>
    </message>
    <message>
        <source>2: text</source>
        <translation>2: Text</translation>
    </message>
    <message>
        <source>0 formula, 1 number, 2 text, 4 logical, 8 range, 16 error, 64 array; add them to take more than one.</source>
        <translation>0 Formel, 1 Zahl, 2 Text, 4 Wahrheitswert, 8 Bereich, 16 Fehlerwert, 64 Matrix; addieren Sie die Werte, um mehrere zuzulassen.</translation>
    </message>
    <message>
        <source>&amp;X position (points):</source>
        <translation>&amp;X-Position (Punkt):</translation>
    </message>
    <message>
        <source>&amp;Y position (points):</source>
        <translation>&amp;Y-Position (Punkt):</translation>
    </message>
    <message>
        <source>The seconds must be a whole number from 0 to 2147483647.</source>
        <translation>Die Sekunden müssen eine ganze Zahl von 0 bis 2147483647 sein.</translation>
    </message>
    <message>
        <source>The type must be 0 or a sum of 1, 2, 4, 8, 16 and 64.</source>
        <translation>Der Typ muss 0 oder eine Summe aus 1, 2, 4, 8, 16 und 64 sein.</translation>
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
<context>
    <name>tasvorin::Resident</name>
    <message>
        <source>Another program holds Ctrl+Shift+M, so Tasvorin cannot use it. Choose Edit Selection from Tasvorin&apos;s icon in the notification area instead.</source>
        <translation>Ein anderes Programm belegt Strg+Umschalt+M, daher kann Tasvorin die Tasten nicht verwenden. Wählen Sie stattdessen „Auswahl bearbeiten“ am Tasvorin-Symbol im Infobereich.</translation>
    </message>
    <message>
        <source>Tasvorin copied nothing: keys were held down too long, or another window came to the front.</source>
        <translation>Tasvorin hat nichts kopiert: Tasten wurden zu lange gedrückt gehalten, oder ein anderes Fenster kam in den Vordergrund.</translation>
    </message>
    <message>
        <source>The selection is larger than 16 MiB, too large to be a call. The clipboard holds what it held before.</source>
        <translation>Die Auswahl ist größer als 16 MiB, zu groß für einen Aufruf. Die Zwischenablage enthält, was sie vorher enthielt.</translation>
    </message>
    <message>
        <source>The window the selection came from is gone: the code is on the clipboard, to paste yourself.</source>
        <translation>Das Fenster, aus dem die Auswahl stammt, ist nicht mehr da: Der Code liegt in der Zwischenablage, damit Sie ihn selbst einfügen.</translation>
    </message>
    <message>
        <source>The code could not be pasted where the selection was: it is on the clipboard, to paste yourself.</source>
        <translation>Der Code konnte nicht an der Stelle der Auswahl eingefügt werden: Er liegt in der Zwischenablage, damit Sie ihn selbst einfügen.</translation>
    </message>
    <message>
        <source>Another program keeps the clipboard busy, so Tasvorin copied and pasted nothing. Try again in a moment.</source>
        <translation>Ein anderes Programm blockiert die Zwischenablage, daher hat Tasvorin nichts kopiert und nichts eingefügt. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Another program kept the clipboard busy, so it could not be given back what it held before.</source>
        <translation>Ein anderes Programm hat die Zwischenablage blockiert, daher konnte ihr früherer Inhalt nicht wiederhergestellt werden.</translation>
    </message>
</context>
<context>
    <name>tasvorin::ResidentTray</name>
    <message>
        <source>New Dialog</source>
        <translation>Neuer Dialog</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Auswahl bearbeiten</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Mit Windows starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tasvorin: select a call in any program and press Ctrl+Shift+M</source>
        <translation>Tasvorin: Markieren Sie in einem beliebigen Programm einen Aufruf und drücken Sie Strg+Umschalt+M</translation>
    </message>
    <message>
        <source>Tasvorin runs already: press Ctrl+Shift+M in any program, or use its icon in the notification area.</source>
        <translation>Tasvorin läuft bereits: Drücken Sie in einem beliebigen Programm Strg+Umschalt+M, oder verwenden Sie das Tasvorin-Symbol im Infobereich.</translation>
    </message>
</context>
<context>
    <name>tasvorin::WindowsPlatform</name>
    <message>
        <source>Windows could not show the message box.</source>
        <translation>Windows konnte das Meldungsfeld nicht anzeigen.</translation>
    </message>
    <message>
        <source> (error %1)</source>
        <translation> (Fehler %1)</translation>
    </message>
</context>
</TS>
