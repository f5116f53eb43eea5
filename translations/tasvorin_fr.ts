<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>Enter a number, TRUE or FALSE.</source>
        <translation>Saisissez un nombre, TRUE ou FALSE.</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Saisissez un nombre.</translation>
    </message>
    <message>
        <source>Enter TRUE or FALSE.</source>
        <translation>Saisissez TRUE ou FALSE.</translation>
    </message>
    <message>
        <source>There is no workbook here: a formula, a range or an array is taken as text.</source>
        <translation>Il n&apos;y a pas de classeur ici : une formule, une plage ou une matrice est prise comme texte.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes ready-to-paste Visual Basic MsgBox and InputBox lines.
Describe the dialog in the window; Copy puts its line on the clipboard.</source>
        <translation>Écrit des lignes Visual Basic MsgBox et InputBox prêtes à coller.
Décrivez la boîte de dialogue dans la fenêtre ; Copier place sa ligne dans le Presse-papiers.</translation>
    </message>
    <message>
        <source>Tasvorin needs a graphical display and none was found: run it from a desktop session, or start a virtual one with &apos;Xvfb :99 &amp;&apos; and run it with DISPLAY=:99.</source>
        <translation>Tasvorin a besoin d&apos;un affichage graphique et n&apos;en a trouvé aucun : lancez-le depuis une session de bureau, ou démarrez-en un virtuel avec &apos;Xvfb :99 &amp;&apos; et lancez-le avec DISPLAY=:99.</translation>
    </message>
    <message>
        <source>Copy also writes the code to standard output and ends the program with status 0; leaving any other way writes nothing and ends it with status 1.
Example, in Vim: :r !tasvorin --stdout 2&gt;/dev/null</source>
        <translation>Copier écrit aussi le code sur la sortie standard et termine le programme avec le code 0 ; le quitter autrement n&apos;écrit rien et le termine avec le code 1.
Exemple, dans Vim : :r !tasvorin --stdout 2&gt;/dev/null</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from standard input into the form first. Copy then writes that input to standard output again, changed only where you changed the call, and ends the program with status 0; leaving any other way writes it back unchanged and ends it with status 1.
Example, in Vim: select the lines with V, press : and type
!tasvorin --edit 2&gt;/dev/null</source>
        <translation>Lit d&apos;abord un appel MsgBox ou InputBox sur l&apos;entrée standard dans le formulaire. Copier réécrit ensuite cette entrée sur la sortie standard, modifiée seulement là où vous avez modifié l&apos;appel, et termine le programme avec le code 0 ; le quitter autrement la réécrit inchangée et le termine avec le code 1.
Exemple, dans Vim : sélectionnez les lignes (V), tapez : puis
!tasvorin --edit 2&gt;/dev/null</translation>
    </message>
    <message>
        <source>Checks the dialog calls of Visual Basic files and directories, one finding a line; needs no display.
tasvorin --check --help tells more.</source>
        <translation>Vérifie les appels de boîtes de dialogue des fichiers et dossiers Visual Basic, une remarque par ligne ; ne demande aucun affichage.
tasvorin --check --help en dit plus.</translation>
    </message>
    <message>
        <source>Serves editors as a language server over standard input and output (LSP); needs no display.</source>
        <translation>Sert les éditeurs comme serveur de langage sur l’entrée et la sortie standard (LSP) ; ne demande aucun affichage.</translation>
    </message>
    <message>
        <source>Windows: stays in the notification area. Select a MsgBox or InputBox call in any program and press Ctrl+Shift+M: the window opens on it, and Copy puts the changed call in the selection&apos;s place.</source>
        <translation>Windows : reste dans la zone de notification. Sélectionnez un appel MsgBox ou InputBox dans n&apos;importe quel programme et appuyez sur Ctrl+Maj+M : la fenêtre s&apos;ouvre dessus, et Copier met l&apos;appel modifié à la place de la sélection.</translation>
    </message>
    <message>
        <source>tasvorin --resident runs on Windows only.</source>
        <translation>tasvorin --resident ne fonctionne que sous Windows.</translation>
    </message>
    <message>
        <source>Tasvorin does not know the option &apos;%1&apos;; tasvorin --help lists the ones it knows.</source>
        <translation>Tasvorin ne connaît pas l&apos;option &apos;%1&apos; ; tasvorin --help liste celles qu&apos;il connaît.</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from the text last selected in any program, or from the clipboard where nothing is selected, into the form first. Copy then puts that text on the clipboard, changed only where you changed the call, to be pasted over the selection; leaving any other way changes nothing.</source>
        <translation>Lit d&apos;abord dans le formulaire un appel MsgBox ou InputBox du texte sélectionné en dernier dans un programme quelconque, ou du Presse-papiers si rien n&apos;est sélectionné. Copier place ensuite ce texte dans le Presse-papiers, modifié seulement là où vous avez modifié l&apos;appel, pour le coller sur la sélection ; le quitter autrement ne change rien.</translation>
    </message>
</context>
<context>
    <name>ReadError</name>
    <message>
        <source>a string has no closing quote</source>
        <translation>une chaîne n&apos;a pas de guillemet fermant</translation>
    </message>
    <message>
        <source>the text ends inside the call; copy the whole call</source>
        <translation>le texte se termine au milieu de l&apos;appel ; copiez l&apos;appel en entier</translation>
    </message>
    <message>
        <source>the line ends inside the call; end it with &quot; _&quot; to go on with the call on the next line</source>
        <translation>la ligne se termine au milieu de l&apos;appel ; terminez-la par « _ » pour continuer l&apos;appel à la ligne suivante</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of place</source>
        <translation>« %1 » n&apos;est pas à sa place</translation>
    </message>
    <message>
        <source>the call has no prompt; give the text the dialog is to show</source>
        <translation>l&apos;appel n&apos;a pas de message ; donnez le texte que la boîte de dialogue doit afficher</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs its arguments in parentheses here</source>
        <translation>« %1 » demande ici ses arguments entre parenthèses</translation>
    </message>
    <message>
        <source>%1 has no argument named %2</source>
        <translation>%1 n&apos;a pas d&apos;argument nommé %2</translation>
    </message>
    <message>
        <source>an argument without a name follows a named one; name it too, or move it before the named ones</source>
        <translation>un argument sans nom suit un argument nommé ; nommez-le aussi, ou placez-le avant les arguments nommés</translation>
    </message>
    <message>
        <source>%1 takes at most %2 arguments</source>
        <translation>%1 accepte au plus %2 arguments</translation>
    </message>
    <message>
        <source>the call gives %1 twice</source>
        <translation>%1 figure deux fois dans l&apos;appel</translation>
    </message>
    <message>
        <source>the value given for %1 is outside a Long&apos;s range, -2147483648 to 2147483647</source>
        <translation>la valeur donnée pour %1 sort de la plage d&apos;un Long, de -2147483648 à 2147483647</translation>
    </message>
    <message>
        <source>the parentheses nest deeper than %1 levels</source>
        <translation>les parenthèses sont imbriquées sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is not a whole number written in digits, &amp;H or &amp;O</source>
        <translation>« %2 », donné pour %1, n&apos;est pas un nombre entier écrit en chiffres, avec &amp;H ou avec &amp;O</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is too large for a Long</source>
        <translation>« %2 », donné pour %1, est trop grand pour un Long</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is read by VB6 as a negative Integer and by VB.NET as a positive number; end it with &amp; to make it a Long in both</source>
        <translation>« %2 », donné pour %1, est lu par VB6 comme un Integer négatif et par VB.NET comme un nombre positif ; terminez-le par &amp; pour en faire un Long dans les deux</translation>
    </message>
    <message>
        <source>the help file comes without a context number; give both or neither</source>
        <translation>le fichier d&apos;aide est donné sans numéro de contexte ; donnez les deux ou aucun</translation>
    </message>
    <message>
        <source>the context number comes without a help file; give both or neither</source>
        <translation>le numéro de contexte est donné sans fichier d&apos;aide ; donnez les deux ou aucun</translation>
    </message>
    <message>
        <source>the style %1 is negative</source>
        <translation>le style %1 est négatif</translation>
    </message>
    <message>
        <source>the style %1 holds %2, which Tasvorin knows no constant for</source>
        <translation>le style %1 contient %2, valeur pour laquelle Tasvorin ne connaît aucune constante</translation>
    </message>
    <message>
        <source>the button code %1 is not one of the six button sets Tasvorin offers, whose codes are 0 to 5</source>
        <translation>le code de boutons %1 n&apos;est aucun des six jeux de boutons que propose Tasvorin, dont les codes vont de 0 à 5</translation>
    </message>
    <message>
        <source>the icon code %1 is not one of the four icons Tasvorin offers, whose codes are 16, 32, 48 and 64</source>
        <translation>le code d&apos;icône %1 n&apos;est aucune des quatre icônes que propose Tasvorin, dont les codes sont 16, 32, 48 et 64</translation>
    </message>
    <message>
        <source>the default button is button %1, but the box has no button %1</source>
        <translation>le bouton par défaut est le bouton %1, mais la boîte n&apos;a pas de bouton %1</translation>
    </message>
    <message>
        <source>the seconds to wait, %1, are negative; give 0 for a box that waits for a button</source>
        <translation>le délai en secondes, %1, est négatif ; indiquez 0 pour une boîte qui attend un bouton</translation>
    </message>
    <message>
        <source>the type %1 is neither 0 nor a sum of 1, 2, 4, 8, 16 and 64, the types Application.InputBox knows</source>
        <translation>le type %1 n&apos;est ni 0 ni une somme de 1, 2, 4, 8, 16 et 64, les types que connaît Application.InputBox</translation>
    </message>
    <message>
        <source>the value given for %1 is not of the enumeration that argument takes</source>
        <translation>la valeur donnée pour %1 n&apos;appartient pas à l&apos;énumération que prend cet argument</translation>
    </message>
    <message>
        <source>the help navigator is not HelpNavigator.TopicId, the only one Tasvorin reads</source>
        <translation>le navigateur d&apos;aide n&apos;est pas HelpNavigator.TopicId, le seul que Tasvorin lit</translation>
    </message>
    <message>
        <source>the prompt</source>
        <translation>le message</translation>
    </message>
    <message>
        <source>the style</source>
        <translation>le style</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>le titre</translation>
    </message>
    <message>
        <source>the help file</source>
        <translation>le fichier d&apos;aide</translation>
    </message>
    <message>
        <source>the context number</source>
        <translation>le numéro de contexte</translation>
    </message>
    <message>
        <source>the default text</source>
        <translation>le texte par défaut</translation>
    </message>
    <message>
        <source>the x position</source>
        <translation>la position X</translation>
    </message>
    <message>
        <source>the y position</source>
        <translation>la position Y</translation>
    </message>
    <message>
        <source>the seconds to wait</source>
        <translation>le délai en secondes</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>le type</translation>
    </message>
    <message>
        <source>the buttons</source>
        <translation>le jeu de boutons</translation>
    </message>
    <message>
        <source>the icon</source>
        <translation>l&apos;icône</translation>
    </message>
    <message>
        <source>the default button</source>
        <translation>le bouton par défaut</translation>
    </message>
    <message>
        <source>the options</source>
        <translation>le jeu d&apos;options</translation>
    </message>
    <message>
        <source>the help file or Help button</source>
        <translation>le fichier d&apos;aide ou bouton Aide</translation>
    </message>
    <message>
        <source>the help navigator</source>
        <translation>le navigateur d&apos;aide</translation>
    </message>
    <message>
        <source>Tasvorin cannot read this call: %1 (line %2, column %3).</source>
        <translation>Tasvorin ne peut pas lire cet appel : %1 (ligne %2, colonne %3).</translation>
    </message>
    <message>
        <source>there is no call of MsgBox, InputBox, Popup, MessageBox.Show or Application.InputBox in the text</source>
        <translation>le texte ne contient aucun appel de MsgBox, InputBox, Popup, MessageBox.Show ou Application.InputBox</translation>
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
    <message>
        <source>Tasvorin cannot read the selected text: it is larger than %1 MiB.</source>
        <translation>Tasvorin ne peut pas lire le texte sélectionné : il dépasse %1 Mio.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the selected text: it is not UTF-8 text.</source>
        <translation>Tasvorin ne peut pas lire le texte sélectionné : ce n&apos;est pas du texte UTF-8.</translation>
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
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Code in &amp;Texts {…}</source>
        <translation>C&amp;ode dans les textes {…}</translation>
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
    <name>tasvorin::LicencesFrm</name>
    <message>
        <source>Licences</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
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
        <translation>Réessayer/Annuler</translation>
    </message>
    <message>
        <source>Yes / No / Cancel</source>
        <translation>Oui/Non/Annuler</translation>
    </message>
    <message>
        <source>Abort / Retry / Ignore</source>
        <translation>Abandonner/Réessayer/Ignorer</translation>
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
    <message>
        <source>Tasvorin cannot read the clipboard: it holds no text.</source>
        <translation>Tasvorin ne peut pas lire le Presse-papiers : il ne contient pas de texte.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read this call: the name of its variable holds a line break.</source>
        <translation>Tasvorin ne peut pas lire cet appel : le nom de sa variable contient un saut de ligne.</translation>
    </message>
    <message>
        <source>&amp;Licences...</source>
        <translation>&amp;Licences...</translation>
    </message>
    <message>
        <source>The code calls %1, which Tasvorin writes in %2 only: the dialect is now %3.</source>
        <translation>Le code appelle %1, que Tasvorin n&apos;écrit qu&apos;en %2 : le dialecte est désormais %3.</translation>
    </message>
    <message>
        <source>Code in Texts is on for this window: the texts hold code.</source>
        <translation>L&apos;option Code dans les textes est activée pour cette fenêtre : les textes contiennent du code.</translation>
    </message>
    <message>
        <source>Copy writes the statement anew: you chose its result form or dialect in the Options menu.</source>
        <translation>Copier réécrit l&apos;instruction : vous avez choisi sa forme de résultat ou son dialecte dans le menu Options.</translation>
    </message>
    <message>
        <source>The line tests for %1, which %2 never gives.</source>
        <translation>La ligne teste %1, que %2 ne donne jamais.</translation>
    </message>
    <message>
        <source>The line is written in %1: the dialect is %1 for this window.</source>
        <translation>La ligne est écrite en %1 : le dialecte est %1 pour cette fenêtre.</translation>
    </message>
    <message>
        <source>The code holds more than one MsgBox or InputBox call; the first one was read.</source>
        <translation>Le code contient plus d&apos;un appel MsgBox ou InputBox ; le premier a été lu.</translation>
    </message>
    <message>
        <source>Kept as written: %1, %2.</source>
        <translation>Repris tel quel : %1, %2.</translation>
    </message>
    <message>
        <source>Replaced by your choice: %1, formerly %2.</source>
        <translation>Remplacé par votre choix : %1, jusqu&apos;ici %2.</translation>
    </message>
    <message>
        <source>Nothing was copied: the line would need more than %1 line continuations, and the VB6 and VBA editor takes no more in one statement. Shorten the texts, or choose another dialect under Options &gt; Dialect.</source>
        <translation>Rien n&apos;a été copié : la ligne demanderait plus de %1 continuations de ligne, et l&apos;éditeur de VB6 et VBA n&apos;en accepte pas davantage dans une instruction. Raccourcissez les textes, ou choisissez un autre dialecte sous Options &gt; Dialecte.</translation>
    </message>
    <message>
        <source>This cannot be assigned to.</source>
        <translation>Impossible d&apos;y affecter une valeur.</translation>
    </message>
    <message>
        <source>%1 cannot assign to the variable&apos;s text; Copy writes it as typed.</source>
        <translation>%1 ne peut rien affecter au texte de la variable ; Copier l&apos;écrit tel qu&apos;il a été tapé.</translation>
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
    <message>
        <source>VB.NET&apos;s MsgBox and InputBox take no help file.</source>
        <translation>MsgBox et InputBox de VB.NET ne prennent pas de fichier d&apos;aide.</translation>
    </message>
    <message>
        <source>%1 takes only a whole number from -2147483648 to 2147483647; it stays as it was.</source>
        <translation>%1 n&apos;accepte qu&apos;un nombre entier de -2147483648 à 2147483647 ; la valeur reste inchangée.</translation>
    </message>
    <message>
        <source>%1 is written in %2 only; choose it under Options &gt; Dialect.</source>
        <translation>%1 ne s&apos;écrit qu&apos;en %2 ; choisissez ce dialecte sous Options &gt; Dialecte.</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>F&amp;unction:</source>
        <translation>Fo&amp;nction :</translation>
    </message>
    <message>
        <source>C&amp;lose after (seconds):</source>
        <translation>F&amp;ermer après (secondes) :</translation>
    </message>
    <message>
        <source>0: waits for a button</source>
        <translation>0 : attend un bouton</translation>
    </message>
    <message>
        <source>Ty&amp;pe:</source>
        <translation>Ty&amp;pe :</translation>
    </message>
    <message>
        <source>2: text</source>
        <translation>2 : texte</translation>
    </message>
    <message>
        <source>0 formula, 1 number, 2 text, 4 logical, 8 range, 16 error, 64 array; add them to take more than one.</source>
        <translation>0 formule, 1 nombre, 2 texte, 4 valeur logique, 8 plage, 16 erreur, 64 matrice ; additionnez-les pour en accepter plusieurs.</translation>
    </message>
    <message>
        <source>&amp;X position (points):</source>
        <translation>Position &amp;X (points) :</translation>
    </message>
    <message>
        <source>&amp;Y position (points):</source>
        <translation>Position &amp;Y (points) :</translation>
    </message>
    <message>
        <source>The seconds must be a whole number from 0 to 2147483647.</source>
        <translation>Les secondes doivent être un nombre entier de 0 à 2147483647.</translation>
    </message>
    <message>
        <source>The type must be 0 or a sum of 1, 2, 4, 8, 16 and 64.</source>
        <translation>Le type doit être 0 ou une somme de 1, 2, 4, 8, 16 et 64.</translation>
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
<context>
    <name>tasvorin::Resident</name>
    <message>
        <source>Another program holds Ctrl+Shift+M, so Tasvorin cannot use it. Choose Edit Selection from Tasvorin&apos;s icon in the notification area instead.</source>
        <translation>Un autre programme utilise Ctrl+Maj+M, Tasvorin ne peut donc pas s&apos;en servir. Choisissez plutôt « Modifier la sélection » dans l&apos;icône de Tasvorin de la zone de notification.</translation>
    </message>
    <message>
        <source>Tasvorin copied nothing: keys were held down too long, or another window came to the front.</source>
        <translation>Tasvorin n&apos;a rien copié : des touches sont restées enfoncées trop longtemps, ou une autre fenêtre est passée au premier plan.</translation>
    </message>
    <message>
        <source>The selection is larger than 16 MiB, too large to be a call. The clipboard holds what it held before.</source>
        <translation>La sélection dépasse 16 Mio, elle est trop grande pour être un appel. Le Presse-papiers contient ce qu&apos;il contenait avant.</translation>
    </message>
    <message>
        <source>The window the selection came from is gone: the code is on the clipboard, to paste yourself.</source>
        <translation>La fenêtre d&apos;où venait la sélection a disparu : le code est dans le Presse-papiers, à coller vous-même.</translation>
    </message>
    <message>
        <source>The code could not be pasted where the selection was: it is on the clipboard, to paste yourself.</source>
        <translation>Le code n&apos;a pas pu être collé à la place de la sélection : il est dans le Presse-papiers, à coller vous-même.</translation>
    </message>
    <message>
        <source>Another program keeps the clipboard busy, so Tasvorin copied and pasted nothing. Try again in a moment.</source>
        <translation>Un autre programme occupe le Presse-papiers, Tasvorin n&apos;a donc rien copié ni collé. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Another program kept the clipboard busy, so it could not be given back what it held before.</source>
        <translation>Un autre programme a occupé le Presse-papiers, son contenu précédent n&apos;a donc pas pu être rétabli.</translation>
    </message>
</context>
<context>
    <name>tasvorin::ResidentTray</name>
    <message>
        <source>New Dialog</source>
        <translation>Nouvelle boîte de dialogue</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifier la sélection</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Démarrer avec Windows</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tasvorin: select a call in any program and press Ctrl+Shift+M</source>
        <translation>Tasvorin : sélectionnez un appel dans n&apos;importe quel programme et appuyez sur Ctrl+Maj+M</translation>
    </message>
    <message>
        <source>Tasvorin runs already: press Ctrl+Shift+M in any program, or use its icon in the notification area.</source>
        <translation>Tasvorin est déjà lancé : appuyez sur Ctrl+Maj+M dans n&apos;importe quel programme, ou utilisez son icône dans la zone de notification.</translation>
    </message>
</context>
<context>
    <name>tasvorin::WindowsPlatform</name>
    <message>
        <source>Windows could not show the message box.</source>
        <translation>Windows n&apos;a pas pu afficher la boîte de message.</translation>
    </message>
    <message>
        <source> (error %1)</source>
        <translation> (erreur %1)</translation>
    </message>
</context>
</TS>
