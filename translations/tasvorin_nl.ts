<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>Enter a number, TRUE or FALSE.</source>
        <translation>Voer een getal, TRUE of FALSE in.</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Voer een getal in.</translation>
    </message>
    <message>
        <source>Enter TRUE or FALSE.</source>
        <translation>Voer TRUE of FALSE in.</translation>
    </message>
    <message>
        <source>There is no workbook here: a formula, a range or an array is taken as text.</source>
        <translation>Hier is geen werkmap: een formule, een bereik of een matrix wordt als tekst genomen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes ready-to-paste Visual Basic MsgBox and InputBox lines.
Describe the dialog in the window; Copy puts its line on the clipboard.</source>
        <translation>Schrijft Visual Basic-regels met MsgBox en InputBox, klaar om te plakken.
Beschrijf het dialoogvenster in het venster; Kopiëren zet de regel op het Klembord.</translation>
    </message>
    <message>
        <source>Tasvorin needs a graphical display and none was found: run it from a desktop session, or start a virtual one with &apos;Xvfb :99 &amp;&apos; and run it with DISPLAY=:99.</source>
        <translation>Tasvorin heeft een grafisch beeldscherm nodig en er is er geen gevonden: start het vanuit een desktopsessie, of start een virtueel scherm met &apos;Xvfb :99 &amp;&apos; en voer het uit met DISPLAY=:99.</translation>
    </message>
    <message>
        <source>Copy also writes the code to standard output and ends the program with status 0; leaving any other way writes nothing and ends it with status 1.
Example, in Vim: :r !tasvorin --stdout 2&gt;/dev/null</source>
        <translation>Kopiëren schrijft de code ook naar de standaarduitvoer en beëindigt het programma met status 0; op een andere manier afsluiten schrijft niets en eindigt met status 1.
Voorbeeld, in Vim: :r !tasvorin --stdout 2&gt;/dev/null</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from standard input into the form first. Copy then writes that input to standard output again, changed only where you changed the call, and ends the program with status 0; leaving any other way writes it back unchanged and ends it with status 1.
Example, in Vim: select the lines with V, press : and type
!tasvorin --edit 2&gt;/dev/null</source>
        <translation>Leest eerst een MsgBox- of InputBox-aanroep van de standaardinvoer in het formulier. Kopiëren schrijft die invoer daarna weer naar de standaarduitvoer, alleen gewijzigd waar u de aanroep hebt gewijzigd, en beëindigt het programma met status 0; op een andere manier afsluiten schrijft haar ongewijzigd terug en eindigt met status 1.
Voorbeeld, in Vim: selecteer de regels met V, druk op : en typ
!tasvorin --edit 2&gt;/dev/null</translation>
    </message>
    <message>
        <source>Checks the dialog calls of Visual Basic files and directories, one finding a line; needs no display.
tasvorin --check --help tells more.</source>
        <translation>Controleert de dialoogaanroepen in Visual Basic-bestanden en -mappen, één bevinding per regel; heeft geen scherm nodig.
tasvorin --check --help vertelt meer.</translation>
    </message>
    <message>
        <source>Serves editors as a language server over standard input and output (LSP); needs no display.</source>
        <translation>Bedient editors als taalserver via standaardinvoer en -uitvoer (LSP); heeft geen scherm nodig.</translation>
    </message>
    <message>
        <source>Windows: stays in the notification area. Select a MsgBox or InputBox call in any program and press Ctrl+Shift+M: the window opens on it, and Copy puts the changed call in the selection&apos;s place.</source>
        <translation>Windows: blijft in het systeemvak. Selecteer in een willekeurig programma een aanroep van MsgBox of InputBox en druk op Ctrl+Shift+M: het venster opent ermee, en Kopiëren zet de gewijzigde aanroep op de plaats van de selectie.</translation>
    </message>
    <message>
        <source>tasvorin --resident runs on Windows only.</source>
        <translation>tasvorin --resident werkt alleen onder Windows.</translation>
    </message>
    <message>
        <source>Tasvorin does not know the option &apos;%1&apos;; tasvorin --help lists the ones it knows.</source>
        <translation>Tasvorin kent de optie &apos;%1&apos; niet; tasvorin --help toont de opties die het kent.</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from the text last selected in any program, or from the clipboard where nothing is selected, into the form first. Copy then puts that text on the clipboard, changed only where you changed the call, to be pasted over the selection; leaving any other way changes nothing.</source>
        <translation>Leest eerst een MsgBox- of InputBox-aanroep in het formulier uit de tekst die het laatst in een willekeurig programma is geselecteerd, of van het Klembord als er niets is geselecteerd. Kopiëren zet die tekst daarna op het Klembord, alleen gewijzigd waar u de aanroep hebt gewijzigd, om over de selectie te plakken; op een andere manier afsluiten wijzigt niets.</translation>
    </message>
</context>
<context>
    <name>ReadError</name>
    <message>
        <source>a string has no closing quote</source>
        <translation>een tekenreeks heeft geen afsluitend aanhalingsteken</translation>
    </message>
    <message>
        <source>the text ends inside the call; copy the whole call</source>
        <translation>de tekst eindigt midden in de aanroep; kopieer de hele aanroep</translation>
    </message>
    <message>
        <source>the line ends inside the call; end it with &quot; _&quot; to go on with the call on the next line</source>
        <translation>de regel eindigt midden in de aanroep; sluit hem af met &apos; _&apos; om de aanroep op de volgende regel voort te zetten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of place</source>
        <translation>&apos;%1&apos; staat op de verkeerde plaats</translation>
    </message>
    <message>
        <source>the call has no prompt; give the text the dialog is to show</source>
        <translation>de aanroep heeft geen prompt; geef de tekst op die het dialoogvenster moet tonen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs its arguments in parentheses here</source>
        <translation>&apos;%1&apos; heeft hier zijn argumenten tussen haakjes nodig</translation>
    </message>
    <message>
        <source>%1 has no argument named %2</source>
        <translation>%1 heeft geen argument met de naam %2</translation>
    </message>
    <message>
        <source>an argument without a name follows a named one; name it too, or move it before the named ones</source>
        <translation>een argument zonder naam volgt op een benoemd argument; geef het ook een naam of zet het vóór de benoemde argumenten</translation>
    </message>
    <message>
        <source>%1 takes at most %2 arguments</source>
        <translation>%1 accepteert hoogstens %2 argumenten</translation>
    </message>
    <message>
        <source>the call gives %1 twice</source>
        <translation>%1 staat twee keer in de aanroep</translation>
    </message>
    <message>
        <source>the value given for %1 is outside a Long&apos;s range, -2147483648 to 2147483647</source>
        <translation>de waarde voor %1 valt buiten het bereik van een Long, -2147483648 tot en met 2147483647</translation>
    </message>
    <message>
        <source>the parentheses nest deeper than %1 levels</source>
        <translation>de haakjes zijn dieper dan %1 niveaus genest</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is not a whole number written in digits, &amp;H or &amp;O</source>
        <translation>&apos;%2&apos;, gegeven voor %1, is geen geheel getal in cijfers, met &amp;H of met &amp;O</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is too large for a Long</source>
        <translation>&apos;%2&apos;, gegeven voor %1, is te groot voor een Long</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is read by VB6 as a negative Integer and by VB.NET as a positive number; end it with &amp; to make it a Long in both</source>
        <translation>VB6 leest &apos;%2&apos;, gegeven voor %1, als een negatieve Integer en VB.NET als een positief getal; zet er &amp; achter om er in beide een Long van te maken</translation>
    </message>
    <message>
        <source>the help file comes without a context number; give both or neither</source>
        <translation>het Help-bestand staat er zonder contextnummer; geef ze allebei of geen van beide</translation>
    </message>
    <message>
        <source>the context number comes without a help file; give both or neither</source>
        <translation>het contextnummer staat er zonder Help-bestand; geef ze allebei of geen van beide</translation>
    </message>
    <message>
        <source>the style %1 is negative</source>
        <translation>de stijl %1 is negatief</translation>
    </message>
    <message>
        <source>the style %1 holds %2, which Tasvorin knows no constant for</source>
        <translation>de stijl %1 bevat %2, waarvoor Tasvorin geen constante kent</translation>
    </message>
    <message>
        <source>the button code %1 is not one of the six button sets Tasvorin offers, whose codes are 0 to 5</source>
        <translation>de knopcode %1 is geen van de zes knoppensets die Tasvorin biedt, met de codes 0 tot en met 5</translation>
    </message>
    <message>
        <source>the icon code %1 is not one of the four icons Tasvorin offers, whose codes are 16, 32, 48 and 64</source>
        <translation>de pictogramcode %1 is geen van de vier pictogrammen die Tasvorin biedt, met de codes 16, 32, 48 en 64</translation>
    </message>
    <message>
        <source>the default button is button %1, but the box has no button %1</source>
        <translation>de standaardknop is knop %1, maar het venster heeft geen knop %1</translation>
    </message>
    <message>
        <source>the seconds to wait, %1, are negative; give 0 for a box that waits for a button</source>
        <translation>de wachttijd in seconden, %1, is negatief; geef 0 op voor een venster dat op een knop wacht</translation>
    </message>
    <message>
        <source>the type %1 is neither 0 nor a sum of 1, 2, 4, 8, 16 and 64, the types Application.InputBox knows</source>
        <translation>het type %1 is geen 0 en ook geen som van 1, 2, 4, 8, 16 en 64, de typen die Application.InputBox kent</translation>
    </message>
    <message>
        <source>the value given for %1 is not of the enumeration that argument takes</source>
        <translation>de waarde voor %1 hoort niet bij de opsomming die dat argument verwacht</translation>
    </message>
    <message>
        <source>the help navigator is not HelpNavigator.TopicId, the only one Tasvorin reads</source>
        <translation>de Help-navigator is niet HelpNavigator.TopicId, de enige die Tasvorin leest</translation>
    </message>
    <message>
        <source>the prompt</source>
        <translation>de prompt</translation>
    </message>
    <message>
        <source>the style</source>
        <translation>de stijl</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>de titel</translation>
    </message>
    <message>
        <source>the help file</source>
        <translation>het Help-bestand</translation>
    </message>
    <message>
        <source>the context number</source>
        <translation>het contextnummer</translation>
    </message>
    <message>
        <source>the default text</source>
        <translation>de standaardtekst</translation>
    </message>
    <message>
        <source>the x position</source>
        <translation>de X-positie</translation>
    </message>
    <message>
        <source>the y position</source>
        <translation>de Y-positie</translation>
    </message>
    <message>
        <source>the seconds to wait</source>
        <translation>de wachttijd in seconden</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>het type</translation>
    </message>
    <message>
        <source>the buttons</source>
        <translation>de knoppenset</translation>
    </message>
    <message>
        <source>the icon</source>
        <translation>het pictogram</translation>
    </message>
    <message>
        <source>the default button</source>
        <translation>de standaardknop</translation>
    </message>
    <message>
        <source>the options</source>
        <translation>de optieset</translation>
    </message>
    <message>
        <source>the help file or Help button</source>
        <translation>het Help-bestand of de Help-knop</translation>
    </message>
    <message>
        <source>the help navigator</source>
        <translation>de Help-navigator</translation>
    </message>
    <message>
        <source>Tasvorin cannot read this call: %1 (line %2, column %3).</source>
        <translation>Tasvorin kan deze aanroep niet lezen: %1 (regel %2, kolom %3).</translation>
    </message>
    <message>
        <source>there is no call of MsgBox, InputBox, Popup, MessageBox.Show or Application.InputBox in the text</source>
        <translation>de tekst bevat geen aanroep van MsgBox, InputBox, Popup, MessageBox.Show of Application.InputBox</translation>
    </message>
</context>
<context>
    <name>tasvorin::AboutFrm</name>
    <message>
        <source>About Tas-Vorin</source>
        <translation>Info over Tas-Vorin</translation>
    </message>
    <message>
        <source>Blinking spider</source>
        <translation>Knipperende spin</translation>
    </message>
    <message>
        <source>Tas-Vorin V1.0</source>
        <translation>Tas-Vorin V1.0</translation>
    </message>
    <message>
        <source>The Tasvorin team</source>
        <translation>Het Tasvorin-team</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodeInput</name>
    <message>
        <source>Tasvorin cannot read standard input: it is larger than %1 MiB.</source>
        <translation>Tasvorin kan de standaardinvoer niet lezen: die is groter dan %1 MiB.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read standard input: it is not UTF-8 text.</source>
        <translation>Tasvorin kan de standaardinvoer niet lezen: het is geen UTF-8-tekst.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the selected text: it is larger than %1 MiB.</source>
        <translation>Tasvorin kan de geselecteerde tekst niet lezen: die is groter dan %1 MiB.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the selected text: it is not UTF-8 text.</source>
        <translation>Tasvorin kan de geselecteerde tekst niet lezen: het is geen UTF-8-tekst.</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodeOptions</name>
    <message>
        <source>&amp;Assign to Variable</source>
        <translation>&amp;Toewijzen aan variabele</translation>
    </message>
    <message>
        <source>&amp;Call Without Result</source>
        <translation>&amp;Aanroepen zonder resultaat</translation>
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
        <translation>VB&amp;6, VBA en twinBASIC</translation>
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
        <translation>&amp;Benoemde constanten</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>&amp;Resultaat</translation>
    </message>
    <message>
        <source>&amp;Dialect</source>
        <translation>&amp;Dialect</translation>
    </message>
    <message>
        <source>ASCII-&amp;Safe Text</source>
        <translation>&amp;Tekst alleen in ASCII</translation>
    </message>
    <message>
        <source> or </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Code in &amp;Texts {…}</source>
        <translation>&amp;Code in teksten {…}</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodePane</name>
    <message>
        <source>&apos; A text longer than %1 characters is shown shortened, with its length; Copy copies it whole.</source>
        <translation>&apos; Een tekst van meer dan %1 tekens wordt ingekort getoond, met zijn lengte; Kopiëren kopieert hem volledig.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>... (%1 characters)</source>
        <translation>... (%1 tekens)</translation>
    </message>
</context>
<context>
    <name>tasvorin::LicencesFrm</name>
    <message>
        <source>Licences</source>
        <translation>Licenties</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>tasvorin::MainFrm</name>
    <message>
        <source>Please select an icon.</source>
        <translation>Selecteer een pictogram.</translation>
    </message>
    <message>
        <source>You can&apos;t select an icon for an inputbox.</source>
        <translation>Voor een invoervak kunt u geen pictogram selecteren.</translation>
    </message>
    <message>
        <source>The code could not be copied to the clipboard.</source>
        <translation>De code kon niet naar het Klembord worden gekopieerd.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Read Code from Clipboard</source>
        <translation>Code van Klembord &amp;lezen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Code Pane</source>
        <translation>&amp;Codevenster</translation>
    </message>
    <message>
        <source>&amp;More Dialog Options...</source>
        <translation>&amp;Meer dialoogopties...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info over Tasvorin</translation>
    </message>
    <message>
        <source>Message Box</source>
        <translation>Berichtvenster</translation>
    </message>
    <message>
        <source>Use this option for message boxes.</source>
        <translation>Gebruik deze optie voor berichtvensters.</translation>
    </message>
    <message>
        <source>Input Box   </source>
        <translation>Invoervak   </translation>
    </message>
    <message>
        <source>Use this when you want a inputbox.</source>
        <translation>Gebruik deze optie voor een invoervak.</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Voorbeeld</translation>
    </message>
    <message>
        <source>Click here to preview your master-creation.</source>
        <translation>Klik hier voor een voorbeeld van uw meesterwerk.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Click here to copy the code to the clipboard.</source>
        <translation>Klik hier om de code naar het Klembord te kopiëren.</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Alles &amp;wissen</translation>
    </message>
    <message>
        <source>Click here to clear all the entries.</source>
        <translation>Klik hier om alle invoer te wissen.</translation>
    </message>
    <message>
        <source>DUH....wonders whats this for??</source>
        <translation>TJA....waar zou deze voor dienen??</translation>
    </message>
    <message>
        <source>Button Options</source>
        <translation>Knoppen</translation>
    </message>
    <message>
        <source>Select a button-option</source>
        <translation>Selecteer de knoppen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Insert all your text which you want to appear in the dialogbox.</source>
        <translation>Voer alle tekst in die in het dialoogvenster moet verschijnen.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Pictogram</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Regel 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Regel 2</translation>
    </message>
    <message>
        <source>Line 3</source>
        <translation>Regel 3</translation>
    </message>
    <message>
        <source>The variable:</source>
        <translation>Variabele:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK / Cancel</source>
        <translation>OK/Annul.</translation>
    </message>
    <message>
        <source>Yes / No</source>
        <translation>Ja/Nee</translation>
    </message>
    <message>
        <source>Retry / Cancel</source>
        <translation>Opnieuw/Annul.</translation>
    </message>
    <message>
        <source>Yes / No / Cancel</source>
        <translation>Ja/Nee/Annuleren</translation>
    </message>
    <message>
        <source>Abort / Retry / Ignore</source>
        <translation>Afbreken/Opnieuw/Negeren</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Exclamation</source>
        <translation>Uitroepteken</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the clipboard: it holds no text.</source>
        <translation>Tasvorin kan het Klembord niet lezen: het bevat geen tekst.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read this call: the name of its variable holds a line break.</source>
        <translation>Tasvorin kan deze aanroep niet lezen: de naam van de variabele bevat een regeleinde.</translation>
    </message>
    <message>
        <source>&amp;Licences...</source>
        <translation>&amp;Licenties...</translation>
    </message>
    <message>
        <source>The code calls %1, which Tasvorin writes in %2 only: the dialect is now %3.</source>
        <translation>De code roept %1 aan, dat Tasvorin alleen in %2 schrijft: het dialect is nu %3.</translation>
    </message>
    <message>
        <source>Code in Texts is on for this window: the texts hold code.</source>
        <translation>Code in teksten staat aan voor dit venster: de teksten bevatten code.</translation>
    </message>
    <message>
        <source>Copy writes the statement anew: you chose its result form or dialect in the Options menu.</source>
        <translation>Kopiëren schrijft de opdracht opnieuw: u hebt de resultaatvorm of het dialect gekozen in het menu Opties.</translation>
    </message>
    <message>
        <source>The line tests for %1, which %2 never gives.</source>
        <translation>De regel test op %1, dat %2 nooit geeft.</translation>
    </message>
    <message>
        <source>The line is written in %1: the dialect is %1 for this window.</source>
        <translation>De regel is in %1 geschreven: het dialect is %1 voor dit venster.</translation>
    </message>
    <message>
        <source>The code holds more than one MsgBox or InputBox call; the first one was read.</source>
        <translation>De code bevat meer dan één MsgBox- of InputBox-aanroep; de eerste is gelezen.</translation>
    </message>
    <message>
        <source>Kept as written: %1, %2.</source>
        <translation>Zoals geschreven overgenomen: %1, %2.</translation>
    </message>
    <message>
        <source>Replaced by your choice: %1, formerly %2.</source>
        <translation>Door uw keuze vervangen: %1, voorheen %2.</translation>
    </message>
    <message>
        <source>Nothing was copied: the line would need more than %1 line continuations, and the VB6 and VBA editor takes no more in one statement. Shorten the texts, or choose another dialect under Options &gt; Dialect.</source>
        <translation>Er is niets gekopieerd: de regel zou meer dan %1 regelvoortzettingen nodig hebben, en de editor van VB6 en VBA neemt er niet meer in één instructie. Maak de teksten korter, of kies een ander dialect onder Opties &gt; Dialect.</translation>
    </message>
    <message>
        <source>This cannot be assigned to.</source>
        <translation>Hieraan kan niets worden toegewezen.</translation>
    </message>
    <message>
        <source>%1 cannot assign to the variable&apos;s text; Copy writes it as typed.</source>
        <translation>%1 kan niets toewijzen aan de tekst van de variabele; Kopiëren schrijft hem zoals getypt.</translation>
    </message>
</context>
<context>
    <name>tasvorin::MoreOptionsDialog</name>
    <message>
        <source>First</source>
        <translation>Eerste</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Tweede</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Derde</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Vierde</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>The help file and the context number go together: give both or neither.</source>
        <translation>Het Help-bestand en het contextnummer horen bij elkaar: geef ze allebei of geen van beide op.</translation>
    </message>
    <message>
        <source>These apply to a message box only.</source>
        <translation>Deze gelden alleen voor een berichtvenster.</translation>
    </message>
    <message>
        <source>These apply to an input box only.</source>
        <translation>Deze gelden alleen voor een invoervak.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>More Dialog Options</source>
        <translation>Meer dialoogopties</translation>
    </message>
    <message>
        <source>Message box</source>
        <translation>Berichtvenster</translation>
    </message>
    <message>
        <source>&amp;Default button:</source>
        <translation>Standaard&amp;knop:</translation>
    </message>
    <message>
        <source>&amp;Application modal</source>
        <translation>Modaal voor &amp;applicatie</translation>
    </message>
    <message>
        <source>S&amp;ystem modal</source>
        <translation>Modaal voor &amp;systeem</translation>
    </message>
    <message>
        <source>The dialog stays above every other window.</source>
        <translation>Het dialoogvenster blijft boven alle andere vensters.</translation>
    </message>
    <message>
        <source>Modality:</source>
        <translation>Modaliteit:</translation>
    </message>
    <message>
        <source>Help button</source>
        <translation>Knop Help</translation>
    </message>
    <message>
        <source>Text aligned right</source>
        <translation>Tekst rechts uitgelijnd</translation>
    </message>
    <message>
        <source>Right-to-left reading</source>
        <translation>Lezen van rechts naar links</translation>
    </message>
    <message>
        <source>Set foreground</source>
        <translation>Op de voorgrond</translation>
    </message>
    <message>
        <source>Help, for both kinds</source>
        <translation>Help, voor beide soorten</translation>
    </message>
    <message>
        <source>Input box</source>
        <translation>Invoervak</translation>
    </message>
    <message>
        <source>Help &amp;file:</source>
        <translation>Help-&amp;bestand:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>&amp;Context number:</source>
        <translation>&amp;Contextnummer:</translation>
    </message>
    <message>
        <source>Default &amp;text:</source>
        <translation>Standaard&amp;tekst:</translation>
    </message>
    <message>
        <source>&amp;X position (twips):</source>
        <translation>&amp;X-positie (twips):</translation>
    </message>
    <message>
        <source>centred across the screen</source>
        <translation>horizontaal gecentreerd</translation>
    </message>
    <message>
        <source>&amp;Y position (twips):</source>
        <translation>&amp;Y-positie (twips):</translation>
    </message>
    <message>
        <source>a third of the way down</source>
        <translation>op een derde van boven</translation>
    </message>
    <message>
        <source>From the screen&apos;s left edge.</source>
        <translation>Vanaf de linkerrand van het scherm.</translation>
    </message>
    <message>
        <source>From the screen&apos;s top edge.</source>
        <translation>Vanaf de bovenrand van het scherm.</translation>
    </message>
    <message>
        <source>The context number</source>
        <translation>Het contextnummer</translation>
    </message>
    <message>
        <source>The X position</source>
        <translation>De X-positie</translation>
    </message>
    <message>
        <source>The Y position</source>
        <translation>De Y-positie</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647.</source>
        <translation>%1 moet een geheel getal van -2147483648 tot 2147483647 zijn.</translation>
    </message>
    <message>
        <source>Give the context number too, or clear the help file.</source>
        <translation>Geef ook het contextnummer op, of wis het Help-bestand.</translation>
    </message>
    <message>
        <source>Give the help file too, or clear the context number.</source>
        <translation>Geef ook het Help-bestand op, of wis het contextnummer.</translation>
    </message>
    <message>
        <source>VB.NET&apos;s MsgBox and InputBox take no help file.</source>
        <translation>MsgBox en InputBox van VB.NET nemen geen Help-bestand aan.</translation>
    </message>
    <message>
        <source>%1 takes only a whole number from -2147483648 to 2147483647; it stays as it was.</source>
        <translation>%1 accepteert alleen een geheel getal van -2147483648 tot 2147483647; de waarde blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>%1 is written in %2 only; choose it under Options &gt; Dialect.</source>
        <translation>%1 bestaat alleen in %2; kies dat dialect onder Opties &gt; Dialect.</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Functie</translation>
    </message>
    <message>
        <source>F&amp;unction:</source>
        <translation>F&amp;unctie:</translation>
    </message>
    <message>
        <source>C&amp;lose after (seconds):</source>
        <translation>S&amp;luiten na (seconden):</translation>
    </message>
    <message>
        <source>0: waits for a button</source>
        <translation>0: wacht op een knop</translation>
    </message>
    <message>
        <source>Ty&amp;pe:</source>
        <translation>Ty&amp;pe:</translation>
    </message>
    <message>
        <source>2: text</source>
        <translation>2: tekst</translation>
    </message>
    <message>
        <source>0 formula, 1 number, 2 text, 4 logical, 8 range, 16 error, 64 array; add them to take more than one.</source>
        <translation>0 formule, 1 getal, 2 tekst, 4 logische waarde, 8 bereik, 16 fout, 64 matrix; tel ze op om er meer toe te staan.</translation>
    </message>
    <message>
        <source>&amp;X position (points):</source>
        <translation>&amp;X-positie (punten):</translation>
    </message>
    <message>
        <source>&amp;Y position (points):</source>
        <translation>&amp;Y-positie (punten):</translation>
    </message>
    <message>
        <source>The seconds must be a whole number from 0 to 2147483647.</source>
        <translation>De seconden moeten een geheel getal van 0 tot 2147483647 zijn.</translation>
    </message>
    <message>
        <source>The type must be 0 or a sum of 1, 2, 4, 8, 16 and 64.</source>
        <translation>Het type moet 0 of een som van 1, 2, 4, 8, 16 en 64 zijn.</translation>
    </message>
</context>
<context>
    <name>tasvorin::Preview</name>
    <message>
        <source>Please enter a title first.</source>
        <translation>Voer eerst een titel in.</translation>
    </message>
    <message>
        <source>ENTER TITLE</source>
        <translation>TITEL INVOEREN</translation>
    </message>
</context>
<context>
    <name>tasvorin::Resident</name>
    <message>
        <source>Another program holds Ctrl+Shift+M, so Tasvorin cannot use it. Choose Edit Selection from Tasvorin&apos;s icon in the notification area instead.</source>
        <translation>Een ander programma gebruikt Ctrl+Shift+M, dus Tasvorin kan die toetsen niet gebruiken. Kies in plaats daarvan Selectie bewerken bij het pictogram van Tasvorin in het systeemvak.</translation>
    </message>
    <message>
        <source>Tasvorin copied nothing: keys were held down too long, or another window came to the front.</source>
        <translation>Tasvorin heeft niets gekopieerd: er werden te lang toetsen ingedrukt, of een ander venster kwam op de voorgrond.</translation>
    </message>
    <message>
        <source>The selection is larger than 16 MiB, too large to be a call. The clipboard holds what it held before.</source>
        <translation>De selectie is groter dan 16 MiB, te groot voor een aanroep. Het Klembord bevat wat het eerder bevatte.</translation>
    </message>
    <message>
        <source>The window the selection came from is gone: the code is on the clipboard, to paste yourself.</source>
        <translation>Het venster waaruit de selectie kwam, is weg: de code staat op het Klembord, zodat u hem zelf kunt plakken.</translation>
    </message>
    <message>
        <source>The code could not be pasted where the selection was: it is on the clipboard, to paste yourself.</source>
        <translation>De code kon niet op de plaats van de selectie worden geplakt: hij staat op het Klembord, zodat u hem zelf kunt plakken.</translation>
    </message>
    <message>
        <source>Another program keeps the clipboard busy, so Tasvorin copied and pasted nothing. Try again in a moment.</source>
        <translation>Een ander programma houdt het Klembord bezet, dus Tasvorin heeft niets gekopieerd of geplakt. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>Another program kept the clipboard busy, so it could not be given back what it held before.</source>
        <translation>Een ander programma hield het Klembord bezet, dus de eerdere inhoud kon niet worden teruggezet.</translation>
    </message>
</context>
<context>
    <name>tasvorin::ResidentTray</name>
    <message>
        <source>New Dialog</source>
        <translation>Nieuw dialoogvenster</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Selectie bewerken</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Starten met Windows</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Tasvorin: select a call in any program and press Ctrl+Shift+M</source>
        <translation>Tasvorin: selecteer in een willekeurig programma een aanroep en druk op Ctrl+Shift+M</translation>
    </message>
    <message>
        <source>Tasvorin runs already: press Ctrl+Shift+M in any program, or use its icon in the notification area.</source>
        <translation>Tasvorin draait al: druk in een willekeurig programma op Ctrl+Shift+M, of gebruik het pictogram in het systeemvak.</translation>
    </message>
</context>
<context>
    <name>tasvorin::WindowsPlatform</name>
    <message>
        <source>Windows could not show the message box.</source>
        <translation>Windows kon het berichtvenster niet weergeven.</translation>
    </message>
    <message>
        <source> (error %1)</source>
        <translation> (fout %1)</translation>
    </message>
</context>
</TS>
