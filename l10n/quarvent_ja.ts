<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Aufruf: %1 [Optionen]</source>
        <translation>使い方: %1 [オプション]</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem: ein Rätselspiel mit Türen,
die sich hinter Ihnen schließen.
Ohne Optionen spielt es das eingebaute Gebäude.</source>
        <translation>Quarvent - 論理と数学の問題: 通ったドアが背後で閉まっていくパズルゲーム。
オプションなしでは内蔵の建物をプレイします。</translation>
    </message>
    <message>
        <source>Tasten: Pfeile bewegen den Spieler, R drückt den Reset-Knopf, P hält an und
spielt weiter, M schaltet den Ton aus und an (auch während einer Meldung),
H zeigt den nächsten Schritt zum Sieg, U (oder Strg+Z) nimmt einen Zug zurück,
Strg+Y wiederholt ihn, Strg+R beginnt das Gebäude neu, F1 zeigt die Steuerung,
N (oder Strg+N) bringt ein neues Gebäude, D das Gebäude des Tages, G ein
Gebäude nach seiner Nummer, S zeigt die Statistik, F10 (oder die Menütaste)
öffnet das Menü, Strg+Q beendet das Spiel.
Gamepad: Steuerkreuz oder linker Stick bewegen, die untere Taste (A) ist R, die
linke (X) ist H, Start ist P, die obere Taste (Y) ist N, Select ist Strg+R.</source>
        <translation>キー: 矢印キーでプレイヤーを移動、R でリセットボタンを押す、P で一時停止と
再開、M で音のオフとオン（メッセージ表示中も可）、H でクリアへの次の一手を
表示、U（または Ctrl+Z）で一手戻す、Ctrl+Y でやり直す、Ctrl+R で建物を
最初から、F1 で操作方法、N（または Ctrl+N）で新しい建物、D で今日の建物、
G で番号を指定して建物、S で記録を表示、F10（またはメニューキー）で
メニュー、Ctrl+Q で終了。
ゲームパッド: 十字キーか左スティックで移動、下ボタン（A）は R、左ボタン（X）
は H、Start は P、上ボタン（Y）は N、Select は Ctrl+R。</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Zeigt die Version des Programms und endet.</source>
        <translation>プログラムのバージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Spielt ohne Ton. Töne brauchen trotzdem ihre Zeit.</source>
        <translation>音なしでプレイします。効果音の時間はそのまま経過します。</translation>
    </message>
    <message>
        <source>Spielt, ohne die Statistik zu lesen oder zu schreiben (sonst kommt jedes beendete Spiel als eine Zeile in $XDG_DATA_HOME/quarvent/records.txt, ohne XDG_DATA_HOME in ~/.local/share/quarvent/records.txt).</source>
        <translation>記録を読み書きせずにプレイします（通常は終わったゲームごとに 1 行が $XDG_DATA_HOME/quarvent/records.txt に、XDG_DATA_HOME がなければ ~/.local/share/quarvent/records.txt に書き込まれます）。</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Spielt das in DATEI gezeichnete Gebäude statt des eingebauten: 50 Zeilen mit je 34 Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang).</source>
        <translation>内蔵の建物の代わりに「ファイル」に描かれた建物をプレイします。34 文字の行が 50 行で、文字は .#DTE（床、壁、ドア、トリガー、出口）です。</translation>
    </message>
    <message>
        <source>Spielt ein erzeugtes Gebäude, das nachweislich zu gewinnen ist: Gebäude N, wenn eine Zahl N von 0 bis 18446744073709551615 folgt, sonst ein neues, dessen Nummer ausgegeben wird.</source>
        <translation>クリアできることが証明された、生成された建物をプレイします。0 から 18446744073709551615 までの数 N が続くときは建物 N、それ以外は新しい建物で、その番号が表示されます。</translation>
    </message>
    <message>
        <source>DATUM</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Spielt das Gebäude des Tages, für alle dasselbe: das von heute, oder das des Tages DATUM (JJJJ-MM-TT). Im Spiel bringt es D.</source>
        <translation>全員共通の「今日の建物」をプレイします。今日のもの、または「日付」（YYYY-MM-DD）の日のものです。ゲーム中は D で開きます。</translation>
    </message>
    <message>
        <source>STUFE</source>
        <translation>難易度</translation>
    </message>
    <message>
        <source>Die Schwierigkeit der erzeugten Gebäude für diesen Lauf: easy (6 bis 7 Räume, wenige Türen, 90 s zur Flucht), normal (6 bis 14 Räume, 60 s) oder hard (12 bis 14 Räume, 45 s). Ohne die Option gilt die zuletzt im Menü (F10) gewählte, zuerst normal.</source>
        <translation>今回の起動で生成する建物の難易度: easy（部屋 6〜7、ドア少なめ、脱出 90 秒）、normal（部屋 6〜14、60 秒）、hard（部屋 12〜14、45 秒）。このオプションがなければ、最後にメニュー（F10）で選んだ難易度になります（最初は normal）。</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Die Sprache kommt aus LANGUAGE, LC_ALL, LC_MESSAGES oder LANG, der ersten, die
gesetzt ist (aus einer Liste in LANGUAGE die erste, die das Spiel spricht):
Deutsch für de, C oder POSIX; die Sprache selbst für en, fr, es, it, pl, nl,
ru, ja, ko, pt (brasilianisches Portugiesisch, auch für pt_PT) und zh_CN,
zh_SG oder zh_Hans (vereinfachtes Chinesisch); Englisch für jede andere, auch
für zh_TW und zh_HK.</source>
        <translation>言語は LANGUAGE、LC_ALL、LC_MESSAGES、LANG のうち最初に設定されている
ものから決まります（LANGUAGE のリストでは、ゲームが話す最初の言語）。
de、C、POSIX ではドイツ語。en、fr、es、it、pl、nl、ru、ja、ko、pt
（ブラジルポルトガル語、pt_PT も）と zh_CN、zh_SG、zh_Hans（簡体字中国語）
ではその言語。それ以外はすべて英語で、zh_TW と zh_HK も英語です。</translation>
    </message>
    <message>
        <source>%1: %2 (siehe &apos;%1 --help&apos;)</source>
        <translation>%1: %2（「%1 --help」を参照）</translation>
    </message>
    <message>
        <source>unbekannte Option &apos;%1&apos;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>nach --scale fehlt der Maßstab</source>
        <translation>--scale には倍率が必要です</translation>
    </message>
    <message>
        <source>nach --difficulty fehlt die Stufe</source>
        <translation>--difficulty には難易度が必要です</translation>
    </message>
    <message>
        <source>nach --level fehlt der Name der Datei</source>
        <translation>--level にはファイル名が必要です</translation>
    </message>
    <message>
        <source>--daily geht weder mit --level noch mit --random zusammen</source>
        <translation>--daily は --level とも --random とも同時に使えません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Datum: geschrieben wird es JJJJ-MM-TT</source>
        <translation>「%1」は有効な日付ではありません: YYYY-MM-DD の形で書いてください</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Stufe: erlaubt sind easy, normal und hard</source>
        <translation>「%1」は有効な難易度ではありません: easy、normal、hard のいずれかです</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Gebäudenummer: sie reichen von 0 bis 18446744073709551615</source>
        <translation>「%1」は有効な建物番号ではありません: 番号は 0 から 18446744073709551615 までです</translation>
    </message>
    <message>
        <source>unerwartetes Argument &apos;%1&apos;</source>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>--level und --random gehen nicht zusammen</source>
        <translation>--level と --random は同時に使えません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Maßstab: erlaubt sind 1, 1.5, 2, 2.5, 3, 3.5 und 4</source>
        <translation>「%1」は有効な倍率ではありません: 1、1.5、2、2.5、3、3.5、4 のいずれかです</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster F-fach vergrößert, F von 1 bis 4 in halben Schritten, nur für diesen Lauf. Im Spiel wählen Strg+Plus, Strg+Minus und Strg+0 die Größe; sie gilt auch beim nächsten Start. Ohne die Option und ohne gemerkte Größe wählt der erste Start die größte Stufe, bei der das Fenster höchstens die halbe Bildschirmhöhe einnimmt.</source>
        <translation>ウィンドウ全体を F 倍に拡大して表示します。F は 1 から 4 まで 0.5 刻みで、今回の起動だけに有効です。ゲーム中は Ctrl+プラス、Ctrl+マイナス、Ctrl+0 で大きさを選べ、その大きさは次回の起動でも使われます。このオプションがなく、記憶された大きさもなければ、初回の起動ではウィンドウが画面の高さの半分以下に収まる最大の段階を選びます。</translation>
    </message>
    <message>
        <source>AUSSEHEN</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Das Aussehen des Spielfelds für diesen Lauf: standard (die Farben des Spiels) oder safe (für Farbenblinde: jede Art Feld mit eigenem Muster, in Farben, die auch ohne Rot-, Grün- oder Blausehen und in Graustufen auseinanderzuhalten sind). Im Spiel wechselt C das Aussehen; es gilt auch beim nächsten Start.</source>
        <translation>この実行での盤面の見た目: standard（ゲーム本来の色）または safe（色覚に障害のある方向け: マスの種類ごとに独自の模様があり、赤・緑・青の色覚がなくてもグレースケールでも見分けられる色）。ゲーム中は C で切り替えます。選択は次回の起動でも有効です。</translation>
    </message>
    <message>
        <source>nach --colors fehlt das Aussehen</source>
        <translation>--colors には見た目の指定が必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Aussehen: erlaubt sind standard und safe</source>
        <translation>「%1」は有効な見た目ではありません: standard または safe のいずれかです</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>den Reset-Knopf drücken, sobald er zu sehen ist</source>
        <translation>リセットボタンが見えたら押す</translation>
    </message>
    <message>
        <source>Pause; noch einmal: weiterspielen</source>
        <translation>一時停止（もう一度押すと再開）</translation>
    </message>
    <message>
        <source>Ton aus und wieder an</source>
        <translation>音をオフ、もう一度でオン</translation>
    </message>
    <message>
        <source>diese Übersicht</source>
        <translation>この一覧</translation>
    </message>
    <message>
        <source>ein neues Gebäude</source>
        <translation>新しい建物</translation>
    </message>
    <message>
        <source>Statistik und Bestzeiten</source>
        <translation>記録とベストタイム</translation>
    </message>
    <message>
        <source>ein Tipp für den nächsten Schritt zum Sieg</source>
        <translation>クリアへの次の一手のヒント</translation>
    </message>
    <message>
        <source>den letzten Zug zurücknehmen</source>
        <translation>最後の一手を戻す</translation>
    </message>
    <message>
        <source>den zurückgenommenen Zug wiederholen</source>
        <translation>戻した手をやり直す</translation>
    </message>
    <message>
        <source>dieses Gebäude von vorn beginnen</source>
        <translation>この建物を最初から</translation>
    </message>
    <message>
        <source>das Gebäude des Tages</source>
        <translation>今日の建物</translation>
    </message>
    <message>
        <source>ein Gebäude nach seiner Nummer</source>
        <translation>番号を指定して建物を選ぶ</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Menütaste</source>
        <translation>メニューキー</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>プラス</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>マイナス</translation>
    </message>
    <message>
        <source>Strg+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>den grünen Spieler bewegen (die Pfeiltasten)</source>
        <translation>緑のプレイヤーを動かす（矢印キー）</translation>
    </message>
    <message>
        <source>das Fenster größer</source>
        <translation>ウィンドウを拡大</translation>
    </message>
    <message>
        <source>das Fenster kleiner</source>
        <translation>ウィンドウを縮小</translation>
    </message>
    <message>
        <source>das Fenster in seiner eigenen Größe</source>
        <translation>ウィンドウを元の大きさに</translation>
    </message>
    <message>
        <source>das Spiel beenden</source>
        <translation>ゲームを終了</translation>
    </message>
    <message>
        <source>das Menü mit allen Befehlen (auch ein Rechtsklick auf die Leiste rechts)</source>
        <translation>すべてのコマンドのメニュー（右側のパネルを右クリックしても開きます）</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>操作方法</translation>
    </message>
    <message>
        <source>Gamepad:</source>
        <translation>ゲームパッド:</translation>
    </message>
    <message>
        <source>Steuerkreuz, linker Stick</source>
        <translation>十字キー、左スティック</translation>
    </message>
    <message>
        <source>So gewinnen sie:</source>
        <translation>クリアするには:</translation>
    </message>
    <message>
        <source>Sobald sie nach oben ins Gebäude gehen, schließt sich die gelbe Leveltür hinter ihnen.</source>
        <translation>上に進んで建物に入ると、黄色いレベルドアが背後で閉まります。</translation>
    </message>
    <message>
        <source>Gehen sie durch jede Tür genau einmal: sie schließt sich hinter ihnen. Türen sind Lücken von drei Feldern in den Wänden. R öffnet alle wieder.</source>
        <translation>すべてのドアをちょうど 1 回ずつ通ってください。通ったドアは背後で閉まります。ドアは壁にある 3 マス分のすき間です。R でドアがすべてまた開きます。</translation>
    </message>
    <message>
        <source>Ist keine Tür mehr offen, geht die Leveltür auf und ein Countdown von %1 s beginnt.</source>
        <translation>開いているドアがなくなると、レベルドアが開き、%1 秒のカウントダウンが始まります。</translation>
    </message>
    <message>
        <source>Erreichen sie vor seinem Ende den Ausgang ganz unten: gewonnen.</source>
        <translation>カウントダウンが終わる前に一番下の出口にたどり着けば、クリアです。</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>色覚に配慮した形と色のオン/オフ</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Steuern sie ihren grünen Spieler mit den Pfeiltasten</source>
        <translation>矢印キーで緑のプレイヤーを動かしてください（F1: 操作方法）</translation>
    </message>
    <message>
        <source>Sie sind gefangen !!!</source>
        <translation>閉じ込められた！！！</translation>
    </message>
    <message>
        <source>Um die Leveltür zu öffnen schließen sie alle anderen Türe indem sie hindurch laufen</source>
        <translation>レベルドアを開けるには、ほかのドアをすべて通り抜けて閉めてください</translation>
    </message>
    <message>
        <source>Sie können jederzeit den Reset-knopf drücken wodurch sich alle Türen (auser die Leveltür) öffnen</source>
        <translation>リセットボタンはいつでも押せます。押すとすべてのドアが開きます（レベルドアを除く）</translation>
    </message>
    <message>
        <source>Haben sie alle Türen geöffnet versuchen sie so schnell wie möglich zu entkommen</source>
        <translation>すべてのドアを閉めたら、できるだけ早く脱出してください</translation>
    </message>
    <message>
        <source>Schnell sie haben keine Zeit zu verlieren</source>
        <translation>急いで、一刻の猶予もありません</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  60 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>今から 60 秒以内に脱出してください。その後、自爆装置が作動します</translation>
    </message>
    <message>
        <source> Game Over </source>
        <translation> ゲームオーバー </translation>
    </message>
    <message>
        <source>Dieses Spiel aufgeben und ein neues Gebäude spielen?</source>
        <translation>このゲームをあきらめて、新しい建物をプレイしますか？</translation>
    </message>
    <message>
        <source>Tipp: Drücken sie jetzt den Reset-knopf (R). Danach beginnt der Weg dort, wo sie jetzt stehen: die Markierung zeigt ihn.</source>
        <translation>ヒント: 今リセットボタン（R）を押してください。その後の道は今いる場所から始まります。印が道を示します。</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>Aufruf: quarvent-generate [--seed N] [--rooms R]</source>
        <translation>使い方: quarvent-generate [--seed N] [--rooms R]</translation>
    </message>
    <message>
        <source>Gibt ein neues Gebäude für Quarvent als Level-Zeichnung aus: 50 Zeilen mit je 34
Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang), für &apos;quarvent --level
DATEI&apos;. Jedes Gebäude ist nachweislich zu gewinnen, bevor es ausgegeben wird.

  --seed N   die Nummer des Gebäudes, 0 bis 18446744073709551615: dieselbe Nummer
             gibt überall dasselbe Gebäude. Ohne sie wird eine neue Nummer gewählt
             und auf der Standardfehlerausgabe genannt, als &apos;Gebäude N&apos;.
  --rooms R  wie viele Räume, %1 bis %2; ohne die Option wählt die Nummer.
  --help     zeigt diese Hilfe.

&apos;quarvent --random N&apos; spielt Gebäude N (wenn --rooms nicht angegeben ist).
Die Sprache kommt aus LANGUAGE, LC_ALL, LC_MESSAGES oder LANG: Deutsch für de,
C oder POSIX; die Sprache selbst für en, fr, es, it, pl, nl, ru, ja, ko, pt
(brasilianisches Portugiesisch) und zh_CN, zh_SG oder zh_Hans (vereinfachtes
Chinesisch); Englisch für jede andere, auch für zh_TW und zh_HK.</source>
        <translation>Quarvent の新しい建物をレベル図として出力します。34 文字の行が 50 行で、
文字は .#DTE（床、壁、ドア、トリガー、出口）です。「quarvent --level
ファイル」で使えます。どの建物も、出力する前にクリアできることを証明します。

  --seed N   建物の番号、0 から 18446744073709551615: 同じ番号はどこでも
             同じ建物になります。省略すると新しい番号が選ばれ、標準エラーに
             「建物 N」の形で表示されます。
  --rooms R  部屋の数、%1 から %2。省略すると番号が決めます。
  --help     このヘルプを表示します。

「quarvent --random N」で建物 N をプレイできます（--rooms を指定しない場合）。
言語は LANGUAGE、LC_ALL、LC_MESSAGES、LANG から決まります。de、C、POSIX
ではドイツ語。en、fr、es、it、pl、nl、ru、ja、ko、pt（ブラジルポルトガル語）
と zh_CN、zh_SG、zh_Hans（簡体字中国語）ではその言語。それ以外はすべて英語で、
zh_TW と zh_HK も英語です。</translation>
    </message>
    <message>
        <source>unbekanntes Argument &apos;%1&apos;</source>
        <translation>不明な引数「%1」</translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl</source>
        <translation>%1 には数が必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Nummer: eine Nummer ist 0 bis 18446744073709551615</source>
        <translation>「%1」は有効な建物番号ではありません: 番号は 0 から 18446744073709551615 までです</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Räume: ein Gebäude hat %2 bis %3 Räume</source>
        <translation>部屋数「%1」: 建物の部屋は %2 から %3 です</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>建物 %1</translation>
    </message>
    <message>
        <source>kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>番号 %1 のクリア可能な建物は見つかりませんでした</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quarvent: Es lässt sich nicht feststellen, wo der Starter %1 installiert ist</source>
        <translation>quarvent: 起動スクリプト %1 がどこにインストールされているか分かりません</translation>
    </message>
    <message>
        <source>quarvent: Der Ordner %1 mit den Daten des Spiels fehlt</source>
        <translation>quarvent: ゲームのデータフォルダー %1 がありません</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>kann nicht gewonnen werden: %1</source>
        <translation>クリアできません: %1</translation>
    </message>
    <message>
        <source>der Spieler beginnt auf Feld %1, das Boden &apos;.&apos; sein muss, nicht %2</source>
        <translation>プレイヤーはマス %1 から始まるので、そこは床「.」でなければなりませんが、%2 です</translation>
    </message>
    <message>
        <source>Feld %1 ist %2, aber die Leveltür, Reihe %3 von Spalte %4 bis %5, muss aus Auslösefeldern &apos;T&apos; bestehen</source>
        <translation>マス %1 は %2 ですが、レベルドア（%3 行目、%4 列から %5 列）はトリガーのマス「T」でなければなりません</translation>
    </message>
    <message>
        <source>der Gang durch Türfeld %1 schlösse auch %2 einer anderen Tür: zwischen Türen liegen in gerader Linie mindestens 2 Felder</source>
        <translation>ドアのマス %1 を通ると別のドアの %2 も閉まってしまいます: ドアとドアの間は一直線上に 2 マス以上必要です</translation>
    </message>
    <message>
        <source>Tür aus 3 Feldern, die abknickt</source>
        <translation>3 マスで折れ曲がったドア</translation>
    </message>
    <message>
        <source>Tür aus 1 Feld</source>
        <translation>1 マスのドア</translation>
    </message>
    <message>
        <source>Tür aus %1 Feldern</source>
        <translation>%1 マスのドア</translation>
    </message>
    <message>
        <source>%1: eine Tür sind 3 Felder in gerader Linie</source>
        <translation>%1: ドアは一直線に並んだ 3 マスです</translation>
    </message>
    <message>
        <source>(Leerzeichen)</source>
        <translation>（スペース）</translation>
    </message>
    <message>
        <source>(Tabulator)</source>
        <translation>（タブ）</translation>
    </message>
    <message>
        <source>(Wagenrücklauf)</source>
        <translation>（復帰文字）</translation>
    </message>
    <message>
        <source>(Byte %1)</source>
        <translation>（バイト %1）</translation>
    </message>
    <message>
        <source>unbekanntes Zeichen %1: ein Feld ist eines von . # D T E (Boden, Wand, Tür, Auslöser, Ausgang)</source>
        <translation>不明な文字 %1: マスは . # D T E（床、壁、ドア、トリガー、出口）のいずれかです</translation>
    </message>
    <message>
        <source>die Zeile hat %1 Zeichen, aber eine Reihe hat %2</source>
        <translation>この行は %1 文字ですが、1 行は %2 文字です</translation>
    </message>
    <message>
        <source>die Datei ist leer, aber eine Zeichnung hat %1 Zeilen mit je %2 Zeichen</source>
        <translation>ファイルが空です。レベル図は %2 文字の行が %1 行必要です</translation>
    </message>
    <message>
        <source>die Datei beginnt mit einer UTF-8-Byte-Order-Mark (EF BB BF): speichern Sie die Zeichnung ohne sie</source>
        <translation>ファイルが UTF-8 のバイト順マーク（EF BB BF）で始まっています: マークなしで保存してください</translation>
    </message>
    <message>
        <source>mehr als %1 Zeilen, aber eine Zeichnung hat eine Zeile für jede der %1 Reihen</source>
        <translation>%1 行を超えていますが、レベル図は %1 行のそれぞれに 1 行です</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach 1 Zeile, braucht aber %1, eine für jede Reihe</source>
        <translation>レベル図が 1 行で終わっていますが、各行に 1 行ずつ %1 行必要です</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach %1 Zeilen, braucht aber %2, eine für jede Reihe</source>
        <translation>レベル図が %1 行で終わっていますが、各行に 1 行ずつ %2 行必要です</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>es gibt sie nicht</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>keine Erlaubnis, sie zu lesen</source>
        <translation>読み取る権限がありません</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden: %1</source>
        <translation>開けません: %1</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden: %1</source>
        <translation>読み取れません: %1</translation>
    </message>
    <message>
        <source>ist ein Verzeichnis, keine gewöhnliche Datei</source>
        <translation>はフォルダーで、通常のファイルではありません</translation>
    </message>
    <message>
        <source>ist ein FIFO, keine gewöhnliche Datei</source>
        <translation>は FIFO で、通常のファイルではありません</translation>
    </message>
    <message>
        <source>ist ein Socket, keine gewöhnliche Datei</source>
        <translation>はソケットで、通常のファイルではありません</translation>
    </message>
    <message>
        <source>ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>はデバイスで、通常のファイルではありません</translation>
    </message>
    <message>
        <source>ist größer, als eine Zeichnung sein kann (%1 Bytes: %2 Zeilen mit je %3 Zeichen und CRLF)</source>
        <translation>はレベル図としては大きすぎます（%1 バイト: %3 文字と CRLF の行が %2 行）</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>は通常のファイルではありません</translation>
    </message>
    <message>
        <source>das Gebäude hat keine Türen, die sich schließen ließen</source>
        <translation>この建物には閉められるドアがありません</translation>
    </message>
    <message>
        <source>eine Tür lässt sich nicht in beiden Richtungen zwischen zwei Räumen durchqueren und schließt sich daher nie</source>
        <translation>2 つの部屋の間を両方向に通れないドアがあるため、そのドアは決して閉まりません</translation>
    </message>
    <message>
        <source>ein Weg durch jede Tür genau einmal braucht null oder zwei Bereiche mit einer ungeraden Zahl von Türen, aber es sind mehr</source>
        <translation>すべてのドアをちょうど 1 回ずつ通る道には、ドアの数が奇数の区域が 0 個か 2 個必要ですが、それより多くあります</translation>
    </message>
    <message>
        <source>die Türen bilden getrennte Gruppen, die kein einzelner Weg verbindet</source>
        <translation>ドアが互いに離れたグループに分かれていて、1 本の道ではつなげません</translation>
    </message>
    <message>
        <source>die Auslösereihe, die Türen oder der Ausgang sind vom Start aus nicht erreichbar</source>
        <translation>スタートからトリガーの列、ドア、または出口にたどり着けません</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Neues Gebäude</source>
        <translation>新しい建物</translation>
    </message>
    <message>
        <source>Gebäude neu beginnen</source>
        <translation>建物を最初から</translation>
    </message>
    <message>
        <source>Gebäude nach Nummer …</source>
        <translation>番号で建物を選ぶ…</translation>
    </message>
    <message>
        <source>Gebäude des Tages</source>
        <translation>今日の建物</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>難易度</translation>
    </message>
    <message>
        <source>Leicht: 6 bis 7 Räume, 90 s</source>
        <translation>やさしい: 部屋 6〜7、90 秒</translation>
    </message>
    <message>
        <source>Normal: 6 bis 14 Räume, 60 s</source>
        <translation>ふつう: 部屋 6〜14、60 秒</translation>
    </message>
    <message>
        <source>Schwer: 12 bis 14 Räume, 45 s</source>
        <translation>むずかしい: 部屋 12〜14、45 秒</translation>
    </message>
    <message>
        <source>Zug zurücknehmen</source>
        <translation>一手戻す</translation>
    </message>
    <message>
        <source>Zug wiederholen</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Reset-Knopf drücken</source>
        <translation>リセットボタンを押す</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Ton aus und an</source>
        <translation>音のオン/オフ</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Eigene Größe</source>
        <translation>元の大きさ</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>操作方法</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>色覚に配慮した形と色のオン/オフ</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Schreibfehler</source>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <source>die Standardausgabe ließ sich nicht schreiben: %1</source>
        <translation>標準出力に書き込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>gewonnen</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>aufgegeben</source>
        <translation>ギブアップ</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>%1,%2 s</source>
        <translation>%1.%2 秒</translation>
    </message>
    <message>
        <source>Dieses Gebäude – Spiele: %1, gewonnen: %2</source>
        <translation>この建物 – プレイ回数: %1、クリア: %2</translation>
    </message>
    <message>
        <source>Bestzeit: %1</source>
        <translation>ベストタイム: %1</translation>
    </message>
    <message>
        <source>Schnellster Sieg mit Hilfe: %1</source>
        <translation>助けを借りた最速クリア: %1</translation>
    </message>
    <message>
        <source>Die letzten Spiele:</source>
        <translation>最近のゲーム:</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6)</source>
        <translation>%1  %2、%3（ヒント: %4、リセット: %5、戻した手: %6）</translation>
    </message>
    <message>
        <source>Bestzeiten aller Gebäude – leicht: %1, normal: %2, schwer: %3</source>
        <translation>全建物のベストタイム – やさしい: %1、ふつう: %2、むずかしい: %3</translation>
    </message>
    <message>
        <source>Bestzeiten zählen nur Siege ohne Tipps und ohne zurückgenommene Züge.</source>
        <translation>ベストタイムには、ヒントも一手戻しも使わなかったクリアだけが数えられます。</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute gewonnen, Serie: %1</source>
        <translation>今日の建物: 今日はクリア済み、連続日数: %1</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute noch nicht gewonnen, Serie: %1</source>
        <translation>今日の建物: 今日はまだクリアしていません、連続日数: %1</translation>
    </message>
    <message>
        <source>Alle Gebäude – gespielte Gebäude: %3, Spiele: %1, gewonnen: %2</source>
        <translation>全建物 – プレイした建物: %3、プレイ回数: %1、クリア: %2</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>読めない行をスキップ: %1</translation>
    </message>
    <message>
        <source>Die Statistik ist nicht lesbar: %1</source>
        <translation>記録を読み込めません: %1</translation>
    </message>
    <message>
        <source>Dieses Spiel führt keine Statistik (--no-records).</source>
        <translation>このゲームは記録を付けません（--no-records）。</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>タイム: %1</translation>
    </message>
    <message>
        <source>Zeit: %1 – mit Hilfe, keine Bestzeit</source>
        <translation>タイム: %1 – 助けあり、ベストタイム対象外</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit für dieses Gebäude!</source>
        <translation>タイム: %1 – この建物のベストタイム！</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit: %2</source>
        <translation>タイム: %1 – ベスト: %2</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6) – bearbeitet</source>
        <translation>%1  %2、%3（ヒント: %4、リセット: %5、戻した手: %6） – 編集済み</translation>
    </message>
    <message>
        <source>Bearbeitete Spiele (mit den Kartenwerkzeugen geändert) zählen weder als Sieg noch als Bestzeit.</source>
        <translation>編集したゲーム（マップツールで変更したもの）は、クリアにもベストタイムにも数えられません。</translation>
    </message>
    <message>
        <source>Zeit: %1 – bearbeitet, kein Sieg für die Statistik</source>
        <translation>タイム: %1 – 編集済み、クリアとして記録されません</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Die Nummer des Gebäudes (0 bis 18446744073709551615):</source>
        <translation>建物の番号（0 から 18446744073709551615）:</translation>
    </message>
    <message>
        <source>„%1“ ist keine Gebäudenummer: eine Nummer hat nur Ziffern und reicht von 0 bis 18446744073709551615.</source>
        <translation>「%1」は有効な建物番号ではありません: 番号は数字だけで、0 から 18446744073709551615 までです。</translation>
    </message>
    <message>
        <source>Für die Nummer %1 wurde kein zu gewinnendes Gebäude gefunden.</source>
        <translation>番号 %1 のクリア可能な建物は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Für heute wurde kein Gebäude des Tages gefunden.</source>
        <translation>今日の建物が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  %1 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>今から %1 秒以内に脱出してください。その後、自爆装置が作動します</translation>
    </message>
    <message>
        <source>Kein Tipp: dieses Spiel gibt keine Tipps.</source>
        <translation>ヒントなし: このゲームではヒントが出ません。</translation>
    </message>
    <message>
        <source>Kein Tipp während der Pause: weiter mit P.</source>
        <translation>ヒントなし: 一時停止中です。P で再開します。</translation>
    </message>
    <message>
        <source>Kein Tipp, solange eine Meldung offen ist.</source>
        <translation>メッセージが開いている間はヒントが出ません。</translation>
    </message>
    <message>
        <source>Kein Tipp: das Spiel ist zu Ende. N oder Strg+R beginnt ein neues.</source>
        <translation>ヒントなし: ゲームは終わりました。N か Ctrl+R で新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>Kein Tipp: von hier führt kein Weg mehr zum Sieg. Drücken sie R (Reset) oder beginnen sie mit Strg+R von vorn.</source>
        <translation>ヒントなし: ここからはもうクリアできません。R（リセット）を押すか、Ctrl+R で最初からやり直してください。</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Tipps: %1</source>
        <translation>ヒント: %1</translation>
    </message>
    <message>
        <source>bearbeitet</source>
        <translation>編集済み</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quarvent: Einstellung nicht gespeichert in %1: %2</source>
        <translation>quarvent: 設定を %1 に保存できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message>
        <source>Bereich (%1,%2)</source>
        <translation>区域 (%1,%2)</translation>
    </message>
    <message>
        <source>%1 (%2 Tasten):</source>
        <translation>%1（%2 キー）:</translation>
    </message>
    <message>
        <source>Reihenfolge der Türen:</source>
        <translation>ドアの順番:</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>ドア</translation>
    </message>
    <message>
        <source>Tasten:</source>
        <translation>キー:</translation>
    </message>
    <message>
        <source>Falle und Weg zur ersten Tür</source>
        <translation>罠と最初のドアまでの道</translation>
    </message>
    <message>
        <source>durch jede Tür</source>
        <translation>すべてのドアを通る</translation>
    </message>
    <message>
        <source>Flucht</source>
        <translation>脱出</translation>
    </message>
    <message>
        <source>Anzahlen: %1 Tasten (%2 Pfeile, %3 Resets); %4 nach Beginn der Flucht, von %5 möglichen im Countdown.</source>
        <translation>合計: %1 キー（矢印 %2、リセット %3）。脱出開始後は %4、カウントダウン中に押せるのは最大 %5。</translation>
    </message>
    <message>
        <source>Kein Plan zum Gewinnen: %1.</source>
        <translation>クリアする手順がありません: %1。</translation>
    </message>
    <message>
        <source>%1: %2 Türen</source>
        <translation>%1: ドア %2 枚</translation>
    </message>
    <message>
        <source>Aufruf: quarvent-solve [LEVEL_ZEICHNUNG]</source>
        <translation>使い方: quarvent-solve [レベル図]</translation>
    </message>
    <message>
        <source>Löst das eingebaute Level oder ein Level, gezeichnet als 50 Zeilen mit je 34
Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang). Endet mit 1, wenn
es keinen Plan gibt, mit 2, wenn die Zeichnung abgelehnt wird.</source>
        <translation>内蔵のレベル、または 34 文字の行 50 行で描かれたレベルを解きます。文字は
.#DTE（床、壁、ドア、トリガー、出口）です。手順がなければ 1 で、
図が受け付けられなければ 2 で終了します。</translation>
    </message>
    <message>
        <source>Level: %1 Türen zwischen %2 Bereichen.</source>
        <translation>レベル: %2 区域の間にドア %1 枚。</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Quarvent: Es ließ sich kein Audiogerät öffnen; das Spiel läuft ohne Ton.</source>
        <translation>Quarvent: オーディオデバイスを開けませんでした。音なしでプレイします。</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong.</source>
        <translation>Quarvent: 効果音 %1 を再生できません。代わりに内蔵のチャイムが鳴ります。</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong. %2</source>
        <translation>Quarvent: 効果音 %1 を再生できません。代わりに内蔵のチャイムが鳴ります。%2</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen (%1).</source>
        <translation>ファイルを開けません（%1）。</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>ファイルを読み込めません（%1）。</translation>
    </message>
    <message>
        <source>Das ist ein Verzeichnis, keine gewöhnliche Datei.</source>
        <translation>これはディレクトリで、通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>ファイルが %1 バイトを超えています。</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>これは通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Die Datei würde dekodiert %1 MiB belegen, mehr als die %2 MiB, die ein Klang belegen darf.</source>
        <translation>ファイルはデコードすると %1 MiB になり、効果音に許される %2 MiB を超えます。</translation>
    </message>
    <message>
        <source>Die Datei hat eine Abtastrate oder Kanalzahl, die kein Klang hat.</source>
        <translation>ファイルのサンプリングレートまたはチャンネル数は、効果音としてありえない値です。</translation>
    </message>
    <message>
        <source>Die Datei hat ein Format, das dieses Spiel nicht lesen kann.</source>
        <translation>ファイルの形式はこのゲームでは読めません。</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Abtastwerte.</source>
        <translation>ファイルにサンプルがありません。</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht für das Audiogerät umwandeln.</source>
        <translation>ファイルをサウンドデバイス用に変換できません。</translation>
    </message>
    <message>
        <source>Die Umwandlung der Datei bräuchte mehr als die %1 MiB, die ein Klang belegen darf.</source>
        <translation>ファイルの変換には、効果音に許される %1 MiB を超えるメモリが必要です。</translation>
    </message>
    <message>
        <source>Die Datei würde mehr als die %1 MiB belegen, die ein Klang belegen darf.</source>
        <translation>ファイルは効果音に許される %1 MiB を超えます。</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren (%1).</source>
        <translation>ファイルをデコードできません（%1）。</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren.</source>
        <translation>ファイルをデコードできません。</translation>
    </message>
    <message>
        <source>Die Datei enthält Gleitkomma-Abtastwerte, die keine endlichen Zahlen sind.</source>
        <translation>ファイルに有限の数でない浮動小数点サンプルが含まれています。</translation>
    </message>
    <message>
        <source>Die Datei ist keine RIFF-WAVE-Datei.</source>
        <translation>ファイルは RIFF WAVE ファイルではありません。</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei steht hinter ihrem data-Block.</source>
        <translation>ファイルの fmt チャンクが data チャンクの後にあります。</translation>
    </message>
    <message>
        <source>Der data-Block der Datei gibt %1 Bytes an, es folgen aber nur %2.</source>
        <translation>ファイルの data チャンクは %1 バイトとしていますが、続くのは %2 バイトだけです。</translation>
    </message>
    <message>
        <source>Die Datei hat keinen fmt-Block.</source>
        <translation>ファイルに fmt チャンクがありません。</translation>
    </message>
    <message>
        <source>Die Datei hat keinen data-Block.</source>
        <translation>ファイルに data チャンクがありません。</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei ist abgeschnitten.</source>
        <translation>ファイルの fmt チャンクが途中で切れています。</translation>
    </message>
    <message>
        <source>Die Datei hat ein erweitertes Format, das dieses Spiel nicht lesen kann.</source>
        <translation>ファイルの拡張形式はこのゲームでは読めません。</translation>
    </message>
    <message>
        <source>Die Datei hat eine Kodierung, die dieses Spiel nicht lesen kann.</source>
        <translation>ファイルのエンコーディングはこのゲームでは読めません。</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source> oder </source>
        <translation> または </translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich nicht starten</source>
        <translation>表示プラットフォーム %1 を起動できません</translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich mit %2 nicht starten</source>
        <translation>表示プラットフォーム %1 を %2 で起動できません</translation>
    </message>
    <message>
        <source>keine Anzeige antwortet unter %1</source>
        <translation>%1 で応答するディスプレイがありません</translation>
    </message>
    <message>
        <source>es wurde keine Anzeige gefunden</source>
        <translation>ディスプレイが見つかりません</translation>
    </message>
    <message>
        <source>Quarvent kann sein Fenster nicht öffnen: %1.
Starten Sie es aus einer Desktop-Sitzung, oder setzen Sie DISPLAY oder WAYLAND_DISPLAY auf eine laufende Anzeige.</source>
        <translation>Quarvent はウィンドウを開けません: %1。
デスクトップのセッションから起動するか、DISPLAY か WAYLAND_DISPLAY に動作中のディスプレイを設定してください。</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>やさしい</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>むずかしい</translation>
    </message>
    <message>
        <source>Nr. %1 – %2</source>
        <translation>No.%1 – %2</translation>
    </message>
    <message>
        <source>Tag %1 (Nr. %2)</source>
        <translation>%1 の建物（No.%2）</translation>
    </message>
    <message>
        <source>quarvent: kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>quarvent: 番号 %1 のクリア可能な建物は見つかりませんでした</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>建物 %1</translation>
    </message>
    <message>
        <source>quarvent: kein Gebäude des Tages für %1 gefunden</source>
        <translation>quarvent: %1 の今日の建物が見つかりませんでした</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Weiter mit P</source>
        <translation>P で再開</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem </source>
        <translation>Quarvent - 論理と数学の問題 </translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Game created by Kim Muster</source>
        <translation>ゲーム制作: Kim Muster</translation>
    </message>
    <message>
        <source>Website: www.example.org</source>
        <translation>ウェブサイト: www.example.org</translation>
    </message>
    <message>
        <source>Schickt eure Code-Anfragen an info@example.org</source>
        <translation>コードのリクエストは info@example.org まで</translation>
    </message>
    <message>
        <source>Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail</source>
        <translation>解き方を知りたい人もメールをどうぞ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>quarvent: Spiel nicht in die Statistik %1 geschrieben: %2</source>
        <translation>quarvent: ゲームを記録 %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>CodeGen</source>
        <translation>コード生成</translation>
    </message>
    <message>
        <source>Größer passt das Fenster nicht auf den Bildschirm</source>
        <translation>これ以上大きくするとウィンドウが画面に収まりません</translation>
    </message>
    <message>
        <source>Sekunden übrig: %1</source>
        <translation>残り秒数: %1</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Das Gebäude von oben, 34 mal 50 Felder. Die Pfeiltasten bewegen Ihren Spieler.</source>
        <translation>上から見た建物、34 × 50 マス。矢印キーでプレイヤーを動かします。</translation>
    </message>
    <message>
        <source>Seitenleiste</source>
        <translation>サイドバー</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Öffnet alle geschlossenen Türen wieder. Taste: %1</source>
        <translation>閉じたドアをすべて開け直します。キー: %1</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>鍵</translation>
    </message>
    <message>
        <source>Alle Türen sind zu: der Weg zum Ausgang ist offen.</source>
        <translation>すべてのドアが閉まりました: 出口への道が開いています。</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>Zehnerstelle</source>
        <translation>十の位</translation>
    </message>
    <message>
        <source>Einerstelle</source>
        <translation>一の位</translation>
    </message>
    <message>
        <source>Wer das Spiel gemacht hat und wie man ihn erreicht</source>
        <translation>ゲームの作者と連絡先</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Alle Befehle mit ihren Tasten</source>
        <translation>すべてのコマンドとそのキー</translation>
    </message>
</context>
</TS>
