<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>Enter a number, TRUE or FALSE.</source>
        <translation>请输入数字、TRUE 或 FALSE。</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>请输入数字。</translation>
    </message>
    <message>
        <source>Enter TRUE or FALSE.</source>
        <translation>请输入 TRUE 或 FALSE。</translation>
    </message>
    <message>
        <source>There is no workbook here: a formula, a range or an array is taken as text.</source>
        <translation>此处没有工作簿：公式、区域或数组均按文本处理。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes ready-to-paste Visual Basic MsgBox and InputBox lines.
Describe the dialog in the window; Copy puts its line on the clipboard.</source>
        <translation>生成可直接粘贴的 Visual Basic MsgBox 和 InputBox 代码行。
在窗口中描述对话框；“复制”会将其代码行放到剪贴板上。</translation>
    </message>
    <message>
        <source>Tasvorin needs a graphical display and none was found: run it from a desktop session, or start a virtual one with &apos;Xvfb :99 &amp;&apos; and run it with DISPLAY=:99.</source>
        <translation>Tasvorin 需要图形显示，但未找到：请在桌面会话中运行，或用 &apos;Xvfb :99 &amp;&apos; 启动一个虚拟显示，再以 DISPLAY=:99 运行。</translation>
    </message>
    <message>
        <source>Copy also writes the code to standard output and ends the program with status 0; leaving any other way writes nothing and ends it with status 1.
Example, in Vim: :r !tasvorin --stdout 2&gt;/dev/null</source>
        <translation>“复制”还会将代码写到标准输出，并以状态 0 结束程序；以其他任何方式退出则不写任何内容，并以状态 1 结束。
示例（Vim）：:r !tasvorin --stdout 2&gt;/dev/null</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from standard input into the form first. Copy then writes that input to standard output again, changed only where you changed the call, and ends the program with status 0; leaving any other way writes it back unchanged and ends it with status 1.
Example, in Vim: select the lines with V, press : and type
!tasvorin --edit 2&gt;/dev/null</source>
        <translation>先从标准输入将一个 MsgBox 或 InputBox 调用读入窗体。“复制”随后把该输入写回标准输出，只改动你在调用中改过的地方，并以状态 0 结束程序；以其他任何方式退出则原样写回，并以状态 1 结束。
示例（Vim）：用 V 选中这些行，按 : 并输入
!tasvorin --edit 2&gt;/dev/null</translation>
    </message>
    <message>
        <source>Checks the dialog calls of Visual Basic files and directories, one finding a line; needs no display.
tasvorin --check --help tells more.</source>
        <translation>检查 Visual Basic 文件和文件夹中的对话框调用，每行一条结果；无需显示器。
tasvorin --check --help 可了解更多。</translation>
    </message>
    <message>
        <source>Serves editors as a language server over standard input and output (LSP); needs no display.</source>
        <translation>通过标准输入和输出作为语言服务器 (LSP) 为编辑器服务；无需显示器。</translation>
    </message>
    <message>
        <source>Windows: stays in the notification area. Select a MsgBox or InputBox call in any program and press Ctrl+Shift+M: the window opens on it, and Copy puts the changed call in the selection&apos;s place.</source>
        <translation>Windows：驻留在通知区域。在任意程序中选中一个 MsgBox 或 InputBox 调用并按 Ctrl+Shift+M：窗口会打开该调用，“复制”会把修改后的调用放回所选内容的位置。</translation>
    </message>
    <message>
        <source>tasvorin --resident runs on Windows only.</source>
        <translation>tasvorin --resident 仅在 Windows 上运行。</translation>
    </message>
    <message>
        <source>Tasvorin does not know the option &apos;%1&apos;; tasvorin --help lists the ones it knows.</source>
        <translation>Tasvorin 不认识选项 &apos;%1&apos;；tasvorin --help 会列出它认识的选项。</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from the text last selected in any program, or from the clipboard where nothing is selected, into the form first. Copy then puts that text on the clipboard, changed only where you changed the call, to be pasted over the selection; leaving any other way changes nothing.</source>
        <translation>先从任一程序中最后选定的文本（若未选定任何内容，则从剪贴板）将一个 MsgBox 或 InputBox 调用读入窗体。“复制”随后把该文本放到剪贴板上，只改动你在调用中改过的地方，以便粘贴覆盖所选内容；以其他任何方式退出则不做任何改动。</translation>
    </message>
</context>
<context>
    <name>ReadError</name>
    <message>
        <source>a string has no closing quote</source>
        <translation>字符串缺少右引号</translation>
    </message>
    <message>
        <source>the text ends inside the call; copy the whole call</source>
        <translation>文本在调用中途结束；请复制整个调用</translation>
    </message>
    <message>
        <source>the line ends inside the call; end it with &quot; _&quot; to go on with the call on the next line</source>
        <translation>该行在调用中途结束；要在下一行继续该调用，请在行末加上“ _”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of place</source>
        <translation>“%1”的位置不对</translation>
    </message>
    <message>
        <source>the call has no prompt; give the text the dialog is to show</source>
        <translation>调用缺少提示文本；请给出对话框要显示的文本</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs its arguments in parentheses here</source>
        <translation>此处“%1”的参数须放在括号中</translation>
    </message>
    <message>
        <source>%1 has no argument named %2</source>
        <translation>%1 没有名为 %2 的参数</translation>
    </message>
    <message>
        <source>an argument without a name follows a named one; name it too, or move it before the named ones</source>
        <translation>未命名参数位于命名参数之后；请也为它命名，或将它移到命名参数之前</translation>
    </message>
    <message>
        <source>%1 takes at most %2 arguments</source>
        <translation>%1 最多接受 %2 个参数</translation>
    </message>
    <message>
        <source>the call gives %1 twice</source>
        <translation>调用中%1被指定了两次</translation>
    </message>
    <message>
        <source>the value given for %1 is outside a Long&apos;s range, -2147483648 to 2147483647</source>
        <translation>为%1指定的值超出了 Long 的范围 -2147483648 到 2147483647</translation>
    </message>
    <message>
        <source>the parentheses nest deeper than %1 levels</source>
        <translation>括号嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is not a whole number written in digits, &amp;H or &amp;O</source>
        <translation>为%1指定的“%2”不是用数字、&amp;H 或 &amp;O 写成的整数</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is too large for a Long</source>
        <translation>为%1指定的“%2”对 Long 来说太大</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is read by VB6 as a negative Integer and by VB.NET as a positive number; end it with &amp; to make it a Long in both</source>
        <translation>为%1指定的“%2”在 VB6 中读作负的 Integer，在 VB.NET 中读作正数；请在末尾加上 &amp;，使它在两者中都是 Long</translation>
    </message>
    <message>
        <source>the help file comes without a context number; give both or neither</source>
        <translation>指定了帮助文件，但没有上下文编号；请两者都指定或都不指定</translation>
    </message>
    <message>
        <source>the context number comes without a help file; give both or neither</source>
        <translation>指定了上下文编号，但没有帮助文件；请两者都指定或都不指定</translation>
    </message>
    <message>
        <source>the style %1 is negative</source>
        <translation>样式 %1 为负数</translation>
    </message>
    <message>
        <source>the style %1 holds %2, which Tasvorin knows no constant for</source>
        <translation>样式 %1 含有 %2，Tasvorin 不知道与之对应的常量</translation>
    </message>
    <message>
        <source>the button code %1 is not one of the six button sets Tasvorin offers, whose codes are 0 to 5</source>
        <translation>按钮代码 %1 不是 Tasvorin 提供的六种按钮组合之一，它们的代码为 0 到 5</translation>
    </message>
    <message>
        <source>the icon code %1 is not one of the four icons Tasvorin offers, whose codes are 16, 32, 48 and 64</source>
        <translation>图标代码 %1 不是 Tasvorin 提供的四种图标之一，它们的代码为 16、32、48 和 64</translation>
    </message>
    <message>
        <source>the default button is button %1, but the box has no button %1</source>
        <translation>默认按钮是按钮 %1，但对话框没有按钮 %1</translation>
    </message>
    <message>
        <source>the seconds to wait, %1, are negative; give 0 for a box that waits for a button</source>
        <translation>等待秒数 %1 为负数；要让对话框一直等到按下按钮，请指定 0</translation>
    </message>
    <message>
        <source>the type %1 is neither 0 nor a sum of 1, 2, 4, 8, 16 and 64, the types Application.InputBox knows</source>
        <translation>类型 %1 既不是 0，也不是 Application.InputBox 所知类型 1、2、4、8、16 和 64 之和</translation>
    </message>
    <message>
        <source>the value given for %1 is not of the enumeration that argument takes</source>
        <translation>为%1指定的值不属于该参数所用的枚举</translation>
    </message>
    <message>
        <source>the help navigator is not HelpNavigator.TopicId, the only one Tasvorin reads</source>
        <translation>帮助导航器不是 HelpNavigator.TopicId，而 Tasvorin 只能读取这一种</translation>
    </message>
    <message>
        <source>the prompt</source>
        <translation>提示文本</translation>
    </message>
    <message>
        <source>the style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>the help file</source>
        <translation>帮助文件</translation>
    </message>
    <message>
        <source>the context number</source>
        <translation>上下文编号</translation>
    </message>
    <message>
        <source>the default text</source>
        <translation>默认文本</translation>
    </message>
    <message>
        <source>the x position</source>
        <translation>X 坐标</translation>
    </message>
    <message>
        <source>the y position</source>
        <translation>Y 坐标</translation>
    </message>
    <message>
        <source>the seconds to wait</source>
        <translation>等待秒数</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>the buttons</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>the icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>the default button</source>
        <translation>默认按钮</translation>
    </message>
    <message>
        <source>the options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>the help file or Help button</source>
        <translation>帮助文件或“帮助”按钮</translation>
    </message>
    <message>
        <source>the help navigator</source>
        <translation>帮助导航器</translation>
    </message>
    <message>
        <source>Tasvorin cannot read this call: %1 (line %2, column %3).</source>
        <translation>Tasvorin 无法读取此调用：%1（第 %2 行，第 %3 列）。</translation>
    </message>
    <message>
        <source>there is no call of MsgBox, InputBox, Popup, MessageBox.Show or Application.InputBox in the text</source>
        <translation>文本中没有 MsgBox、InputBox、Popup、MessageBox.Show 或 Application.InputBox 调用</translation>
    </message>
</context>
<context>
    <name>tasvorin::AboutFrm</name>
    <message>
        <source>About Tas-Vorin</source>
        <translation>关于 Tas-Vorin</translation>
    </message>
    <message>
        <source>Blinking spider</source>
        <translation>眨眼的蜘蛛</translation>
    </message>
    <message>
        <source>Tas-Vorin V1.0</source>
        <translation>Tas-Vorin V1.0</translation>
    </message>
    <message>
        <source>The Tasvorin team</source>
        <translation>Tasvorin 团队</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodeInput</name>
    <message>
        <source>Tasvorin cannot read standard input: it is larger than %1 MiB.</source>
        <translation>Tasvorin 无法读取标准输入：其大小超过 %1 MiB。</translation>
    </message>
    <message>
        <source>Tasvorin cannot read standard input: it is not UTF-8 text.</source>
        <translation>Tasvorin 无法读取标准输入：它不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the selected text: it is larger than %1 MiB.</source>
        <translation>Tasvorin 无法读取所选文本：其大小超过 %1 MiB。</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the selected text: it is not UTF-8 text.</source>
        <translation>Tasvorin 无法读取所选文本：它不是 UTF-8 文本。</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodeOptions</name>
    <message>
        <source>&amp;Assign to Variable</source>
        <translation>赋给变量(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Call Without Result</source>
        <translation>调用但不取结果(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;If ... Then</source>
        <translation>If ... Then(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Select Case</source>
        <translation>Select Case(&amp;S)</translation>
    </message>
    <message>
        <source>VB&amp;6, VBA and twinBASIC</source>
        <translation>VB6、VBA 和 twinBASIC(&amp;6)</translation>
    </message>
    <message>
        <source>VB&amp;Script</source>
        <translation>VBScript(&amp;S)</translation>
    </message>
    <message>
        <source>VB.&amp;NET</source>
        <translation>VB.NET(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Named Constants</source>
        <translation>命名常量(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>结果(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Dialect</source>
        <translation>方言(&amp;D)</translation>
    </message>
    <message>
        <source>ASCII-&amp;Safe Text</source>
        <translation>仅 ASCII 文本(&amp;S)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>Code in &amp;Texts {…}</source>
        <translation>文本中的代码 {…}(&amp;T)</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodePane</name>
    <message>
        <source>&apos; A text longer than %1 characters is shown shortened, with its length; Copy copies it whole.</source>
        <translation>&apos; 超过 %1 个字符的文本以缩短形式显示，并附其长度；“复制”会复制完整文本。</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>... (%1 characters)</source>
        <translation>... (%1 个字符)</translation>
    </message>
</context>
<context>
    <name>tasvorin::LicencesFrm</name>
    <message>
        <source>Licences</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>tasvorin::MainFrm</name>
    <message>
        <source>Please select an icon.</source>
        <translation>请选择一个图标。</translation>
    </message>
    <message>
        <source>You can&apos;t select an icon for an inputbox.</source>
        <translation>输入框不能选择图标。</translation>
    </message>
    <message>
        <source>The code could not be copied to the clipboard.</source>
        <translation>无法将代码复制到剪贴板。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Read Code from Clipboard</source>
        <translation>从剪贴板读取代码(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Code Pane</source>
        <translation>代码窗格(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;More Dialog Options...</source>
        <translation>更多对话框选项(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于 Tasvorin(&amp;A)</translation>
    </message>
    <message>
        <source>Message Box</source>
        <translation>消息框</translation>
    </message>
    <message>
        <source>Use this option for message boxes.</source>
        <translation>消息框请使用此选项。</translation>
    </message>
    <message>
        <source>Input Box   </source>
        <translation>输入框   </translation>
    </message>
    <message>
        <source>Use this when you want a inputbox.</source>
        <translation>需要输入框时请使用此选项。</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>预览(&amp;P)</translation>
    </message>
    <message>
        <source>Click here to preview your master-creation.</source>
        <translation>单击此处预览您的杰作。</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Click here to copy the code to the clipboard.</source>
        <translation>单击此处将代码复制到剪贴板。</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>全部清除(&amp;A)</translation>
    </message>
    <message>
        <source>Click here to clear all the entries.</source>
        <translation>单击此处清除所有输入。</translation>
    </message>
    <message>
        <source>DUH....wonders whats this for??</source>
        <translation>呃....这个是干什么用的呢??</translation>
    </message>
    <message>
        <source>Button Options</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>Select a button-option</source>
        <translation>请选择按钮</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Insert all your text which you want to appear in the dialogbox.</source>
        <translation>请输入要在对话框中显示的全部文本。</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>第 1 行</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>第 2 行</translation>
    </message>
    <message>
        <source>Line 3</source>
        <translation>第 3 行</translation>
    </message>
    <message>
        <source>The variable:</source>
        <translation>变量:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>OK / Cancel</source>
        <translation>确定/取消</translation>
    </message>
    <message>
        <source>Yes / No</source>
        <translation>是/否</translation>
    </message>
    <message>
        <source>Retry / Cancel</source>
        <translation>重试/取消</translation>
    </message>
    <message>
        <source>Yes / No / Cancel</source>
        <translation>是/否/取消</translation>
    </message>
    <message>
        <source>Abort / Retry / Ignore</source>
        <translation>中止/重试/忽略</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Exclamation</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the clipboard: it holds no text.</source>
        <translation>Tasvorin 无法读取剪贴板：其中没有文本。</translation>
    </message>
    <message>
        <source>Tasvorin cannot read this call: the name of its variable holds a line break.</source>
        <translation>Tasvorin 无法读取此调用：其变量名中含有换行符。</translation>
    </message>
    <message>
        <source>&amp;Licences...</source>
        <translation>许可证(&amp;L)...</translation>
    </message>
    <message>
        <source>The code calls %1, which Tasvorin writes in %2 only: the dialect is now %3.</source>
        <translation>代码调用了 %1，Tasvorin 仅以 %2 编写它：方言现已改为 %3。</translation>
    </message>
    <message>
        <source>Code in Texts is on for this window: the texts hold code.</source>
        <translation>已为此窗口打开“文本中的代码”：文本中包含代码。</translation>
    </message>
    <message>
        <source>Copy writes the statement anew: you chose its result form or dialect in the Options menu.</source>
        <translation>“复制”将重新编写该语句：你在“选项”菜单中选择了它的结果形式或方言。</translation>
    </message>
    <message>
        <source>The line tests for %1, which %2 never gives.</source>
        <translation>该行检测 %1，而 %2 从不返回它。</translation>
    </message>
    <message>
        <source>The line is written in %1: the dialect is %1 for this window.</source>
        <translation>该行以 %1 编写：此窗口的方言为 %1。</translation>
    </message>
    <message>
        <source>The code holds more than one MsgBox or InputBox call; the first one was read.</source>
        <translation>代码中有多个 MsgBox 或 InputBox 调用；已读取第一个。</translation>
    </message>
    <message>
        <source>Kept as written: %1, %2.</source>
        <translation>按原样保留：%1，%2。</translation>
    </message>
    <message>
        <source>Replaced by your choice: %1, formerly %2.</source>
        <translation>已按您的选择替换：%1（原为 %2）。</translation>
    </message>
    <message>
        <source>Nothing was copied: the line would need more than %1 line continuations, and the VB6 and VBA editor takes no more in one statement. Shorten the texts, or choose another dialect under Options &gt; Dialect.</source>
        <translation>未复制任何内容：该行需要超过 %1 个续行符，而 VB6 和 VBA 编辑器在一条语句中最多只接受这么多。请缩短文本，或在“选项 &gt; 方言”中选择其他方言。</translation>
    </message>
    <message>
        <source>This cannot be assigned to.</source>
        <translation>无法对此赋值。</translation>
    </message>
    <message>
        <source>%1 cannot assign to the variable&apos;s text; Copy writes it as typed.</source>
        <translation>%1 无法对变量的文本赋值；复制会按输入原样写出。</translation>
    </message>
</context>
<context>
    <name>tasvorin::MoreOptionsDialog</name>
    <message>
        <source>First</source>
        <translation>第一个</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二个</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三个</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第四个</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The help file and the context number go together: give both or neither.</source>
        <translation>帮助文件和上下文编号须同时使用：两者都填写或都不填写。</translation>
    </message>
    <message>
        <source>These apply to a message box only.</source>
        <translation>这些选项仅适用于消息框。</translation>
    </message>
    <message>
        <source>These apply to an input box only.</source>
        <translation>这些选项仅适用于输入框。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>More Dialog Options</source>
        <translation>更多对话框选项</translation>
    </message>
    <message>
        <source>Message box</source>
        <translation>消息框</translation>
    </message>
    <message>
        <source>&amp;Default button:</source>
        <translation>默认按钮(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Application modal</source>
        <translation>应用程序模式(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;ystem modal</source>
        <translation>系统模式(&amp;Y)</translation>
    </message>
    <message>
        <source>The dialog stays above every other window.</source>
        <translation>对话框始终位于所有其他窗口之上。</translation>
    </message>
    <message>
        <source>Modality:</source>
        <translation>模式:</translation>
    </message>
    <message>
        <source>Help button</source>
        <translation>“帮助”按钮</translation>
    </message>
    <message>
        <source>Text aligned right</source>
        <translation>文本右对齐</translation>
    </message>
    <message>
        <source>Right-to-left reading</source>
        <translation>从右到左阅读</translation>
    </message>
    <message>
        <source>Set foreground</source>
        <translation>置于前台</translation>
    </message>
    <message>
        <source>Help, for both kinds</source>
        <translation>帮助（两种对话框通用）</translation>
    </message>
    <message>
        <source>Input box</source>
        <translation>输入框</translation>
    </message>
    <message>
        <source>Help &amp;file:</source>
        <translation>帮助文件(&amp;F):</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>&amp;Context number:</source>
        <translation>上下文编号(&amp;C):</translation>
    </message>
    <message>
        <source>Default &amp;text:</source>
        <translation>默认文本(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;X position (twips):</source>
        <translation>X 坐标 (缇)(&amp;X):</translation>
    </message>
    <message>
        <source>centred across the screen</source>
        <translation>水平居中</translation>
    </message>
    <message>
        <source>&amp;Y position (twips):</source>
        <translation>Y 坐标 (缇)(&amp;Y):</translation>
    </message>
    <message>
        <source>a third of the way down</source>
        <translation>距顶部三分之一处</translation>
    </message>
    <message>
        <source>From the screen&apos;s left edge.</source>
        <translation>从屏幕左边缘算起。</translation>
    </message>
    <message>
        <source>From the screen&apos;s top edge.</source>
        <translation>从屏幕上边缘算起。</translation>
    </message>
    <message>
        <source>The context number</source>
        <translation>上下文编号</translation>
    </message>
    <message>
        <source>The X position</source>
        <translation>X 坐标</translation>
    </message>
    <message>
        <source>The Y position</source>
        <translation>Y 坐标</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647.</source>
        <translation>%1必须是 -2147483648 到 2147483647 之间的整数。</translation>
    </message>
    <message>
        <source>Give the context number too, or clear the help file.</source>
        <translation>请同时填写上下文编号，或清除帮助文件。</translation>
    </message>
    <message>
        <source>Give the help file too, or clear the context number.</source>
        <translation>请同时填写帮助文件，或清除上下文编号。</translation>
    </message>
    <message>
        <source>VB.NET&apos;s MsgBox and InputBox take no help file.</source>
        <translation>VB.NET 的 MsgBox 和 InputBox 不接受帮助文件。</translation>
    </message>
    <message>
        <source>%1 takes only a whole number from -2147483648 to 2147483647; it stays as it was.</source>
        <translation>%1只接受 -2147483648 到 2147483647 之间的整数；其值保持不变。</translation>
    </message>
    <message>
        <source>%1 is written in %2 only; choose it under Options &gt; Dialect.</source>
        <translation>%1 仅在 %2 中可用；请在“选项 &gt; 方言”中选择。</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>函数</translation>
    </message>
    <message>
        <source>F&amp;unction:</source>
        <translation>函数(&amp;U):</translation>
    </message>
    <message>
        <source>C&amp;lose after (seconds):</source>
        <translation>自动关闭 (秒)(&amp;L):</translation>
    </message>
    <message>
        <source>0: waits for a button</source>
        <translation>0：等待按下按钮</translation>
    </message>
    <message>
        <source>Ty&amp;pe:</source>
        <translation>类型(&amp;P):</translation>
    </message>
    <message>
        <source>2: text</source>
        <translation>2：文本</translation>
    </message>
    <message>
        <source>0 formula, 1 number, 2 text, 4 logical, 8 range, 16 error, 64 array; add them to take more than one.</source>
        <translation>0 公式、1 数字、2 文本、4 逻辑值、8 单元格区域、16 错误值、64 数组；要接受多种类型，请将其相加。</translation>
    </message>
    <message>
        <source>&amp;X position (points):</source>
        <translation>X 坐标 (磅)(&amp;X):</translation>
    </message>
    <message>
        <source>&amp;Y position (points):</source>
        <translation>Y 坐标 (磅)(&amp;Y):</translation>
    </message>
    <message>
        <source>The seconds must be a whole number from 0 to 2147483647.</source>
        <translation>秒数必须是 0 到 2147483647 之间的整数。</translation>
    </message>
    <message>
        <source>The type must be 0 or a sum of 1, 2, 4, 8, 16 and 64.</source>
        <translation>类型必须为 0，或为 1、2、4、8、16 和 64 中若干项之和。</translation>
    </message>
</context>
<context>
    <name>tasvorin::Preview</name>
    <message>
        <source>Please enter a title first.</source>
        <translation>请先输入标题。</translation>
    </message>
    <message>
        <source>ENTER TITLE</source>
        <translation>请输入标题</translation>
    </message>
</context>
<context>
    <name>tasvorin::Resident</name>
    <message>
        <source>Another program holds Ctrl+Shift+M, so Tasvorin cannot use it. Choose Edit Selection from Tasvorin&apos;s icon in the notification area instead.</source>
        <translation>另一个程序占用了 Ctrl+Shift+M，因此 Tasvorin 无法使用它。请改为从通知区域中 Tasvorin 的图标选择“编辑所选内容”。</translation>
    </message>
    <message>
        <source>Tasvorin copied nothing: keys were held down too long, or another window came to the front.</source>
        <translation>Tasvorin 没有复制任何内容：按键按住的时间太长，或另一个窗口到了前面。</translation>
    </message>
    <message>
        <source>The selection is larger than 16 MiB, too large to be a call. The clipboard holds what it held before.</source>
        <translation>所选内容超过 16 MiB，太大，不可能是一个调用。剪贴板中仍是原来的内容。</translation>
    </message>
    <message>
        <source>The window the selection came from is gone: the code is on the clipboard, to paste yourself.</source>
        <translation>所选内容所在的窗口已不存在：代码在剪贴板上，请自行粘贴。</translation>
    </message>
    <message>
        <source>The code could not be pasted where the selection was: it is on the clipboard, to paste yourself.</source>
        <translation>无法把代码粘贴到所选内容的位置：代码在剪贴板上，请自行粘贴。</translation>
    </message>
    <message>
        <source>Another program keeps the clipboard busy, so Tasvorin copied and pasted nothing. Try again in a moment.</source>
        <translation>另一个程序正在占用剪贴板，因此 Tasvorin 没有复制也没有粘贴任何内容。请稍后再试。</translation>
    </message>
    <message>
        <source>Another program kept the clipboard busy, so it could not be given back what it held before.</source>
        <translation>另一个程序一直占用剪贴板，因此无法恢复其原来的内容。</translation>
    </message>
</context>
<context>
    <name>tasvorin::ResidentTray</name>
    <message>
        <source>New Dialog</source>
        <translation>新建对话框</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>编辑所选内容</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>随 Windows 启动</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Tasvorin: select a call in any program and press Ctrl+Shift+M</source>
        <translation>Tasvorin：在任意程序中选中一个调用并按 Ctrl+Shift+M</translation>
    </message>
    <message>
        <source>Tasvorin runs already: press Ctrl+Shift+M in any program, or use its icon in the notification area.</source>
        <translation>Tasvorin 已在运行：在任意程序中按 Ctrl+Shift+M，或使用通知区域中的图标。</translation>
    </message>
</context>
<context>
    <name>tasvorin::WindowsPlatform</name>
    <message>
        <source>Windows could not show the message box.</source>
        <translation>Windows 无法显示消息框。</translation>
    </message>
    <message>
        <source> (error %1)</source>
        <translation> (错误 %1)</translation>
    </message>
</context>
</TS>
