<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Aufruf: %1 [Optionen]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Zeigt die Version des Programms und endet.</source>
        <translation>Show the program&apos;s version and exit.</translation>
    </message>
    <message>
        <source>Spielt ohne Ton. Töne brauchen trotzdem ihre Zeit.</source>
        <translation>Play without sound. Sounds still take their time.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Spielt das in DATEI gezeichnete Gebäude statt des eingebauten: 50 Zeilen mit je 34 Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang).</source>
        <translation>Play the building drawn in FILE instead of the built-in one: 50 lines of 34 characters of .#DTE (floor, wall, door, trigger, exit).</translation>
    </message>
    <message>
        <source>Spielt ein erzeugtes Gebäude, das nachweislich zu gewinnen ist: Gebäude N, wenn eine Zahl N von 0 bis 18446744073709551615 folgt, sonst ein neues, dessen Nummer ausgegeben wird.</source>
        <translation>Play a generated building, proven winnable: building N when a number N from 0 to 18446744073709551615 follows, else a fresh one, whose number is printed.</translation>
    </message>
    <message>
        <source>%1: %2 (siehe &apos;%1 --help&apos;)</source>
        <translation>%1: %2 (see &apos;%1 --help&apos;)</translation>
    </message>
    <message>
        <source>unbekannte Option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>nach --level fehlt der Name der Datei</source>
        <translation>--level needs the name of a file</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Gebäudenummer: sie reichen von 0 bis 18446744073709551615</source>
        <translation>&apos;%1&apos; is not a valid building number: they run from 0 to 18446744073709551615</translation>
    </message>
    <message>
        <source>unerwartetes Argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--level und --random gehen nicht zusammen</source>
        <translation>--level and --random cannot be used together</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem: ein Rätselspiel mit Türen,
die sich hinter Ihnen schließen.
Ohne Optionen spielt es das eingebaute Gebäude.</source>
        <translation>Quarvent - The logical and mathematical problem: a puzzle game of doors that
close behind you.
With no options it plays the built-in building.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>nach --scale fehlt der Maßstab</source>
        <translation>--scale needs a scale</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Maßstab: erlaubt sind 1, 1.5, 2, 2.5, 3, 3.5 und 4</source>
        <translation>&apos;%1&apos; is not a valid scale: use 1, 1.5, 2, 2.5, 3, 3.5 or 4</translation>
    </message>
    <message>
        <source>DATUM</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Spielt das Gebäude des Tages, für alle dasselbe: das von heute, oder das des Tages DATUM (JJJJ-MM-TT). Im Spiel bringt es D.</source>
        <translation>Play the building of the day, the same for everyone: today&apos;s, or the one of the day DATE (YYYY-MM-DD). In the game D brings it.</translation>
    </message>
    <message>
        <source>STUFE</source>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>Die Schwierigkeit der erzeugten Gebäude für diesen Lauf: easy (6 bis 7 Räume, wenige Türen, 90 s zur Flucht), normal (6 bis 14 Räume, 60 s) oder hard (12 bis 14 Räume, 45 s). Ohne die Option gilt die zuletzt im Menü (F10) gewählte, zuerst normal.</source>
        <translation>The difficulty of the generated buildings for this run: easy (6 to 7 rooms, few doors, 90 s to escape), normal (6 to 14 rooms, 60 s) or hard (12 to 14 rooms, 45 s). Without this option the one last chosen in the menu (F10) holds, normal at first.</translation>
    </message>
    <message>
        <source>nach --difficulty fehlt die Stufe</source>
        <translation>--difficulty needs a level</translation>
    </message>
    <message>
        <source>--daily geht weder mit --level noch mit --random zusammen</source>
        <translation>--daily cannot be used with --level or --random</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Datum: geschrieben wird es JJJJ-MM-TT</source>
        <translation>&apos;%1&apos; is not a valid date: write it as YYYY-MM-DD</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Stufe: erlaubt sind easy, normal und hard</source>
        <translation>&apos;%1&apos; is not a valid level: use easy, normal or hard</translation>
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
        <translation>Keys: the arrows move the player, R presses the reset button, P pauses and
resumes, M switches the sound off and on (also while a message is open),
H shows the next step towards the win, U (or Ctrl+Z) takes back a move, Ctrl+Y
redoes it, Ctrl+R restarts the building, F1 shows the controls, N (or Ctrl+N)
starts a new building, D the building of the day, G a building by its number,
S shows the records, F10 (or the Menu key) opens the menu, Ctrl+Q quits.
Gamepad: the d-pad or the left stick moves, the south button (A) is R, the west
button (X) is H, Start is P, the north button (Y) is N, Select is Ctrl+R.</translation>
    </message>
    <message>
        <source>Spielt, ohne die Statistik zu lesen oder zu schreiben (sonst kommt jedes beendete Spiel als eine Zeile in $XDG_DATA_HOME/quarvent/records.txt, ohne XDG_DATA_HOME in ~/.local/share/quarvent/records.txt).</source>
        <translation>Play without reading or writing the records (otherwise every game that ends goes as one line into $XDG_DATA_HOME/quarvent/records.txt, without XDG_DATA_HOME into ~/.local/share/quarvent/records.txt).</translation>
    </message>
    <message>
        <source>Die Sprache kommt aus LANGUAGE, LC_ALL, LC_MESSAGES oder LANG, der ersten, die
gesetzt ist (aus einer Liste in LANGUAGE die erste, die das Spiel spricht):
Deutsch für de, C oder POSIX; die Sprache selbst für en, fr, es, it, pl, nl,
ru, ja, ko, pt (brasilianisches Portugiesisch, auch für pt_PT) und zh_CN,
zh_SG oder zh_Hans (vereinfachtes Chinesisch); Englisch für jede andere, auch
für zh_TW und zh_HK.</source>
        <translation>The language comes from LANGUAGE, LC_ALL, LC_MESSAGES or LANG, the first that
is set (of a list in LANGUAGE, the first language the game speaks): German for
de, C or POSIX; the language itself for en, fr, es, it, pl, nl, ru, ja, ko, pt
(Brazilian Portuguese, also for pt_PT) and zh_CN, zh_SG or zh_Hans (Simplified
Chinese); English for any other, also for zh_TW and zh_HK.</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster F-fach vergrößert, F von 1 bis 4 in halben Schritten, nur für diesen Lauf. Im Spiel wählen Strg+Plus, Strg+Minus und Strg+0 die Größe; sie gilt auch beim nächsten Start. Ohne die Option und ohne gemerkte Größe wählt der erste Start die größte Stufe, bei der das Fenster höchstens die halbe Bildschirmhöhe einnimmt.</source>
        <translation>Shows the whole window enlarged F times, F from 1 to 4 in half steps, for this run only. In the game Ctrl+Plus, Ctrl+Minus and Ctrl+0 choose the size; it also holds at the next start. Without the option and without a remembered size, the first start takes the largest step at which the window fills at most half the screen&apos;s height.</translation>
    </message>
    <message>
        <source>AUSSEHEN</source>
        <translation>LOOK</translation>
    </message>
    <message>
        <source>Das Aussehen des Spielfelds für diesen Lauf: standard (die Farben des Spiels) oder safe (für Farbenblinde: jede Art Feld mit eigenem Muster, in Farben, die auch ohne Rot-, Grün- oder Blausehen und in Graustufen auseinanderzuhalten sind). Im Spiel wechselt C das Aussehen; es gilt auch beim nächsten Start.</source>
        <translation>The board&apos;s look for this run: standard (the game&apos;s own colours) or safe (for colour-blind players: every kind of cell with its own pattern, in colours that stay apart without red, green or blue vision and in greyscale). In the game, C switches the look; the choice also holds at the next start.</translation>
    </message>
    <message>
        <source>nach --colors fehlt das Aussehen</source>
        <translation>--colors needs a look</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Aussehen: erlaubt sind standard und safe</source>
        <translation>&apos;%1&apos; is not a valid look: use standard or safe</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>den Reset-Knopf drücken, sobald er zu sehen ist</source>
        <translation>press the reset button, once it shows</translation>
    </message>
    <message>
        <source>Pause; noch einmal: weiterspielen</source>
        <translation>pause; again: play on</translation>
    </message>
    <message>
        <source>Ton aus und wieder an</source>
        <translation>sound off and on again</translation>
    </message>
    <message>
        <source>diese Übersicht</source>
        <translation>this overview</translation>
    </message>
    <message>
        <source>ein neues Gebäude</source>
        <translation>a new building</translation>
    </message>
    <message>
        <source>ein Tipp für den nächsten Schritt zum Sieg</source>
        <translation>a hint for the next step to the win</translation>
    </message>
    <message>
        <source>den letzten Zug zurücknehmen</source>
        <translation>take the last move back</translation>
    </message>
    <message>
        <source>den zurückgenommenen Zug wiederholen</source>
        <translation>make the move taken back again</translation>
    </message>
    <message>
        <source>dieses Gebäude von vorn beginnen</source>
        <translation>start this building again</translation>
    </message>
    <message>
        <source>das Gebäude des Tages</source>
        <translation>the building of the day</translation>
    </message>
    <message>
        <source>ein Gebäude nach seiner Nummer</source>
        <translation>a building by its number</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Menütaste</source>
        <translation>Menu key</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Strg+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>den grünen Spieler bewegen (die Pfeiltasten)</source>
        <translation>move the green player (the arrow keys)</translation>
    </message>
    <message>
        <source>das Fenster größer</source>
        <translation>the window larger</translation>
    </message>
    <message>
        <source>das Fenster kleiner</source>
        <translation>the window smaller</translation>
    </message>
    <message>
        <source>das Fenster in seiner eigenen Größe</source>
        <translation>the window at its own size</translation>
    </message>
    <message>
        <source>das Spiel beenden</source>
        <translation>quit the game</translation>
    </message>
    <message>
        <source>das Menü mit allen Befehlen (auch ein Rechtsklick auf die Leiste rechts)</source>
        <translation>the menu of every command (also a right click on the panel on the right)</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Gamepad:</source>
        <translation>Gamepad:</translation>
    </message>
    <message>
        <source>Steuerkreuz, linker Stick</source>
        <translation>D-pad, left stick</translation>
    </message>
    <message>
        <source>So gewinnen sie:</source>
        <translation>How to win:</translation>
    </message>
    <message>
        <source>Sobald sie nach oben ins Gebäude gehen, schließt sich die gelbe Leveltür hinter ihnen.</source>
        <translation>As soon as you go up into the building, the yellow level door closes behind you.</translation>
    </message>
    <message>
        <source>Gehen sie durch jede Tür genau einmal: sie schließt sich hinter ihnen. Türen sind Lücken von drei Feldern in den Wänden. R öffnet alle wieder.</source>
        <translation>Go through every door exactly once: it closes behind you. Doors are gaps three cells wide in the walls. R opens them all again.</translation>
    </message>
    <message>
        <source>Ist keine Tür mehr offen, geht die Leveltür auf und ein Countdown von %1 s beginnt.</source>
        <translation>Once no door is left open, the level door opens and a countdown of %1 s starts.</translation>
    </message>
    <message>
        <source>Erreichen sie vor seinem Ende den Ausgang ganz unten: gewonnen.</source>
        <translation>Reach the exit at the very bottom before it ends: you have won.</translation>
    </message>
    <message>
        <source>Statistik und Bestzeiten</source>
        <translation>records and best times</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>shapes and colours for colour-blind players on and off</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Steuern sie ihren grünen Spieler mit den Pfeiltasten</source>
        <translation>Steer your green player with the arrow keys (F1: controls)</translation>
    </message>
    <message>
        <source>Sie sind gefangen !!!</source>
        <translation>You are trapped!!!</translation>
    </message>
    <message>
        <source>Um die Leveltür zu öffnen schließen sie alle anderen Türe indem sie hindurch laufen</source>
        <translation>To open the level door, close all the other doors by walking through them</translation>
    </message>
    <message>
        <source>Sie können jederzeit den Reset-knopf drücken wodurch sich alle Türen (auser die Leveltür) öffnen</source>
        <translation>You can press the reset button at any time, which opens all doors (except the level door)</translation>
    </message>
    <message>
        <source>Haben sie alle Türen geöffnet versuchen sie so schnell wie möglich zu entkommen</source>
        <translation>Once you have closed all the doors, try to escape as fast as you can</translation>
    </message>
    <message>
        <source>Schnell sie haben keine Zeit zu verlieren</source>
        <translation>Quick, you have no time to lose</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  60 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>From now on you have 60 s to escape before the self-destruct mechanism starts</translation>
    </message>
    <message>
        <source> Game Over </source>
        <translation> Game Over </translation>
    </message>
    <message>
        <source>Dieses Spiel aufgeben und ein neues Gebäude spielen?</source>
        <translation>Give up this game and play a new building?</translation>
    </message>
    <message>
        <source>Tipp: Drücken sie jetzt den Reset-knopf (R). Danach beginnt der Weg dort, wo sie jetzt stehen: die Markierung zeigt ihn.</source>
        <translation>Hint: press the reset button (R) now. After it the way begins where you stand now: the mark shows it.</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>Aufruf: quarvent-generate [--seed N] [--rooms R]</source>
        <translation>Usage: quarvent-generate [--seed N] [--rooms R]</translation>
    </message>
    <message>
        <source>unbekanntes Argument &apos;%1&apos;</source>
        <translation>unknown argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl</source>
        <translation>%1 needs a number</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Nummer: eine Nummer ist 0 bis 18446744073709551615</source>
        <translation>&apos;%1&apos; is not a valid building number: a number is 0 to 18446744073709551615</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Räume: ein Gebäude hat %2 bis %3 Räume</source>
        <translation>&apos;%1&apos; rooms: a building has %2 to %3 rooms</translation>
    </message>
    <message>
        <source>kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>no winnable building found for number %1</translation>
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
        <translation>Prints a new building for Quarvent as a level drawing: 50 lines of 34
characters of .#DTE (floor, wall, door, trigger, exit), for &apos;quarvent --level
FILE&apos;. Every building is proven winnable before it is printed.

  --seed N   the building&apos;s number, 0 to 18446744073709551615: the same number
             gives the same building everywhere. Without it a fresh number is
             chosen and printed on standard error, as &apos;building N&apos;.
  --rooms R  how many rooms, %1 to %2; without it the number chooses.
  --help     show this help.

&apos;quarvent --random N&apos; plays building N (when --rooms is not given).
The language comes from LANGUAGE, LC_ALL, LC_MESSAGES or LANG: German for de,
C or POSIX; the language itself for en, fr, es, it, pl, nl, ru, ja, ko, pt
(Brazilian Portuguese) and zh_CN, zh_SG or zh_Hans (Simplified Chinese);
English for any other, also for zh_TW and zh_HK.</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>building %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quarvent: Es lässt sich nicht feststellen, wo der Starter %1 installiert ist</source>
        <translation>quarvent: cannot tell where the launcher %1 is installed</translation>
    </message>
    <message>
        <source>quarvent: Der Ordner %1 mit den Daten des Spiels fehlt</source>
        <translation>quarvent: the game data directory %1 is missing</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>der Spieler beginnt auf Feld %1, das Boden &apos;.&apos; sein muss, nicht %2</source>
        <translation>the player starts on cell %1, which must be floor &apos;.&apos;, not %2</translation>
    </message>
    <message>
        <source>Feld %1 ist %2, aber die Leveltür, Reihe %3 von Spalte %4 bis %5, muss aus Auslösefeldern &apos;T&apos; bestehen</source>
        <translation>cell %1 is %2, but the level door, row %3 from column %4 to %5, must be trigger cells &apos;T&apos;</translation>
    </message>
    <message>
        <source>Tür aus 3 Feldern, die abknickt</source>
        <translation>door of 3 cells that bends</translation>
    </message>
    <message>
        <source>Tür aus 1 Feld</source>
        <translation>door of 1 cell</translation>
    </message>
    <message>
        <source>Tür aus %1 Feldern</source>
        <translation>door of %1 cells</translation>
    </message>
    <message>
        <source>%1: eine Tür sind 3 Felder in gerader Linie</source>
        <translation>%1: a door is 3 cells in a straight line</translation>
    </message>
    <message>
        <source>der Gang durch Türfeld %1 schlösse auch %2 einer anderen Tür: zwischen Türen liegen in gerader Linie mindestens 2 Felder</source>
        <translation>walking through door cell %1 would also close %2 of another door: doors need at least 2 cells between them in a straight line</translation>
    </message>
    <message>
        <source>unbekanntes Zeichen %1: ein Feld ist eines von . # D T E (Boden, Wand, Tür, Auslöser, Ausgang)</source>
        <translation>unknown character %1: a cell is one of . # D T E (floor, wall, door, trigger, exit)</translation>
    </message>
    <message>
        <source>die Zeile hat %1 Zeichen, aber eine Reihe hat %2</source>
        <translation>line has %1 characters, but a row has %2</translation>
    </message>
    <message>
        <source>die Datei ist leer, aber eine Zeichnung hat %1 Zeilen mit je %2 Zeichen</source>
        <translation>the file is empty, but a drawing has %1 lines of %2 characters</translation>
    </message>
    <message>
        <source>die Datei beginnt mit einer UTF-8-Byte-Order-Mark (EF BB BF): speichern Sie die Zeichnung ohne sie</source>
        <translation>the file begins with a UTF-8 byte-order mark (EF BB BF): save the drawing without it</translation>
    </message>
    <message>
        <source>mehr als %1 Zeilen, aber eine Zeichnung hat eine Zeile für jede der %1 Reihen</source>
        <translation>more than %1 lines, but a drawing has one line for each of the %1 rows</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach %1 Zeilen, braucht aber %2, eine für jede Reihe</source>
        <translation>the drawing ends after %1 lines, but it needs %2, one for each row</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>es gibt sie nicht</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>keine Erlaubnis, sie zu lesen</source>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden: %1</source>
        <translation>cannot be opened: %1</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>ist ein Verzeichnis, keine gewöhnliche Datei</source>
        <translation>is a directory, not a regular file</translation>
    </message>
    <message>
        <source>ist ein FIFO, keine gewöhnliche Datei</source>
        <translation>is a FIFO, not a regular file</translation>
    </message>
    <message>
        <source>ist ein Socket, keine gewöhnliche Datei</source>
        <translation>is a socket, not a regular file</translation>
    </message>
    <message>
        <source>ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>is a device, not a regular file</translation>
    </message>
    <message>
        <source>ist größer, als eine Zeichnung sein kann (%1 Bytes: %2 Zeilen mit je %3 Zeichen und CRLF)</source>
        <translation>is larger than a drawing can be (%1 bytes: %2 lines of %3 characters and CRLF)</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>das Gebäude hat keine Türen, die sich schließen ließen</source>
        <translation>the building has no doors to close</translation>
    </message>
    <message>
        <source>eine Tür lässt sich nicht in beiden Richtungen zwischen zwei Räumen durchqueren und schließt sich daher nie</source>
        <translation>a door cannot be walked through both ways between two rooms, so it never closes</translation>
    </message>
    <message>
        <source>ein Weg durch jede Tür genau einmal braucht null oder zwei Bereiche mit einer ungeraden Zahl von Türen, aber es sind mehr</source>
        <translation>a walk through every door exactly once needs zero or two regions with an odd number of doors, but there are more</translation>
    </message>
    <message>
        <source>die Türen bilden getrennte Gruppen, die kein einzelner Weg verbindet</source>
        <translation>the doors form separate groups that no single walk can join</translation>
    </message>
    <message>
        <source>die Auslösereihe, die Türen oder der Ausgang sind vom Start aus nicht erreichbar</source>
        <translation>the trigger row, the doors or the exit cannot be reached from the start</translation>
    </message>
    <message>
        <source>kann nicht gewonnen werden: %1</source>
        <translation>cannot be won: %1</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach 1 Zeile, braucht aber %1, eine für jede Reihe</source>
        <translation>the drawing ends after 1 line, but it needs %1, one for each row</translation>
    </message>
    <message>
        <source>(Leerzeichen)</source>
        <translation>(space)</translation>
    </message>
    <message>
        <source>(Tabulator)</source>
        <translation>(tab)</translation>
    </message>
    <message>
        <source>(Wagenrücklauf)</source>
        <translation>(carriage return)</translation>
    </message>
    <message>
        <source>(Byte %1)</source>
        <translation>(byte %1)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Neues Gebäude</source>
        <translation>New building</translation>
    </message>
    <message>
        <source>Gebäude neu beginnen</source>
        <translation>Restart this building</translation>
    </message>
    <message>
        <source>Gebäude nach Nummer …</source>
        <translation>Building by number …</translation>
    </message>
    <message>
        <source>Gebäude des Tages</source>
        <translation>Building of the day</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Leicht: 6 bis 7 Räume, 90 s</source>
        <translation>Easy: 6 to 7 rooms, 90 s</translation>
    </message>
    <message>
        <source>Normal: 6 bis 14 Räume, 60 s</source>
        <translation>Normal: 6 to 14 rooms, 60 s</translation>
    </message>
    <message>
        <source>Schwer: 12 bis 14 Räume, 45 s</source>
        <translation>Hard: 12 to 14 rooms, 45 s</translation>
    </message>
    <message>
        <source>Zug zurücknehmen</source>
        <translation>Take back a move</translation>
    </message>
    <message>
        <source>Zug wiederholen</source>
        <translation>Redo the move</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Reset-Knopf drücken</source>
        <translation>Press the reset button</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Ton aus und an</source>
        <translation>Sound off and on</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Eigene Größe</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>Shapes and colours for colour-blind players on and off</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Records</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Schreibfehler</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>die Standardausgabe ließ sich nicht schreiben: %1</source>
        <translation>standard output could not be written: %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>gewonnen</source>
        <translation>won</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>aufgegeben</source>
        <translation>given up</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>quit</translation>
    </message>
    <message>
        <source>%1,%2 s</source>
        <translation>%1.%2 s</translation>
    </message>
    <message>
        <source>Dieses Gebäude – Spiele: %1, gewonnen: %2</source>
        <translation>This building – games: %1, won: %2</translation>
    </message>
    <message>
        <source>Bestzeit: %1</source>
        <translation>Best time: %1</translation>
    </message>
    <message>
        <source>Die letzten Spiele:</source>
        <translation>Recent games:</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>Unreadable lines skipped: %1</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit für dieses Gebäude!</source>
        <translation>Time: %1 – the best for this building!</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit: %2</source>
        <translation>Time: %1 – best: %2</translation>
    </message>
    <message>
        <source>Schnellster Sieg mit Hilfe: %1</source>
        <translation>Fastest win with help: %1</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6)</source>
        <translation>%1  %2 in %3 (hints: %4, resets: %5, taken back: %6)</translation>
    </message>
    <message>
        <source>Bestzeiten aller Gebäude – leicht: %1, normal: %2, schwer: %3</source>
        <translation>Best times of all buildings – easy: %1, normal: %2, hard: %3</translation>
    </message>
    <message>
        <source>Bestzeiten zählen nur Siege ohne Tipps und ohne zurückgenommene Züge.</source>
        <translation>Best times count only wins without hints and without moves taken back.</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute gewonnen, Serie: %1</source>
        <translation>Building of the day: won today, streak: %1</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute noch nicht gewonnen, Serie: %1</source>
        <translation>Building of the day: not won yet today, streak: %1</translation>
    </message>
    <message>
        <source>Zeit: %1 – mit Hilfe, keine Bestzeit</source>
        <translation>Time: %1 – with help, no best time</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6) – bearbeitet</source>
        <translation>%1  %2 after %3 (hints: %4, resets: %5, taken back: %6) – edited</translation>
    </message>
    <message>
        <source>Bearbeitete Spiele (mit den Kartenwerkzeugen geändert) zählen weder als Sieg noch als Bestzeit.</source>
        <translation>Edited games (changed with the map tools) count neither as a win nor as a best time.</translation>
    </message>
    <message>
        <source>Alle Gebäude – gespielte Gebäude: %3, Spiele: %1, gewonnen: %2</source>
        <translation>All buildings – buildings played: %3, games: %1, won: %2</translation>
    </message>
    <message>
        <source>Die Statistik ist nicht lesbar: %1</source>
        <translation>The records cannot be read: %1</translation>
    </message>
    <message>
        <source>Dieses Spiel führt keine Statistik (--no-records).</source>
        <translation>This game keeps no records (--no-records).</translation>
    </message>
    <message>
        <source>Zeit: %1 – bearbeitet, kein Sieg für die Statistik</source>
        <translation>Time: %1 – edited, no win in the records</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Die Nummer des Gebäudes (0 bis 18446744073709551615):</source>
        <translation>The building&apos;s number (0 to 18446744073709551615):</translation>
    </message>
    <message>
        <source>„%1“ ist keine Gebäudenummer: eine Nummer hat nur Ziffern und reicht von 0 bis 18446744073709551615.</source>
        <translation>“%1” is not a valid building number: a number has only digits and runs from 0 to 18446744073709551615.</translation>
    </message>
    <message>
        <source>Für die Nummer %1 wurde kein zu gewinnendes Gebäude gefunden.</source>
        <translation>No winnable building was found for number %1.</translation>
    </message>
    <message>
        <source>Für heute wurde kein Gebäude des Tages gefunden.</source>
        <translation>No building of the day was found for today.</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  %1 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>From now on you have %1 s to escape before the self-destruct mechanism starts</translation>
    </message>
    <message>
        <source>Kein Tipp: dieses Spiel gibt keine Tipps.</source>
        <translation>No hint: this game gives no hints.</translation>
    </message>
    <message>
        <source>Kein Tipp während der Pause: weiter mit P.</source>
        <translation>No hint during the pause: P to go on.</translation>
    </message>
    <message>
        <source>Kein Tipp, solange eine Meldung offen ist.</source>
        <translation>No hint while a message is open.</translation>
    </message>
    <message>
        <source>Kein Tipp: das Spiel ist zu Ende. N oder Strg+R beginnt ein neues.</source>
        <translation>No hint: the game is over. N or Ctrl+R starts a new one.</translation>
    </message>
    <message>
        <source>Kein Tipp: von hier führt kein Weg mehr zum Sieg. Drücken sie R (Reset) oder beginnen sie mit Strg+R von vorn.</source>
        <translation>No hint: no way to the win is left from here. Press R (reset) or start again with Ctrl+R.</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>muted</translation>
    </message>
    <message>
        <source>Tipps: %1</source>
        <translation>hints: %1</translation>
    </message>
    <message>
        <source>bearbeitet</source>
        <translation>edited</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quarvent: Einstellung nicht gespeichert in %1: %2</source>
        <translation>quarvent: setting not saved in %1: %2</translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message>
        <source>Bereich (%1,%2)</source>
        <translation>region (%1,%2)</translation>
    </message>
    <message>
        <source>%1 (%2 Tasten):</source>
        <translation>%1 (%2 keys):</translation>
    </message>
    <message>
        <source>Reihenfolge der Türen:</source>
        <translation>Door order:</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>door</translation>
    </message>
    <message>
        <source>Tasten:</source>
        <translation>Keys:</translation>
    </message>
    <message>
        <source>Falle und Weg zur ersten Tür</source>
        <translation>trap and way to the first door</translation>
    </message>
    <message>
        <source>durch jede Tür</source>
        <translation>through every door</translation>
    </message>
    <message>
        <source>Flucht</source>
        <translation>escape</translation>
    </message>
    <message>
        <source>Anzahlen: %1 Tasten (%2 Pfeile, %3 Resets); %4 nach Beginn der Flucht, von %5 möglichen im Countdown.</source>
        <translation>Counts: %1 keys (%2 arrows, %3 resets); %4 after the escape began, of %5 possible in the countdown.</translation>
    </message>
    <message>
        <source>Kein Plan zum Gewinnen: %1.</source>
        <translation>No winning plan: %1.</translation>
    </message>
    <message>
        <source>%1: %2 Türen</source>
        <translation>%1: %2 doors</translation>
    </message>
    <message>
        <source>Aufruf: quarvent-solve [LEVEL_ZEICHNUNG]</source>
        <translation>Usage: quarvent-solve [LEVEL_DRAWING]</translation>
    </message>
    <message>
        <source>Löst das eingebaute Level oder ein Level, gezeichnet als 50 Zeilen mit je 34
Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang). Endet mit 1, wenn
es keinen Plan gibt, mit 2, wenn die Zeichnung abgelehnt wird.</source>
        <translation>Solves the built-in level, or a level drawn as 50 lines of 34 characters of
.#DTE (floor, wall, door, trigger, exit). Exits 1 if no plan exists,
2 if the drawing is refused.</translation>
    </message>
    <message>
        <source>Level: %1 Türen zwischen %2 Bereichen.</source>
        <translation>Level: %1 doors between %2 regions.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Quarvent: Es ließ sich kein Audiogerät öffnen; das Spiel läuft ohne Ton.</source>
        <translation>Quarvent: no audio device could be opened; the game plays without sound.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong.</source>
        <translation>Quarvent: the sound %1 cannot be played; the built-in chime plays in its place.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong. %2</source>
        <translation>Quarvent: the sound %1 cannot be played; the built-in chime plays in its place. %2</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen (%1).</source>
        <translation>The file cannot be opened (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>The file cannot be read (%1).</translation>
    </message>
    <message>
        <source>Das ist ein Verzeichnis, keine gewöhnliche Datei.</source>
        <translation>This is a directory, not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>The file is larger than %1 bytes.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei würde dekodiert %1 MiB belegen, mehr als die %2 MiB, die ein Klang belegen darf.</source>
        <translation>The file would take %1 MiB decoded, more than the %2 MiB a sound may take.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Abtastrate oder Kanalzahl, die kein Klang hat.</source>
        <translation>The file has a sample rate or channel count that no sound has.</translation>
    </message>
    <message>
        <source>Die Datei hat ein Format, das dieses Spiel nicht lesen kann.</source>
        <translation>The file has a format this game cannot read.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Abtastwerte.</source>
        <translation>The file holds no samples.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht für das Audiogerät umwandeln.</source>
        <translation>The file cannot be converted for the sound device.</translation>
    </message>
    <message>
        <source>Die Umwandlung der Datei bräuchte mehr als die %1 MiB, die ein Klang belegen darf.</source>
        <translation>Converting the file would need more than the %1 MiB a sound may take.</translation>
    </message>
    <message>
        <source>Die Datei würde mehr als die %1 MiB belegen, die ein Klang belegen darf.</source>
        <translation>The file would take more than the %1 MiB a sound may take.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren (%1).</source>
        <translation>The file cannot be decoded (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren.</source>
        <translation>The file cannot be decoded.</translation>
    </message>
    <message>
        <source>Die Datei enthält Gleitkomma-Abtastwerte, die keine endlichen Zahlen sind.</source>
        <translation>The file holds float samples that are not finite numbers.</translation>
    </message>
    <message>
        <source>Die Datei ist keine RIFF-WAVE-Datei.</source>
        <translation>The file is not a RIFF WAVE file.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei steht hinter ihrem data-Block.</source>
        <translation>The file has its fmt chunk after its data chunk.</translation>
    </message>
    <message>
        <source>Der data-Block der Datei gibt %1 Bytes an, es folgen aber nur %2.</source>
        <translation>The file&apos;s data chunk claims %1 bytes, but only %2 follow.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen fmt-Block.</source>
        <translation>The file has no fmt chunk.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen data-Block.</source>
        <translation>The file has no data chunk.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei ist abgeschnitten.</source>
        <translation>The file&apos;s fmt chunk is cut short.</translation>
    </message>
    <message>
        <source>Die Datei hat ein erweitertes Format, das dieses Spiel nicht lesen kann.</source>
        <translation>The file has an extensible format this game cannot read.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Kodierung, die dieses Spiel nicht lesen kann.</source>
        <translation>The file has an encoding this game cannot read.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source> oder </source>
        <translation> or </translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich nicht starten</source>
        <translation>the display platform %1 cannot be started</translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich mit %2 nicht starten</source>
        <translation>the display platform %1 cannot be started with %2</translation>
    </message>
    <message>
        <source>keine Anzeige antwortet unter %1</source>
        <translation>no display answers at %1</translation>
    </message>
    <message>
        <source>es wurde keine Anzeige gefunden</source>
        <translation>no display was found</translation>
    </message>
    <message>
        <source>Quarvent kann sein Fenster nicht öffnen: %1.
Starten Sie es aus einer Desktop-Sitzung, oder setzen Sie DISPLAY oder WAYLAND_DISPLAY auf eine laufende Anzeige.</source>
        <translation>Quarvent cannot open its window: %1.
Start it from a desktop session, or set DISPLAY or WAYLAND_DISPLAY to a running display.</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem </source>
        <translation>Quarvent - The logical and mathematical problem </translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Game created by Kim Muster</source>
        <translation>Game created by Kim Muster</translation>
    </message>
    <message>
        <source>Website: www.example.org</source>
        <translation>Website: www.example.org</translation>
    </message>
    <message>
        <source>Schickt eure Code-Anfragen an info@example.org</source>
        <translation>Send your code requests to info@example.org</translation>
    </message>
    <message>
        <source>Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail</source>
        <translation>If you want to know the solution, send me a mail too</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>Building %1</translation>
    </message>
    <message>
        <source>quarvent: kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>quarvent: no winnable building found for number %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Weiter mit P</source>
        <translation>Press P to continue</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>quarvent: kein Gebäude des Tages für %1 gefunden</source>
        <translation>quarvent: no building of the day found for %1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nr. %1 – %2</source>
        <translation>#%1 – %2</translation>
    </message>
    <message>
        <source>Tag %1 (Nr. %2)</source>
        <translation>Day %1 (#%2)</translation>
    </message>
    <message>
        <source>quarvent: Spiel nicht in die Statistik %1 geschrieben: %2</source>
        <translation>quarvent: game not written to the records %1: %2</translation>
    </message>
    <message>
        <source>CodeGen</source>
        <translation>CodeGen</translation>
    </message>
    <message>
        <source>Sekunden übrig: %1</source>
        <translation>Seconds left: %1</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Das Gebäude von oben, 34 mal 50 Felder. Die Pfeiltasten bewegen Ihren Spieler.</source>
        <translation>The building seen from above, 34 by 50 cells. The arrow keys move your player.</translation>
    </message>
    <message>
        <source>Seitenleiste</source>
        <translation>Side panel</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Öffnet alle geschlossenen Türen wieder. Taste: %1</source>
        <translation>Opens every closed door again. Key: %1</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Alle Türen sind zu: der Weg zum Ausgang ist offen.</source>
        <translation>Every door is closed: the way to the exit is open.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Zehnerstelle</source>
        <translation>Tens digit</translation>
    </message>
    <message>
        <source>Einerstelle</source>
        <translation>Units digit</translation>
    </message>
    <message>
        <source>Wer das Spiel gemacht hat und wie man ihn erreicht</source>
        <translation>Who made the game and how to reach him</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <translation>You win</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Alle Befehle mit ihren Tasten</source>
        <translation>Every command with its keys</translation>
    </message>
    <message>
        <source>Größer passt das Fenster nicht auf den Bildschirm</source>
        <translation>The window would not fit the screen any larger</translation>
    </message>
</context>
</TS>
