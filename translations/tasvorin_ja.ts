<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes ready-to-paste Visual Basic MsgBox and InputBox lines.
Describe the dialog in the window; Copy puts its line on the clipboard.</source>
        <translation>そのまま貼り付けられる Visual Basic の MsgBox と InputBox の行を書きます。
ウィンドウでダイアログを指定すると、[コピー] でその行がクリップボードに入ります。</translation>
    </message>
    <message>
        <source>Copy also writes the code to standard output and ends the program with status 0; leaving any other way writes nothing and ends it with status 1.
Example, in Vim: :r !tasvorin --stdout</source>
        <translation>[コピー] でコードを標準出力にも書き、状態 0 でプログラムを終了します。ほかの方法で終了すると何も書かず、状態 1 で終了します。
例 (Vim): :r !tasvorin --stdout</translation>
    </message>
    <message>
        <source>Reads a MsgBox or InputBox call from standard input into the form first, then works as --stdout.
Example, in Vim: :&apos;&lt;,&apos;&gt;!tasvorin --edit</source>
        <translation>最初に標準入力から MsgBox または InputBox の呼び出しをフォームに読み込み、その後は --stdout と同じように動作します。
例 (Vim): :&apos;&lt;,&apos;&gt;!tasvorin --edit</translation>
    </message>
    <message>
        <source>Tasvorin needs a graphical display and none was found: run it from a desktop session, or start a virtual one with &apos;Xvfb :99 &amp;&apos; and run it with DISPLAY=:99.</source>
        <translation>Tasvorin にはグラフィカル ディスプレイが必要ですが、見つかりませんでした。デスクトップ セッションから実行するか、&apos;Xvfb :99 &amp;&apos; で仮想ディスプレイを起動し、DISPLAY=:99 を指定して実行してください。</translation>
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
        <source>The code holds more than one MsgBox or InputBox call; the first one was read.</source>
        <translation>コードに MsgBox または InputBox の呼び出しが複数あります。最初の呼び出しを読み込みました。</translation>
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
        <translation>OK/取消</translation>
    </message>
    <message>
        <source>Yes / No</source>
        <translation>Yes/No</translation>
    </message>
    <message>
        <source>Retry / Cancel</source>
        <translation>再試行/取消</translation>
    </message>
    <message>
        <source>Yes / No / Cancel</source>
        <translation>はい/いいえ/取消</translation>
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
        <source>Default button</source>
        <translation>既定のボタン</translation>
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
</TS>
