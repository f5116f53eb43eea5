<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>Enter a number, TRUE or FALSE.</source>
        <translation>Digite um número, TRUE ou FALSE.</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Digite um número.</translation>
    </message>
    <message>
        <source>Enter TRUE or FALSE.</source>
        <translation>Digite TRUE ou FALSE.</translation>
    </message>
    <message>
        <source>There is no workbook here: a formula, a range or an array is taken as text.</source>
        <translation>Não há pasta de trabalho aqui: uma fórmula, um intervalo ou uma matriz é tratado como texto.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes ready-to-paste Visual Basic MsgBox and InputBox lines.
Describe the dialog in the window; Copy puts its line on the clipboard.</source>
        <translation>Escreve linhas de Visual Basic com MsgBox e InputBox prontas para colar.
Descreva a caixa de diálogo na janela; Copiar coloca a linha na Área de Transferência.</translation>
    </message>
    <message>
        <source>Tasvorin needs a graphical display and none was found: run it from a desktop session, or start a virtual one with &apos;Xvfb :99 &amp;&apos; and run it with DISPLAY=:99.</source>
        <translation>O Tasvorin precisa de uma tela gráfica e nenhuma foi encontrada: execute-o em uma sessão de área de trabalho, ou inicie uma virtual com &apos;Xvfb :99 &amp;&apos; e execute-o com DISPLAY=:99.</translation>
    </message>
    <message>
        <source>Copy also writes the code to standard output and ends the program with status 0; leaving any other way writes nothing and ends it with status 1.
Example, in Vim: :r !tasvorin --stdout 2&gt;/dev/null</source>
        <translation>Copiar também escreve o código na saída padrão e encerra o programa com status 0; sair de qualquer outra forma não escreve nada e encerra com status 1.
Exemplo, no Vim: :r !tasvorin --stdout 2&gt;/dev/null</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from standard input into the form first. Copy then writes that input to standard output again, changed only where you changed the call, and ends the program with status 0; leaving any other way writes it back unchanged and ends it with status 1.
Example, in Vim: select the lines with V, press : and type
!tasvorin --edit 2&gt;/dev/null</source>
        <translation>Primeiro lê no formulário uma chamada de MsgBox ou InputBox da entrada padrão. Depois, Copiar escreve essa entrada de volta na saída padrão, alterada só onde você alterou a chamada, e encerra o programa com status 0; sair de qualquer outra forma a devolve sem alterações e encerra com status 1.
Exemplo, no Vim: marque as linhas com V, tecle : e digite
!tasvorin --edit 2&gt;/dev/null</translation>
    </message>
    <message>
        <source>Checks the dialog calls of Visual Basic files and directories, one finding a line; needs no display.
tasvorin --check --help tells more.</source>
        <translation>Verifica as chamadas de caixas de diálogo de arquivos e pastas do Visual Basic, uma constatação por linha; não precisa de tela.
tasvorin --check --help diz mais.</translation>
    </message>
    <message>
        <source>Serves editors as a language server over standard input and output (LSP); needs no display.</source>
        <translation>Atende editores como servidor de linguagem pela entrada e saída padrão (LSP); não precisa de tela.</translation>
    </message>
    <message>
        <source>Windows: stays in the notification area. Select a MsgBox or InputBox call in any program and press Ctrl+Shift+M: the window opens on it, and Copy puts the changed call in the selection&apos;s place.</source>
        <translation>Windows: fica na área de notificação. Selecione uma chamada de MsgBox ou InputBox em qualquer programa e pressione Ctrl+Shift+M: a janela se abre com ela, e Copiar põe a chamada alterada no lugar da seleção.</translation>
    </message>
    <message>
        <source>tasvorin --resident runs on Windows only.</source>
        <translation>tasvorin --resident só funciona no Windows.</translation>
    </message>
    <message>
        <source>Tasvorin does not know the option &apos;%1&apos;; tasvorin --help lists the ones it knows.</source>
        <translation>O Tasvorin não conhece a opção &apos;%1&apos;; tasvorin --help lista as que ele conhece.</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from the text last selected in any program, or from the clipboard where nothing is selected, into the form first. Copy then puts that text on the clipboard, changed only where you changed the call, to be pasted over the selection; leaving any other way changes nothing.</source>
        <translation>Primeiro lê no formulário uma chamada de MsgBox ou InputBox do último texto selecionado em qualquer programa, ou da Área de Transferência quando nada está selecionado. Depois, Copiar coloca esse texto na Área de Transferência, alterado só onde você alterou a chamada, para colar sobre a seleção; sair de qualquer outra forma não altera nada.</translation>
    </message>
</context>
<context>
    <name>ReadError</name>
    <message>
        <source>a string has no closing quote</source>
        <translation>uma cadeia de caracteres não tem aspas de fechamento</translation>
    </message>
    <message>
        <source>the text ends inside the call; copy the whole call</source>
        <translation>o texto termina dentro da chamada; copie a chamada inteira</translation>
    </message>
    <message>
        <source>the line ends inside the call; end it with &quot; _&quot; to go on with the call on the next line</source>
        <translation>a linha termina dentro da chamada; termine-a com &quot; _&quot; para continuar a chamada na linha seguinte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of place</source>
        <translation>&quot;%1&quot; está fora de lugar</translation>
    </message>
    <message>
        <source>the call has no prompt; give the text the dialog is to show</source>
        <translation>a chamada não tem mensagem; informe o texto que a caixa de diálogo deve mostrar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs its arguments in parentheses here</source>
        <translation>&quot;%1&quot; precisa aqui dos argumentos entre parênteses</translation>
    </message>
    <message>
        <source>%1 has no argument named %2</source>
        <translation>%1 não tem argumento chamado %2</translation>
    </message>
    <message>
        <source>an argument without a name follows a named one; name it too, or move it before the named ones</source>
        <translation>um argumento sem nome vem depois de um argumento nomeado; dê um nome a ele também ou coloque-o antes dos nomeados</translation>
    </message>
    <message>
        <source>%1 takes at most %2 arguments</source>
        <translation>%1 aceita no máximo %2 argumentos</translation>
    </message>
    <message>
        <source>the call gives %1 twice</source>
        <translation>%1 aparece duas vezes na chamada</translation>
    </message>
    <message>
        <source>the value given for %1 is outside a Long&apos;s range, -2147483648 to 2147483647</source>
        <translation>o valor dado para %1 fica fora do intervalo de um Long, de -2147483648 a 2147483647</translation>
    </message>
    <message>
        <source>the parentheses nest deeper than %1 levels</source>
        <translation>os parênteses estão aninhados em mais de %1 níveis</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is not a whole number written in digits, &amp;H or &amp;O</source>
        <translation>&quot;%2&quot;, dado para %1, não é um número inteiro escrito com algarismos, &amp;H ou &amp;O</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is too large for a Long</source>
        <translation>&quot;%2&quot;, dado para %1, é grande demais para um Long</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is read by VB6 as a negative Integer and by VB.NET as a positive number; end it with &amp; to make it a Long in both</source>
        <translation>&quot;%2&quot;, dado para %1, é lido pelo VB6 como um Integer negativo e pelo VB.NET como um número positivo; termine-o com &amp; para que seja um Long em ambos</translation>
    </message>
    <message>
        <source>the help file comes without a context number; give both or neither</source>
        <translation>o arquivo de ajuda vem sem número de contexto; informe os dois ou nenhum</translation>
    </message>
    <message>
        <source>the context number comes without a help file; give both or neither</source>
        <translation>o número de contexto vem sem arquivo de ajuda; informe os dois ou nenhum</translation>
    </message>
    <message>
        <source>the style %1 is negative</source>
        <translation>o estilo %1 é negativo</translation>
    </message>
    <message>
        <source>the style %1 holds %2, which Tasvorin knows no constant for</source>
        <translation>o estilo %1 contém %2, valor para o qual o Tasvorin não conhece nenhuma constante</translation>
    </message>
    <message>
        <source>the button code %1 is not one of the six button sets Tasvorin offers, whose codes are 0 to 5</source>
        <translation>o código de botões %1 não é nenhum dos seis conjuntos de botões que o Tasvorin oferece, cujos códigos vão de 0 a 5</translation>
    </message>
    <message>
        <source>the icon code %1 is not one of the four icons Tasvorin offers, whose codes are 16, 32, 48 and 64</source>
        <translation>o código de ícone %1 não é nenhum dos quatro ícones que o Tasvorin oferece, cujos códigos são 16, 32, 48 e 64</translation>
    </message>
    <message>
        <source>the default button is button %1, but the box has no button %1</source>
        <translation>o botão padrão é o botão %1, mas a caixa não tem botão %1</translation>
    </message>
    <message>
        <source>the seconds to wait, %1, are negative; give 0 for a box that waits for a button</source>
        <translation>os segundos de espera, %1, são negativos; informe 0 para uma caixa que espera por um botão</translation>
    </message>
    <message>
        <source>the type %1 is neither 0 nor a sum of 1, 2, 4, 8, 16 and 64, the types Application.InputBox knows</source>
        <translation>o tipo %1 não é 0 nem uma soma de 1, 2, 4, 8, 16 e 64, os tipos que o Application.InputBox conhece</translation>
    </message>
    <message>
        <source>the value given for %1 is not of the enumeration that argument takes</source>
        <translation>o valor dado para %1 não pertence à enumeração que esse argumento aceita</translation>
    </message>
    <message>
        <source>the help navigator is not HelpNavigator.TopicId, the only one Tasvorin reads</source>
        <translation>o navegador de ajuda não é HelpNavigator.TopicId, o único que o Tasvorin lê</translation>
    </message>
    <message>
        <source>the prompt</source>
        <translation>a mensagem</translation>
    </message>
    <message>
        <source>the style</source>
        <translation>o estilo</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>o título</translation>
    </message>
    <message>
        <source>the help file</source>
        <translation>o arquivo de ajuda</translation>
    </message>
    <message>
        <source>the context number</source>
        <translation>o número de contexto</translation>
    </message>
    <message>
        <source>the default text</source>
        <translation>o texto padrão</translation>
    </message>
    <message>
        <source>the x position</source>
        <translation>a posição X</translation>
    </message>
    <message>
        <source>the y position</source>
        <translation>a posição Y</translation>
    </message>
    <message>
        <source>the seconds to wait</source>
        <translation>o tempo de espera em segundos</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>o tipo</translation>
    </message>
    <message>
        <source>the buttons</source>
        <translation>o conjunto de botões</translation>
    </message>
    <message>
        <source>the icon</source>
        <translation>o ícone</translation>
    </message>
    <message>
        <source>the default button</source>
        <translation>o botão padrão</translation>
    </message>
    <message>
        <source>the options</source>
        <translation>o conjunto de opções</translation>
    </message>
    <message>
        <source>the help file or Help button</source>
        <translation>o arquivo ou botão de ajuda</translation>
    </message>
    <message>
        <source>the help navigator</source>
        <translation>o navegador de ajuda</translation>
    </message>
    <message>
        <source>Tasvorin cannot read this call: %1 (line %2, column %3).</source>
        <translation>O Tasvorin não pode ler esta chamada: %1 (linha %2, coluna %3).</translation>
    </message>
    <message>
        <source>there is no call of MsgBox, InputBox, Popup, MessageBox.Show or Application.InputBox in the text</source>
        <translation>o texto não contém nenhuma chamada de MsgBox, InputBox, Popup, MessageBox.Show ou Application.InputBox</translation>
    </message>
</context>
<context>
    <name>tasvorin::AboutFrm</name>
    <message>
        <source>About Tas-Vorin</source>
        <translation>Sobre o Tas-Vorin</translation>
    </message>
    <message>
        <source>Blinking spider</source>
        <translation>Aranha piscando</translation>
    </message>
    <message>
        <source>Tas-Vorin V1.0</source>
        <translation>Tas-Vorin V1.0</translation>
    </message>
    <message>
        <source>The Tasvorin team</source>
        <translation>A equipe do Tasvorin</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodeInput</name>
    <message>
        <source>Tasvorin cannot read standard input: it is larger than %1 MiB.</source>
        <translation>O Tasvorin não pode ler a entrada padrão: ela tem mais de %1 MiB.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read standard input: it is not UTF-8 text.</source>
        <translation>O Tasvorin não pode ler a entrada padrão: ela não é texto UTF-8.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the selected text: it is larger than %1 MiB.</source>
        <translation>O Tasvorin não pode ler o texto selecionado: ele tem mais de %1 MiB.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the selected text: it is not UTF-8 text.</source>
        <translation>O Tasvorin não pode ler o texto selecionado: ele não é texto UTF-8.</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodeOptions</name>
    <message>
        <source>&amp;Assign to Variable</source>
        <translation>&amp;Atribuir a variável</translation>
    </message>
    <message>
        <source>&amp;Call Without Result</source>
        <translation>&amp;Chamar sem resultado</translation>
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
        <translation>VB&amp;6, VBA e twinBASIC</translation>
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
        <translation>Constantes &amp;nomeadas</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>&amp;Resultado</translation>
    </message>
    <message>
        <source>&amp;Dialect</source>
        <translation>&amp;Dialeto</translation>
    </message>
    <message>
        <source>ASCII-&amp;Safe Text</source>
        <translation>&amp;Texto somente ASCII</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Code in &amp;Texts {…}</source>
        <translation>&amp;Código nos textos {…}</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodePane</name>
    <message>
        <source>&apos; A text longer than %1 characters is shown shortened, with its length; Copy copies it whole.</source>
        <translation>&apos; Um texto com mais de %1 caracteres é mostrado abreviado, com seu tamanho; Copiar o copia inteiro.</translation>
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
        <translation>Licenças</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>tasvorin::MainFrm</name>
    <message>
        <source>Please select an icon.</source>
        <translation>Selecione um ícone.</translation>
    </message>
    <message>
        <source>You can&apos;t select an icon for an inputbox.</source>
        <translation>Não é possível selecionar um ícone para uma caixa de entrada.</translation>
    </message>
    <message>
        <source>The code could not be copied to the clipboard.</source>
        <translation>Não foi possível copiar o código para a Área de Transferência.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Read Code from Clipboard</source>
        <translation>&amp;Ler código da Área de Transferência</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Code Pane</source>
        <translation>Painel de &amp;código</translation>
    </message>
    <message>
        <source>&amp;More Dialog Options...</source>
        <translation>&amp;Mais opções da caixa...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre o Tasvorin</translation>
    </message>
    <message>
        <source>Message Box</source>
        <translation>Caixa de mensagem</translation>
    </message>
    <message>
        <source>Use this option for message boxes.</source>
        <translation>Use esta opção para caixas de mensagem.</translation>
    </message>
    <message>
        <source>Input Box   </source>
        <translation>Caixa de entrada   </translation>
    </message>
    <message>
        <source>Use this when you want a inputbox.</source>
        <translation>Use esta opção para uma caixa de entrada.</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <source>Click here to preview your master-creation.</source>
        <translation>Clique aqui para visualizar sua obra-prima.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Click here to copy the code to the clipboard.</source>
        <translation>Clique aqui para copiar o código para a Área de Transferência.</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Limpar tudo</translation>
    </message>
    <message>
        <source>Click here to clear all the entries.</source>
        <translation>Clique aqui para limpar todas as entradas.</translation>
    </message>
    <message>
        <source>DUH....wonders whats this for??</source>
        <translation>HÃ....para que será que serve isto??</translation>
    </message>
    <message>
        <source>Button Options</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>Select a button-option</source>
        <translation>Selecione os botões</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Insert all your text which you want to appear in the dialogbox.</source>
        <translation>Digite todo o texto que deve aparecer na caixa de diálogo.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Linha 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Linha 2</translation>
    </message>
    <message>
        <source>Line 3</source>
        <translation>Linha 3</translation>
    </message>
    <message>
        <source>The variable:</source>
        <translation>A variável:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK / Cancel</source>
        <translation>OK/Cancelar</translation>
    </message>
    <message>
        <source>Yes / No</source>
        <translation>Sim/Não</translation>
    </message>
    <message>
        <source>Retry / Cancel</source>
        <translation>Repetir/Cancelar</translation>
    </message>
    <message>
        <source>Yes / No / Cancel</source>
        <translation>Sim/Não/Cancelar</translation>
    </message>
    <message>
        <source>Abort / Retry / Ignore</source>
        <translation>Anular/Repetir/Ignorar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Exclamation</source>
        <translation>Exclamação</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the clipboard: it holds no text.</source>
        <translation>O Tasvorin não pode ler a Área de Transferência: ela não contém texto.</translation>
    </message>
    <message>
        <source>Tasvorin cannot read this call: the name of its variable holds a line break.</source>
        <translation>O Tasvorin não pode ler esta chamada: o nome da variável contém uma quebra de linha.</translation>
    </message>
    <message>
        <source>&amp;Licences...</source>
        <translation>&amp;Licenças...</translation>
    </message>
    <message>
        <source>The code calls %1, which Tasvorin writes in %2 only: the dialect is now %3.</source>
        <translation>O código chama %1, que o Tasvorin só escreve em %2: o dialeto agora é %3.</translation>
    </message>
    <message>
        <source>Code in Texts is on for this window: the texts hold code.</source>
        <translation>A opção Código nos textos está ativada nesta janela: os textos contêm código.</translation>
    </message>
    <message>
        <source>Copy writes the statement anew: you chose its result form or dialect in the Options menu.</source>
        <translation>Copiar escreve a instrução de novo: você escolheu a forma do resultado ou o dialeto no menu Opções.</translation>
    </message>
    <message>
        <source>The line tests for %1, which %2 never gives.</source>
        <translation>A linha testa %1, que %2 nunca retorna.</translation>
    </message>
    <message>
        <source>The line is written in %1: the dialect is %1 for this window.</source>
        <translation>A linha está escrita em %1: o dialeto é %1 nesta janela.</translation>
    </message>
    <message>
        <source>The code holds more than one MsgBox or InputBox call; the first one was read.</source>
        <translation>O código contém mais de uma chamada de MsgBox ou InputBox; a primeira foi lida.</translation>
    </message>
    <message>
        <source>Kept as written: %1, %2.</source>
        <translation>Mantido como foi escrito: %1, %2.</translation>
    </message>
    <message>
        <source>Replaced by your choice: %1, formerly %2.</source>
        <translation>Substituído pela sua escolha: %1, antes %2.</translation>
    </message>
    <message>
        <source>Nothing was copied: the line would need more than %1 line continuations, and the VB6 and VBA editor takes no more in one statement. Shorten the texts, or choose another dialect under Options &gt; Dialect.</source>
        <translation>Nada foi copiado: a linha precisaria de mais de %1 continuações de linha, e o editor do VB6 e do VBA não aceita mais que isso em uma instrução. Encurte os textos ou escolha outro dialeto em Opções &gt; Dialeto.</translation>
    </message>
    <message>
        <source>This cannot be assigned to.</source>
        <translation>Não é possível atribuir a isto.</translation>
    </message>
    <message>
        <source>%1 cannot assign to the variable&apos;s text; Copy writes it as typed.</source>
        <translation>%1 não pode atribuir um valor ao texto da variável; Copiar o escreve como foi digitado.</translation>
    </message>
</context>
<context>
    <name>tasvorin::MoreOptionsDialog</name>
    <message>
        <source>First</source>
        <translation>Primeiro</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Terceiro</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>The help file and the context number go together: give both or neither.</source>
        <translation>O arquivo de ajuda e o número de contexto andam juntos: informe os dois ou nenhum.</translation>
    </message>
    <message>
        <source>These apply to a message box only.</source>
        <translation>Estas valem somente para uma caixa de mensagem.</translation>
    </message>
    <message>
        <source>These apply to an input box only.</source>
        <translation>Estas valem somente para uma caixa de entrada.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>More Dialog Options</source>
        <translation>Mais opções da caixa</translation>
    </message>
    <message>
        <source>Message box</source>
        <translation>Caixa de mensagem</translation>
    </message>
    <message>
        <source>&amp;Default button:</source>
        <translation>&amp;Botão padrão:</translation>
    </message>
    <message>
        <source>&amp;Application modal</source>
        <translation>Modal para o &amp;aplicativo</translation>
    </message>
    <message>
        <source>S&amp;ystem modal</source>
        <translation>Modal para o &amp;sistema</translation>
    </message>
    <message>
        <source>The dialog stays above every other window.</source>
        <translation>A caixa de diálogo fica acima de todas as outras janelas.</translation>
    </message>
    <message>
        <source>Modality:</source>
        <translation>Modalidade:</translation>
    </message>
    <message>
        <source>Help button</source>
        <translation>Botão Ajuda</translation>
    </message>
    <message>
        <source>Text aligned right</source>
        <translation>Texto alinhado à direita</translation>
    </message>
    <message>
        <source>Right-to-left reading</source>
        <translation>Leitura da direita para a esquerda</translation>
    </message>
    <message>
        <source>Set foreground</source>
        <translation>Primeiro plano</translation>
    </message>
    <message>
        <source>Help, for both kinds</source>
        <translation>Ajuda, para os dois tipos</translation>
    </message>
    <message>
        <source>Input box</source>
        <translation>Caixa de entrada</translation>
    </message>
    <message>
        <source>Help &amp;file:</source>
        <translation>Arquivo de a&amp;juda:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>&amp;Context number:</source>
        <translation>Número de &amp;contexto:</translation>
    </message>
    <message>
        <source>Default &amp;text:</source>
        <translation>&amp;Texto padrão:</translation>
    </message>
    <message>
        <source>&amp;X position (twips):</source>
        <translation>Posição &amp;X (twips):</translation>
    </message>
    <message>
        <source>centred across the screen</source>
        <translation>centralizada na horizontal</translation>
    </message>
    <message>
        <source>&amp;Y position (twips):</source>
        <translation>Posição &amp;Y (twips):</translation>
    </message>
    <message>
        <source>a third of the way down</source>
        <translation>a um terço da altura</translation>
    </message>
    <message>
        <source>From the screen&apos;s left edge.</source>
        <translation>A partir da borda esquerda da tela.</translation>
    </message>
    <message>
        <source>From the screen&apos;s top edge.</source>
        <translation>A partir da borda superior da tela.</translation>
    </message>
    <message>
        <source>The context number</source>
        <translation>O número de contexto</translation>
    </message>
    <message>
        <source>The X position</source>
        <translation>A posição X</translation>
    </message>
    <message>
        <source>The Y position</source>
        <translation>A posição Y</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647.</source>
        <translation>%1 deve ser um número inteiro de -2147483648 a 2147483647.</translation>
    </message>
    <message>
        <source>Give the context number too, or clear the help file.</source>
        <translation>Informe também o número de contexto, ou limpe o arquivo de ajuda.</translation>
    </message>
    <message>
        <source>Give the help file too, or clear the context number.</source>
        <translation>Informe também o arquivo de ajuda, ou limpe o número de contexto.</translation>
    </message>
    <message>
        <source>VB.NET&apos;s MsgBox and InputBox take no help file.</source>
        <translation>MsgBox e InputBox do VB.NET não aceitam arquivo de ajuda.</translation>
    </message>
    <message>
        <source>%1 takes only a whole number from -2147483648 to 2147483647; it stays as it was.</source>
        <translation>%1 aceita somente um número inteiro de -2147483648 a 2147483647; o valor não foi alterado.</translation>
    </message>
    <message>
        <source>%1 is written in %2 only; choose it under Options &gt; Dialect.</source>
        <translation>%1 só existe em %2; escolha esse dialeto em Opções &gt; Dialeto.</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Função</translation>
    </message>
    <message>
        <source>F&amp;unction:</source>
        <translation>F&amp;unção:</translation>
    </message>
    <message>
        <source>C&amp;lose after (seconds):</source>
        <translation>Fec&amp;har após (segundos):</translation>
    </message>
    <message>
        <source>0: waits for a button</source>
        <translation>0: espera um botão</translation>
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
        <translation>0 fórmula, 1 número, 2 texto, 4 valor lógico, 8 intervalo, 16 erro, 64 matriz; some-os para aceitar mais de um.</translation>
    </message>
    <message>
        <source>&amp;X position (points):</source>
        <translation>Posição &amp;X (pontos):</translation>
    </message>
    <message>
        <source>&amp;Y position (points):</source>
        <translation>Posição &amp;Y (pontos):</translation>
    </message>
    <message>
        <source>The seconds must be a whole number from 0 to 2147483647.</source>
        <translation>Os segundos devem ser um número inteiro de 0 a 2147483647.</translation>
    </message>
    <message>
        <source>The type must be 0 or a sum of 1, 2, 4, 8, 16 and 64.</source>
        <translation>O tipo deve ser 0 ou uma soma de 1, 2, 4, 8, 16 e 64.</translation>
    </message>
</context>
<context>
    <name>tasvorin::Preview</name>
    <message>
        <source>Please enter a title first.</source>
        <translation>Digite um título primeiro.</translation>
    </message>
    <message>
        <source>ENTER TITLE</source>
        <translation>DIGITE UM TÍTULO</translation>
    </message>
</context>
<context>
    <name>tasvorin::Resident</name>
    <message>
        <source>Another program holds Ctrl+Shift+M, so Tasvorin cannot use it. Choose Edit Selection from Tasvorin&apos;s icon in the notification area instead.</source>
        <translation>Outro programa usa Ctrl+Shift+M, por isso o Tasvorin não pode usá-lo. Em vez disso, escolha Editar seleção no ícone do Tasvorin na área de notificação.</translation>
    </message>
    <message>
        <source>Tasvorin copied nothing: keys were held down too long, or another window came to the front.</source>
        <translation>O Tasvorin não copiou nada: teclas ficaram pressionadas por tempo demais, ou outra janela veio para a frente.</translation>
    </message>
    <message>
        <source>The selection is larger than 16 MiB, too large to be a call. The clipboard holds what it held before.</source>
        <translation>A seleção tem mais de 16 MiB, grande demais para ser uma chamada. A Área de Transferência contém o que continha antes.</translation>
    </message>
    <message>
        <source>The window the selection came from is gone: the code is on the clipboard, to paste yourself.</source>
        <translation>A janela de onde veio a seleção não existe mais: o código está na Área de Transferência para você colar.</translation>
    </message>
    <message>
        <source>The code could not be pasted where the selection was: it is on the clipboard, to paste yourself.</source>
        <translation>Não foi possível colar o código no lugar da seleção: ele está na Área de Transferência para você colar.</translation>
    </message>
    <message>
        <source>Another program keeps the clipboard busy, so Tasvorin copied and pasted nothing. Try again in a moment.</source>
        <translation>Outro programa está ocupando a Área de Transferência, por isso o Tasvorin não copiou nem colou nada. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>Another program kept the clipboard busy, so it could not be given back what it held before.</source>
        <translation>Outro programa ocupou a Área de Transferência, por isso não foi possível restaurar o que ela continha antes.</translation>
    </message>
</context>
<context>
    <name>tasvorin::ResidentTray</name>
    <message>
        <source>New Dialog</source>
        <translation>Nova caixa de diálogo</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar seleção</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Iniciar com o Windows</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Tasvorin: select a call in any program and press Ctrl+Shift+M</source>
        <translation>Tasvorin: selecione uma chamada em qualquer programa e pressione Ctrl+Shift+M</translation>
    </message>
    <message>
        <source>Tasvorin runs already: press Ctrl+Shift+M in any program, or use its icon in the notification area.</source>
        <translation>O Tasvorin já está em execução: pressione Ctrl+Shift+M em qualquer programa, ou use o ícone dele na área de notificação.</translation>
    </message>
</context>
<context>
    <name>tasvorin::WindowsPlatform</name>
    <message>
        <source>Windows could not show the message box.</source>
        <translation>O Windows não conseguiu exibir a caixa de mensagem.</translation>
    </message>
    <message>
        <source> (error %1)</source>
        <translation> (erro %1)</translation>
    </message>
</context>
</TS>
