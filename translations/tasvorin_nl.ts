<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes ready-to-paste Visual Basic MsgBox and InputBox lines.
Describe the dialog in the window; Copy puts its line on the clipboard.</source>
        <translation>Schrijft Visual Basic-regels met MsgBox en InputBox, klaar om te plakken.
Beschrijf het dialoogvenster in het venster; Kopiëren zet de regel op het Klembord.</translation>
    </message>
    <message>
        <source>Copy also writes the code to standard output and ends the program with status 0; leaving any other way writes nothing and ends it with status 1.
Example, in Vim: :r !tasvorin --stdout</source>
        <translation>Kopiëren schrijft de code ook naar de standaarduitvoer en beëindigt het programma met status 0; op een andere manier afsluiten schrijft niets en eindigt met status 1.
Voorbeeld, in Vim: :r !tasvorin --stdout</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from standard input into the form first, then works as --stdout.
Example, in Vim: :&apos;&lt;,&apos;&gt;!tasvorin --edit</source>
        <translation>Leest eerst een MsgBox- of InputBox-aanroep van de standaardinvoer in het formulier en werkt daarna als --stdout.
Voorbeeld, in Vim: :&apos;&lt;,&apos;&gt;!tasvorin --edit</translation>
    </message>
    <message>
        <source>Tasvorin needs a graphical display and none was found: run it from a desktop session, or start a virtual one with &apos;Xvfb :99 &amp;&apos; and run it with DISPLAY=:99.</source>
        <translation>Tasvorin heeft een grafisch beeldscherm nodig en er is er geen gevonden: start het vanuit een desktopsessie, of start een virtueel scherm met &apos;Xvfb :99 &amp;&apos; en voer het uit met DISPLAY=:99.</translation>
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
        <source>The code holds more than one MsgBox or InputBox call; the first one was read.</source>
        <translation>De code bevat meer dan één MsgBox- of InputBox-aanroep; de eerste is gelezen.</translation>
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
        <source>Default button</source>
        <translation>Standaardknop</translation>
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
</TS>
