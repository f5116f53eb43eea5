<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes ready-to-paste Visual Basic MsgBox and InputBox lines.
Describe the dialog in the window; Copy puts its line on the clipboard.</source>
        <translation>Écrit des lignes Visual Basic MsgBox et InputBox prêtes à coller.
Décrivez la boîte de dialogue dans la fenêtre ; Copier place sa ligne dans le Presse-papiers.</translation>
    </message>
    <message>
        <source>Copy also writes the code to standard output and ends the program with status 0; leaving any other way writes nothing and ends it with status 1.
Example, in Vim: :r !tasvorin --stdout</source>
        <translation>Copier écrit aussi le code sur la sortie standard et termine le programme avec le code 0 ; le quitter autrement n&apos;écrit rien et le termine avec le code 1.
Exemple, dans Vim : :r !tasvorin --stdout</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from standard input into the form first, then works as --stdout.
Example, in Vim: :&apos;&lt;,&apos;&gt;!tasvorin --edit</source>
        <translation>Lit d&apos;abord un appel MsgBox ou InputBox sur l&apos;entrée standard dans le formulaire, puis fonctionne comme --stdout.
Exemple, dans Vim : :&apos;&lt;,&apos;&gt;!tasvorin --edit</translation>
    </message>
    <message>
        <source>Tasvorin needs a graphical display and none was found: run it from a desktop session, or start a virtual one with &apos;Xvfb :99 &amp;&apos; and run it with DISPLAY=:99.</source>
        <translation>Tasvorin a besoin d&apos;un affichage graphique et n&apos;en a trouvé aucun : lancez-le depuis une session de bureau, ou démarrez-en un virtuel avec &apos;Xvfb :99 &amp;&apos; et lancez-le avec DISPLAY=:99.</translation>
    </message>
</context>
<context>
    <name>tasvorin::AboutFrm</name>
    <message>
        <source>About Tas-Vorin</source>
        <translation>À propos de Tas-Vorin</translation>
    </message>
    <message>
        <source>Blinking spider</source>
        <translation>Araignée qui cligne des yeux</translation>
    </message>
    <message>
        <source>Tas-Vorin V1.0</source>
        <translation>Tas-Vorin V1.0</translation>
    </message>
    <message>
        <source>The Tasvorin team</source>
        <translation>L&apos;équipe Tasvorin</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodeInput</name>
    <message>
        <source>Tasvorin cannot read standard input: it is larger than %1 MiB.</source>
        <translation>Tasvorin ne peut pas lire l&apos;entrée standard : elle dépasse %1 Mio.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read standard input: it is not UTF-8 text.</source>
        <translation>Tasvorin ne peut pas lire l&apos;entrée standard : ce n&apos;est pas du texte UTF-8.</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodeOptions</name>
    <message>
        <source>&amp;Assign to Variable</source>
        <translation>&amp;Affecter à une variable</translation>
    </message>
    <message>
        <source>&amp;Call Without Result</source>
        <translation>Appeler &amp;sans résultat</translation>
    </message>
    <message>
        <source>&amp;If ... Then</source>
        <translation>&amp;If ... Then</translation>
    </message>
    <message>
        <source>&amp;Select Case</source>
        <translation>S&amp;elect Case</translation>
    </message>
    <message>
        <source>VB&amp;6, VBA and twinBASIC</source>
        <translation>VB&amp;6, VBA et twinBASIC</translation>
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
        <translation>&amp;Constantes nommées</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>&amp;Résultat</translation>
    </message>
    <message>
        <source>&amp;Dialect</source>
        <translation>&amp;Dialecte</translation>
    </message>
    <message>
        <source>ASCII-&amp;Safe Text</source>
        <translation>&amp;Texte ASCII uniquement</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodePane</name>
    <message>
        <source>&apos; A text longer than %1 characters is shown shortened, with its length; Copy copies it whole.</source>
        <translation>&apos; Un texte de plus de %1 caractères est affiché raccourci, avec sa longueur ; Copier le copie en entier.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>... (%1 characters)</source>
        <translation>... (%1 caractères)</translation>
    </message>
</context>
<context>
    <name>tasvorin::MainFrm</name>
    <message>
        <source>Please select an icon.</source>
        <translation>Veuillez sélectionner une icône.</translation>
    </message>
    <message>
        <source>You can&apos;t select an icon for an inputbox.</source>
        <translation>Vous ne pouvez pas choisir d&apos;icône pour une boîte de saisie.</translation>
    </message>
    <message>
        <source>The code could not be copied to the clipboard.</source>
        <translation>Le code n&apos;a pas pu être copié dans le Presse-papiers.</translation>
    </message>
    <message>
        <source>The code holds more than one MsgBox or InputBox call; the first one was read.</source>
        <translation>Le code contient plus d&apos;un appel MsgBox ou InputBox ; le premier a été lu.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Read Code from Clipboard</source>
        <translation>&amp;Lire le code du Presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Code Pane</source>
        <translation>Volet de &amp;code</translation>
    </message>
    <message>
        <source>&amp;More Dialog Options...</source>
        <translation>&amp;Autres options de dialogue...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Tasvorin</translation>
    </message>
    <message>
        <source>Message Box</source>
        <translation>Boîte de message</translation>
    </message>
    <message>
        <source>Use this option for message boxes.</source>
        <translation>Utilisez cette option pour les boîtes de message.</translation>
    </message>
    <message>
        <source>Input Box   </source>
        <translation>Boîte de saisie   </translation>
    </message>
    <message>
        <source>Use this when you want a inputbox.</source>
        <translation>Utilisez cette option pour une boîte de saisie.</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <source>Click here to preview your master-creation.</source>
        <translation>Cliquez ici pour un aperçu de votre chef-d&apos;œuvre.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Click here to copy the code to the clipboard.</source>
        <translation>Cliquez ici pour copier le code dans le Presse-papiers.</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Tout effacer</translation>
    </message>
    <message>
        <source>Click here to clear all the entries.</source>
        <translation>Cliquez ici pour effacer toutes les saisies.</translation>
    </message>
    <message>
        <source>DUH....wonders whats this for??</source>
        <translation>EUH....à quoi ça peut bien servir ??</translation>
    </message>
    <message>
        <source>Button Options</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Select a button-option</source>
        <translation>Choisissez les boutons</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Insert all your text which you want to appear in the dialogbox.</source>
        <translation>Saisissez tout le texte qui doit apparaître dans la boîte de dialogue.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Ligne 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Ligne 2</translation>
    </message>
    <message>
        <source>Line 3</source>
        <translation>Ligne 3</translation>
    </message>
    <message>
        <source>The variable:</source>
        <translation>La variable :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK / Cancel</source>
        <translation>OK/Annuler</translation>
    </message>
    <message>
        <source>Yes / No</source>
        <translation>Oui/Non</translation>
    </message>
    <message>
        <source>Retry / Cancel</source>
        <translation>Réessayer/Ann.</translation>
    </message>
    <message>
        <source>Yes / No / Cancel</source>
        <translation>Oui/Non/Annuler</translation>
    </message>
    <message>
        <source>Abort / Retry / Ignore</source>
        <translation>Abandon/Réessayer/Ignorer</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Exclamation</source>
        <translation>Point d&apos;exclamation</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>tasvorin::MoreOptionsDialog</name>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Deuxième</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quatrième</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>The help file and the context number go together: give both or neither.</source>
        <translation>Le fichier d&apos;aide et le numéro de contexte vont ensemble : indiquez les deux ou aucun.</translation>
    </message>
    <message>
        <source>These apply to a message box only.</source>
        <translation>Ces options ne valent que pour une boîte de message.</translation>
    </message>
    <message>
        <source>These apply to an input box only.</source>
        <translation>Ces options ne valent que pour une boîte de saisie.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>More Dialog Options</source>
        <translation>Autres options de dialogue</translation>
    </message>
    <message>
        <source>Message box</source>
        <translation>Boîte de message</translation>
    </message>
    <message>
        <source>Default button</source>
        <translation>Bouton par défaut</translation>
    </message>
    <message>
        <source>&amp;Default button:</source>
        <translation>Bouton par &amp;défaut :</translation>
    </message>
    <message>
        <source>&amp;Application modal</source>
        <translation>Modale pour l&apos;&amp;application</translation>
    </message>
    <message>
        <source>S&amp;ystem modal</source>
        <translation>Modale pour le &amp;système</translation>
    </message>
    <message>
        <source>The dialog stays above every other window.</source>
        <translation>La boîte de dialogue reste au-dessus de toutes les autres fenêtres.</translation>
    </message>
    <message>
        <source>Modality:</source>
        <translation>Modalité :</translation>
    </message>
    <message>
        <source>Help button</source>
        <translation>Bouton Aide</translation>
    </message>
    <message>
        <source>Text aligned right</source>
        <translation>Texte aligné à droite</translation>
    </message>
    <message>
        <source>Right-to-left reading</source>
        <translation>Lecture de droite à gauche</translation>
    </message>
    <message>
        <source>Set foreground</source>
        <translation>Fenêtre de premier plan</translation>
    </message>
    <message>
        <source>Help, for both kinds</source>
        <translation>Aide, pour les deux types</translation>
    </message>
    <message>
        <source>Input box</source>
        <translation>Boîte de saisie</translation>
    </message>
    <message>
        <source>Help &amp;file:</source>
        <translation>&amp;Fichier d&apos;aide :</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>&amp;Context number:</source>
        <translation>Numéro de &amp;contexte :</translation>
    </message>
    <message>
        <source>Default &amp;text:</source>
        <translation>&amp;Texte par défaut :</translation>
    </message>
    <message>
        <source>&amp;X position (twips):</source>
        <translation>Position &amp;X (twips) :</translation>
    </message>
    <message>
        <source>centred across the screen</source>
        <translation>centrée horizontalement</translation>
    </message>
    <message>
        <source>&amp;Y position (twips):</source>
        <translation>Position &amp;Y (twips) :</translation>
    </message>
    <message>
        <source>a third of the way down</source>
        <translation>au tiers de la hauteur</translation>
    </message>
    <message>
        <source>From the screen&apos;s left edge.</source>
        <translation>Depuis le bord gauche de l&apos;écran.</translation>
    </message>
    <message>
        <source>From the screen&apos;s top edge.</source>
        <translation>Depuis le bord supérieur de l&apos;écran.</translation>
    </message>
    <message>
        <source>The context number</source>
        <translation>Le numéro de contexte</translation>
    </message>
    <message>
        <source>The X position</source>
        <translation>La position X</translation>
    </message>
    <message>
        <source>The Y position</source>
        <translation>La position Y</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647.</source>
        <translation>%1 doit être un nombre entier de -2147483648 à 2147483647.</translation>
    </message>
    <message>
        <source>Give the context number too, or clear the help file.</source>
        <translation>Indiquez aussi le numéro de contexte, ou effacez le fichier d&apos;aide.</translation>
    </message>
    <message>
        <source>Give the help file too, or clear the context number.</source>
        <translation>Indiquez aussi le fichier d&apos;aide, ou effacez le numéro de contexte.</translation>
    </message>
</context>
<context>
    <name>tasvorin::Preview</name>
    <message>
        <source>Please enter a title first.</source>
        <translation>Veuillez d&apos;abord saisir un titre.</translation>
    </message>
    <message>
        <source>ENTER TITLE</source>
        <translation>SAISIR UN TITRE</translation>
    </message>
</context>
</TS>
