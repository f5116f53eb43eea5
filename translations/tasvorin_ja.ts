<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>Enter a number, TRUE or FALSE.</source>
        <translation>数値、TRUE、FALSE のいずれかを入力してください。</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>数値を入力してください。</translation>
    </message>
    <message>
        <source>Enter TRUE or FALSE.</source>
        <translation>TRUE または FALSE を入力してください。</translation>
    </message>
    <message>
        <source>There is no workbook here: a formula, a range or an array is taken as text.</source>
        <translation>ここにはブックがありません。数式、セル範囲、配列は文字列として扱われます。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes ready-to-paste Visual Basic MsgBox and InputBox lines.
Describe the dialog in the window; Copy puts its line on the clipboard.</source>
        <translation>そのまま貼り付けられる Visual Basic の MsgBox と InputBox の行を書きます。
ウィンドウでダイアログを指定すると、[コピー] でその行がクリップボードに入ります。</translation>
    </message>
    <message>
        <source>Tasvorin needs a graphical display and none was found: run it from a desktop session, or start a virtual one with &apos;Xvfb :99 &amp;&apos; and run it with DISPLAY=:99.</source>
        <translation>Tasvorin にはグラフィカル ディスプレイが必要ですが、見つかりませんでした。デスクトップ セッションから実行するか、&apos;Xvfb :99 &amp;&apos; で仮想ディスプレイを起動し、DISPLAY=:99 を指定して実行してください。</translation>
    </message>
    <message>
        <source>Copy also writes the code to standard output and ends the program with status 0; leaving any other way writes nothing and ends it with status 1.
Example, in Vim: :r !tasvorin --stdout 2&gt;/dev/null</source>
        <translation>[コピー] でコードを標準出力にも書き、状態 0 でプログラムを終了します。ほかの方法で終了すると何も書かず、状態 1 で終了します。
例 (Vim): :r !tasvorin --stdout 2&gt;/dev/null</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from standard input into the form first. Copy then writes that input to standard output again, changed only where you changed the call, and ends the program with status 0; leaving any other way writes it back unchanged and ends it with status 1.
Example, in Vim: select the lines with V, press : and type
!tasvorin --edit 2&gt;/dev/null</source>
        <translation>最初に標準入力から MsgBox または InputBox の呼び出しをフォームに読み込みます。[コピー] でその入力を、呼び出しを変更した箇所だけ変えて標準出力に書き戻し、状態 0 でプログラムを終了します。ほかの方法で終了すると入力をそのまま書き戻し、状態 1 で終了します。
例 (Vim): V で行を選択し、: を押して次のように入力します
!tasvorin --edit 2&gt;/dev/null</translation>
    </message>
    <message>
        <source>Checks the dialog calls of Visual Basic files and directories, one finding a line; needs no display.
tasvorin --check --help tells more.</source>
        <translation>Visual Basic のファイルとフォルダーにあるダイアログ呼び出しを検査し、1 行に 1 件ずつ示します。画面は不要です。
tasvorin --check --help で詳しく表示します。</translation>
    </message>
    <message>
        <source>Serves editors as a language server over standard input and output (LSP); needs no display.</source>
        <translation>標準入出力を使う言語サーバー (LSP) としてエディターに応答します。画面は不要です。</translation>
    </message>
    <message>
        <source>Windows: stays in the notification area. Select a MsgBox or InputBox call in any program and press Ctrl+Shift+M: the window opens on it, and Copy puts the changed call in the selection&apos;s place.</source>
        <translation>Windows: 通知領域に常駐します。任意のプログラムで MsgBox または InputBox の呼び出しを選択して Ctrl+Shift+M を押すと、その呼び出しでウィンドウが開き、[コピー] で変更した呼び出しが選択範囲の位置に入ります。</translation>
    </message>
    <message>
        <source>tasvorin --resident runs on Windows only.</source>
        <translation>tasvorin --resident は Windows でのみ動作します。</translation>
    </message>
    <message>
        <source>Tasvorin does not know the option &apos;%1&apos;; tasvorin --help lists the ones it knows.</source>
        <translation>Tasvorin はオプション &apos;%1&apos; を認識できません (使えるオプションは tasvorin --help で一覧表示されます)。</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from the text last selected in any program, or from the clipboard where nothing is selected, into the form first. Copy then puts that text on the clipboard, changed only where you changed the call, to be pasted over the selection; leaving any other way changes nothing.</source>
        <translation>最初に、いずれかのプログラムで最後に選択されたテキスト (何も選択されていなければクリップボード) から MsgBox または InputBox の呼び出しをフォームに読み込みます。[コピー] でそのテキストを、呼び出しを変更した箇所だけ変えてクリップボードに入れ、選択範囲の上に貼り付けられるようにします。ほかの方法で終了すると何も変わりません。</translation>
    </message>
</context>
<context>
    <name>ReadError</name>
    <message>
        <source>a string has no closing quote</source>
        <translation>文字列に閉じる引用符がありません</translation>
    </message>
    <message>
        <source>the text ends inside the call; copy the whole call</source>
        <translation>呼び出しの途中でテキストが終わっています。呼び出し全体をコピーしてください</translation>
    </message>
    <message>
        <source>the line ends inside the call; end it with &quot; _&quot; to go on with the call on the next line</source>
        <translation>呼び出しの途中で行が終わっています。次の行に呼び出しを続けるには、行末に「 _」を付けてください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of place</source>
        <translation>「%1」の位置が正しくありません</translation>
    </message>
    <message>
        <source>the call has no prompt; give the text the dialog is to show</source>
        <translation>呼び出しにプロンプトがありません。ダイアログに表示するテキストを指定してください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs its arguments in parentheses here</source>
        <translation>ここでは「%1」の引数をかっこで囲む必要があります</translation>
    </message>
    <message>
        <source>%1 has no argument named %2</source>
        <translation>%1 に %2 という名前の引数はありません</translation>
    </message>
    <message>
        <source>an argument without a name follows a named one; name it too, or move it before the named ones</source>
        <translation>名前付き引数の後に名前のない引数があります。その引数にも名前を付けるか、名前付き引数より前に移してください</translation>
    </message>
    <message>
        <source>%1 takes at most %2 arguments</source>
        <translation>%1 の引数は %2 個までです</translation>
    </message>
    <message>
        <source>the call gives %1 twice</source>
        <translation>呼び出しで%1が 2 回指定されています</translation>
    </message>
    <message>
        <source>the value given for %1 is outside a Long&apos;s range, -2147483648 to 2147483647</source>
        <translation>%1に指定された値が Long の範囲 -2147483648 ～ 2147483647 を超えています</translation>
    </message>
    <message>
        <source>the parentheses nest deeper than %1 levels</source>
        <translation>かっこの入れ子が %1 レベルを超えています</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is not a whole number written in digits, &amp;H or &amp;O</source>
        <translation>%1に指定された「%2」は、数字、&amp;H、&amp;O で書かれた整数ではありません</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is too large for a Long</source>
        <translation>%1に指定された「%2」は Long には大きすぎます</translation>
    </message>
    <message>
        <source>&quot;%2&quot;, given for %1, is read by VB6 as a negative Integer and by VB.NET as a positive number; end it with &amp; to make it a Long in both</source>
        <translation>%1に指定された「%2」は、VB6 では負の Integer、VB.NET では正の数として読まれます。両方で Long にするには末尾に &amp; を付けてください</translation>
    </message>
    <message>
        <source>the help file comes without a context number; give both or neither</source>
        <translation>ヘルプ ファイルにコンテキスト番号が指定されていません。両方を指定するか、どちらも指定しないでください</translation>
    </message>
    <message>
        <source>the context number comes without a help file; give both or neither</source>
        <translation>コンテキスト番号にヘルプ ファイルが指定されていません。両方を指定するか、どちらも指定しないでください</translation>
    </message>
    <message>
        <source>the style %1 is negative</source>
        <translation>スタイル %1 が負の値です</translation>
    </message>
    <message>
        <source>the style %1 holds %2, which Tasvorin knows no constant for</source>
        <translation>スタイル %1 に、Tasvorin が対応する定数を知らない値 %2 が含まれています</translation>
    </message>
    <message>
        <source>the button code %1 is not one of the six button sets Tasvorin offers, whose codes are 0 to 5</source>
        <translation>ボタン コード %1 は、Tasvorin が用意している 6 つのボタンの組み合わせ (コード 0 ～ 5) のどれでもありません</translation>
    </message>
    <message>
        <source>the icon code %1 is not one of the four icons Tasvorin offers, whose codes are 16, 32, 48 and 64</source>
        <translation>アイコン コード %1 は、Tasvorin が用意している 4 つのアイコン (コード 16、32、48、64) のどれでもありません</translation>
    </message>
    <message>
        <source>the default button is button %1, but the box has no button %1</source>
        <translation>既定のボタンはボタン %1 ですが、ボックスにボタン %1 はありません</translation>
    </message>
    <message>
        <source>the seconds to wait, %1, are negative; give 0 for a box that waits for a button</source>
        <translation>待ち時間の秒数 %1 が負の値です。ボタンが押されるまで待つボックスにするには 0 を指定してください</translation>
    </message>
    <message>
        <source>the type %1 is neither 0 nor a sum of 1, 2, 4, 8, 16 and 64, the types Application.InputBox knows</source>
        <translation>種類 %1 は 0 でも、Application.InputBox の種類 1、2、4、8、16、64 を足した値でもありません</translation>
    </message>
    <message>
        <source>the value given for %1 is not of the enumeration that argument takes</source>
        <translation>%1に指定された値は、この引数が受け取る列挙型の値ではありません</translation>
    </message>
    <message>
        <source>the help navigator is not HelpNavigator.TopicId, the only one Tasvorin reads</source>
        <translation>ヘルプ ナビゲーターが HelpNavigator.TopicId ではありません。Tasvorin が読み込めるのはこれだけです</translation>
    </message>
    <message>
        <source>the prompt</source>
        <translation>プロンプト</translation>
    </message>
    <message>
        <source>the style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>the help file</source>
        <translation>ヘルプ ファイル</translation>
    </message>
    <message>
        <source>the context number</source>
        <translation>コンテキスト番号</translation>
    </message>
    <message>
        <source>the default text</source>
        <translation>既定のテキスト</translation>
    </message>
    <message>
        <source>the x position</source>
        <translation>X 座標</translation>
    </message>
    <message>
        <source>the y position</source>
        <translation>Y 座標</translation>
    </message>
    <message>
        <source>the seconds to wait</source>
        <translation>待ち時間の秒数</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>the buttons</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>the icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>the default button</source>
        <translation>既定のボタン</translation>
    </message>
    <message>
        <source>the options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>the help file or Help button</source>
        <translation>ヘルプ ファイルまたは [ヘルプ] ボタン</translation>
    </message>
    <message>
        <source>the help navigator</source>
        <translation>ヘルプ ナビゲーター</translation>
    </message>
    <message>
        <source>Tasvorin cannot read this call: %1 (line %2, column %3).</source>
        <translation>Tasvorin はこの呼び出しを読み込めません: %1 (%2 行、%3 列)。</translation>
    </message>
    <message>
        <source>there is no call of MsgBox, InputBox, Popup, MessageBox.Show or Application.InputBox in the text</source>
        <translation>テキストに MsgBox、InputBox、Popup、MessageBox.Show、Application.InputBox のいずれの呼び出しもありません</translation>
    </message>
</context>
<context>
    <name>tasvorin::AboutFrm</name>
    <message>
        <source>About Tas-Vorin</source>
        <translation>Tas-Vorin のバージョン情報</translation>
    </message>
    <message>
        <source>Blinking spider</source>
        <translation>まばたきするクモ</translation>
    </message>
    <message>
        <source>Tas-Vorin V1.0</source>
        <translation>Tas-Vorin V1.0</translation>
    </message>
    <message>
        <source>The Tasvorin team</source>
        <translation>Tasvorin チーム</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodeInput</name>
    <message>
        <source>Tasvorin cannot read standard input: it is larger than %1 MiB.</source>
        <translation>Tasvorin は標準入力を読み込めません: %1 MiB を超えています。</translation>
    </message>
    <message>
        <source>Tasvorin cannot read standard input: it is not UTF-8 text.</source>
        <translation>Tasvorin は標準入力を読み込めません: UTF-8 のテキストではありません。</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the selected text: it is larger than %1 MiB.</source>
        <translation>Tasvorin は選択されたテキストを読み込めません: %1 MiB を超えています。</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the selected text: it is not UTF-8 text.</source>
        <translation>Tasvorin は選択されたテキストを読み込めません: UTF-8 のテキストではありません。</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodeOptions</name>
    <message>
        <source>&amp;Assign to Variable</source>
        <translation>変数に代入(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Call Without Result</source>
        <translation>戻り値なしで呼び出し(&amp;C)</translation>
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
        <translation>VB6、VBA、twinBASIC(&amp;6)</translation>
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
        <translation>名前付き定数(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>戻り値(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Dialect</source>
        <translation>言語(&amp;D)</translation>
    </message>
    <message>
        <source>ASCII-&amp;Safe Text</source>
        <translation>ASCII 文字のみ(&amp;S)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> または </translation>
    </message>
    <message>
        <source>Code in &amp;Texts {…}</source>
        <translation>テキスト内のコード {…}(&amp;T)</translation>
    </message>
</context>
<context>
    <name>tasvorin::CodePane</name>
    <message>
        <source>&apos; A text longer than %1 characters is shown shortened, with its length; Copy copies it whole.</source>
        <translation>&apos; %1 文字を超えるテキストは短縮して長さと共に表示しています。[コピー] では全体をコピーします。</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>... (%1 characters)</source>
        <translation>... (%1 文字)</translation>
    </message>
</context>
<context>
    <name>tasvorin::LicencesFrm</name>
    <message>
        <source>Licences</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>tasvorin::MainFrm</name>
    <message>
        <source>Please select an icon.</source>
        <translation>アイコンを選択してください。</translation>
    </message>
    <message>
        <source>You can&apos;t select an icon for an inputbox.</source>
        <translation>入力ボックスにはアイコンを選択できません。</translation>
    </message>
    <message>
        <source>The code could not be copied to the clipboard.</source>
        <translation>コードをクリップボードにコピーできませんでした。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Read Code from Clipboard</source>
        <translation>クリップボードからコードを読み込む(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Code Pane</source>
        <translation>コード ウィンドウ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;More Dialog Options...</source>
        <translation>その他のダイアログ オプション(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Message Box</source>
        <translation>メッセージ ボックス</translation>
    </message>
    <message>
        <source>Use this option for message boxes.</source>
        <translation>メッセージ ボックスにはこちらを使用します。</translation>
    </message>
    <message>
        <source>Input Box   </source>
        <translation>入力ボックス   </translation>
    </message>
    <message>
        <source>Use this when you want a inputbox.</source>
        <translation>入力ボックスにはこちらを使用します。</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>プレビュー(&amp;P)</translation>
    </message>
    <message>
        <source>Click here to preview your master-creation.</source>
        <translation>ここをクリックすると、あなたの傑作をプレビューします。</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Click here to copy the code to the clipboard.</source>
        <translation>ここをクリックすると、コードをクリップボードにコピーします。</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>クリア(&amp;A)</translation>
    </message>
    <message>
        <source>Click here to clear all the entries.</source>
        <translation>ここをクリックすると、すべての入力をクリアします。</translation>
    </message>
    <message>
        <source>DUH....wonders whats this for??</source>
        <translation>えーと....これは何のためでしょう??</translation>
    </message>
    <message>
        <source>Button Options</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>Select a button-option</source>
        <translation>ボタンを選択してください</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Insert all your text which you want to appear in the dialogbox.</source>
        <translation>ダイアログ ボックスに表示するテキストをすべて入力してください。</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>題名</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>1 行目</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>2 行目</translation>
    </message>
    <message>
        <source>Line 3</source>
        <translation>3 行目</translation>
    </message>
    <message>
        <source>The variable:</source>
        <translation>変数:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK / Cancel</source>
        <translation>OK/キャンセル</translation>
    </message>
    <message>
        <source>Yes / No</source>
        <translation>はい/いいえ</translation>
    </message>
    <message>
        <source>Retry / Cancel</source>
        <translation>再試行/キャンセル</translation>
    </message>
    <message>
        <source>Yes / No / Cancel</source>
        <translation>はい/いいえ/キャンセル</translation>
    </message>
    <message>
        <source>Abort / Retry / Ignore</source>
        <translation>中止/再試行/無視</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>問い合わせ</translation>
    </message>
    <message>
        <source>Exclamation</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Tasvorin cannot read the clipboard: it holds no text.</source>
        <translation>Tasvorin はクリップボードを読み込めません: テキストが含まれていません。</translation>
    </message>
    <message>
        <source>Tasvorin cannot read this call: the name of its variable holds a line break.</source>
        <translation>Tasvorin はこの呼び出しを読み込めません: 変数名に改行が含まれています。</translation>
    </message>
    <message>
        <source>&amp;Licences...</source>
        <translation>ライセンス(&amp;L)...</translation>
    </message>
    <message>
        <source>The code calls %1, which Tasvorin writes in %2 only: the dialect is now %3.</source>
        <translation>コードが呼び出している %1 は、Tasvorin では %2 でしか書けません。言語を %3 に切り替えました。</translation>
    </message>
    <message>
        <source>Code in Texts is on for this window: the texts hold code.</source>
        <translation>このウィンドウでは [テキスト内のコード] をオンにしました。テキストにコードが含まれています。</translation>
    </message>
    <message>
        <source>Copy writes the statement anew: you chose its result form or dialect in the Options menu.</source>
        <translation>[コピー] でステートメントを新しく書きます。[オプション] メニューで戻り値の形式または言語を選んだためです。</translation>
    </message>
    <message>
        <source>The line tests for %1, which %2 never gives.</source>
        <translation>この行は %1 を調べていますが、%2 はそれを返すことがありません。</translation>
    </message>
    <message>
        <source>The line is written in %1: the dialect is %1 for this window.</source>
        <translation>この行は %1 で書かれています。このウィンドウの言語を %1 にしました。</translation>
    </message>
    <message>
        <source>The code holds more than one MsgBox or InputBox call; the first one was read.</source>
        <translation>コードに MsgBox または InputBox の呼び出しが複数あります。最初の呼び出しを読み込みました。</translation>
    </message>
    <message>
        <source>Kept as written: %1, %2.</source>
        <translation>書かれたとおりに保持します: %1、%2。</translation>
    </message>
    <message>
        <source>Replaced by your choice: %1, formerly %2.</source>
        <translation>選択した内容に置き換えました: %1 (以前は %2)。</translation>
    </message>
    <message>
        <source>Nothing was copied: the line would need more than %1 line continuations, and the VB6 and VBA editor takes no more in one statement. Shorten the texts, or choose another dialect under Options &gt; Dialect.</source>
        <translation>何もコピーされませんでした。この行には %1 個を超える行継続が必要ですが、VB6 と VBA のエディターは 1 つのステートメントにそれ以上受け付けません。テキストを短くするか、[オプション] の [言語] で別の言語を選択してください。</translation>
    </message>
    <message>
        <source>This cannot be assigned to.</source>
        <translation>これには代入できません。</translation>
    </message>
    <message>
        <source>%1 cannot assign to the variable&apos;s text; Copy writes it as typed.</source>
        <translation>%1 では変数のテキストに代入できません。コピーは入力どおりに書き出します。</translation>
    </message>
</context>
<context>
    <name>tasvorin::MoreOptionsDialog</name>
    <message>
        <source>First</source>
        <translation>1 番目</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>2 番目</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>3 番目</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>4 番目</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>The help file and the context number go together: give both or neither.</source>
        <translation>ヘルプ ファイルとコンテキスト番号は組で使います。両方を指定するか、どちらも指定しないでください。</translation>
    </message>
    <message>
        <source>These apply to a message box only.</source>
        <translation>メッセージ ボックスにだけ適用されます。</translation>
    </message>
    <message>
        <source>These apply to an input box only.</source>
        <translation>入力ボックスにだけ適用されます。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>More Dialog Options</source>
        <translation>その他のダイアログ オプション</translation>
    </message>
    <message>
        <source>Message box</source>
        <translation>メッセージ ボックス</translation>
    </message>
    <message>
        <source>&amp;Default button:</source>
        <translation>既定のボタン(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Application modal</source>
        <translation>アプリケーション モーダル(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;ystem modal</source>
        <translation>システム モーダル(&amp;Y)</translation>
    </message>
    <message>
        <source>The dialog stays above every other window.</source>
        <translation>ダイアログはほかのすべてのウィンドウの上に表示されます。</translation>
    </message>
    <message>
        <source>Modality:</source>
        <translation>モーダル:</translation>
    </message>
    <message>
        <source>Help button</source>
        <translation>[ヘルプ] ボタン</translation>
    </message>
    <message>
        <source>Text aligned right</source>
        <translation>テキストを右揃え</translation>
    </message>
    <message>
        <source>Right-to-left reading</source>
        <translation>右から左に読む</translation>
    </message>
    <message>
        <source>Set foreground</source>
        <translation>前面に表示</translation>
    </message>
    <message>
        <source>Help, for both kinds</source>
        <translation>ヘルプ (両方の種類)</translation>
    </message>
    <message>
        <source>Input box</source>
        <translation>入力ボックス</translation>
    </message>
    <message>
        <source>Help &amp;file:</source>
        <translation>ヘルプ ファイル(&amp;F):</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>&amp;Context number:</source>
        <translation>コンテキスト番号(&amp;C):</translation>
    </message>
    <message>
        <source>Default &amp;text:</source>
        <translation>既定のテキスト(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;X position (twips):</source>
        <translation>X 座標 (twip)(&amp;X):</translation>
    </message>
    <message>
        <source>centred across the screen</source>
        <translation>画面の左右中央</translation>
    </message>
    <message>
        <source>&amp;Y position (twips):</source>
        <translation>Y 座標 (twip)(&amp;Y):</translation>
    </message>
    <message>
        <source>a third of the way down</source>
        <translation>上から 3 分の 1</translation>
    </message>
    <message>
        <source>From the screen&apos;s left edge.</source>
        <translation>画面の左端からの距離です。</translation>
    </message>
    <message>
        <source>From the screen&apos;s top edge.</source>
        <translation>画面の上端からの距離です。</translation>
    </message>
    <message>
        <source>The context number</source>
        <translation>コンテキスト番号</translation>
    </message>
    <message>
        <source>The X position</source>
        <translation>X 座標</translation>
    </message>
    <message>
        <source>The Y position</source>
        <translation>Y 座標</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647.</source>
        <translation>%1は -2147483648 から 2147483647 までの整数で指定してください。</translation>
    </message>
    <message>
        <source>Give the context number too, or clear the help file.</source>
        <translation>コンテキスト番号も指定するか、ヘルプ ファイルを空にしてください。</translation>
    </message>
    <message>
        <source>Give the help file too, or clear the context number.</source>
        <translation>ヘルプ ファイルも指定するか、コンテキスト番号を空にしてください。</translation>
    </message>
    <message>
        <source>VB.NET&apos;s MsgBox and InputBox take no help file.</source>
        <translation>VB.NET の MsgBox と InputBox にはヘルプ ファイルを指定できません。</translation>
    </message>
    <message>
        <source>%1 takes only a whole number from -2147483648 to 2147483647; it stays as it was.</source>
        <translation>%1には -2147483648 から 2147483647 までの整数しか指定できません。値は変更されません。</translation>
    </message>
    <message>
        <source>%1 is written in %2 only; choose it under Options &gt; Dialect.</source>
        <translation>%1 は %2 でしか書けません。[オプション] の [言語] で選択してください。</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>関数</translation>
    </message>
    <message>
        <source>F&amp;unction:</source>
        <translation>関数(&amp;U):</translation>
    </message>
    <message>
        <source>C&amp;lose after (seconds):</source>
        <translation>閉じるまでの秒数(&amp;L):</translation>
    </message>
    <message>
        <source>0: waits for a button</source>
        <translation>0: ボタンが押されるまで待つ</translation>
    </message>
    <message>
        <source>Ty&amp;pe:</source>
        <translation>種類(&amp;P):</translation>
    </message>
    <message>
        <source>2: text</source>
        <translation>2: 文字列</translation>
    </message>
    <message>
        <source>0 formula, 1 number, 2 text, 4 logical, 8 range, 16 error, 64 array; add them to take more than one.</source>
        <translation>0 数式、1 数値、2 文字列、4 論理値、8 セル範囲、16 エラー値、64 配列。複数を受け付けるには値を合計します。</translation>
    </message>
    <message>
        <source>&amp;X position (points):</source>
        <translation>X 座標 (ポイント)(&amp;X):</translation>
    </message>
    <message>
        <source>&amp;Y position (points):</source>
        <translation>Y 座標 (ポイント)(&amp;Y):</translation>
    </message>
    <message>
        <source>The seconds must be a whole number from 0 to 2147483647.</source>
        <translation>秒数は 0 から 2147483647 までの整数で指定してください。</translation>
    </message>
    <message>
        <source>The type must be 0 or a sum of 1, 2, 4, 8, 16 and 64.</source>
        <translation>種類は 0 か、1、2、4、8、16、64 を足した値で指定してください。</translation>
    </message>
</context>
<context>
    <name>tasvorin::Preview</name>
    <message>
        <source>Please enter a title first.</source>
        <translation>最初にタイトルを入力してください。</translation>
    </message>
    <message>
        <source>ENTER TITLE</source>
        <translation>タイトルの入力</translation>
    </message>
</context>
<context>
    <name>tasvorin::Resident</name>
    <message>
        <source>Another program holds Ctrl+Shift+M, so Tasvorin cannot use it. Choose Edit Selection from Tasvorin&apos;s icon in the notification area instead.</source>
        <translation>別のプログラムが Ctrl+Shift+M を使用しているため、Tasvorin はこのキーを使えません。代わりに通知領域の Tasvorin のアイコンから [選択範囲を編集] を選んでください。</translation>
    </message>
    <message>
        <source>Tasvorin copied nothing: keys were held down too long, or another window came to the front.</source>
        <translation>Tasvorin は何もコピーしませんでした: キーが長く押されたままだったか、別のウィンドウが前面に出ました。</translation>
    </message>
    <message>
        <source>The selection is larger than 16 MiB, too large to be a call. The clipboard holds what it held before.</source>
        <translation>選択範囲が 16 MiB を超えており、呼び出しとしては大きすぎます。クリップボードの内容は元のままです。</translation>
    </message>
    <message>
        <source>The window the selection came from is gone: the code is on the clipboard, to paste yourself.</source>
        <translation>選択範囲を取得したウィンドウがなくなりました。コードはクリップボードにあるので、ご自分で貼り付けてください。</translation>
    </message>
    <message>
        <source>The code could not be pasted where the selection was: it is on the clipboard, to paste yourself.</source>
        <translation>選択範囲の位置にコードを貼り付けられませんでした。コードはクリップボードにあるので、ご自分で貼り付けてください。</translation>
    </message>
    <message>
        <source>Another program keeps the clipboard busy, so Tasvorin copied and pasted nothing. Try again in a moment.</source>
        <translation>別のプログラムがクリップボードを使用中のため、Tasvorin はコピーも貼り付けもしませんでした。少し待ってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Another program kept the clipboard busy, so it could not be given back what it held before.</source>
        <translation>別のプログラムがクリップボードを使用していたため、元の内容に戻せませんでした。</translation>
    </message>
</context>
<context>
    <name>tasvorin::ResidentTray</name>
    <message>
        <source>New Dialog</source>
        <translation>新しいダイアログ</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>選択範囲を編集</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Windows と同時に起動</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Tasvorin: select a call in any program and press Ctrl+Shift+M</source>
        <translation>Tasvorin: 任意のプログラムで呼び出しを選択して Ctrl+Shift+M を押します</translation>
    </message>
    <message>
        <source>Tasvorin runs already: press Ctrl+Shift+M in any program, or use its icon in the notification area.</source>
        <translation>Tasvorin は既に実行中です。任意のプログラムで Ctrl+Shift+M を押すか、通知領域のアイコンを使ってください。</translation>
    </message>
</context>
<context>
    <name>tasvorin::WindowsPlatform</name>
    <message>
        <source>Windows could not show the message box.</source>
        <translation>Windows はメッセージ ボックスを表示できませんでした。</translation>
    </message>
    <message>
        <source> (error %1)</source>
        <translation> (エラー %1)</translation>
    </message>
</context>
</TS>
