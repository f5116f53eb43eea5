<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>Enter a number, TRUE or FALSE.</source>
        <translation>Escriba un número, TRUE o FALSE.</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Escriba un número.</translation>
    </message>
    <message>
        <source>Enter TRUE or FALSE.</source>
        <translation>Escriba TRUE o FALSE.</translation>
    </message>
    <message>
        <source>There is no workbook here: a formula, a range or an array is taken as text.</source>
        <translation>Aquí no hay ningún libro: una fórmula, un rango o una matriz se toma como texto.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes ready-to-paste Visual Basic MsgBox and InputBox lines.
Describe the dialog in the window; Copy puts its line on the clipboard.</source>
        <translation>Escribe líneas de Visual Basic con MsgBox e InputBox listas para pegar.
Describa el cuadro de diálogo en la ventana; Copiar pone su línea en el Portapapeles.</translation>
    </message>
    <message>
        <source>Tasvorin needs a graphical display and none was found: run it from a desktop session, or start a virtual one with &apos;Xvfb :99 &amp;&apos; and run it with DISPLAY=:99.</source>
        <translation>Tasvorin necesita una pantalla gráfica y no se encontró ninguna: ejecútelo desde una sesión de escritorio, o inicie una virtual con &apos;Xvfb :99 &amp;&apos; y ejecútelo con DISPLAY=:99.</translation>
    </message>
    <message>
        <source>Copy also writes the code to standard output and ends the program with status 0; leaving any other way writes nothing and ends it with status 1.
Example, in Vim: :r !tasvorin --stdout 2&gt;/dev/null</source>
        <translation>Copiar también escribe el código en la salida estándar y termina el programa con el estado 0; salir de cualquier otro modo no escribe nada y lo termina con el estado 1.
Ejemplo, en Vim: :r !tasvorin --stdout 2&gt;/dev/null</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from standard input into the form first. Copy then writes that input to standard output again, changed only where you changed the call, and ends the program with status 0; leaving any other way writes it back unchanged and ends it with status 1.
Example, in Vim: select the lines with V, press : and type
!tasvorin --edit 2&gt;/dev/null</source>
        <translation>Primero lee en el formulario una llamada a MsgBox o InputBox de la entrada estándar. Después, Copiar vuelve a escribir esa entrada en la salida estándar, cambiada solo donde usted cambió la llamada, y termina el programa con el estado 0; salir de cualquier otro modo la devuelve sin cambios y lo termina con el estado 1.
Ejemplo, en Vim: marque las líneas con V, pulse : y escriba
!tasvorin --edit 2&gt;/dev/null</translation>
    </message>
    <message>
        <source>Checks the dialog calls of Visual Basic files and directories, one finding a line; needs no display.
tasvorin --check --help tells more.</source>
        <translation>Revisa las llamadas a cuadros de diálogo de archivos y carpetas de Visual Basic, un hallazgo por línea; no necesita pantalla.
tasvorin --check --help da más detalles.</translation>
    </message>
    <message>
        <source>Serves editors as a language server over standard input and output (LSP); needs no display.</source>
        <translation>Sirve a los editores como servidor de lenguaje por la entrada y la salida estándar (LSP); no necesita pantalla.</translation>
    </message>
    <message>
        <source>Windows: stays in the notification area. Select a MsgBox or InputBox call in any program and press Ctrl+Shift+M: the window opens on it, and Copy puts the changed call in the selection&apos;s place.</source>
        <translation>Windows: permanece en el área de notificación. Seleccione una llamada a MsgBox o InputBox en cualquier programa y presione Ctrl+Mayús+M: la ventana se abre con ella, y Copiar pone la llamada modificada en lugar de la selección.</translation>
    </message>
    <message>
        <source>tasvorin --resident runs on Windows only.</source>
        <translation>tasvorin --resident solo funciona en Windows.</translation>
    </message>
    <message>
        <source>Tasvorin does not know the option &apos;%1&apos;; tasvorin --help lists the ones it knows.</source>
        <translation>Tasvorin no conoce la opción &apos;%1&apos;; tasvorin --help muestra las que conoce.</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from the text last selected in any program, or from the clipboard where nothing is selected, into the form first. Copy then puts that text on the clipboard, changed only where you changed the call, to be pasted over the selection; leaving any other way changes nothing.</source>
        <translation>Primero lee en el formulario una llamada a MsgBox o InputBox del último texto seleccionado en cualquier programa, o del Portapapeles si no hay nada seleccionado. Después, Copiar pone ese texto en el Portapapeles, cambiado solo donde usted cambió la llamada, para pegarlo sobre la selección; salir de cualquier otro modo no cambia nada.</translation>
    </message>
</context>
<context>
    <name>ReadError</name>
    <message>
        <source>a string has no closing quote</source>
        <translation>una cadena no tiene comillas de cierre</translation>
    </message>
    <message>
        <source>the text ends inside the call; copy the whole call</source>
        <translation>el texto termina dentro de la llamada; copie la llamada completa</translation>
    </message>
    <message>
        <source>the line ends inside the call; end it with &quot; _&quot; to go on with the call on the next line</source>
        <translation>la línea termina dentro de la llamada; termínela con « _» para seguir con la llamada en la línea siguiente</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of place</source>
        <translation>«%1» está fuera de lugar</translation>
    </message>
    <message>
        <source>the call has no prompt; give the text the dialog is to show</source>
        <translation>la llamada no tiene mensaje; indique el texto que debe mostrar el cuadro de diálogo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs its arguments in parentheses here</source>
        <translation>«%1» necesita aquí sus argumentos entre paréntesis</translation>
    </message>
    <message>
        <source>%1 has no argument named %2</source>
        <translation>%1 no tiene ningún argumento llamado %2</translation>
    </message>
    <message>
        <source>an argument without a name follows a named one; name it too, or move it before the named ones</source>
        <translation>un argumento sin nombre sigue a uno con nombre; póngale nombre también o colóquelo antes de los que tienen nombre</translation>
    </message>
    <message>
        <source>%1 takes at most %2 arguments</source>
        <translation>%1 admite como máximo %2 argumentos</translation>
    </message>
    <message>
        <source>the call gives %1 twice</source>
        <translation>%1 aparece dos veces en la llamada</translation>
    </message>
    <message>
        <source>the value given for %1 is outside a Long&apos;s range, -2147483648 to 2147483647</source>
        <translation>el valor dado para %1 queda fuera del rango de un Long, de -2147483648 a 2147483647</translation>
    </message>
    <message>
        <source>the parentheses nest deeper than %1 levels</source>
        <translation>los paréntesis se anidan en más de %1 niveles</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is not a whole number written in digits, &amp;H or &amp;O</source>
        <translation>«%2», dado para %1, no es un número entero escrito con cifras, &amp;H o &amp;O</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is too large for a Long</source>
        <translation>«%2», dado para %1, es demasiado grande para un Long</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is read by VB6 as a negative Integer and by VB.NET as a positive number; end it with &amp; to make it a Long in both</source>
        <translation>«%2», dado para %1, lo lee VB6 como un Integer negativo y VB.NET como un número positivo; termínelo con &amp; para que sea un Long en ambos</translation>
    </message>
    <message>
        <source>the help file comes without a context number; give both or neither</source>
        <translation>el archivo de ayuda viene sin número de contexto; indique los dos o ninguno</translation>
    </message>
    <message>
        <source>the context number comes without a help file; give both or neither</source>
        <translation>el número de contexto viene sin archivo de ayuda; indique los dos o ninguno</translation>
    </message>
    <message>
        <source>the style %1 is negative</source>
        <translation>el estilo %1 es negativo</translation>
    </message>
    <message>
        <source>the style %1 holds %2, which Tasvorin knows no constant for</source>
        <translation>el estilo %1 contiene %2, valor para el que Tasvorin no conoce ninguna constante</translation>
    </message>
    <message>
        <source>the button code %1 is not one of the six button sets Tasvorin offers, whose codes are 0 to 5</source>
        <translation>el código de botones %1 no es ninguno de los seis conjuntos de botones que ofrece Tasvorin, cuyos códigos van de 0 a 5</translation>
    </message>
    <message>
        <source>the icon code %1 is not one of the four icons Tasvorin offers, whose codes are 16, 32, 48 and 64</source>
        <translation>el código de icono %1 no es ninguno de los cuatro iconos que ofrece Tasvorin, cuyos códigos son 16, 32, 48 y 64</translation>
    </message>
    <message>
        <source>the default button is button %1, but the box has no button %1</source>
        <translation>el botón predeterminado es el botón %1, pero el cuadro no tiene botón %1</translation>
    </message>
    <message>
        <source>the seconds to wait, %1, are negative; give 0 for a box that waits for a button</source>
        <translation>los segundos de espera, %1, son negativos; indique 0 para un cuadro que espere a que se pulse un botón</translation>
    </message>
    <message>
        <source>the type %1 is neither 0 nor a sum of 1, 2, 4, 8, 16 and 64, the types Application.InputBox knows</source>
        <translation>el tipo %1 no es 0 ni una suma de 1, 2, 4, 8, 16 y 64, los tipos que conoce Application.InputBox</translation>
    </message>
    <message>
        <source>the value given for %1 is not of the enumeration that argument takes</source>
        <translation>el valor dado para %1 no pertenece a la enumeración que admite ese argumento</translation>
    </message>
    <message>
        <source>the help navigator is not HelpNavigator.TopicId, the only one Tasvorin reads</source>
        <translation>el navegador de ayuda no es HelpNavigator.TopicId, el único que lee Tasvorin</translation>
    </message>
    <message>
        <source>the prompt</source>
        <translation>el mensaje</translation>
    </message>
    <message>
        <source>the style</source>
        <translation>el estilo</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>el título</translation>
    </message>
    <message>
        <source>the help file</source>
        <translation>el archivo de ayuda</translation>
    </message>
    <message>
        <source>the context number</source>
        <translation>el número de contexto</translation>
    </message>
    <message>
        <source>the default text</source>
        <translation>el texto predeterminado</translation>
    </message>
    <message>
        <source>the x position</source>
        <translation>la posición X</translation>
    </message>
    <message>
        <source>the y position</source>
        <translation>la posición Y</translation>
    </message>
    <message>
        <source>the seconds to wait</source>
        <translation>el tiempo de espera en segundos</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>el tipo</translation>
    </message>
    <message>
        <source>the buttons</source>
        <translation>el conjunto de botones</translation>
    </message>
    <message>
        <source>the icon</source>
        <translation>el icono</translation>
    </message>
    <message>
        <source>the default button</source>
        <translation>el botón predeterminado</translation>
    </message>
    <message>
        <source>the options</source>
        <translation>el conjunto de opciones</translation>
    </message>
    <message>
        <source>the help file or Help button</source>
        <translation>el archivo o botón de ayuda</translation>
    </message>
    <message>
        <source>the help navigator</source>
        <translation>el navegador de ayuda</translation>
    </message>
    <message>
        <source>Tasvorin cannot read this call: %1 (line %2, column %3).</source>
        <translation>Tasvorin no puede leer esta llamada: %1 (línea %2, columna %3).</translation>
    </message>
    <message>
        <source>there is no call of MsgBox, InputBox, Popup, MessageBox.Show or Application.InputBox in the text</source>
        <translation>el texto no contiene ninguna llamada a MsgBox, InputBox, Popup, MessageBox.Show o Application.InputBox</translation>
    </message>
</context>
<context>
    <name>tasvorin::AboutFrm</name>
    <message>
        <source>About Tas-Vorin</source>
        <translation>Acerca de Tas-Vorin</translation>
    </message>
    <message>
        <source>Blinking spider</source>
        <translation>Araña que parpadea</translation>
    </message>
    <message>
        <source>Tas-Vorin V1.0</source>
        <translation>Tas-Vorin V1.0</translation>
    </message>
    <message>
        <source>The Tasvorin team</source>
        <translation>El equipo de Tasvorin</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodeInput</name>
    <message>
        <source>Tasvorin cannot read standard input: it is larger than %1 MiB.</source>
        <translation>Tasvorin no puede leer la entrada estándar: ocupa más de %1 MiB.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read standard input: it is not UTF-8 text.</source>
        <translation>Tasvorin no puede leer la entrada estándar: no es texto UTF-8.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the selected text: it is larger than %1 MiB.</source>
        <translation>Tasvorin no puede leer el texto seleccionado: ocupa más de %1 MiB.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the selected text: it is not UTF-8 text.</source>
        <translation>Tasvorin no puede leer el texto seleccionado: no es texto UTF-8.</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodeOptions</name>
    <message>
        <source>&amp;Assign to Variable</source>
        <translation>&amp;Asignar a una variable</translation>
    </message>
    <message>
        <source>&amp;Call Without Result</source>
        <translation>&amp;Llamar sin resultado</translation>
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
        <translation>VB&amp;6, VBA y twinBASIC</translation>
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
        <translation>&amp;Constantes con nombre</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>&amp;Resultado</translation>
    </message>
    <message>
        <source>&amp;Dialect</source>
        <translation>&amp;Dialecto</translation>
    </message>
    <message>
        <source>ASCII-&amp;Safe Text</source>
        <translation>&amp;Texto solo ASCII</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Code in &amp;Texts {…}</source>
        <translation>Código &amp;en los textos {…}</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodePane</name>
    <message>
        <source>&apos; A text longer than %1 characters is shown shortened, with its length; Copy copies it whole.</source>
        <translation>&apos; Un texto de más de %1 caracteres se muestra acortado, con su longitud; Copiar lo copia entero.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>... (%1 characters)</source>
        <translation>... (%1 caracteres)</translation>
    </message>
</context>
<context>
    <name>tasvorin::LicencesFrm</name>
    <message>
        <source>Licences</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>tasvorin::MainFrm</name>
    <message>
        <source>Please select an icon.</source>
        <translation>Seleccione un icono.</translation>
    </message>
    <message>
        <source>You can&apos;t select an icon for an inputbox.</source>
        <translation>No puede seleccionar un icono para un cuadro de entrada.</translation>
    </message>
    <message>
        <source>The code could not be copied to the clipboard.</source>
        <translation>No se pudo copiar el código en el Portapapeles.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Read Code from Clipboard</source>
        <translation>&amp;Leer código del Portapapeles</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Code Pane</source>
        <translation>Panel de &amp;código</translation>
    </message>
    <message>
        <source>&amp;More Dialog Options...</source>
        <translation>&amp;Más opciones del cuadro...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de Tasvorin</translation>
    </message>
    <message>
        <source>Message Box</source>
        <translation>Cuadro de mensaje</translation>
    </message>
    <message>
        <source>Use this option for message boxes.</source>
        <translation>Use esta opción para los cuadros de mensaje.</translation>
    </message>
    <message>
        <source>Input Box   </source>
        <translation>Cuadro de entrada   </translation>
    </message>
    <message>
        <source>Use this when you want a inputbox.</source>
        <translation>Use esta opción para un cuadro de entrada.</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Vista &amp;previa</translation>
    </message>
    <message>
        <source>Click here to preview your master-creation.</source>
        <translation>Haga clic aquí para ver una vista previa de su obra maestra.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Click here to copy the code to the clipboard.</source>
        <translation>Haga clic aquí para copiar el código en el Portapapeles.</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Borrar todo</translation>
    </message>
    <message>
        <source>Click here to clear all the entries.</source>
        <translation>Haga clic aquí para borrar todas las entradas.</translation>
    </message>
    <message>
        <source>DUH....wonders whats this for??</source>
        <translation>EHH....¿para qué servirá esto??</translation>
    </message>
    <message>
        <source>Button Options</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>Select a button-option</source>
        <translation>Seleccione los botones</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Insert all your text which you want to appear in the dialogbox.</source>
        <translation>Escriba todo el texto que deba aparecer en el cuadro de diálogo.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Línea 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Línea 2</translation>
    </message>
    <message>
        <source>Line 3</source>
        <translation>Línea 3</translation>
    </message>
    <message>
        <source>The variable:</source>
        <translation>La variable:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>OK / Cancel</source>
        <translation>Aceptar/Canc.</translation>
    </message>
    <message>
        <source>Yes / No</source>
        <translation>Sí/No</translation>
    </message>
    <message>
        <source>Retry / Cancel</source>
        <translation>Reintentar/Canc.</translation>
    </message>
    <message>
        <source>Yes / No / Cancel</source>
        <translation>Sí/No/Cancelar</translation>
    </message>
    <message>
        <source>Abort / Retry / Ignore</source>
        <translation>Interr./Reintentar/Ignorar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Exclamation</source>
        <translation>Exclamación</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the clipboard: it holds no text.</source>
        <translation>Tasvorin no puede leer el Portapapeles: no contiene texto.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read this call: the name of its variable holds a line break.</source>
        <translation>Tasvorin no puede leer esta llamada: el nombre de su variable contiene un salto de línea.</translation>
    </message>
    <message>
        <source>&amp;Licences...</source>
        <translation>&amp;Licencias...</translation>
    </message>
    <message>
        <source>The code calls %1, which Tasvorin writes in %2 only: the dialect is now %3.</source>
        <translation>El código llama a %1, que Tasvorin solo escribe en %2: el dialecto es ahora %3.</translation>
    </message>
    <message>
        <source>Code in Texts is on for this window: the texts hold code.</source>
        <translation>La opción Código en los textos está activada en esta ventana: los textos contienen código.</translation>
    </message>
    <message>
        <source>Copy writes the statement anew: you chose its result form or dialect in the Options menu.</source>
        <translation>Copiar escribe la instrucción de nuevo: eligió su forma de resultado o su dialecto en el menú Opciones.</translation>
    </message>
    <message>
        <source>The line tests for %1, which %2 never gives.</source>
        <translation>La línea comprueba %1, que %2 nunca devuelve.</translation>
    </message>
    <message>
        <source>The line is written in %1: the dialect is %1 for this window.</source>
        <translation>La línea está escrita en %1: el dialecto es %1 en esta ventana.</translation>
    </message>
    <message>
        <source>The code holds more than one MsgBox or InputBox call; the first one was read.</source>
        <translation>El código contiene más de una llamada a MsgBox o InputBox; se leyó la primera.</translation>
    </message>
    <message>
        <source>Kept as written: %1, %2.</source>
        <translation>Se conserva tal cual: %1, %2.</translation>
    </message>
    <message>
        <source>Replaced by your choice: %1, formerly %2.</source>
        <translation>Reemplazado por su elección: %1, antes %2.</translation>
    </message>
    <message>
        <source>Nothing was copied: the line would need more than %1 line continuations, and the VB6 and VBA editor takes no more in one statement. Shorten the texts, or choose another dialect under Options &gt; Dialect.</source>
        <translation>No se ha copiado nada: la línea necesitaría más de %1 continuaciones de línea, y el editor de VB6 y VBA no admite más en una instrucción. Acorte los textos o elija otro dialecto en Opciones &gt; Dialecto.</translation>
    </message>
    <message>
        <source>This cannot be assigned to.</source>
        <translation>No se le puede asignar un valor.</translation>
    </message>
    <message>
        <source>%1 cannot assign to the variable&apos;s text; Copy writes it as typed.</source>
        <translation>%1 no puede asignar un valor al texto de la variable; Copiar lo escribe tal como se tecleó.</translation>
    </message>
</context>
<context>
    <name>tasvorin::MoreOptionsDialog</name>
    <message>
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Cuarto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The help file and the context number go together: give both or neither.</source>
        <translation>El archivo de ayuda y el número de contexto van juntos: indique ambos o ninguno.</translation>
    </message>
    <message>
        <source>These apply to a message box only.</source>
        <translation>Solo se aplican a un cuadro de mensaje.</translation>
    </message>
    <message>
        <source>These apply to an input box only.</source>
        <translation>Solo se aplican a un cuadro de entrada.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>More Dialog Options</source>
        <translation>Más opciones del cuadro</translation>
    </message>
    <message>
        <source>Message box</source>
        <translation>Cuadro de mensaje</translation>
    </message>
    <message>
        <source>&amp;Default button:</source>
        <translation>Botón pre&amp;determinado:</translation>
    </message>
    <message>
        <source>&amp;Application modal</source>
        <translation>Modal de &amp;aplicación</translation>
    </message>
    <message>
        <source>S&amp;ystem modal</source>
        <translation>Modal del &amp;sistema</translation>
    </message>
    <message>
        <source>The dialog stays above every other window.</source>
        <translation>El cuadro de diálogo queda encima de todas las demás ventanas.</translation>
    </message>
    <message>
        <source>Modality:</source>
        <translation>Modalidad:</translation>
    </message>
    <message>
        <source>Help button</source>
        <translation>Botón Ayuda</translation>
    </message>
    <message>
        <source>Text aligned right</source>
        <translation>Texto alineado a la derecha</translation>
    </message>
    <message>
        <source>Right-to-left reading</source>
        <translation>Lectura de derecha a izquierda</translation>
    </message>
    <message>
        <source>Set foreground</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Help, for both kinds</source>
        <translation>Ayuda, para ambos tipos</translation>
    </message>
    <message>
        <source>Input box</source>
        <translation>Cuadro de entrada</translation>
    </message>
    <message>
        <source>Help &amp;file:</source>
        <translation>Arc&amp;hivo de ayuda:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>&amp;Context number:</source>
        <translation>Número de &amp;contexto:</translation>
    </message>
    <message>
        <source>Default &amp;text:</source>
        <translation>&amp;Texto predeterminado:</translation>
    </message>
    <message>
        <source>&amp;X position (twips):</source>
        <translation>Posición &amp;X (twips):</translation>
    </message>
    <message>
        <source>centred across the screen</source>
        <translation>centrado horizontalmente</translation>
    </message>
    <message>
        <source>&amp;Y position (twips):</source>
        <translation>Posición &amp;Y (twips):</translation>
    </message>
    <message>
        <source>a third of the way down</source>
        <translation>a un tercio de la altura</translation>
    </message>
    <message>
        <source>From the screen&apos;s left edge.</source>
        <translation>Desde el borde izquierdo de la pantalla.</translation>
    </message>
    <message>
        <source>From the screen&apos;s top edge.</source>
        <translation>Desde el borde superior de la pantalla.</translation>
    </message>
    <message>
        <source>The context number</source>
        <translation>El número de contexto</translation>
    </message>
    <message>
        <source>The X position</source>
        <translation>La posición X</translation>
    </message>
    <message>
        <source>The Y position</source>
        <translation>La posición Y</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647.</source>
        <translation>%1 debe ser un número entero de -2147483648 a 2147483647.</translation>
    </message>
    <message>
        <source>Give the context number too, or clear the help file.</source>
        <translation>Indique también el número de contexto, o borre el archivo de ayuda.</translation>
    </message>
    <message>
        <source>Give the help file too, or clear the context number.</source>
        <translation>Indique también el archivo de ayuda, o borre el número de contexto.</translation>
    </message>
    <message>
        <source>VB.NET&apos;s MsgBox and InputBox take no help file.</source>
        <translation>MsgBox e InputBox de VB.NET no admiten archivo de ayuda.</translation>
    </message>
    <message>
        <source>%1 takes only a whole number from -2147483648 to 2147483647; it stays as it was.</source>
        <translation>%1 solo admite un número entero de -2147483648 a 2147483647; el valor no cambia.</translation>
    </message>
    <message>
        <source>%1 is written in %2 only; choose it under Options &gt; Dialect.</source>
        <translation>%1 solo se escribe en %2; elija ese dialecto en Opciones &gt; Dialecto.</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>F&amp;unction:</source>
        <translation>F&amp;unción:</translation>
    </message>
    <message>
        <source>C&amp;lose after (seconds):</source>
        <translation>Ce&amp;rrar tras (segundos):</translation>
    </message>
    <message>
        <source>0: waits for a button</source>
        <translation>0: espera a un botón</translation>
    </message>
    <message>
        <source>Ty&amp;pe:</source>
        <translation>Ti&amp;po:</translation>
    </message>
    <message>
        <source>2: text</source>
        <translation>2: texto</translation>
    </message>
    <message>
        <source>0 formula, 1 number, 2 text, 4 logical, 8 range, 16 error, 64 array; add them to take more than one.</source>
        <translation>0 fórmula, 1 número, 2 texto, 4 valor lógico, 8 rango, 16 error, 64 matriz; súmelos para admitir varios.</translation>
    </message>
    <message>
        <source>&amp;X position (points):</source>
        <translation>Posición &amp;X (puntos):</translation>
    </message>
    <message>
        <source>&amp;Y position (points):</source>
        <translation>Posición &amp;Y (puntos):</translation>
    </message>
    <message>
        <source>The seconds must be a whole number from 0 to 2147483647.</source>
        <translation>Los segundos deben ser un número entero de 0 a 2147483647.</translation>
    </message>
    <message>
        <source>The type must be 0 or a sum of 1, 2, 4, 8, 16 and 64.</source>
        <translation>El tipo debe ser 0 o una suma de 1, 2, 4, 8, 16 y 64.</translation>
    </message>
</context>
<context>
    <name>tasvorin::Preview</name>
    <message>
        <source>Please enter a title first.</source>
        <translation>Escriba primero un título.</translation>
    </message>
    <message>
        <source>ENTER TITLE</source>
        <translation>ESCRIBA UN TÍTULO</translation>
    </message>
</context>
<context>
    <name>tasvorin::Resident</name>
    <message>
        <source>Another program holds Ctrl+Shift+M, so Tasvorin cannot use it. Choose Edit Selection from Tasvorin&apos;s icon in the notification area instead.</source>
        <translation>Otro programa ocupa Ctrl+Mayús+M, así que Tasvorin no puede usarlo. Elija en su lugar «Editar la selección» en el icono de Tasvorin del área de notificación.</translation>
    </message>
    <message>
        <source>Tasvorin copied nothing: keys were held down too long, or another window came to the front.</source>
        <translation>Tasvorin no copió nada: se mantuvieron teclas pulsadas demasiado tiempo, u otra ventana pasó al frente.</translation>
    </message>
    <message>
        <source>The selection is larger than 16 MiB, too large to be a call. The clipboard holds what it held before.</source>
        <translation>La selección ocupa más de 16 MiB, demasiado para ser una llamada. El Portapapeles contiene lo que contenía antes.</translation>
    </message>
    <message>
        <source>The window the selection came from is gone: the code is on the clipboard, to paste yourself.</source>
        <translation>La ventana de la que procedía la selección ya no existe: el código está en el Portapapeles para que lo pegue usted.</translation>
    </message>
    <message>
        <source>The code could not be pasted where the selection was: it is on the clipboard, to paste yourself.</source>
        <translation>No se pudo pegar el código en el lugar de la selección: está en el Portapapeles para que lo pegue usted.</translation>
    </message>
    <message>
        <source>Another program keeps the clipboard busy, so Tasvorin copied and pasted nothing. Try again in a moment.</source>
        <translation>Otro programa mantiene ocupado el Portapapeles, así que Tasvorin no copió ni pegó nada. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Another program kept the clipboard busy, so it could not be given back what it held before.</source>
        <translation>Otro programa mantuvo ocupado el Portapapeles, así que no se pudo restaurar lo que contenía antes.</translation>
    </message>
</context>
<context>
    <name>tasvorin::ResidentTray</name>
    <message>
        <source>New Dialog</source>
        <translation>Nuevo cuadro de diálogo</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar la selección</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Iniciar con Windows</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Tasvorin: select a call in any program and press Ctrl+Shift+M</source>
        <translation>Tasvorin: seleccione una llamada en cualquier programa y presione Ctrl+Mayús+M</translation>
    </message>
    <message>
        <source>Tasvorin runs already: press Ctrl+Shift+M in any program, or use its icon in the notification area.</source>
        <translation>Tasvorin ya se está ejecutando: presione Ctrl+Mayús+M en cualquier programa, o use su icono del área de notificación.</translation>
    </message>
</context>
<context>
    <name>tasvorin::WindowsPlatform</name>
    <message>
        <source>Windows could not show the message box.</source>
        <translation>Windows no pudo mostrar el cuadro de mensaje.</translation>
    </message>
    <message>
        <source> (error %1)</source>
        <translation> (error %1)</translation>
    </message>
</context>
</TS>
