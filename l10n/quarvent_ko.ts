<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Aufruf: %1 [Optionen]</source>
        <translation>사용법: %1 [옵션]</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem: ein Rätselspiel mit Türen,
die sich hinter Ihnen schließen.
Ohne Optionen spielt es das eingebaute Gebäude.</source>
        <translation>Quarvent - 논리와 수학의 문제: 지나간 문이 등 뒤에서 닫히는 퍼즐 게임.
옵션이 없으면 내장 건물을 플레이합니다.</translation>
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
        <translation>키: 화살표로 플레이어 이동, R로 리셋 버튼 누르기, P로 일시정지와 계속,
M으로 소리 끄기와 켜기(메시지가 열려 있을 때도), H로 승리를 향한 다음 한 수
보기, U(또는 Ctrl+Z)로 한 수 무르기, Ctrl+Y로 다시 하기, Ctrl+R로 건물을
처음부터, F1로 조작법, N(또는 Ctrl+N)으로 새 건물, D로 오늘의 건물, G로
번호로 건물 고르기, S로 기록 보기, F10(또는 메뉴 키)으로 메뉴, Ctrl+Q로
종료.
게임패드: 방향 패드나 왼쪽 스틱으로 이동, 아래 버튼(A)은 R, 왼쪽 버튼(X)은
H, Start는 P, 위 버튼(Y)은 N, Select는 Ctrl+R.</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>이 도움말을 보여 주고 끝냅니다.</translation>
    </message>
    <message>
        <source>Zeigt die Version des Programms und endet.</source>
        <translation>프로그램 버전을 보여 주고 끝냅니다.</translation>
    </message>
    <message>
        <source>Spielt ohne Ton. Töne brauchen trotzdem ihre Zeit.</source>
        <translation>소리 없이 플레이합니다. 효과음 시간은 그대로 흐릅니다.</translation>
    </message>
    <message>
        <source>Spielt, ohne die Statistik zu lesen oder zu schreiben (sonst kommt jedes beendete Spiel als eine Zeile in $XDG_DATA_HOME/quarvent/records.txt, ohne XDG_DATA_HOME in ~/.local/share/quarvent/records.txt).</source>
        <translation>기록을 읽거나 쓰지 않고 플레이합니다(그렇지 않으면 끝난 게임마다 한 줄씩 $XDG_DATA_HOME/quarvent/records.txt에, XDG_DATA_HOME이 없으면 ~/.local/share/quarvent/records.txt에 기록됩니다).</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Spielt das in DATEI gezeichnete Gebäude statt des eingebauten: 50 Zeilen mit je 34 Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang).</source>
        <translation>내장 건물 대신 파일에 그린 건물을 플레이합니다: 34글자씩 50줄이며, 글자는 .#DTE(바닥, 벽, 문, 트리거, 출구)입니다.</translation>
    </message>
    <message>
        <source>Spielt ein erzeugtes Gebäude, das nachweislich zu gewinnen ist: Gebäude N, wenn eine Zahl N von 0 bis 18446744073709551615 folgt, sonst ein neues, dessen Nummer ausgegeben wird.</source>
        <translation>이길 수 있음이 증명된 생성 건물을 플레이합니다: 0부터 18446744073709551615 사이의 수 N이 뒤따르면 N번 건물, 아니면 새 건물이며 그 번호가 출력됩니다.</translation>
    </message>
    <message>
        <source>DATUM</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Spielt das Gebäude des Tages, für alle dasselbe: das von heute, oder das des Tages DATUM (JJJJ-MM-TT). Im Spiel bringt es D.</source>
        <translation>모두에게 같은 오늘의 건물을 플레이합니다: 오늘 것, 또는 날짜(YYYY-MM-DD)의 것. 게임 중에는 D로 엽니다.</translation>
    </message>
    <message>
        <source>STUFE</source>
        <translation>난이도</translation>
    </message>
    <message>
        <source>Die Schwierigkeit der erzeugten Gebäude für diesen Lauf: easy (6 bis 7 Räume, wenige Türen, 90 s zur Flucht), normal (6 bis 14 Räume, 60 s) oder hard (12 bis 14 Räume, 45 s). Ohne die Option gilt die zuletzt im Menü (F10) gewählte, zuerst normal.</source>
        <translation>이번 실행에서 생성할 건물의 난이도: easy(방 6~7개, 문이 적음, 탈출 90초), normal(방 6~14개, 60초), hard(방 12~14개, 45초). 이 옵션이 없으면 마지막으로 메뉴(F10)에서 고른 난이도이며, 처음에는 normal입니다.</translation>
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
        <translation>언어는 LANGUAGE, LC_ALL, LC_MESSAGES, LANG 중 처음으로 설정된 것에서
정해집니다(LANGUAGE 목록에서는 게임이 지원하는 첫 언어). de, C, POSIX는
독일어, en, fr, es, it, pl, nl, ru, ja, ko, pt(브라질 포르투갈어, pt_PT도)와
zh_CN, zh_SG, zh_Hans(중국어 간체)는 그 언어이고, 그 밖에는 모두 영어이며
zh_TW와 zh_HK도 영어입니다.</translation>
    </message>
    <message>
        <source>%1: %2 (siehe &apos;%1 --help&apos;)</source>
        <translation>%1: %2 (‘%1 --help’ 참고)</translation>
    </message>
    <message>
        <source>unbekannte Option &apos;%1&apos;</source>
        <translation>알 수 없는 옵션 ‘%1’</translation>
    </message>
    <message>
        <source>nach --scale fehlt der Maßstab</source>
        <translation>--scale에는 배율이 필요합니다</translation>
    </message>
    <message>
        <source>nach --difficulty fehlt die Stufe</source>
        <translation>--difficulty에는 난이도가 필요합니다</translation>
    </message>
    <message>
        <source>nach --level fehlt der Name der Datei</source>
        <translation>--level에는 파일 이름이 필요합니다</translation>
    </message>
    <message>
        <source>--daily geht weder mit --level noch mit --random zusammen</source>
        <translation>--daily는 --level이나 --random과 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Datum: geschrieben wird es JJJJ-MM-TT</source>
        <translation>‘%1’은(는) 올바른 날짜가 아닙니다: YYYY-MM-DD 형식으로 쓰세요</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Stufe: erlaubt sind easy, normal und hard</source>
        <translation>‘%1’은(는) 올바른 난이도가 아닙니다: easy, normal, hard 중 하나를 쓰세요</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Gebäudenummer: sie reichen von 0 bis 18446744073709551615</source>
        <translation>‘%1’은(는) 올바른 건물 번호가 아닙니다: 번호는 0부터 18446744073709551615까지입니다</translation>
    </message>
    <message>
        <source>unerwartetes Argument &apos;%1&apos;</source>
        <translation>예상하지 못한 인수 ‘%1’</translation>
    </message>
    <message>
        <source>--level und --random gehen nicht zusammen</source>
        <translation>--level과 --random은 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Maßstab: erlaubt sind 1, 1.5, 2, 2.5, 3, 3.5 und 4</source>
        <translation>‘%1’은(는) 올바른 배율이 아닙니다: 1, 1.5, 2, 2.5, 3, 3.5, 4 중 하나를 쓰세요</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster F-fach vergrößert, F von 1 bis 4 in halben Schritten, nur für diesen Lauf. Im Spiel wählen Strg+Plus, Strg+Minus und Strg+0 die Größe; sie gilt auch beim nächsten Start. Ohne die Option und ohne gemerkte Größe wählt der erste Start die größte Stufe, bei der das Fenster höchstens die halbe Bildschirmhöhe einnimmt.</source>
        <translation>창 전체를 F배로 확대해 보여 줍니다. F는 1부터 4까지 0.5 단위이며, 이번 실행에만 적용됩니다. 게임 중에는 Ctrl+더하기, Ctrl+빼기, Ctrl+0으로 크기를 고르며, 그 크기는 다음 실행에도 유지됩니다. 이 옵션도 기억된 크기도 없으면, 첫 실행에서는 창이 화면 높이의 절반 이하를 차지하는 가장 큰 단계를 고릅니다.</translation>
    </message>
    <message>
        <source>AUSSEHEN</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Das Aussehen des Spielfelds für diesen Lauf: standard (die Farben des Spiels) oder safe (für Farbenblinde: jede Art Feld mit eigenem Muster, in Farben, die auch ohne Rot-, Grün- oder Blausehen und in Graustufen auseinanderzuhalten sind). Im Spiel wechselt C das Aussehen; es gilt auch beim nächsten Start.</source>
        <translation>이번 실행의 판 모양: standard(게임 본래의 색) 또는 safe(색각 이상이 있는 플레이어용: 칸의 종류마다 고유한 무늬가 있고, 빨강·초록·파랑을 구별하지 못해도, 흑백에서도 구별되는 색). 게임에서는 C로 모양을 바꿉니다. 선택은 다음 실행에도 유지됩니다.</translation>
    </message>
    <message>
        <source>nach --colors fehlt das Aussehen</source>
        <translation>--colors에는 모양이 필요합니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Aussehen: erlaubt sind standard und safe</source>
        <translation>‘%1’은(는) 올바른 모양이 아닙니다: standard 또는 safe 중 하나를 쓰세요</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>den Reset-Knopf drücken, sobald er zu sehen ist</source>
        <translation>리셋 버튼이 보이면 누르기</translation>
    </message>
    <message>
        <source>Pause; noch einmal: weiterspielen</source>
        <translation>일시정지, 한 번 더 누르면 계속</translation>
    </message>
    <message>
        <source>Ton aus und wieder an</source>
        <translation>소리 끄기, 다시 켜기</translation>
    </message>
    <message>
        <source>diese Übersicht</source>
        <translation>이 안내</translation>
    </message>
    <message>
        <source>ein neues Gebäude</source>
        <translation>새 건물</translation>
    </message>
    <message>
        <source>Statistik und Bestzeiten</source>
        <translation>기록과 최고 기록</translation>
    </message>
    <message>
        <source>ein Tipp für den nächsten Schritt zum Sieg</source>
        <translation>승리를 향한 다음 한 수 힌트</translation>
    </message>
    <message>
        <source>den letzten Zug zurücknehmen</source>
        <translation>마지막 수 무르기</translation>
    </message>
    <message>
        <source>den zurückgenommenen Zug wiederholen</source>
        <translation>무른 수 다시 하기</translation>
    </message>
    <message>
        <source>dieses Gebäude von vorn beginnen</source>
        <translation>이 건물 처음부터 다시 시작</translation>
    </message>
    <message>
        <source>das Gebäude des Tages</source>
        <translation>오늘의 건물</translation>
    </message>
    <message>
        <source>ein Gebäude nach seiner Nummer</source>
        <translation>번호로 건물 고르기</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Menütaste</source>
        <translation>메뉴 키</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>더하기</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>빼기</translation>
    </message>
    <message>
        <source>Strg+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>den grünen Spieler bewegen (die Pfeiltasten)</source>
        <translation>초록색 플레이어 움직이기(화살표 키)</translation>
    </message>
    <message>
        <source>das Fenster größer</source>
        <translation>창 크게</translation>
    </message>
    <message>
        <source>das Fenster kleiner</source>
        <translation>창 작게</translation>
    </message>
    <message>
        <source>das Fenster in seiner eigenen Größe</source>
        <translation>창을 원래 크기로</translation>
    </message>
    <message>
        <source>das Spiel beenden</source>
        <translation>게임 종료</translation>
    </message>
    <message>
        <source>das Menü mit allen Befehlen (auch ein Rechtsklick auf die Leiste rechts)</source>
        <translation>모든 명령이 있는 메뉴(오른쪽 패널을 오른쪽 클릭해도 열림)</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>조작법</translation>
    </message>
    <message>
        <source>Gamepad:</source>
        <translation>게임패드:</translation>
    </message>
    <message>
        <source>Steuerkreuz, linker Stick</source>
        <translation>방향 패드, 왼쪽 스틱</translation>
    </message>
    <message>
        <source>So gewinnen sie:</source>
        <translation>이기는 방법:</translation>
    </message>
    <message>
        <source>Sobald sie nach oben ins Gebäude gehen, schließt sich die gelbe Leveltür hinter ihnen.</source>
        <translation>위로 올라가 건물에 들어서면 노란 레벨 문이 뒤에서 닫힙니다.</translation>
    </message>
    <message>
        <source>Gehen sie durch jede Tür genau einmal: sie schließt sich hinter ihnen. Türen sind Lücken von drei Feldern in den Wänden. R öffnet alle wieder.</source>
        <translation>모든 문을 정확히 한 번씩 지나가세요. 지나간 문은 뒤에서 닫힙니다. 문은 벽에 난 세 칸짜리 틈입니다. R을 누르면 모든 문이 다시 열립니다.</translation>
    </message>
    <message>
        <source>Ist keine Tür mehr offen, geht die Leveltür auf und ein Countdown von %1 s beginnt.</source>
        <translation>열린 문이 하나도 남지 않으면 레벨 문이 열리고 %1초 카운트다운이 시작됩니다.</translation>
    </message>
    <message>
        <source>Erreichen sie vor seinem Ende den Ausgang ganz unten: gewonnen.</source>
        <translation>카운트다운이 끝나기 전에 맨 아래의 출구에 도착하면 승리입니다.</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>색각 이상을 위한 모양과 색 켜기/끄기</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Steuern sie ihren grünen Spieler mit den Pfeiltasten</source>
        <translation>화살표 키로 초록색 플레이어를 움직이세요 (F1: 조작법)</translation>
    </message>
    <message>
        <source>Sie sind gefangen !!!</source>
        <translation>갇혔습니다!!!</translation>
    </message>
    <message>
        <source>Um die Leveltür zu öffnen schließen sie alle anderen Türe indem sie hindurch laufen</source>
        <translation>레벨 문을 열려면 다른 모든 문을 지나가서 닫으세요</translation>
    </message>
    <message>
        <source>Sie können jederzeit den Reset-knopf drücken wodurch sich alle Türen (auser die Leveltür) öffnen</source>
        <translation>리셋 버튼은 언제든 누를 수 있으며, 누르면 모든 문이 열립니다(레벨 문 제외)</translation>
    </message>
    <message>
        <source>Haben sie alle Türen geöffnet versuchen sie so schnell wie möglich zu entkommen</source>
        <translation>모든 문을 닫았다면 최대한 빨리 탈출하세요</translation>
    </message>
    <message>
        <source>Schnell sie haben keine Zeit zu verlieren</source>
        <translation>서두르세요, 지체할 시간이 없습니다</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  60 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>지금부터 60초 안에 탈출하세요. 그 뒤에는 자폭 장치가 작동합니다</translation>
    </message>
    <message>
        <source> Game Over </source>
        <translation> 게임 오버 </translation>
    </message>
    <message>
        <source>Dieses Spiel aufgeben und ein neues Gebäude spielen?</source>
        <translation>이 게임을 포기하고 새 건물을 플레이할까요?</translation>
    </message>
    <message>
        <source>Tipp: Drücken sie jetzt den Reset-knopf (R). Danach beginnt der Weg dort, wo sie jetzt stehen: die Markierung zeigt ihn.</source>
        <translation>힌트: 지금 리셋 버튼(R)을 누르세요. 그다음 길은 지금 서 있는 곳에서 시작하며, 표시가 그 길을 보여 줍니다.</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>Aufruf: quarvent-generate [--seed N] [--rooms R]</source>
        <translation>사용법: quarvent-generate [--seed N] [--rooms R]</translation>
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
        <translation>Quarvent의 새 건물을 레벨 그림으로 출력합니다: 34글자씩 50줄이며, 글자는
.#DTE(바닥, 벽, 문, 트리거, 출구)이고, ‘quarvent --level 파일’에 씁니다.
모든 건물은 출력하기 전에 이길 수 있음이 증명됩니다.

  --seed N   건물 번호, 0부터 18446744073709551615까지: 같은 번호는 어디서나
             같은 건물이 됩니다. 없으면 새 번호를 골라 표준 오류에
             ‘건물 N’ 형태로 출력합니다.
  --rooms R  방의 수, %1부터 %2까지. 없으면 번호가 정합니다.
  --help     이 도움말을 보여 줍니다.

‘quarvent --random N’은 N번 건물을 플레이합니다(--rooms를 주지 않았을 때).
언어는 LANGUAGE, LC_ALL, LC_MESSAGES, LANG에서 정해집니다: de, C, POSIX는
독일어, en, fr, es, it, pl, nl, ru, ja, ko, pt(브라질 포르투갈어)와 zh_CN,
zh_SG, zh_Hans(중국어 간체)는 그 언어이고, 그 밖에는 모두 영어이며 zh_TW와
zh_HK도 영어입니다.</translation>
    </message>
    <message>
        <source>unbekanntes Argument &apos;%1&apos;</source>
        <translation>알 수 없는 인수 ‘%1’</translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl</source>
        <translation>%1에는 숫자가 필요합니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Nummer: eine Nummer ist 0 bis 18446744073709551615</source>
        <translation>‘%1’은(는) 올바른 건물 번호가 아닙니다: 번호는 0부터 18446744073709551615까지입니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Räume: ein Gebäude hat %2 bis %3 Räume</source>
        <translation>방 ‘%1’개: 건물의 방은 %2개부터 %3개까지입니다</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>건물 %1</translation>
    </message>
    <message>
        <source>kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>%1번으로 이길 수 있는 건물을 찾지 못했습니다</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quarvent: Es lässt sich nicht feststellen, wo der Starter %1 installiert ist</source>
        <translation>quarvent: 실행 스크립트 %1이(가) 어디에 설치되어 있는지 알 수 없습니다</translation>
    </message>
    <message>
        <source>quarvent: Der Ordner %1 mit den Daten des Spiels fehlt</source>
        <translation>quarvent: 게임 데이터 폴더 %1이(가) 없습니다</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>kann nicht gewonnen werden: %1</source>
        <translation>이길 수 없습니다: %1</translation>
    </message>
    <message>
        <source>der Spieler beginnt auf Feld %1, das Boden &apos;.&apos; sein muss, nicht %2</source>
        <translation>플레이어는 칸 %1에서 시작하므로 그 칸은 바닥 ‘.’이어야 하는데 %2입니다</translation>
    </message>
    <message>
        <source>Feld %1 ist %2, aber die Leveltür, Reihe %3 von Spalte %4 bis %5, muss aus Auslösefeldern &apos;T&apos; bestehen</source>
        <translation>칸 %1은(는) %2이지만, 레벨 문(%3행, %4열부터 %5열까지)은 트리거 칸 ‘T’여야 합니다</translation>
    </message>
    <message>
        <source>der Gang durch Türfeld %1 schlösse auch %2 einer anderen Tür: zwischen Türen liegen in gerader Linie mindestens 2 Felder</source>
        <translation>문 칸 %1을(를) 지나가면 다른 문의 %2도 닫힙니다: 문과 문 사이에는 일직선으로 최소 2칸이 있어야 합니다</translation>
    </message>
    <message>
        <source>Tür aus 3 Feldern, die abknickt</source>
        <translation>꺾인 3칸짜리 문</translation>
    </message>
    <message>
        <source>Tür aus 1 Feld</source>
        <translation>1칸짜리 문</translation>
    </message>
    <message>
        <source>Tür aus %1 Feldern</source>
        <translation>%1칸짜리 문</translation>
    </message>
    <message>
        <source>%1: eine Tür sind 3 Felder in gerader Linie</source>
        <translation>%1: 문은 일직선으로 놓인 3칸입니다</translation>
    </message>
    <message>
        <source>(Leerzeichen)</source>
        <translation>(공백)</translation>
    </message>
    <message>
        <source>(Tabulator)</source>
        <translation>(탭)</translation>
    </message>
    <message>
        <source>(Wagenrücklauf)</source>
        <translation>(캐리지 리턴)</translation>
    </message>
    <message>
        <source>(Byte %1)</source>
        <translation>(바이트 %1)</translation>
    </message>
    <message>
        <source>unbekanntes Zeichen %1: ein Feld ist eines von . # D T E (Boden, Wand, Tür, Auslöser, Ausgang)</source>
        <translation>알 수 없는 글자 %1: 칸은 . # D T E(바닥, 벽, 문, 트리거, 출구) 중 하나입니다</translation>
    </message>
    <message>
        <source>die Zeile hat %1 Zeichen, aber eine Reihe hat %2</source>
        <translation>이 줄은 %1글자인데, 한 행은 %2글자입니다</translation>
    </message>
    <message>
        <source>die Datei ist leer, aber eine Zeichnung hat %1 Zeilen mit je %2 Zeichen</source>
        <translation>파일이 비어 있지만, 그림은 %2글자씩 %1줄이어야 합니다</translation>
    </message>
    <message>
        <source>die Datei beginnt mit einer UTF-8-Byte-Order-Mark (EF BB BF): speichern Sie die Zeichnung ohne sie</source>
        <translation>파일이 UTF-8 바이트 순서 표시(EF BB BF)로 시작합니다: 표시 없이 그림을 저장하세요</translation>
    </message>
    <message>
        <source>mehr als %1 Zeilen, aber eine Zeichnung hat eine Zeile für jede der %1 Reihen</source>
        <translation>%1줄이 넘지만, 그림은 %1개 행마다 한 줄씩입니다</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach 1 Zeile, braucht aber %1, eine für jede Reihe</source>
        <translation>그림이 1줄에서 끝나지만, 행마다 한 줄씩 %1줄이 필요합니다</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach %1 Zeilen, braucht aber %2, eine für jede Reihe</source>
        <translation>그림이 %1줄에서 끝나지만, 행마다 한 줄씩 %2줄이 필요합니다</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>es gibt sie nicht</source>
        <translation>존재하지 않습니다</translation>
    </message>
    <message>
        <source>keine Erlaubnis, sie zu lesen</source>
        <translation>읽을 권한이 없습니다</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden: %1</source>
        <translation>열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden: %1</source>
        <translation>읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>ist ein Verzeichnis, keine gewöhnliche Datei</source>
        <translation>은(는) 폴더이며 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>ist ein FIFO, keine gewöhnliche Datei</source>
        <translation>은(는) FIFO이며 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>ist ein Socket, keine gewöhnliche Datei</source>
        <translation>은(는) 소켓이며 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>은(는) 장치이며 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>ist größer, als eine Zeichnung sein kann (%1 Bytes: %2 Zeilen mit je %3 Zeichen und CRLF)</source>
        <translation>은(는) 그림이 될 수 있는 크기보다 큽니다(%1바이트: %3글자와 CRLF로 된 %2줄)</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>은(는) 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>das Gebäude hat keine Türen, die sich schließen ließen</source>
        <translation>이 건물에는 닫을 수 있는 문이 없습니다</translation>
    </message>
    <message>
        <source>eine Tür lässt sich nicht in beiden Richtungen zwischen zwei Räumen durchqueren und schließt sich daher nie</source>
        <translation>두 방 사이를 양방향으로 지나갈 수 없는 문이 있어서 그 문은 절대 닫히지 않습니다</translation>
    </message>
    <message>
        <source>ein Weg durch jede Tür genau einmal braucht null oder zwei Bereiche mit einer ungeraden Zahl von Türen, aber es sind mehr</source>
        <translation>모든 문을 정확히 한 번씩 지나는 길에는 문 개수가 홀수인 구역이 0개나 2개여야 하는데, 그보다 많습니다</translation>
    </message>
    <message>
        <source>die Türen bilden getrennte Gruppen, die kein einzelner Weg verbindet</source>
        <translation>문들이 서로 떨어진 무리로 나뉘어 있어 하나의 길로 이을 수 없습니다</translation>
    </message>
    <message>
        <source>die Auslösereihe, die Türen oder der Ausgang sind vom Start aus nicht erreichbar</source>
        <translation>시작 지점에서 트리거 줄, 문 또는 출구에 갈 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Neues Gebäude</source>
        <translation>새 건물</translation>
    </message>
    <message>
        <source>Gebäude neu beginnen</source>
        <translation>이 건물 다시 시작</translation>
    </message>
    <message>
        <source>Gebäude nach Nummer …</source>
        <translation>번호로 건물 고르기…</translation>
    </message>
    <message>
        <source>Gebäude des Tages</source>
        <translation>오늘의 건물</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>난이도</translation>
    </message>
    <message>
        <source>Leicht: 6 bis 7 Räume, 90 s</source>
        <translation>쉬움: 방 6~7개, 90초</translation>
    </message>
    <message>
        <source>Normal: 6 bis 14 Räume, 60 s</source>
        <translation>보통: 방 6~14개, 60초</translation>
    </message>
    <message>
        <source>Schwer: 12 bis 14 Räume, 45 s</source>
        <translation>어려움: 방 12~14개, 45초</translation>
    </message>
    <message>
        <source>Zug zurücknehmen</source>
        <translation>한 수 무르기</translation>
    </message>
    <message>
        <source>Zug wiederholen</source>
        <translation>다시 하기</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>힌트</translation>
    </message>
    <message>
        <source>Reset-Knopf drücken</source>
        <translation>리셋 버튼 누르기</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시정지</translation>
    </message>
    <message>
        <source>Ton aus und an</source>
        <translation>소리 끄기/켜기</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Eigene Größe</source>
        <translation>원래 크기</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>조작법</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>색각 이상을 위한 모양과 색 켜기/끄기</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Schreibfehler</source>
        <translation>쓰기 오류</translation>
    </message>
    <message>
        <source>die Standardausgabe ließ sich nicht schreiben: %1</source>
        <translation>표준 출력에 쓸 수 없었습니다: %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>gewonnen</source>
        <translation>승리</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>패배</translation>
    </message>
    <message>
        <source>aufgegeben</source>
        <translation>포기</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>%1,%2 s</source>
        <translation>%1.%2초</translation>
    </message>
    <message>
        <source>Dieses Gebäude – Spiele: %1, gewonnen: %2</source>
        <translation>이 건물 – 게임: %1, 승리: %2</translation>
    </message>
    <message>
        <source>Bestzeit: %1</source>
        <translation>최고 기록: %1</translation>
    </message>
    <message>
        <source>Schnellster Sieg mit Hilfe: %1</source>
        <translation>도움을 받은 가장 빠른 승리: %1</translation>
    </message>
    <message>
        <source>Die letzten Spiele:</source>
        <translation>최근 게임:</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6)</source>
        <translation>%1  %2, %3 (힌트: %4, 리셋: %5, 무르기: %6)</translation>
    </message>
    <message>
        <source>Bestzeiten aller Gebäude – leicht: %1, normal: %2, schwer: %3</source>
        <translation>모든 건물의 최고 기록 – 쉬움: %1, 보통: %2, 어려움: %3</translation>
    </message>
    <message>
        <source>Bestzeiten zählen nur Siege ohne Tipps und ohne zurückgenommene Züge.</source>
        <translation>최고 기록에는 힌트와 무르기 없이 이긴 게임만 들어갑니다.</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute gewonnen, Serie: %1</source>
        <translation>오늘의 건물: 오늘 승리, 연속: %1</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute noch nicht gewonnen, Serie: %1</source>
        <translation>오늘의 건물: 오늘 아직 승리하지 못함, 연속: %1</translation>
    </message>
    <message>
        <source>Alle Gebäude – gespielte Gebäude: %3, Spiele: %1, gewonnen: %2</source>
        <translation>모든 건물 – 플레이한 건물: %3, 게임: %1, 승리: %2</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>읽을 수 없는 줄 건너뜀: %1</translation>
    </message>
    <message>
        <source>Die Statistik ist nicht lesbar: %1</source>
        <translation>기록을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Dieses Spiel führt keine Statistik (--no-records).</source>
        <translation>이 게임은 기록을 남기지 않습니다(--no-records).</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>시간: %1</translation>
    </message>
    <message>
        <source>Zeit: %1 – mit Hilfe, keine Bestzeit</source>
        <translation>시간: %1 – 도움 사용, 최고 기록 아님</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit für dieses Gebäude!</source>
        <translation>시간: %1 – 이 건물의 최고 기록!</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit: %2</source>
        <translation>시간: %1 – 최고: %2</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6) – bearbeitet</source>
        <translation>%1  %2, %3 (힌트: %4, 리셋: %5, 무르기: %6) – 편집됨</translation>
    </message>
    <message>
        <source>Bearbeitete Spiele (mit den Kartenwerkzeugen geändert) zählen weder als Sieg noch als Bestzeit.</source>
        <translation>편집한 게임(맵 도구로 바꾼 게임)은 승리로도 최고 기록으로도 치지 않습니다.</translation>
    </message>
    <message>
        <source>Zeit: %1 – bearbeitet, kein Sieg für die Statistik</source>
        <translation>시간: %1 – 편집됨, 기록에 승리로 남지 않음</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Die Nummer des Gebäudes (0 bis 18446744073709551615):</source>
        <translation>건물 번호(0부터 18446744073709551615까지):</translation>
    </message>
    <message>
        <source>„%1“ ist keine Gebäudenummer: eine Nummer hat nur Ziffern und reicht von 0 bis 18446744073709551615.</source>
        <translation>‘%1’은(는) 올바른 건물 번호가 아닙니다: 번호는 숫자로만 되어 있고 0부터 18446744073709551615까지입니다.</translation>
    </message>
    <message>
        <source>Für die Nummer %1 wurde kein zu gewinnendes Gebäude gefunden.</source>
        <translation>%1번으로 이길 수 있는 건물을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Für heute wurde kein Gebäude des Tages gefunden.</source>
        <translation>오늘의 건물을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  %1 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>지금부터 %1초 안에 탈출하세요. 그 뒤에는 자폭 장치가 작동합니다</translation>
    </message>
    <message>
        <source>Kein Tipp: dieses Spiel gibt keine Tipps.</source>
        <translation>힌트 없음: 이 게임은 힌트를 주지 않습니다.</translation>
    </message>
    <message>
        <source>Kein Tipp während der Pause: weiter mit P.</source>
        <translation>일시정지 중에는 힌트가 없습니다. P를 누르면 계속합니다.</translation>
    </message>
    <message>
        <source>Kein Tipp, solange eine Meldung offen ist.</source>
        <translation>메시지가 열려 있는 동안에는 힌트가 없습니다.</translation>
    </message>
    <message>
        <source>Kein Tipp: das Spiel ist zu Ende. N oder Strg+R beginnt ein neues.</source>
        <translation>힌트 없음: 게임이 끝났습니다. N이나 Ctrl+R로 새 게임을 시작하세요.</translation>
    </message>
    <message>
        <source>Kein Tipp: von hier führt kein Weg mehr zum Sieg. Drücken sie R (Reset) oder beginnen sie mit Strg+R von vorn.</source>
        <translation>힌트 없음: 여기서는 더 이상 이길 수 없습니다. R(리셋)을 누르거나 Ctrl+R로 처음부터 다시 시작하세요.</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Tipps: %1</source>
        <translation>힌트: %1</translation>
    </message>
    <message>
        <source>bearbeitet</source>
        <translation>편집됨</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quarvent: Einstellung nicht gespeichert in %1: %2</source>
        <translation>quarvent: 설정을 %1에 저장하지 못했습니다: %2</translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message>
        <source>Bereich (%1,%2)</source>
        <translation>구역 (%1,%2)</translation>
    </message>
    <message>
        <source>%1 (%2 Tasten):</source>
        <translation>%1 (키 %2번):</translation>
    </message>
    <message>
        <source>Reihenfolge der Türen:</source>
        <translation>문 순서:</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>문</translation>
    </message>
    <message>
        <source>Tasten:</source>
        <translation>키:</translation>
    </message>
    <message>
        <source>Falle und Weg zur ersten Tür</source>
        <translation>함정과 첫 문까지의 길</translation>
    </message>
    <message>
        <source>durch jede Tür</source>
        <translation>모든 문 통과</translation>
    </message>
    <message>
        <source>Flucht</source>
        <translation>탈출</translation>
    </message>
    <message>
        <source>Anzahlen: %1 Tasten (%2 Pfeile, %3 Resets); %4 nach Beginn der Flucht, von %5 möglichen im Countdown.</source>
        <translation>합계: 키 %1번(화살표 %2번, 리셋 %3번). 탈출 시작 후 %4번, 카운트다운 동안 가능한 최대 %5번.</translation>
    </message>
    <message>
        <source>Kein Plan zum Gewinnen: %1.</source>
        <translation>이길 방법이 없습니다: %1.</translation>
    </message>
    <message>
        <source>%1: %2 Türen</source>
        <translation>%1: 문 %2개</translation>
    </message>
    <message>
        <source>Aufruf: quarvent-solve [LEVEL_ZEICHNUNG]</source>
        <translation>사용법: quarvent-solve [레벨_그림]</translation>
    </message>
    <message>
        <source>Löst das eingebaute Level oder ein Level, gezeichnet als 50 Zeilen mit je 34
Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang). Endet mit 1, wenn
es keinen Plan gibt, mit 2, wenn die Zeichnung abgelehnt wird.</source>
        <translation>내장 레벨이나 34글자씩 50줄로 그린 레벨을 풉니다. 글자는 .#DTE(바닥, 벽,
문, 트리거, 출구)입니다. 방법이 없으면 1로, 그림이 거부되면 2로 끝납니다.</translation>
    </message>
    <message>
        <source>Level: %1 Türen zwischen %2 Bereichen.</source>
        <translation>레벨: 구역 %2개 사이에 문 %1개.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Quarvent: Es ließ sich kein Audiogerät öffnen; das Spiel läuft ohne Ton.</source>
        <translation>Quarvent: 오디오 장치를 열 수 없습니다. 소리 없이 플레이합니다.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong.</source>
        <translation>Quarvent: 효과음 %1을(를) 재생할 수 없습니다. 대신 내장 차임이 울립니다.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong. %2</source>
        <translation>Quarvent: 효과음 %1을(를) 재생할 수 없습니다. 대신 내장 차임이 울립니다. %2</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen (%1).</source>
        <translation>파일을 열 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>파일을 읽을 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>Das ist ein Verzeichnis, keine gewöhnliche Datei.</source>
        <translation>디렉터리이며 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>파일이 %1바이트보다 큽니다.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Die Datei würde dekodiert %1 MiB belegen, mehr als die %2 MiB, die ein Klang belegen darf.</source>
        <translation>파일을 디코딩하면 %1MiB가 되어, 효과음에 허용되는 %2MiB를 넘습니다.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Abtastrate oder Kanalzahl, die kein Klang hat.</source>
        <translation>파일의 샘플링 레이트 또는 채널 수가 효과음에 있을 수 없는 값입니다.</translation>
    </message>
    <message>
        <source>Die Datei hat ein Format, das dieses Spiel nicht lesen kann.</source>
        <translation>파일의 형식은 이 게임에서 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Abtastwerte.</source>
        <translation>파일에 샘플이 없습니다.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht für das Audiogerät umwandeln.</source>
        <translation>파일을 사운드 장치에 맞게 변환할 수 없습니다.</translation>
    </message>
    <message>
        <source>Die Umwandlung der Datei bräuchte mehr als die %1 MiB, die ein Klang belegen darf.</source>
        <translation>파일을 변환하려면 효과음에 허용되는 %1MiB보다 많은 메모리가 필요합니다.</translation>
    </message>
    <message>
        <source>Die Datei würde mehr als die %1 MiB belegen, die ein Klang belegen darf.</source>
        <translation>파일이 효과음에 허용되는 %1MiB를 넘습니다.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren (%1).</source>
        <translation>파일을 디코딩할 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren.</source>
        <translation>파일을 디코딩할 수 없습니다.</translation>
    </message>
    <message>
        <source>Die Datei enthält Gleitkomma-Abtastwerte, die keine endlichen Zahlen sind.</source>
        <translation>파일에 유한한 수가 아닌 부동소수점 샘플이 있습니다.</translation>
    </message>
    <message>
        <source>Die Datei ist keine RIFF-WAVE-Datei.</source>
        <translation>파일이 RIFF WAVE 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei steht hinter ihrem data-Block.</source>
        <translation>파일의 fmt 청크가 data 청크 뒤에 있습니다.</translation>
    </message>
    <message>
        <source>Der data-Block der Datei gibt %1 Bytes an, es folgen aber nur %2.</source>
        <translation>파일의 data 청크는 %1바이트라고 하지만 뒤따르는 것은 %2바이트뿐입니다.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen fmt-Block.</source>
        <translation>파일에 fmt 청크가 없습니다.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen data-Block.</source>
        <translation>파일에 data 청크가 없습니다.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei ist abgeschnitten.</source>
        <translation>파일의 fmt 청크가 잘려 있습니다.</translation>
    </message>
    <message>
        <source>Die Datei hat ein erweitertes Format, das dieses Spiel nicht lesen kann.</source>
        <translation>파일의 확장 형식은 이 게임에서 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Kodierung, die dieses Spiel nicht lesen kann.</source>
        <translation>파일의 인코딩은 이 게임에서 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source> oder </source>
        <translation> 또는 </translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich nicht starten</source>
        <translation>표시 플랫폼 %1을(를) 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich mit %2 nicht starten</source>
        <translation>표시 플랫폼 %1을(를) %2(으)로 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>keine Anzeige antwortet unter %1</source>
        <translation>%1에서 응답하는 디스플레이가 없습니다</translation>
    </message>
    <message>
        <source>es wurde keine Anzeige gefunden</source>
        <translation>디스플레이를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>Quarvent kann sein Fenster nicht öffnen: %1.
Starten Sie es aus einer Desktop-Sitzung, oder setzen Sie DISPLAY oder WAYLAND_DISPLAY auf eine laufende Anzeige.</source>
        <translation>Quarvent가 창을 열 수 없습니다: %1.
데스크톱 세션에서 실행하거나 DISPLAY 또는 WAYLAND_DISPLAY를 실행 중인 디스플레이로 설정하세요.</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>쉬움</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>어려움</translation>
    </message>
    <message>
        <source>Nr. %1 – %2</source>
        <translation>%1번 – %2</translation>
    </message>
    <message>
        <source>Tag %1 (Nr. %2)</source>
        <translation>%1 오늘의 건물(%2번)</translation>
    </message>
    <message>
        <source>quarvent: kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>quarvent: %1번으로 이길 수 있는 건물을 찾지 못했습니다</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>건물 %1</translation>
    </message>
    <message>
        <source>quarvent: kein Gebäude des Tages für %1 gefunden</source>
        <translation>quarvent: %1의 오늘의 건물을 찾지 못했습니다</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시정지</translation>
    </message>
    <message>
        <source>Weiter mit P</source>
        <translation>P를 누르면 계속합니다</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem </source>
        <translation>Quarvent - 논리와 수학의 문제 </translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Game created by Kim Muster</source>
        <translation>게임 제작: Kim Muster</translation>
    </message>
    <message>
        <source>Website: www.example.org</source>
        <translation>웹사이트: www.example.org</translation>
    </message>
    <message>
        <source>Schickt eure Code-Anfragen an info@example.org</source>
        <translation>코드 요청: info@example.org</translation>
    </message>
    <message>
        <source>Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail</source>
        <translation>해답이 궁금하면 메일을 보내 주세요</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>quarvent: Spiel nicht in die Statistik %1 geschrieben: %2</source>
        <translation>quarvent: 게임을 기록 %1에 쓰지 못했습니다: %2</translation>
    </message>
    <message>
        <source>CodeGen</source>
        <translation>코드 생성</translation>
    </message>
    <message>
        <source>Größer passt das Fenster nicht auf den Bildschirm</source>
        <translation>창을 더 키우면 화면에 들어가지 않습니다</translation>
    </message>
    <message>
        <source>Sekunden übrig: %1</source>
        <translation>남은 초: %1</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>게임판</translation>
    </message>
    <message>
        <source>Das Gebäude von oben, 34 mal 50 Felder. Die Pfeiltasten bewegen Ihren Spieler.</source>
        <translation>위에서 본 건물, 34 × 50칸. 화살표 키로 플레이어를 움직입니다.</translation>
    </message>
    <message>
        <source>Seitenleiste</source>
        <translation>사이드바</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>리셋</translation>
    </message>
    <message>
        <source>Öffnet alle geschlossenen Türen wieder. Taste: %1</source>
        <translation>닫힌 문을 모두 다시 엽니다. 키: %1</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>열쇠</translation>
    </message>
    <message>
        <source>Alle Türen sind zu: der Weg zum Ausgang ist offen.</source>
        <translation>모든 문이 닫혔습니다: 출구로 가는 길이 열렸습니다.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>카운트다운</translation>
    </message>
    <message>
        <source>Zehnerstelle</source>
        <translation>십의 자리</translation>
    </message>
    <message>
        <source>Einerstelle</source>
        <translation>일의 자리</translation>
    </message>
    <message>
        <source>Wer das Spiel gemacht hat und wie man ihn erreicht</source>
        <translation>게임을 만든 사람과 연락 방법</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <translation>승리</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Alle Befehle mit ihren Tasten</source>
        <translation>모든 명령과 그 키</translation>
    </message>
</context>
</TS>
