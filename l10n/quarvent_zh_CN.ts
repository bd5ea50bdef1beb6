<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Aufruf: %1 [Optionen]</source>
        <translation>用法：%1 [选项]</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem: ein Rätselspiel mit Türen,
die sich hinter Ihnen schließen.
Ohne Optionen spielt es das eingebaute Gebäude.</source>
        <translation>Quarvent - 逻辑与数学难题：一款关于门会在你身后关闭的解谜游戏。
不带选项时游玩内置建筑。</translation>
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
        <translation>按键：方向键移动玩家，R 按下重置按钮，P 暂停和继续，M 关闭和打开声音
（消息打开时也可以），H 显示获胜的下一步，U（或 Ctrl+Z）撤销一步，
Ctrl+Y 重做，Ctrl+R 重新开始本建筑，F1 显示操作说明，N（或 Ctrl+N）
开始一座新建筑，D 打开每日建筑，G 按编号打开建筑，S 显示统计，
F10（或菜单键）打开菜单，Ctrl+Q 退出。
手柄：十字键或左摇杆移动，下方按钮（A）是 R，左方按钮（X）是 H，
Start 是 P，上方按钮（Y）是 N，Select 是 Ctrl+R。</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Zeigt die Version des Programms und endet.</source>
        <translation>显示程序版本并退出。</translation>
    </message>
    <message>
        <source>Spielt ohne Ton. Töne brauchen trotzdem ihre Zeit.</source>
        <translation>无声游戏。音效仍会占用原有的时间。</translation>
    </message>
    <message>
        <source>Spielt, ohne die Statistik zu lesen oder zu schreiben (sonst kommt jedes beendete Spiel als eine Zeile in $XDG_DATA_HOME/quarvent/records.txt, ohne XDG_DATA_HOME in ~/.local/share/quarvent/records.txt).</source>
        <translation>游玩时不读取也不写入统计（否则每局结束的游戏都会作为一行写入 $XDG_DATA_HOME/quarvent/records.txt，没有 XDG_DATA_HOME 时写入 ~/.local/share/quarvent/records.txt）。</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Spielt das in DATEI gezeichnete Gebäude statt des eingebauten: 50 Zeilen mit je 34 Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang).</source>
        <translation>游玩“文件”中绘制的建筑，而不是内置建筑：50 行，每行 34 个字符，取自 .#DTE（地板、墙、门、触发格、出口）。</translation>
    </message>
    <message>
        <source>Spielt ein erzeugtes Gebäude, das nachweislich zu gewinnen ist: Gebäude N, wenn eine Zahl N von 0 bis 18446744073709551615 folgt, sonst ein neues, dessen Nummer ausgegeben wird.</source>
        <translation>游玩一座生成的、已证明可以获胜的建筑：后面跟着 0 到 18446744073709551615 之间的数字 N 时为第 N 号建筑，否则为一座新建筑，并输出其编号。</translation>
    </message>
    <message>
        <source>DATUM</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Spielt das Gebäude des Tages, für alle dasselbe: das von heute, oder das des Tages DATUM (JJJJ-MM-TT). Im Spiel bringt es D.</source>
        <translation>游玩每日建筑，所有人都相同：今天的，或“日期”那天的（YYYY-MM-DD）。游戏中按 D 打开。</translation>
    </message>
    <message>
        <source>STUFE</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>Die Schwierigkeit der erzeugten Gebäude für diesen Lauf: easy (6 bis 7 Räume, wenige Türen, 90 s zur Flucht), normal (6 bis 14 Räume, 60 s) oder hard (12 bis 14 Räume, 45 s). Ohne die Option gilt die zuletzt im Menü (F10) gewählte, zuerst normal.</source>
        <translation>本次运行中生成建筑的难度：easy（6 到 7 个房间，门很少，逃脱时间 90 秒）、normal（6 到 14 个房间，60 秒）或 hard（12 到 14 个房间，45 秒）。不带此选项时使用上次在菜单（F10）中选择的难度，初始为 normal。</translation>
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
        <translation>语言取自 LANGUAGE、LC_ALL、LC_MESSAGES 或 LANG 中第一个已设置的变量
（LANGUAGE 列表中取游戏支持的第一种语言）：de、C 或 POSIX 为德语；
en、fr、es、it、pl、nl、ru、ja、ko、pt（巴西葡萄牙语，pt_PT 也是）
以及 zh_CN、zh_SG 或 zh_Hans（简体中文）为各自的语言；其他一律为英语，
包括 zh_TW 和 zh_HK。</translation>
    </message>
    <message>
        <source>%1: %2 (siehe &apos;%1 --help&apos;)</source>
        <translation>%1：%2（参见“%1 --help”）</translation>
    </message>
    <message>
        <source>unbekannte Option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>nach --scale fehlt der Maßstab</source>
        <translation>--scale 需要一个缩放倍数</translation>
    </message>
    <message>
        <source>nach --difficulty fehlt die Stufe</source>
        <translation>--difficulty 需要一个难度</translation>
    </message>
    <message>
        <source>nach --level fehlt der Name der Datei</source>
        <translation>--level 需要一个文件名</translation>
    </message>
    <message>
        <source>--daily geht weder mit --level noch mit --random zusammen</source>
        <translation>--daily 不能与 --level 或 --random 同时使用</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Datum: geschrieben wird es JJJJ-MM-TT</source>
        <translation>“%1”不是有效的日期：格式为 YYYY-MM-DD</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Stufe: erlaubt sind easy, normal und hard</source>
        <translation>“%1”不是有效的难度：可用 easy、normal 或 hard</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Gebäudenummer: sie reichen von 0 bis 18446744073709551615</source>
        <translation>“%1”不是有效的建筑编号：编号范围为 0 到 18446744073709551615</translation>
    </message>
    <message>
        <source>unerwartetes Argument &apos;%1&apos;</source>
        <translation>意外的参数“%1”</translation>
    </message>
    <message>
        <source>--level und --random gehen nicht zusammen</source>
        <translation>--level 和 --random 不能同时使用</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Maßstab: erlaubt sind 1, 1.5, 2, 2.5, 3, 3.5 und 4</source>
        <translation>“%1”不是有效的缩放倍数：可用 1、1.5、2、2.5、3、3.5 或 4</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster F-fach vergrößert, F von 1 bis 4 in halben Schritten, nur für diesen Lauf. Im Spiel wählen Strg+Plus, Strg+Minus und Strg+0 die Größe; sie gilt auch beim nächsten Start. Ohne die Option und ohne gemerkte Größe wählt der erste Start die größte Stufe, bei der das Fenster höchstens die halbe Bildschirmhöhe einnimmt.</source>
        <translation>将整个窗口放大 F 倍显示，F 从 1 到 4，以 0.5 为步长，仅对本次运行有效。游戏中用 Ctrl+加号、Ctrl+减号和 Ctrl+0 选择大小，该大小在下次启动时仍然有效。不带此选项且没有记住的大小时，首次启动会选择窗口高度不超过屏幕一半的最大档位。</translation>
    </message>
    <message>
        <source>AUSSEHEN</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Das Aussehen des Spielfelds für diesen Lauf: standard (die Farben des Spiels) oder safe (für Farbenblinde: jede Art Feld mit eigenem Muster, in Farben, die auch ohne Rot-, Grün- oder Blausehen und in Graustufen auseinanderzuhalten sind). Im Spiel wechselt C das Aussehen; es gilt auch beim nächsten Start.</source>
        <translation>本次运行的棋盘外观：standard（游戏原本的颜色）或 safe（适合色盲玩家：每种格子都有自己的图案，颜色在缺少红、绿或蓝色视觉时以及灰度下仍能区分）。游戏中按 C 切换外观；该选择在下次启动时仍然有效。</translation>
    </message>
    <message>
        <source>nach --colors fehlt das Aussehen</source>
        <translation>--colors 需要一个外观</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Aussehen: erlaubt sind standard und safe</source>
        <translation>“%1”不是有效的外观：可用 standard 或 safe</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>den Reset-Knopf drücken, sobald er zu sehen ist</source>
        <translation>重置按钮出现后按下它</translation>
    </message>
    <message>
        <source>Pause; noch einmal: weiterspielen</source>
        <translation>暂停；再按一次：继续游戏</translation>
    </message>
    <message>
        <source>Ton aus und wieder an</source>
        <translation>关闭声音，再按一次重新打开</translation>
    </message>
    <message>
        <source>diese Übersicht</source>
        <translation>这份说明</translation>
    </message>
    <message>
        <source>ein neues Gebäude</source>
        <translation>换一座新建筑</translation>
    </message>
    <message>
        <source>Statistik und Bestzeiten</source>
        <translation>统计和最佳时间</translation>
    </message>
    <message>
        <source>ein Tipp für den nächsten Schritt zum Sieg</source>
        <translation>提示通往胜利的下一步</translation>
    </message>
    <message>
        <source>den letzten Zug zurücknehmen</source>
        <translation>撤销上一步</translation>
    </message>
    <message>
        <source>den zurückgenommenen Zug wiederholen</source>
        <translation>重做撤销的一步</translation>
    </message>
    <message>
        <source>dieses Gebäude von vorn beginnen</source>
        <translation>重新开始本建筑</translation>
    </message>
    <message>
        <source>das Gebäude des Tages</source>
        <translation>每日建筑</translation>
    </message>
    <message>
        <source>ein Gebäude nach seiner Nummer</source>
        <translation>按编号选择建筑</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Menütaste</source>
        <translation>菜单键</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>加号</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>减号</translation>
    </message>
    <message>
        <source>Strg+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>den grünen Spieler bewegen (die Pfeiltasten)</source>
        <translation>移动绿色玩家（方向键）</translation>
    </message>
    <message>
        <source>das Fenster größer</source>
        <translation>放大窗口</translation>
    </message>
    <message>
        <source>das Fenster kleiner</source>
        <translation>缩小窗口</translation>
    </message>
    <message>
        <source>das Fenster in seiner eigenen Größe</source>
        <translation>窗口恢复原始大小</translation>
    </message>
    <message>
        <source>das Spiel beenden</source>
        <translation>退出游戏</translation>
    </message>
    <message>
        <source>das Menü mit allen Befehlen (auch ein Rechtsklick auf die Leiste rechts)</source>
        <translation>包含所有命令的菜单（也可右键单击右侧的面板）</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>操作说明</translation>
    </message>
    <message>
        <source>Gamepad:</source>
        <translation>手柄：</translation>
    </message>
    <message>
        <source>Steuerkreuz, linker Stick</source>
        <translation>十字键、左摇杆</translation>
    </message>
    <message>
        <source>So gewinnen sie:</source>
        <translation>获胜方法：</translation>
    </message>
    <message>
        <source>Sobald sie nach oben ins Gebäude gehen, schließt sich die gelbe Leveltür hinter ihnen.</source>
        <translation>你一向上走进建筑，黄色的关卡门就会在你身后关上。</translation>
    </message>
    <message>
        <source>Gehen sie durch jede Tür genau einmal: sie schließt sich hinter ihnen. Türen sind Lücken von drei Feldern in den Wänden. R öffnet alle wieder.</source>
        <translation>每扇门都要恰好通过一次：门会在你身后关上。门是墙上三格宽的缺口。按 R 会让所有门重新打开。</translation>
    </message>
    <message>
        <source>Ist keine Tür mehr offen, geht die Leveltür auf und ein Countdown von %1 s beginnt.</source>
        <translation>所有门都关上后，关卡门会打开，%1 秒倒计时随即开始。</translation>
    </message>
    <message>
        <source>Erreichen sie vor seinem Ende den Ausgang ganz unten: gewonnen.</source>
        <translation>在倒计时结束前到达最下方的出口：你就赢了。</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>色盲友好的形状和颜色：开/关</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Steuern sie ihren grünen Spieler mit den Pfeiltasten</source>
        <translation>用方向键控制你的绿色玩家（F1：操作说明）</translation>
    </message>
    <message>
        <source>Sie sind gefangen !!!</source>
        <translation>你被困住了！！！</translation>
    </message>
    <message>
        <source>Um die Leveltür zu öffnen schließen sie alle anderen Türe indem sie hindurch laufen</source>
        <translation>要打开关卡门，请穿过其他所有的门，把它们全部关上</translation>
    </message>
    <message>
        <source>Sie können jederzeit den Reset-knopf drücken wodurch sich alle Türen (auser die Leveltür) öffnen</source>
        <translation>你可以随时按下重置按钮，打开所有的门（关卡门除外）</translation>
    </message>
    <message>
        <source>Haben sie alle Türen geöffnet versuchen sie so schnell wie möglich zu entkommen</source>
        <translation>关上所有的门之后，尽快逃出去</translation>
    </message>
    <message>
        <source>Schnell sie haben keine Zeit zu verlieren</source>
        <translation>快，没有时间可以浪费了</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  60 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>从现在起，你有 60 秒时间逃离，之后自毁装置就会启动</translation>
    </message>
    <message>
        <source> Game Over </source>
        <translation> 游戏结束 </translation>
    </message>
    <message>
        <source>Dieses Spiel aufgeben und ein neues Gebäude spielen?</source>
        <translation>放弃这一局，去玩一座新建筑吗？</translation>
    </message>
    <message>
        <source>Tipp: Drücken sie jetzt den Reset-knopf (R). Danach beginnt der Weg dort, wo sie jetzt stehen: die Markierung zeigt ihn.</source>
        <translation>提示：现在按下重置按钮（R）。之后的路线从你现在所站的位置开始，标记会显示它。</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>Aufruf: quarvent-generate [--seed N] [--rooms R]</source>
        <translation>用法：quarvent-generate [--seed N] [--rooms R]</translation>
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
        <translation>以关卡图的形式输出一座新的 Quarvent 建筑：50 行，每行 34 个字符，
取自 .#DTE（地板、墙、门、触发格、出口），供“quarvent --level 文件”使用。
每座建筑在输出前都已证明可以获胜。

  --seed N   建筑编号，0 到 18446744073709551615：同一编号在任何地方
             都生成同一座建筑。不带此选项时会选择一个新编号，并以
             “建筑 N”的形式输出到标准错误。
  --rooms R  房间数，%1 到 %2；不带此选项时由编号决定。
  --help     显示此帮助。

“quarvent --random N”游玩第 N 号建筑（未指定 --rooms 时）。
语言取自 LANGUAGE、LC_ALL、LC_MESSAGES 或 LANG：de、C 或 POSIX 为德语；
en、fr、es、it、pl、nl、ru、ja、ko、pt（巴西葡萄牙语）以及 zh_CN、
zh_SG 或 zh_Hans（简体中文）为各自的语言；其他一律为英语，包括 zh_TW
和 zh_HK。</translation>
    </message>
    <message>
        <source>unbekanntes Argument &apos;%1&apos;</source>
        <translation>未知参数“%1”</translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl</source>
        <translation>%1 需要一个数字</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Nummer: eine Nummer ist 0 bis 18446744073709551615</source>
        <translation>“%1”不是有效的建筑编号：编号范围为 0 到 18446744073709551615</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Räume: ein Gebäude hat %2 bis %3 Räume</source>
        <translation>“%1”个房间：一座建筑有 %2 到 %3 个房间</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>建筑 %1</translation>
    </message>
    <message>
        <source>kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>没有找到编号 %1 对应的可获胜建筑</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quarvent: Es lässt sich nicht feststellen, wo der Starter %1 installiert ist</source>
        <translation>quarvent：无法确定启动器 %1 安装在哪里</translation>
    </message>
    <message>
        <source>quarvent: Der Ordner %1 mit den Daten des Spiels fehlt</source>
        <translation>quarvent：缺少游戏数据目录 %1</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>kann nicht gewonnen werden: %1</source>
        <translation>无法获胜：%1</translation>
    </message>
    <message>
        <source>der Spieler beginnt auf Feld %1, das Boden &apos;.&apos; sein muss, nicht %2</source>
        <translation>玩家从格子 %1 出发，该格必须是地板“.”，而不是 %2</translation>
    </message>
    <message>
        <source>Feld %1 ist %2, aber die Leveltür, Reihe %3 von Spalte %4 bis %5, muss aus Auslösefeldern &apos;T&apos; bestehen</source>
        <translation>格子 %1 是 %2，但关卡门（第 %3 行，第 %4 到 %5 列）必须由触发格“T”组成</translation>
    </message>
    <message>
        <source>der Gang durch Türfeld %1 schlösse auch %2 einer anderen Tür: zwischen Türen liegen in gerader Linie mindestens 2 Felder</source>
        <translation>穿过门格 %1 也会关上另一扇门的 %2：门与门之间在直线上至少要隔 2 格</translation>
    </message>
    <message>
        <source>Tür aus 3 Feldern, die abknickt</source>
        <translation>由 3 格组成但有拐弯的门</translation>
    </message>
    <message>
        <source>Tür aus 1 Feld</source>
        <translation>只有 1 格的门</translation>
    </message>
    <message>
        <source>Tür aus %1 Feldern</source>
        <translation>由 %1 格组成的门</translation>
    </message>
    <message>
        <source>%1: eine Tür sind 3 Felder in gerader Linie</source>
        <translation>%1：门是排成一条直线的 3 个格子</translation>
    </message>
    <message>
        <source>(Leerzeichen)</source>
        <translation>（空格）</translation>
    </message>
    <message>
        <source>(Tabulator)</source>
        <translation>（制表符）</translation>
    </message>
    <message>
        <source>(Wagenrücklauf)</source>
        <translation>（回车符）</translation>
    </message>
    <message>
        <source>(Byte %1)</source>
        <translation>（字节 %1）</translation>
    </message>
    <message>
        <source>unbekanntes Zeichen %1: ein Feld ist eines von . # D T E (Boden, Wand, Tür, Auslöser, Ausgang)</source>
        <translation>未知字符 %1：格子只能是 . # D T E 之一（地板、墙、门、触发格、出口）</translation>
    </message>
    <message>
        <source>die Zeile hat %1 Zeichen, aber eine Reihe hat %2</source>
        <translation>这一行有 %1 个字符，但每行应有 %2 个</translation>
    </message>
    <message>
        <source>die Datei ist leer, aber eine Zeichnung hat %1 Zeilen mit je %2 Zeichen</source>
        <translation>文件是空的，但关卡图应有 %1 行，每行 %2 个字符</translation>
    </message>
    <message>
        <source>die Datei beginnt mit einer UTF-8-Byte-Order-Mark (EF BB BF): speichern Sie die Zeichnung ohne sie</source>
        <translation>文件以 UTF-8 字节顺序标记（EF BB BF）开头：请不带它保存关卡图</translation>
    </message>
    <message>
        <source>mehr als %1 Zeilen, aber eine Zeichnung hat eine Zeile für jede der %1 Reihen</source>
        <translation>超过 %1 行，但关卡图的 %1 行每行只对应一行文字</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach 1 Zeile, braucht aber %1, eine für jede Reihe</source>
        <translation>关卡图在第 1 行后结束，但需要 %1 行，每行一条</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach %1 Zeilen, braucht aber %2, eine für jede Reihe</source>
        <translation>关卡图在第 %1 行后结束，但需要 %2 行，每行一条</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>还有 %1 个</translation>
    </message>
    <message>
        <source>es gibt sie nicht</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>keine Erlaubnis, sie zu lesen</source>
        <translation>没有读取它的权限</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden: %1</source>
        <translation>无法打开：%1</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>ist ein Verzeichnis, keine gewöhnliche Datei</source>
        <translation>是一个目录，不是普通文件</translation>
    </message>
    <message>
        <source>ist ein FIFO, keine gewöhnliche Datei</source>
        <translation>是一个 FIFO，不是普通文件</translation>
    </message>
    <message>
        <source>ist ein Socket, keine gewöhnliche Datei</source>
        <translation>是一个套接字，不是普通文件</translation>
    </message>
    <message>
        <source>ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>是一个设备，不是普通文件</translation>
    </message>
    <message>
        <source>ist größer, als eine Zeichnung sein kann (%1 Bytes: %2 Zeilen mit je %3 Zeichen und CRLF)</source>
        <translation>比关卡图可能的大小还大（%1 字节：%2 行，每行 %3 个字符加 CRLF）</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>das Gebäude hat keine Türen, die sich schließen ließen</source>
        <translation>这座建筑没有可以关上的门</translation>
    </message>
    <message>
        <source>eine Tür lässt sich nicht in beiden Richtungen zwischen zwei Räumen durchqueren und schließt sich daher nie</source>
        <translation>有一扇门无法在两个房间之间双向穿过，因此永远不会关上</translation>
    </message>
    <message>
        <source>ein Weg durch jede Tür genau einmal braucht null oder zwei Bereiche mit einer ungeraden Zahl von Türen, aber es sind mehr</source>
        <translation>每扇门恰好穿过一次的路线要求门数为奇数的区域有零个或两个，但实际更多</translation>
    </message>
    <message>
        <source>die Türen bilden getrennte Gruppen, die kein einzelner Weg verbindet</source>
        <translation>这些门分成了彼此独立的几组，没有一条路线能把它们连起来</translation>
    </message>
    <message>
        <source>die Auslösereihe, die Türen oder der Ausgang sind vom Start aus nicht erreichbar</source>
        <translation>从起点无法到达触发行、门或出口</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Neues Gebäude</source>
        <translation>新建筑</translation>
    </message>
    <message>
        <source>Gebäude neu beginnen</source>
        <translation>重新开始本建筑</translation>
    </message>
    <message>
        <source>Gebäude nach Nummer …</source>
        <translation>按编号选择建筑…</translation>
    </message>
    <message>
        <source>Gebäude des Tages</source>
        <translation>每日建筑</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>Leicht: 6 bis 7 Räume, 90 s</source>
        <translation>简单：6 到 7 个房间，90 秒</translation>
    </message>
    <message>
        <source>Normal: 6 bis 14 Räume, 60 s</source>
        <translation>普通：6 到 14 个房间，60 秒</translation>
    </message>
    <message>
        <source>Schwer: 12 bis 14 Räume, 45 s</source>
        <translation>困难：12 到 14 个房间，45 秒</translation>
    </message>
    <message>
        <source>Zug zurücknehmen</source>
        <translation>撤销一步</translation>
    </message>
    <message>
        <source>Zug wiederholen</source>
        <translation>重做一步</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Reset-Knopf drücken</source>
        <translation>按下重置按钮</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Ton aus und an</source>
        <translation>关闭/打开声音</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Eigene Größe</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>操作说明</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>色盲友好的形状和颜色：开/关</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Schreibfehler</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>die Standardausgabe ließ sich nicht schreiben: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>gewonnen</source>
        <translation>获胜</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>aufgegeben</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>%1,%2 s</source>
        <translation>%1.%2 秒</translation>
    </message>
    <message>
        <source>Dieses Gebäude – Spiele: %1, gewonnen: %2</source>
        <translation>本建筑 – 局数：%1，获胜：%2</translation>
    </message>
    <message>
        <source>Bestzeit: %1</source>
        <translation>最佳时间：%1</translation>
    </message>
    <message>
        <source>Schnellster Sieg mit Hilfe: %1</source>
        <translation>借助帮助的最快获胜：%1</translation>
    </message>
    <message>
        <source>Die letzten Spiele:</source>
        <translation>最近的游戏：</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6)</source>
        <translation>%1  %2，用时 %3（提示：%4，重置：%5，撤销：%6）</translation>
    </message>
    <message>
        <source>Bestzeiten aller Gebäude – leicht: %1, normal: %2, schwer: %3</source>
        <translation>所有建筑的最佳时间 – 简单：%1，普通：%2，困难：%3</translation>
    </message>
    <message>
        <source>Bestzeiten zählen nur Siege ohne Tipps und ohne zurückgenommene Züge.</source>
        <translation>最佳时间只计算没有使用提示、也没有撤销的胜利。</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute gewonnen, Serie: %1</source>
        <translation>每日建筑：今天已获胜，连胜：%1</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute noch nicht gewonnen, Serie: %1</source>
        <translation>每日建筑：今天尚未获胜，连胜：%1</translation>
    </message>
    <message>
        <source>Alle Gebäude – gespielte Gebäude: %3, Spiele: %1, gewonnen: %2</source>
        <translation>所有建筑 – 玩过的建筑：%3，局数：%1，获胜：%2</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>已跳过无法读取的行：%1</translation>
    </message>
    <message>
        <source>Die Statistik ist nicht lesbar: %1</source>
        <translation>无法读取统计：%1</translation>
    </message>
    <message>
        <source>Dieses Spiel führt keine Statistik (--no-records).</source>
        <translation>本局不记录统计（--no-records）。</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>用时：%1</translation>
    </message>
    <message>
        <source>Zeit: %1 – mit Hilfe, keine Bestzeit</source>
        <translation>用时：%1 – 借助了帮助，不计最佳时间</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit für dieses Gebäude!</source>
        <translation>用时：%1 – 本建筑的最佳时间！</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit: %2</source>
        <translation>用时：%1 – 最佳：%2</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6) – bearbeitet</source>
        <translation>%1  %2，用时 %3（提示：%4，重置：%5，撤销：%6） – 已编辑</translation>
    </message>
    <message>
        <source>Bearbeitete Spiele (mit den Kartenwerkzeugen geändert) zählen weder als Sieg noch als Bestzeit.</source>
        <translation>编辑过的游戏（用地图工具修改过）既不算胜利，也不算最佳时间。</translation>
    </message>
    <message>
        <source>Zeit: %1 – bearbeitet, kein Sieg für die Statistik</source>
        <translation>用时：%1 – 已编辑，胜利不计入统计</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Die Nummer des Gebäudes (0 bis 18446744073709551615):</source>
        <translation>建筑编号（0 到 18446744073709551615）：</translation>
    </message>
    <message>
        <source>„%1“ ist keine Gebäudenummer: eine Nummer hat nur Ziffern und reicht von 0 bis 18446744073709551615.</source>
        <translation>“%1”不是有效的建筑编号：编号只包含数字，范围为 0 到 18446744073709551615。</translation>
    </message>
    <message>
        <source>Für die Nummer %1 wurde kein zu gewinnendes Gebäude gefunden.</source>
        <translation>编号 %1 没有找到可获胜的建筑。</translation>
    </message>
    <message>
        <source>Für heute wurde kein Gebäude des Tages gefunden.</source>
        <translation>今天没有找到每日建筑。</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  %1 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>从现在起，你有 %1 秒时间逃离，之后自毁装置就会启动</translation>
    </message>
    <message>
        <source>Kein Tipp: dieses Spiel gibt keine Tipps.</source>
        <translation>没有提示：本局不提供提示。</translation>
    </message>
    <message>
        <source>Kein Tipp während der Pause: weiter mit P.</source>
        <translation>暂停时没有提示：按 P 继续。</translation>
    </message>
    <message>
        <source>Kein Tipp, solange eine Meldung offen ist.</source>
        <translation>消息打开时没有提示。</translation>
    </message>
    <message>
        <source>Kein Tipp: das Spiel ist zu Ende. N oder Strg+R beginnt ein neues.</source>
        <translation>没有提示：游戏已经结束。按 N 或 Ctrl+R 开始新的一局。</translation>
    </message>
    <message>
        <source>Kein Tipp: von hier führt kein Weg mehr zum Sieg. Drücken sie R (Reset) oder beginnen sie mit Strg+R von vorn.</source>
        <translation>没有提示：从这里已无法获胜。按 R（重置）或用 Ctrl+R 从头开始。</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Tipps: %1</source>
        <translation>提示：%1</translation>
    </message>
    <message>
        <source>bearbeitet</source>
        <translation>已编辑</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quarvent: Einstellung nicht gespeichert in %1: %2</source>
        <translation>quarvent：设置未保存到 %1：%2</translation>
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
        <translation>%1（%2 次按键）：</translation>
    </message>
    <message>
        <source>Reihenfolge der Türen:</source>
        <translation>门的顺序：</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>门</translation>
    </message>
    <message>
        <source>Tasten:</source>
        <translation>按键：</translation>
    </message>
    <message>
        <source>Falle und Weg zur ersten Tür</source>
        <translation>陷阱以及到第一扇门的路</translation>
    </message>
    <message>
        <source>durch jede Tür</source>
        <translation>穿过每一扇门</translation>
    </message>
    <message>
        <source>Flucht</source>
        <translation>逃脱</translation>
    </message>
    <message>
        <source>Anzahlen: %1 Tasten (%2 Pfeile, %3 Resets); %4 nach Beginn der Flucht, von %5 möglichen im Countdown.</source>
        <translation>统计：%1 次按键（%2 次方向键，%3 次重置）；逃脱开始后 %4 次，倒计时内最多可按 %5 次。</translation>
    </message>
    <message>
        <source>Kein Plan zum Gewinnen: %1.</source>
        <translation>没有获胜方案：%1。</translation>
    </message>
    <message>
        <source>%1: %2 Türen</source>
        <translation>%1：%2 扇门</translation>
    </message>
    <message>
        <source>Aufruf: quarvent-solve [LEVEL_ZEICHNUNG]</source>
        <translation>用法：quarvent-solve [关卡图]</translation>
    </message>
    <message>
        <source>Löst das eingebaute Level oder ein Level, gezeichnet als 50 Zeilen mit je 34
Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang). Endet mit 1, wenn
es keinen Plan gibt, mit 2, wenn die Zeichnung abgelehnt wird.</source>
        <translation>求解内置关卡，或以 50 行、每行 34 个字符（取自 .#DTE：地板、墙、门、
触发格、出口）绘制的关卡。没有方案时以 1 退出，关卡图被拒绝时以 2 退出。</translation>
    </message>
    <message>
        <source>Level: %1 Türen zwischen %2 Bereichen.</source>
        <translation>关卡：%1 扇门，位于 %2 个区域之间。</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Quarvent: Es ließ sich kein Audiogerät öffnen; das Spiel läuft ohne Ton.</source>
        <translation>Quarvent：无法打开任何音频设备；游戏将在无声状态下进行。</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong.</source>
        <translation>Quarvent：无法播放音效 %1；改为播放内置的提示音。</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong. %2</source>
        <translation>Quarvent：无法播放音效 %1；改为播放内置的提示音。%2</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen (%1).</source>
        <translation>无法打开该文件（%1）。</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>无法读取该文件（%1）。</translation>
    </message>
    <message>
        <source>Das ist ein Verzeichnis, keine gewöhnliche Datei.</source>
        <translation>这是一个目录，不是普通文件。</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>该文件大于 %1 字节。</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <source>Die Datei würde dekodiert %1 MiB belegen, mehr als die %2 MiB, die ein Klang belegen darf.</source>
        <translation>该文件解码后将占用 %1 MiB，超过一个音效可占用的 %2 MiB。</translation>
    </message>
    <message>
        <source>Die Datei hat eine Abtastrate oder Kanalzahl, die kein Klang hat.</source>
        <translation>该文件的采样率或声道数不可能属于任何音效。</translation>
    </message>
    <message>
        <source>Die Datei hat ein Format, das dieses Spiel nicht lesen kann.</source>
        <translation>该文件的格式本游戏无法读取。</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Abtastwerte.</source>
        <translation>该文件不含任何采样。</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht für das Audiogerät umwandeln.</source>
        <translation>无法为音频设备转换该文件。</translation>
    </message>
    <message>
        <source>Die Umwandlung der Datei bräuchte mehr als die %1 MiB, die ein Klang belegen darf.</source>
        <translation>转换该文件需要超过一个音效可占用的 %1 MiB。</translation>
    </message>
    <message>
        <source>Die Datei würde mehr als die %1 MiB belegen, die ein Klang belegen darf.</source>
        <translation>该文件将占用超过一个音效可占用的 %1 MiB。</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>该文件是空的。</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren (%1).</source>
        <translation>无法解码该文件（%1）。</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren.</source>
        <translation>无法解码该文件。</translation>
    </message>
    <message>
        <source>Die Datei enthält Gleitkomma-Abtastwerte, die keine endlichen Zahlen sind.</source>
        <translation>该文件含有不是有限数的浮点采样。</translation>
    </message>
    <message>
        <source>Die Datei ist keine RIFF-WAVE-Datei.</source>
        <translation>该文件不是 RIFF WAVE 文件。</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei steht hinter ihrem data-Block.</source>
        <translation>该文件的 fmt 块位于其 data 块之后。</translation>
    </message>
    <message>
        <source>Der data-Block der Datei gibt %1 Bytes an, es folgen aber nur %2.</source>
        <translation>该文件的 data 块声明有 %1 字节，但其后只有 %2 字节。</translation>
    </message>
    <message>
        <source>Die Datei hat keinen fmt-Block.</source>
        <translation>该文件没有 fmt 块。</translation>
    </message>
    <message>
        <source>Die Datei hat keinen data-Block.</source>
        <translation>该文件没有 data 块。</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei ist abgeschnitten.</source>
        <translation>该文件的 fmt 块不完整。</translation>
    </message>
    <message>
        <source>Die Datei hat ein erweitertes Format, das dieses Spiel nicht lesen kann.</source>
        <translation>该文件使用本游戏无法读取的扩展格式。</translation>
    </message>
    <message>
        <source>Die Datei hat eine Kodierung, die dieses Spiel nicht lesen kann.</source>
        <translation>该文件使用本游戏无法读取的编码。</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source> oder </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich nicht starten</source>
        <translation>无法启动显示平台 %1</translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich mit %2 nicht starten</source>
        <translation>无法用 %2 启动显示平台 %1</translation>
    </message>
    <message>
        <source>keine Anzeige antwortet unter %1</source>
        <translation>%1 上没有显示器响应</translation>
    </message>
    <message>
        <source>es wurde keine Anzeige gefunden</source>
        <translation>没有找到显示器</translation>
    </message>
    <message>
        <source>Quarvent kann sein Fenster nicht öffnen: %1.
Starten Sie es aus einer Desktop-Sitzung, oder setzen Sie DISPLAY oder WAYLAND_DISPLAY auf eine laufende Anzeige.</source>
        <translation>Quarvent 无法打开窗口：%1。
请在桌面会话中启动它，或将 DISPLAY 或 WAYLAND_DISPLAY 设置为正在运行的显示器。</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>Nr. %1 – %2</source>
        <translation>%1 号 – %2</translation>
    </message>
    <message>
        <source>Tag %1 (Nr. %2)</source>
        <translation>%1 每日（%2 号）</translation>
    </message>
    <message>
        <source>quarvent: kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>quarvent：没有找到编号 %1 对应的可获胜建筑</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>建筑 %1</translation>
    </message>
    <message>
        <source>quarvent: kein Gebäude des Tages für %1 gefunden</source>
        <translation>quarvent：没有找到 %1 的每日建筑</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Weiter mit P</source>
        <translation>按 P 继续</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem </source>
        <translation>Quarvent - 逻辑与数学难题 </translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Game created by Kim Muster</source>
        <translation>游戏作者：Kim Muster</translation>
    </message>
    <message>
        <source>Website: www.example.org</source>
        <translation>网站：www.example.org</translation>
    </message>
    <message>
        <source>Schickt eure Code-Anfragen an info@example.org</source>
        <translation>索取代码请发送邮件至 info@example.org</translation>
    </message>
    <message>
        <source>Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail</source>
        <translation>想知道答案的话，也可以给我发邮件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>quarvent: Spiel nicht in die Statistik %1 geschrieben: %2</source>
        <translation>quarvent：游戏未写入统计 %1：%2</translation>
    </message>
    <message>
        <source>CodeGen</source>
        <translation>生成代码</translation>
    </message>
    <message>
        <source>Größer passt das Fenster nicht auf den Bildschirm</source>
        <translation>窗口再放大就超出屏幕了</translation>
    </message>
    <message>
        <source>Sekunden übrig: %1</source>
        <translation>剩余秒数：%1</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Das Gebäude von oben, 34 mal 50 Felder. Die Pfeiltasten bewegen Ihren Spieler.</source>
        <translation>从上方看的建筑，34 × 50 格。方向键移动你的玩家。</translation>
    </message>
    <message>
        <source>Seitenleiste</source>
        <translation>侧栏</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Öffnet alle geschlossenen Türen wieder. Taste: %1</source>
        <translation>重新打开所有已关闭的门。按键：%1</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>钥匙</translation>
    </message>
    <message>
        <source>Alle Türen sind zu: der Weg zum Ausgang ist offen.</source>
        <translation>所有门都已关闭：通往出口的路已打开。</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Zehnerstelle</source>
        <translation>十位数</translation>
    </message>
    <message>
        <source>Einerstelle</source>
        <translation>个位数</translation>
    </message>
    <message>
        <source>Wer das Spiel gemacht hat und wie man ihn erreicht</source>
        <translation>游戏作者及联系方式</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <translation>胜利</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Alle Befehle mit ihren Tasten</source>
        <translation>所有命令及其按键</translation>
    </message>
</context>
</TS>
