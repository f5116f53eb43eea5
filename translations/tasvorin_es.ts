<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes ready-to-paste Visual Basic MsgBox and InputBox lines.
Describe the dialog in the window; Copy puts its line on the clipboard.</source>
        <translation>Escribe líneas de Visual Basic con MsgBox e InputBox listas para pegar.
Describa el cuadro de diálogo en la ventana; Copiar pone su línea en el Portapapeles.</translation>
    </message>
    <message>
        <source>Copy also writes the code to standard output and ends the program with status 0; leaving any other way writes nothing and ends it with status 1.
Example, in Vim: :r !tasvorin --stdout</source>
        <translation>Copiar también escribe el código en la salida estándar y termina el programa con el estado 0; salir de cualquier otro modo no escribe nada y lo termina con el estado 1.
Ejemplo, en Vim: :r !tasvorin --stdout</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from standard input into the form first, then works as --stdout.
Example, in Vim: :&apos;&lt;,&apos;&gt;!tasvorin --edit</source>
        <translation>Primero lee en el formulario una llamada a MsgBox o InputBox de la entrada estándar y después funciona como --stdout.
Ejemplo, en Vim: :&apos;&lt;,&apos;&gt;!tasvorin --edit</translation>
    </message>
    <message>
        <source>Tasvorin needs a graphical display and none was found: run it from a desktop session, or start a virtual one with &apos;Xvfb :99 &amp;&apos; and run it with DISPLAY=:99.</source>
        <translation>Tasvorin necesita una pantalla gráfica y no se encontró ninguna: ejecútelo desde una sesión de escritorio, o inicie una virtual con &apos;Xvfb :99 &amp;&apos; y ejecútelo con DISPLAY=:99.</translation>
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
        <source>The code holds more than one MsgBox or InputBox call; the first one was read.</source>
        <translation>El código contiene más de una llamada a MsgBox o InputBox; se leyó la primera.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>OK / Cancel</source>
        <translation>OK/Cancel.</translation>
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
        <source>Default button</source>
        <translation>Botón predeterminado</translation>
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
</TS>
