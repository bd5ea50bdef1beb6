<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Aufruf: %1 [Optionen]</source>
        <translation>Использование: %1 [параметры]</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem: ein Rätselspiel mit Türen,
die sich hinter Ihnen schließen.
Ohne Optionen spielt es das eingebaute Gebäude.</source>
        <translation>Quarvent — логическая и математическая задача: головоломка с дверями,
которые закрываются за вами.
Без параметров запускается встроенное здание.</translation>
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
        <translation>Клавиши: стрелки двигают игрока, R нажимает кнопку сброса, P ставит на паузу
и продолжает, M выключает и включает звук (и при открытом сообщении),
H показывает следующий шаг к победе, U (или Ctrl+Z) отменяет ход, Ctrl+Y
повторяет его, Ctrl+R начинает здание заново, F1 показывает управление,
N (или Ctrl+N) открывает новое здание, D — здание дня, G — здание по номеру,
S показывает статистику, F10 (или клавиша меню) открывает меню, Ctrl+Q —
выход.
Геймпад: крестовина или левый стик двигают, нижняя кнопка (A) — это R,
левая (X) — H, Start — P, верхняя (Y) — N, Select — Ctrl+R.</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Zeigt die Version des Programms und endet.</source>
        <translation>Показать версию программы и выйти.</translation>
    </message>
    <message>
        <source>Spielt ohne Ton. Töne brauchen trotzdem ihre Zeit.</source>
        <translation>Играть без звука. Звуки всё равно занимают своё время.</translation>
    </message>
    <message>
        <source>Spielt, ohne die Statistik zu lesen oder zu schreiben (sonst kommt jedes beendete Spiel als eine Zeile in $XDG_DATA_HOME/quarvent/records.txt, ohne XDG_DATA_HOME in ~/.local/share/quarvent/records.txt).</source>
        <translation>Играть, не читая и не записывая статистику (иначе каждая завершённая игра записывается строкой в $XDG_DATA_HOME/quarvent/records.txt, а без XDG_DATA_HOME — в ~/.local/share/quarvent/records.txt).</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>Spielt das in DATEI gezeichnete Gebäude statt des eingebauten: 50 Zeilen mit je 34 Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang).</source>
        <translation>Играть в здании, нарисованном в ФАЙЛЕ, вместо встроенного: 50 строк по 34 символа из .#DTE (пол, стена, дверь, триггер, выход).</translation>
    </message>
    <message>
        <source>Spielt ein erzeugtes Gebäude, das nachweislich zu gewinnen ist: Gebäude N, wenn eine Zahl N von 0 bis 18446744073709551615 folgt, sonst ein neues, dessen Nummer ausgegeben wird.</source>
        <translation>Играть в созданном здании, в котором наверняка можно победить: здание N, если следует число N от 0 до 18446744073709551615, иначе новое, номер которого выводится.</translation>
    </message>
    <message>
        <source>DATUM</source>
        <translation>ДАТА</translation>
    </message>
    <message>
        <source>Spielt das Gebäude des Tages, für alle dasselbe: das von heute, oder das des Tages DATUM (JJJJ-MM-TT). Im Spiel bringt es D.</source>
        <translation>Играть в здании дня, одинаковом для всех: сегодняшнем или в здании дня ДАТА (ГГГГ-ММ-ДД). В игре его открывает D.</translation>
    </message>
    <message>
        <source>STUFE</source>
        <translation>УРОВЕНЬ</translation>
    </message>
    <message>
        <source>Die Schwierigkeit der erzeugten Gebäude für diesen Lauf: easy (6 bis 7 Räume, wenige Türen, 90 s zur Flucht), normal (6 bis 14 Räume, 60 s) oder hard (12 bis 14 Räume, 45 s). Ohne die Option gilt die zuletzt im Menü (F10) gewählte, zuerst normal.</source>
        <translation>Сложность создаваемых зданий для этого запуска: easy (от 6 до 7 комнат, мало дверей, 90 с на побег), normal (от 6 до 14 комнат, 60 с) или hard (от 12 до 14 комнат, 45 с). Без этого параметра действует сложность, выбранная последней в меню (F10), сначала normal.</translation>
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
        <translation>Язык берётся из LANGUAGE, LC_ALL, LC_MESSAGES или LANG, из первой заданной
переменной (из списка в LANGUAGE — первый язык, на котором говорит игра):
немецкий для de, C или POSIX; сам язык для en, fr, es, it, pl, nl, ru, ja, ko,
pt (бразильский португальский, также для pt_PT) и zh_CN, zh_SG или zh_Hans
(упрощённый китайский); английский для любого другого, также для zh_TW и zh_HK.</translation>
    </message>
    <message>
        <source>%1: %2 (siehe &apos;%1 --help&apos;)</source>
        <translation>%1: %2 (см. «%1 --help»)</translation>
    </message>
    <message>
        <source>unbekannte Option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>nach --scale fehlt der Maßstab</source>
        <translation>после --scale нужен масштаб</translation>
    </message>
    <message>
        <source>nach --difficulty fehlt die Stufe</source>
        <translation>после --difficulty нужен уровень</translation>
    </message>
    <message>
        <source>nach --level fehlt der Name der Datei</source>
        <translation>после --level нужно имя файла</translation>
    </message>
    <message>
        <source>--daily geht weder mit --level noch mit --random zusammen</source>
        <translation>--daily нельзя использовать ни с --level, ни с --random</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Datum: geschrieben wird es JJJJ-MM-TT</source>
        <translation>«%1» — недопустимая дата: пишется как ГГГГ-ММ-ДД</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Stufe: erlaubt sind easy, normal und hard</source>
        <translation>«%1» — недопустимый уровень: можно easy, normal или hard</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Gebäudenummer: sie reichen von 0 bis 18446744073709551615</source>
        <translation>«%1» — недопустимый номер здания: номера идут от 0 до 18446744073709551615</translation>
    </message>
    <message>
        <source>unerwartetes Argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
        <source>--level und --random gehen nicht zusammen</source>
        <translation>--level и --random нельзя использовать вместе</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Maßstab: erlaubt sind 1, 1.5, 2, 2.5, 3, 3.5 und 4</source>
        <translation>«%1» — недопустимый масштаб: можно 1, 1.5, 2, 2.5, 3, 3.5 или 4</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster F-fach vergrößert, F von 1 bis 4 in halben Schritten, nur für diesen Lauf. Im Spiel wählen Strg+Plus, Strg+Minus und Strg+0 die Größe; sie gilt auch beim nächsten Start. Ohne die Option und ohne gemerkte Größe wählt der erste Start die größte Stufe, bei der das Fenster höchstens die halbe Bildschirmhöhe einnimmt.</source>
        <translation>Показать всё окно, увеличенное в F раз, F от 1 до 4 с шагом 0.5, только для этого запуска. В игре размер выбирают Ctrl+Плюс, Ctrl+Минус и Ctrl+0; он сохраняется и для следующего запуска. Без этого параметра и без запомненного размера первый запуск выбирает наибольшую ступень, при которой окно занимает не больше половины высоты экрана.</translation>
    </message>
    <message>
        <source>AUSSEHEN</source>
        <translation>ВИД</translation>
    </message>
    <message>
        <source>Das Aussehen des Spielfelds für diesen Lauf: standard (die Farben des Spiels) oder safe (für Farbenblinde: jede Art Feld mit eigenem Muster, in Farben, die auch ohne Rot-, Grün- oder Blausehen und in Graustufen auseinanderzuhalten sind). Im Spiel wechselt C das Aussehen; es gilt auch beim nächsten Start.</source>
        <translation>Вид поля на этот запуск: standard (цвета игры) или safe (для людей с нарушением цветового зрения: у каждого вида клеток свой узор, а цвета различимы и без восприятия красного, зелёного или синего, и в оттенках серого). В игре C переключает вид; выбор сохраняется и для следующего запуска.</translation>
    </message>
    <message>
        <source>nach --colors fehlt das Aussehen</source>
        <translation>после --colors нужен вид</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Aussehen: erlaubt sind standard und safe</source>
        <translation>«%1» — недопустимый вид: можно standard или safe</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>den Reset-Knopf drücken, sobald er zu sehen ist</source>
        <translation>нажать кнопку сброса, когда она видна</translation>
    </message>
    <message>
        <source>Pause; noch einmal: weiterspielen</source>
        <translation>пауза; ещё раз: продолжить игру</translation>
    </message>
    <message>
        <source>Ton aus und wieder an</source>
        <translation>выключить и снова включить звук</translation>
    </message>
    <message>
        <source>diese Übersicht</source>
        <translation>эта справка</translation>
    </message>
    <message>
        <source>ein neues Gebäude</source>
        <translation>новое здание</translation>
    </message>
    <message>
        <source>Statistik und Bestzeiten</source>
        <translation>статистика и лучшее время</translation>
    </message>
    <message>
        <source>ein Tipp für den nächsten Schritt zum Sieg</source>
        <translation>подсказать следующий шаг к победе</translation>
    </message>
    <message>
        <source>den letzten Zug zurücknehmen</source>
        <translation>отменить последний ход</translation>
    </message>
    <message>
        <source>den zurückgenommenen Zug wiederholen</source>
        <translation>повторить отменённый ход</translation>
    </message>
    <message>
        <source>dieses Gebäude von vorn beginnen</source>
        <translation>начать это здание заново</translation>
    </message>
    <message>
        <source>das Gebäude des Tages</source>
        <translation>здание дня</translation>
    </message>
    <message>
        <source>ein Gebäude nach seiner Nummer</source>
        <translation>здание по номеру</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Menütaste</source>
        <translation>клавиша меню</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Плюс</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Минус</translation>
    </message>
    <message>
        <source>Strg+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>den grünen Spieler bewegen (die Pfeiltasten)</source>
        <translation>двигать зелёного игрока (стрелки)</translation>
    </message>
    <message>
        <source>das Fenster größer</source>
        <translation>увеличить окно</translation>
    </message>
    <message>
        <source>das Fenster kleiner</source>
        <translation>уменьшить окно</translation>
    </message>
    <message>
        <source>das Fenster in seiner eigenen Größe</source>
        <translation>вернуть окну исходный размер</translation>
    </message>
    <message>
        <source>das Spiel beenden</source>
        <translation>выйти из игры</translation>
    </message>
    <message>
        <source>das Menü mit allen Befehlen (auch ein Rechtsklick auf die Leiste rechts)</source>
        <translation>меню со всеми командами (также правый щелчок по панели справа)</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Gamepad:</source>
        <translation>Геймпад:</translation>
    </message>
    <message>
        <source>Steuerkreuz, linker Stick</source>
        <translation>Крестовина, левый стик</translation>
    </message>
    <message>
        <source>So gewinnen sie:</source>
        <translation>Как победить:</translation>
    </message>
    <message>
        <source>Sobald sie nach oben ins Gebäude gehen, schließt sich die gelbe Leveltür hinter ihnen.</source>
        <translation>Как только ты войдёшь в здание, двигаясь вверх, жёлтая дверь уровня закроется за тобой.</translation>
    </message>
    <message>
        <source>Gehen sie durch jede Tür genau einmal: sie schließt sich hinter ihnen. Türen sind Lücken von drei Feldern in den Wänden. R öffnet alle wieder.</source>
        <translation>Пройди через каждую дверь ровно один раз: она закроется за тобой. Двери — это проёмы в стенах шириной в три клетки. R снова открывает их все.</translation>
    </message>
    <message>
        <source>Ist keine Tür mehr offen, geht die Leveltür auf und ein Countdown von %1 s beginnt.</source>
        <translation>Когда не останется открытых дверей, откроется дверь уровня и начнётся обратный отсчёт на %1 с.</translation>
    </message>
    <message>
        <source>Erreichen sie vor seinem Ende den Ausgang ganz unten: gewonnen.</source>
        <translation>Доберись до выхода в самом низу, пока отсчёт не закончился: это победа.</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>формы и цвета для дальтоников: вкл./выкл.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Steuern sie ihren grünen Spieler mit den Pfeiltasten</source>
        <translation>Управляй своим зелёным игроком с помощью стрелок (F1: управление)</translation>
    </message>
    <message>
        <source>Sie sind gefangen !!!</source>
        <translation>Ты в ловушке!!!</translation>
    </message>
    <message>
        <source>Um die Leveltür zu öffnen schließen sie alle anderen Türe indem sie hindurch laufen</source>
        <translation>Чтобы открыть дверь уровня, закрой все остальные двери, проходя через них</translation>
    </message>
    <message>
        <source>Sie können jederzeit den Reset-knopf drücken wodurch sich alle Türen (auser die Leveltür) öffnen</source>
        <translation>Ты можешь в любой момент нажать кнопку сброса, и все двери откроются (кроме двери уровня)</translation>
    </message>
    <message>
        <source>Haben sie alle Türen geöffnet versuchen sie so schnell wie möglich zu entkommen</source>
        <translation>Когда закроешь все двери, постарайся сбежать как можно быстрее</translation>
    </message>
    <message>
        <source>Schnell sie haben keine Zeit zu verlieren</source>
        <translation>Быстрее, нельзя терять ни секунды</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  60 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>С этого момента у тебя 60 с на побег, прежде чем запустится механизм самоуничтожения</translation>
    </message>
    <message>
        <source> Game Over </source>
        <translation> Игра окончена </translation>
    </message>
    <message>
        <source>Dieses Spiel aufgeben und ein neues Gebäude spielen?</source>
        <translation>Сдаться в этой игре и перейти в новое здание?</translation>
    </message>
    <message>
        <source>Tipp: Drücken sie jetzt den Reset-knopf (R). Danach beginnt der Weg dort, wo sie jetzt stehen: die Markierung zeigt ihn.</source>
        <translation>Подсказка: нажми сейчас кнопку сброса (R). После этого путь начнётся там, где ты стоишь; метки покажут его.</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>Aufruf: quarvent-generate [--seed N] [--rooms R]</source>
        <translation>Использование: quarvent-generate [--seed N] [--rooms R]</translation>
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
        <translation>Выводит новое здание для Quarvent в виде рисунка уровня: 50 строк по 34 символа
из .#DTE (пол, стена, дверь, триггер, выход), для «quarvent --level ФАЙЛ».
Перед выводом для каждого здания доказывается, что в нём можно победить.

  --seed N   номер здания, от 0 до 18446744073709551615: один и тот же номер
             везде даёт одно и то же здание. Без него выбирается новый номер
             и выводится в стандартный поток ошибок как «здание N».
  --rooms R  сколько комнат, от %1 до %2; без этого параметра решает номер.
  --help     показать эту справку.

«quarvent --random N» запускает здание N (если --rooms не указан).
Язык берётся из LANGUAGE, LC_ALL, LC_MESSAGES или LANG: немецкий для de,
C или POSIX; сам язык для en, fr, es, it, pl, nl, ru, ja, ko, pt (бразильский
португальский) и zh_CN, zh_SG или zh_Hans (упрощённый китайский); английский
для любого другого, также для zh_TW и zh_HK.</translation>
    </message>
    <message>
        <source>unbekanntes Argument &apos;%1&apos;</source>
        <translation>неизвестный аргумент «%1»</translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl</source>
        <translation>%1 требует число</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Nummer: eine Nummer ist 0 bis 18446744073709551615</source>
        <translation>«%1» — недопустимый номер здания: номер — это число от 0 до 18446744073709551615</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Räume: ein Gebäude hat %2 bis %3 Räume</source>
        <translation>«%1» комнат: в здании от %2 до %3 комнат</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>здание %1</translation>
    </message>
    <message>
        <source>kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>не найдено здание с номером %1, в котором можно победить</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quarvent: Es lässt sich nicht feststellen, wo der Starter %1 installiert ist</source>
        <translation>quarvent: не удаётся определить, где установлен запускающий скрипт %1</translation>
    </message>
    <message>
        <source>quarvent: Der Ordner %1 mit den Daten des Spiels fehlt</source>
        <translation>quarvent: отсутствует каталог данных игры %1</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>kann nicht gewonnen werden: %1</source>
        <translation>победить невозможно: %1</translation>
    </message>
    <message>
        <source>der Spieler beginnt auf Feld %1, das Boden &apos;.&apos; sein muss, nicht %2</source>
        <translation>игрок начинает на клетке %1, которая должна быть полом «.», а не %2</translation>
    </message>
    <message>
        <source>Feld %1 ist %2, aber die Leveltür, Reihe %3 von Spalte %4 bis %5, muss aus Auslösefeldern &apos;T&apos; bestehen</source>
        <translation>клетка %1 — это %2, но дверь уровня, строка %3, столбцы с %4 по %5, должна состоять из клеток-триггеров «T»</translation>
    </message>
    <message>
        <source>der Gang durch Türfeld %1 schlösse auch %2 einer anderen Tür: zwischen Türen liegen in gerader Linie mindestens 2 Felder</source>
        <translation>проход через клетку двери %1 закрыл бы и %2 другой двери: между дверями по прямой должно быть не меньше 2 клеток</translation>
    </message>
    <message>
        <source>Tür aus 3 Feldern, die abknickt</source>
        <translation>дверь из 3 клеток с изгибом</translation>
    </message>
    <message>
        <source>Tür aus 1 Feld</source>
        <translation>дверь из 1 клетки</translation>
    </message>
    <message>
        <source>Tür aus %1 Feldern</source>
        <translation>дверь из %1 клеток</translation>
    </message>
    <message>
        <source>%1: eine Tür sind 3 Felder in gerader Linie</source>
        <translation>%1: дверь — это 3 клетки по прямой</translation>
    </message>
    <message>
        <source>(Leerzeichen)</source>
        <translation>(пробел)</translation>
    </message>
    <message>
        <source>(Tabulator)</source>
        <translation>(табуляция)</translation>
    </message>
    <message>
        <source>(Wagenrücklauf)</source>
        <translation>(возврат каретки)</translation>
    </message>
    <message>
        <source>(Byte %1)</source>
        <translation>(байт %1)</translation>
    </message>
    <message>
        <source>unbekanntes Zeichen %1: ein Feld ist eines von . # D T E (Boden, Wand, Tür, Auslöser, Ausgang)</source>
        <translation>неизвестный символ %1: клетка — один из . # D T E (пол, стена, дверь, триггер, выход)</translation>
    </message>
    <message>
        <source>die Zeile hat %1 Zeichen, aber eine Reihe hat %2</source>
        <translation>в строке %1 символов, а в ряду должно быть %2</translation>
    </message>
    <message>
        <source>die Datei ist leer, aber eine Zeichnung hat %1 Zeilen mit je %2 Zeichen</source>
        <translation>файл пуст, а рисунок состоит из %1 строк по %2 символов</translation>
    </message>
    <message>
        <source>die Datei beginnt mit einer UTF-8-Byte-Order-Mark (EF BB BF): speichern Sie die Zeichnung ohne sie</source>
        <translation>файл начинается с метки порядка байтов UTF-8 (EF BB BF): сохраните рисунок без неё</translation>
    </message>
    <message>
        <source>mehr als %1 Zeilen, aber eine Zeichnung hat eine Zeile für jede der %1 Reihen</source>
        <translation>больше %1 строк, а в рисунке по одной строке на каждый из %1 рядов</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach 1 Zeile, braucht aber %1, eine für jede Reihe</source>
        <translation>рисунок заканчивается после 1 строки, а нужно %1, по одной на каждый ряд</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach %1 Zeilen, braucht aber %2, eine für jede Reihe</source>
        <translation>рисунок заканчивается после %1 строк, а нужно %2, по одной на каждый ряд</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>es gibt sie nicht</source>
        <translation>его не существует</translation>
    </message>
    <message>
        <source>keine Erlaubnis, sie zu lesen</source>
        <translation>нет прав на чтение</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden: %1</source>
        <translation>не удаётся открыть: %1</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>ist ein Verzeichnis, keine gewöhnliche Datei</source>
        <translation>это каталог, а не обычный файл</translation>
    </message>
    <message>
        <source>ist ein FIFO, keine gewöhnliche Datei</source>
        <translation>это FIFO, а не обычный файл</translation>
    </message>
    <message>
        <source>ist ein Socket, keine gewöhnliche Datei</source>
        <translation>это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>это устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>ist größer, als eine Zeichnung sein kann (%1 Bytes: %2 Zeilen mit je %3 Zeichen und CRLF)</source>
        <translation>больше, чем может быть рисунок (%1 байт: %2 строк по %3 символов и CRLF)</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>das Gebäude hat keine Türen, die sich schließen ließen</source>
        <translation>в здании нет дверей, которые можно закрыть</translation>
    </message>
    <message>
        <source>eine Tür lässt sich nicht in beiden Richtungen zwischen zwei Räumen durchqueren und schließt sich daher nie</source>
        <translation>через одну из дверей нельзя пройти в обе стороны между двумя комнатами, поэтому она никогда не закроется</translation>
    </message>
    <message>
        <source>ein Weg durch jede Tür genau einmal braucht null oder zwei Bereiche mit einer ungeraden Zahl von Türen, aber es sind mehr</source>
        <translation>путь через каждую дверь ровно один раз требует ноль или две области с нечётным числом дверей, а их больше</translation>
    </message>
    <message>
        <source>die Türen bilden getrennte Gruppen, die kein einzelner Weg verbindet</source>
        <translation>двери образуют отдельные группы, которые не соединить одним путём</translation>
    </message>
    <message>
        <source>die Auslösereihe, die Türen oder der Ausgang sind vom Start aus nicht erreichbar</source>
        <translation>ряд триггеров, двери или выход недостижимы от старта</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Neues Gebäude</source>
        <translation>Новое здание</translation>
    </message>
    <message>
        <source>Gebäude neu beginnen</source>
        <translation>Начать здание заново</translation>
    </message>
    <message>
        <source>Gebäude nach Nummer …</source>
        <translation>Здание по номеру…</translation>
    </message>
    <message>
        <source>Gebäude des Tages</source>
        <translation>Здание дня</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>Leicht: 6 bis 7 Räume, 90 s</source>
        <translation>Лёгкая: от 6 до 7 комнат, 90 с</translation>
    </message>
    <message>
        <source>Normal: 6 bis 14 Räume, 60 s</source>
        <translation>Обычная: от 6 до 14 комнат, 60 с</translation>
    </message>
    <message>
        <source>Schwer: 12 bis 14 Räume, 45 s</source>
        <translation>Сложная: от 12 до 14 комнат, 45 с</translation>
    </message>
    <message>
        <source>Zug zurücknehmen</source>
        <translation>Отменить ход</translation>
    </message>
    <message>
        <source>Zug wiederholen</source>
        <translation>Повторить ход</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Reset-Knopf drücken</source>
        <translation>Нажать кнопку сброса</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Ton aus und an</source>
        <translation>Звук выкл./вкл.</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <source>Eigene Größe</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>Формы и цвета для дальтоников: вкл./выкл.</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Schreibfehler</source>
        <translation>ошибка записи</translation>
    </message>
    <message>
        <source>die Standardausgabe ließ sich nicht schreiben: %1</source>
        <translation>не удалось записать в стандартный вывод: %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>gewonnen</source>
        <translation>выиграна</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>проиграна</translation>
    </message>
    <message>
        <source>aufgegeben</source>
        <translation>сдана</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>прервана</translation>
    </message>
    <message>
        <source>%1,%2 s</source>
        <translation>%1,%2 с</translation>
    </message>
    <message>
        <source>Dieses Gebäude – Spiele: %1, gewonnen: %2</source>
        <translation>Это здание – игр: %1, побед: %2</translation>
    </message>
    <message>
        <source>Bestzeit: %1</source>
        <translation>Лучшее время: %1</translation>
    </message>
    <message>
        <source>Schnellster Sieg mit Hilfe: %1</source>
        <translation>Самая быстрая победа с помощью: %1</translation>
    </message>
    <message>
        <source>Die letzten Spiele:</source>
        <translation>Последние игры:</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6)</source>
        <translation>%1  %2 за %3 (подсказки: %4, сбросы: %5, отменено: %6)</translation>
    </message>
    <message>
        <source>Bestzeiten aller Gebäude – leicht: %1, normal: %2, schwer: %3</source>
        <translation>Лучшее время всех зданий – лёгкая: %1, обычная: %2, сложная: %3</translation>
    </message>
    <message>
        <source>Bestzeiten zählen nur Siege ohne Tipps und ohne zurückgenommene Züge.</source>
        <translation>Лучшее время учитывает только победы без подсказок и без отменённых ходов.</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute gewonnen, Serie: %1</source>
        <translation>Здание дня: сегодня пройдено, серия: %1</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute noch nicht gewonnen, Serie: %1</source>
        <translation>Здание дня: сегодня ещё не пройдено, серия: %1</translation>
    </message>
    <message>
        <source>Alle Gebäude – gespielte Gebäude: %3, Spiele: %1, gewonnen: %2</source>
        <translation>Все здания – сыграно зданий: %3, игр: %1, побед: %2</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>Пропущено нечитаемых строк: %1</translation>
    </message>
    <message>
        <source>Die Statistik ist nicht lesbar: %1</source>
        <translation>Не удаётся прочитать статистику: %1</translation>
    </message>
    <message>
        <source>Dieses Spiel führt keine Statistik (--no-records).</source>
        <translation>Статистика отключена (--no-records).</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Время: %1</translation>
    </message>
    <message>
        <source>Zeit: %1 – mit Hilfe, keine Bestzeit</source>
        <translation>Время: %1 – с помощью, не рекорд</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit für dieses Gebäude!</source>
        <translation>Время: %1 – лучшее для этого здания!</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit: %2</source>
        <translation>Время: %1 – лучшее: %2</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6) – bearbeitet</source>
        <translation>%1  %2 за %3 (подсказки: %4, сбросы: %5, отменено: %6) – изменена</translation>
    </message>
    <message>
        <source>Bearbeitete Spiele (mit den Kartenwerkzeugen geändert) zählen weder als Sieg noch als Bestzeit.</source>
        <translation>Изменённые игры (правленные инструментами карты) не считаются ни победой, ни лучшим временем.</translation>
    </message>
    <message>
        <source>Zeit: %1 – bearbeitet, kein Sieg für die Statistik</source>
        <translation>Время: %1 – игра изменена, победа не идёт в статистику</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Die Nummer des Gebäudes (0 bis 18446744073709551615):</source>
        <translation>Номер здания (от 0 до 18446744073709551615):</translation>
    </message>
    <message>
        <source>„%1“ ist keine Gebäudenummer: eine Nummer hat nur Ziffern und reicht von 0 bis 18446744073709551615.</source>
        <translation>«%1» — недопустимый номер здания: номер состоит только из цифр и идёт от 0 до 18446744073709551615.</translation>
    </message>
    <message>
        <source>Für die Nummer %1 wurde kein zu gewinnendes Gebäude gefunden.</source>
        <translation>Для номера %1 не найдено здание, в котором можно победить.</translation>
    </message>
    <message>
        <source>Für heute wurde kein Gebäude des Tages gefunden.</source>
        <translation>Здание дня на сегодня не найдено.</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  %1 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>С этого момента у тебя %1 с на побег, прежде чем запустится механизм самоуничтожения</translation>
    </message>
    <message>
        <source>Kein Tipp: dieses Spiel gibt keine Tipps.</source>
        <translation>Подсказки нет: эта игра не даёт подсказок.</translation>
    </message>
    <message>
        <source>Kein Tipp während der Pause: weiter mit P.</source>
        <translation>Во время паузы подсказок нет: нажми P, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Kein Tipp, solange eine Meldung offen ist.</source>
        <translation>Подсказки нет, пока открыто сообщение.</translation>
    </message>
    <message>
        <source>Kein Tipp: das Spiel ist zu Ende. N oder Strg+R beginnt ein neues.</source>
        <translation>Подсказки нет: игра окончена. N или Ctrl+R начинает новую.</translation>
    </message>
    <message>
        <source>Kein Tipp: von hier führt kein Weg mehr zum Sieg. Drücken sie R (Reset) oder beginnen sie mit Strg+R von vorn.</source>
        <translation>Подсказки нет: отсюда к победе уже не пройти. Нажми R (сброс) или начни заново с Ctrl+R.</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>без звука</translation>
    </message>
    <message>
        <source>Tipps: %1</source>
        <translation>подсказки: %1</translation>
    </message>
    <message>
        <source>bearbeitet</source>
        <translation>игра изменена</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quarvent: Einstellung nicht gespeichert in %1: %2</source>
        <translation>quarvent: настройка не сохранена в %1: %2</translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message>
        <source>Bereich (%1,%2)</source>
        <translation>область (%1,%2)</translation>
    </message>
    <message>
        <source>%1 (%2 Tasten):</source>
        <translation>%1 (%2 нажатий):</translation>
    </message>
    <message>
        <source>Reihenfolge der Türen:</source>
        <translation>Порядок дверей:</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>дверь</translation>
    </message>
    <message>
        <source>Tasten:</source>
        <translation>Клавиши:</translation>
    </message>
    <message>
        <source>Falle und Weg zur ersten Tür</source>
        <translation>ловушка и путь к первой двери</translation>
    </message>
    <message>
        <source>durch jede Tür</source>
        <translation>через каждую дверь</translation>
    </message>
    <message>
        <source>Flucht</source>
        <translation>побег</translation>
    </message>
    <message>
        <source>Anzahlen: %1 Tasten (%2 Pfeile, %3 Resets); %4 nach Beginn der Flucht, von %5 möglichen im Countdown.</source>
        <translation>Итого: %1 нажатий (%2 стрелок, %3 сбросов); %4 после начала побега, из %5 возможных за отсчёт.</translation>
    </message>
    <message>
        <source>Kein Plan zum Gewinnen: %1.</source>
        <translation>Нет плана победы: %1.</translation>
    </message>
    <message>
        <source>%1: %2 Türen</source>
        <translation>%1: дверей: %2</translation>
    </message>
    <message>
        <source>Aufruf: quarvent-solve [LEVEL_ZEICHNUNG]</source>
        <translation>Использование: quarvent-solve [РИСУНОК_УРОВНЯ]</translation>
    </message>
    <message>
        <source>Löst das eingebaute Level oder ein Level, gezeichnet als 50 Zeilen mit je 34
Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang). Endet mit 1, wenn
es keinen Plan gibt, mit 2, wenn die Zeichnung abgelehnt wird.</source>
        <translation>Решает встроенный уровень или уровень, нарисованный в виде 50 строк по 34
символа из .#DTE (пол, стена, дверь, триггер, выход). Завершается с кодом 1,
если плана нет, и с кодом 2, если рисунок отклонён.</translation>
    </message>
    <message>
        <source>Level: %1 Türen zwischen %2 Bereichen.</source>
        <translation>Уровень: %1 дверей между %2 областями.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Quarvent: Es ließ sich kein Audiogerät öffnen; das Spiel läuft ohne Ton.</source>
        <translation>Quarvent: не удалось открыть ни одно звуковое устройство; игра идёт без звука.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong.</source>
        <translation>Quarvent: звук %1 не воспроизводится; вместо него звучит встроенный сигнал.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong. %2</source>
        <translation>Quarvent: звук %1 не воспроизводится; вместо него звучит встроенный сигнал. %2</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen (%1).</source>
        <translation>Файл не открывается (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>Файл не читается (%1).</translation>
    </message>
    <message>
        <source>Das ist ein Verzeichnis, keine gewöhnliche Datei.</source>
        <translation>Это каталог, а не обычный файл.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>Файл больше %1 байт.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>Die Datei würde dekodiert %1 MiB belegen, mehr als die %2 MiB, die ein Klang belegen darf.</source>
        <translation>После декодирования файл занял бы %1 МиБ — больше, чем %2 МиБ, отведённые звуку.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Abtastrate oder Kanalzahl, die kein Klang hat.</source>
        <translation>У файла частота дискретизации или число каналов, каких не бывает у звуков.</translation>
    </message>
    <message>
        <source>Die Datei hat ein Format, das dieses Spiel nicht lesen kann.</source>
        <translation>У файла формат, который эта игра не умеет читать.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Abtastwerte.</source>
        <translation>В файле нет сэмплов.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht für das Audiogerät umwandeln.</source>
        <translation>Файл нельзя преобразовать для звукового устройства.</translation>
    </message>
    <message>
        <source>Die Umwandlung der Datei bräuchte mehr als die %1 MiB, die ein Klang belegen darf.</source>
        <translation>Для преобразования файла нужно больше, чем %1 МиБ, отведённые звуку.</translation>
    </message>
    <message>
        <source>Die Datei würde mehr als die %1 MiB belegen, die ein Klang belegen darf.</source>
        <translation>Файл занял бы больше, чем %1 МиБ, отведённые звуку.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren (%1).</source>
        <translation>Файл не декодируется (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren.</source>
        <translation>Файл не декодируется.</translation>
    </message>
    <message>
        <source>Die Datei enthält Gleitkomma-Abtastwerte, die keine endlichen Zahlen sind.</source>
        <translation>В файле есть сэмплы с плавающей точкой, не являющиеся конечными числами.</translation>
    </message>
    <message>
        <source>Die Datei ist keine RIFF-WAVE-Datei.</source>
        <translation>Файл не является файлом RIFF WAVE.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei steht hinter ihrem data-Block.</source>
        <translation>Блок fmt в файле стоит после блока data.</translation>
    </message>
    <message>
        <source>Der data-Block der Datei gibt %1 Bytes an, es folgen aber nur %2.</source>
        <translation>Блок data в файле заявляет %1 байт, но за ним следует только %2.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen fmt-Block.</source>
        <translation>В файле нет блока fmt.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen data-Block.</source>
        <translation>В файле нет блока data.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei ist abgeschnitten.</source>
        <translation>Блок fmt в файле обрезан.</translation>
    </message>
    <message>
        <source>Die Datei hat ein erweitertes Format, das dieses Spiel nicht lesen kann.</source>
        <translation>У файла расширенный формат, который эта игра не умеет читать.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Kodierung, die dieses Spiel nicht lesen kann.</source>
        <translation>У файла кодировка, которую эта игра не умеет читать.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source> oder </source>
        <translation> или </translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich nicht starten</source>
        <translation>не удаётся запустить платформу отображения %1</translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich mit %2 nicht starten</source>
        <translation>не удаётся запустить платформу отображения %1 с %2</translation>
    </message>
    <message>
        <source>keine Anzeige antwortet unter %1</source>
        <translation>по адресу %1 не отвечает ни один дисплей</translation>
    </message>
    <message>
        <source>es wurde keine Anzeige gefunden</source>
        <translation>дисплей не найден</translation>
    </message>
    <message>
        <source>Quarvent kann sein Fenster nicht öffnen: %1.
Starten Sie es aus einer Desktop-Sitzung, oder setzen Sie DISPLAY oder WAYLAND_DISPLAY auf eine laufende Anzeige.</source>
        <translation>Quarvent не может открыть своё окно: %1.
Запустите игру из сеанса рабочего стола или задайте в DISPLAY или WAYLAND_DISPLAY работающий дисплей.</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>лёгкая</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>обычная</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>сложная</translation>
    </message>
    <message>
        <source>Nr. %1 – %2</source>
        <translation>№ %1 – %2</translation>
    </message>
    <message>
        <source>Tag %1 (Nr. %2)</source>
        <translation>День %1 (№ %2)</translation>
    </message>
    <message>
        <source>quarvent: kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>quarvent: не найдено здание с номером %1, в котором можно победить</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>Здание %1</translation>
    </message>
    <message>
        <source>quarvent: kein Gebäude des Tages für %1 gefunden</source>
        <translation>quarvent: здание дня на %1 не найдено</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Weiter mit P</source>
        <translation>Нажми P, чтобы продолжить</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem </source>
        <translation>Quarvent - Логическая и математическая задача </translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Game created by Kim Muster</source>
        <translation>Автор игры: Kim Muster</translation>
    </message>
    <message>
        <source>Website: www.example.org</source>
        <translation>Сайт: www.example.org</translation>
    </message>
    <message>
        <source>Schickt eure Code-Anfragen an info@example.org</source>
        <translation>Запросы кодов присылай на info@example.org</translation>
    </message>
    <message>
        <source>Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail</source>
        <translation>Хочешь узнать решение — тоже напиши мне</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>quarvent: Spiel nicht in die Statistik %1 geschrieben: %2</source>
        <translation>quarvent: игра не записана в статистику %1: %2</translation>
    </message>
    <message>
        <source>CodeGen</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Größer passt das Fenster nicht auf den Bildschirm</source>
        <translation>Крупнее окно не поместится на экране</translation>
    </message>
    <message>
        <source>Sekunden übrig: %1</source>
        <translation>Осталось секунд: %1</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Das Gebäude von oben, 34 mal 50 Felder. Die Pfeiltasten bewegen Ihren Spieler.</source>
        <translation>Здание сверху, 34 на 50 клеток. Стрелки двигают твоего игрока.</translation>
    </message>
    <message>
        <source>Seitenleiste</source>
        <translation>Боковая панель</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Öffnet alle geschlossenen Türen wieder. Taste: %1</source>
        <translation>Снова открывает все закрытые двери. Клавиша: %1</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Alle Türen sind zu: der Weg zum Ausgang ist offen.</source>
        <translation>Все двери закрыты: путь к выходу открыт.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>Zehnerstelle</source>
        <translation>Десятки</translation>
    </message>
    <message>
        <source>Einerstelle</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Wer das Spiel gemacht hat und wie man ihn erreicht</source>
        <translation>Кто сделал игру и как с ним связаться</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <translation>Победа</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Alle Befehle mit ihren Tasten</source>
        <translation>Все команды с их клавишами</translation>
    </message>
</context>
</TS>
